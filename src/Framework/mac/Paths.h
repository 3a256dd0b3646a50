#pragma once

#include <cstddef>
#include <string>

// Asset file names and the folders of the device; strings returned as char* belong to the caller
// (delete[]).

// The folder, relative to the working directory, that every asset is read from.
constexpr char ASSET_FOLDER[] = "./app/native/assets/";

// "./app/native/assets/<name>.<extension>", printed as it is made.
char* getFilePath(char const* name, char const* extension);
// The same path as a string.
std::string filePath(std::string const& name, char const* extension);
// first and second joined by one "/".
char* concatePath(char const* first, char const* second);
// Appends part to the path held in a buffer of size bytes: a "/" unless the path ends with one, then
// part without a leading "/". Returns false, leaving the path unchanged, when that would not fit.
bool appendPath(char* path, std::size_t size, char const* part);

// The device's folders are not known here: each leaves the buffer untouched and returns false.
bool getAppHome(char* buffer, unsigned int size);
bool getUserHome(char* buffer, unsigned int size);
bool getCurrentDir(char* buffer, unsigned int size);
void detectDevice();

#pragma once

#include <fstream>
#include <string>

namespace Framework {

// Big-endian numbers from a binary asset file, never read past its end: every read says whether
// the file still held it, and nothing is consumed when it did not.
class BinaryReader {
public:
    explicit BinaryReader(std::string const& path);
    bool isOpen() const { return mOpen; }
    // Bytes from the position to the end of the file.
    long long left() const { return mSize - mPosition; }
    // False, without moving, for an offset past the end.
    bool seek(long long offset);
    bool skip(long long count);
    // One or two bytes, unsigned or as a two's-complement number of that size.
    bool readUnsigned(int bytes, int& value);
    bool readSigned(int bytes, int& value);
    bool readBytes(unsigned char* out, long long count);

private:
    std::ifstream mFile;
    bool mOpen = false;
    long long mSize = 0;
    long long mPosition = 0;
};

}  // namespace Framework

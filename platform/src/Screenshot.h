#pragma once

#include <X11/Xlib.h>

#include <string>

namespace standin {

// Writes the window's pixels to a PNG file (8-bit RGB); false with the reason on failure.
bool writeScreenshot(Display* display, Window window, int width, int height, const std::string& path,
                     std::string& reason);

}  // namespace standin

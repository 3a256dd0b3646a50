/*
 * Reads bytes and big-endian numbers from a file whose size is measured once on opening. The other
 * reads pass through readBytes, which checks the request against what is left, and seek keeps
 * mPosition between 0 and mSize.
 */
#include "Framework/Render_Manager/BinaryReader.h"

namespace Framework {

BinaryReader::BinaryReader(std::string const& path) : mFile(path, std::ios::binary) {
    mOpen = mFile.is_open();
    if (!mOpen) return;
    mFile.seekg(0, std::ios::end);
    mSize = static_cast<long long>(mFile.tellg());
    mFile.seekg(0, std::ios::beg);
    // A file whose size cannot be told (a folder, say) is read as empty.
    if (mSize < 0 || !mFile) mSize = 0;
}

bool BinaryReader::seek(long long offset) {
    // An offset equal to mSize is accepted and leaves nothing to read.
    if (offset < 0 || offset > mSize) return false;
    mFile.seekg(offset, std::ios::beg);
    mPosition = offset;
    return static_cast<bool>(mFile);
}

bool BinaryReader::skip(long long count) { return count >= 0 && seek(mPosition + count); }

bool BinaryReader::readBytes(unsigned char* out, long long count) {
    if (count < 0 || count > left()) return false;
    mFile.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
    if (mFile.gcount() != count) return false;
    mPosition += count;
    return true;
}

bool BinaryReader::readUnsigned(int bytes, int& value) {
    unsigned char b[2] = {};
    if (bytes < 1 || bytes > 2 || !readBytes(b, bytes)) return false;
    // The first byte is the high one: 0x12 then 0x34 gives 0x1234, which is 4660.
    value = bytes == 1 ? b[0] : b[0] << 8 | b[1];
    return true;
}

bool BinaryReader::readSigned(int bytes, int& value) {
    if (!readUnsigned(bytes, value)) return false;
    const int half = bytes == 1 ? 0x80 : 0x8000;
    // One byte 0xFF reads as 255 and becomes 255 - 256 = -1; 0x7F stays 127.
    if (value >= half) value -= 2 * half;
    return true;
}

}  // namespace Framework

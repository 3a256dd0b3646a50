#pragma once

// Small RIFF WAVE files for test fixtures and fuzz seeds, good or bad on purpose.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

struct WavShape {
    int format = 1;  // 1 is PCM
    int channels = 1;
    int bits = 16;
    uint32_t rate = 44100;
    int frames = 100;    // each sample of every frame holds value
    int value = 8000;    // for 8 bits: added to the zero level 128
    int period = 0;      // above 0: a square wave of that many frames, +value then -value
    int fmtSize = 16;    // the "fmt " chunk's size; above 16 the rest is zero bytes
    std::string extraChunk;  // a chunk of this id (4 characters) and extraSize bytes before "data"
    uint32_t extraSize = 4;
    bool withData = true;
    int64_t dataSize = -1;  // the "data" size field; -1 for the real size
};

inline void putLittleEndian(std::vector<unsigned char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

inline void putId(std::vector<unsigned char>& out, const std::string& id) {
    for (char c : id) out.push_back(static_cast<unsigned char>(c));
}

// The samples of the data chunk alone.
inline std::vector<unsigned char> wavSamples(const WavShape& shape) {
    std::vector<unsigned char> samples;
    for (int i = 0; i < shape.frames * shape.channels; ++i) {
        const int frame = i / shape.channels;
        const int value = shape.period > 0 && frame % shape.period >= shape.period / 2 ? -shape.value : shape.value;
        if (shape.bits == 8) samples.push_back(static_cast<unsigned char>(128 + value));
        else putLittleEndian(samples, static_cast<uint32_t>(value), shape.bits / 8);
    }
    return samples;
}

inline std::vector<unsigned char> wavBytes(const WavShape& shape) {
    const std::vector<unsigned char> samples = wavSamples(shape);
    std::vector<unsigned char> body;
    putId(body, "WAVEfmt ");
    putLittleEndian(body, static_cast<uint32_t>(shape.fmtSize), 4);
    const int blockAlign = shape.channels * shape.bits / 8;
    const struct {
        uint32_t value;
        int bytes;
    } fmt[] = {{uint32_t(shape.format), 2},
               {uint32_t(shape.channels), 2},
               {shape.rate, 4},
               {shape.rate * blockAlign, 4},
               {uint32_t(blockAlign), 2},
               {uint32_t(shape.bits), 2}};
    std::vector<unsigned char> fields;
    for (const auto& field : fmt) putLittleEndian(fields, field.value, field.bytes);
    fields.resize(shape.fmtSize > 0 ? shape.fmtSize : 0, 0);  // cut short or padded with an extension
    body.insert(body.end(), fields.begin(), fields.end());
    if (!shape.extraChunk.empty()) {
        putId(body, shape.extraChunk);
        putLittleEndian(body, shape.extraSize, 4);
        body.resize(body.size() + shape.extraSize, 'x');
    }
    if (shape.withData) {
        putId(body, "data");
        putLittleEndian(body, shape.dataSize < 0 ? uint32_t(samples.size()) : uint32_t(shape.dataSize), 4);
        body.insert(body.end(), samples.begin(), samples.end());
    }
    std::vector<unsigned char> file;
    putId(file, "RIFF");
    putLittleEndian(file, static_cast<uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

inline bool writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

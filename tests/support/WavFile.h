#pragma once

// Small RIFF WAVE files for test fixtures and fuzz seeds, good or bad on purpose.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

struct WavSpec {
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

inline void putId(std::vector<unsigned char>& out, const std::string& id) { out.insert(out.end(), id.begin(), id.end()); }

// The samples of the data chunk alone.
inline std::vector<unsigned char> wavSamples(const WavSpec& spec) {
    std::vector<unsigned char> samples;
    for (int i = 0; i < spec.frames * spec.channels; ++i) {
        const int frame = i / spec.channels;
        const int value = spec.period > 0 && frame % spec.period >= spec.period / 2 ? -spec.value : spec.value;
        if (spec.bits == 8) samples.push_back(static_cast<unsigned char>(128 + value));
        else putLittleEndian(samples, static_cast<uint32_t>(value), spec.bits / 8);
    }
    return samples;
}

inline std::vector<unsigned char> wavBytes(const WavSpec& spec) {
    const std::vector<unsigned char> samples = wavSamples(spec);
    std::vector<unsigned char> body;
    putId(body, "WAVEfmt ");
    putLittleEndian(body, static_cast<uint32_t>(spec.fmtSize), 4);
    const int blockAlign = spec.channels * spec.bits / 8;
    const struct {
        uint32_t value;
        int bytes;
    } fmt[] = {{uint32_t(spec.format), 2},
               {uint32_t(spec.channels), 2},
               {spec.rate, 4},
               {spec.rate * blockAlign, 4},
               {uint32_t(blockAlign), 2},
               {uint32_t(spec.bits), 2}};
    std::vector<unsigned char> fields;
    for (const auto& field : fmt) putLittleEndian(fields, field.value, field.bytes);
    fields.resize(spec.fmtSize > 0 ? spec.fmtSize : 0, 0);  // cut short or padded with an extension
    body.insert(body.end(), fields.begin(), fields.end());
    if (!spec.extraChunk.empty()) {
        putId(body, spec.extraChunk);
        putLittleEndian(body, spec.extraSize, 4);
        body.resize(body.size() + spec.extraSize, 'x');
    }
    if (spec.withData) {
        putId(body, "data");
        putLittleEndian(body, spec.dataSize < 0 ? uint32_t(samples.size()) : uint32_t(spec.dataSize), 4);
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

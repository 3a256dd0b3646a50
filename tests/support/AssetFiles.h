#pragma once

// Small asset files for tests, fuzz seeds and benchmarks, written under the asset folder of the
// working directory: FL sprite files ("ttr"), the IMGZ bank and glyph tables ("fnt").

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PngFile.h"

// Writes bytes to app/native/assets/<name>, making its folders.
inline bool writeAsset(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = "app/native/assets/" + name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    return static_cast<bool>(file);
}

// A picture of the asset folder: app/native/assets/<name>.png.
inline bool writePicture(const std::string& name, const PngPicture& picture) {
    const std::vector<unsigned char> bytes = pngBytes(picture);
    return !bytes.empty() && writeAsset(name + ".png", std::string(bytes.begin(), bytes.end()));
}

// FL sprite files, in the units of the file: positions and pivots in whole units (version 1) or
// thousandths (above 1), scales and rotations in thousandths, colours in percent.
struct TtrKey {
    int frame = 0;
    int easing = 0;
    int content = 0;  // tile n + 1, -(animation + 1), or 0 for nothing
    int x = 0, y = 0;
    int scaleX = 1000, scaleY = 1000;
    int rotation = 0;
    int pivotX = 0, pivotY = 0;
    int r = 100, g = 100, b = 100, a = 100;
};

struct TtrLayer {
    std::string name;
    std::vector<TtrKey> keys;
};

struct TtrAnim {
    bool looped = false;
    std::vector<TtrLayer> layers;
};

struct TtrTile {
    int x = 0, y = 0, w = 0, h = 0, pivotX = 0, pivotY = 0;
};

struct TtrFile {
    int version = 1;
    std::vector<TtrTile> tiles;
    int rate = 60;
    std::vector<TtrAnim> anims;

    std::string text() const {
        std::string out;
        auto line = [&out](const std::string& value) { out += value + "\n"; };
        auto number = [&line](int value) { line(std::to_string(value)); };
        number(version);
        number(static_cast<int>(tiles.size()));
        for (const TtrTile& t : tiles)
            for (int v : {t.x, t.y, t.w, t.h, t.pivotX, t.pivotY}) number(v);
        number(rate);
        number(static_cast<int>(anims.size()));
        for (const TtrAnim& anim : anims) {
            number(anim.looped ? 1 : 0);
            number(static_cast<int>(anim.layers.size()));
            for (const TtrLayer& layer : anim.layers) {
                line(layer.name);
                number(static_cast<int>(layer.keys.size()));
                for (const TtrKey& k : layer.keys)
                    for (int v : {k.frame, k.easing, k.content, k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.pivotX,
                                  k.pivotY, k.r, k.g, k.b, k.a})
                        number(v);
            }
        }
        return out;
    }
};

// An FL sprite of one empty animation lasting `frames` frames at `rate` frames a second: what a
// screen that plays an animation to its end needs of a sprite, without a picture.
inline TtrFile timedSprite(int frames, int rate) {
    TtrKey first, last;
    last.frame = frames;
    TtrAnim anim;
    anim.layers = {{"Layer", {first, last}}};
    TtrFile file;
    file.rate = rate;
    file.anims = {anim};
    return file;
}

// The IMGZ bank: entries with tiles and frame animations, encoded as each entry's flags say
// (1 wide tile values, 2 orientation codes, 4 pivots; animation flags 1 wide offsets, 2 looped,
// 32 two padding bytes per part).
struct ImgzTile {
    int code = 0, x = 0, y = 0, w = 0, h = 0, pivotX = 0, pivotY = 0;
};

struct ImgzPart {
    int tile = 0, offsetX = 0, offsetY = 0;
};

struct ImgzAnim {
    int flags = 0;
    int length = 0;
    int parts = 0;
    std::vector<std::vector<ImgzPart>> frames;  // each of `parts` parts
};

struct ImgzEntry {
    std::string name;  // 1 to 4 characters
    int flags = 0;
    std::vector<ImgzTile> tiles;
    std::vector<ImgzAnim> anims;
};

inline void putBytes(std::string& out, int value, int bytes) {
    if (bytes == 2) out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

inline std::string imgzEntryData(const ImgzEntry& e) {
    std::string out;
    const int wide = e.flags & 1 ? 2 : 1;
    putBytes(out, e.flags, 1);
    putBytes(out, static_cast<int>(e.tiles.size()), 1);
    auto column = [&](int ImgzTile::*field, int bytes) {
        for (const ImgzTile& t : e.tiles) putBytes(out, t.*field, bytes);
    };
    if (e.flags & 2) column(&ImgzTile::code, 1);
    for (auto field : {&ImgzTile::x, &ImgzTile::y, &ImgzTile::w, &ImgzTile::h}) column(field, wide);
    if (e.flags & 4) {
        column(&ImgzTile::pivotX, wide);
        column(&ImgzTile::pivotY, wide);
    }
    putBytes(out, 0, 1);  // unused
    putBytes(out, static_cast<int>(e.anims.size()), 1);
    for (const ImgzAnim& a : e.anims) {
        putBytes(out, a.flags, 1);
        putBytes(out, a.length, 2);
        putBytes(out, a.parts, 1);
        putBytes(out, static_cast<int>(a.frames.size()), 1);
        for (const auto& frame : a.frames)
            for (const ImgzPart& p : frame) {
                putBytes(out, p.tile, 1);
                putBytes(out, p.offsetX, a.flags & 1 ? 2 : 1);
                putBytes(out, p.offsetY, a.flags & 1 ? 2 : 1);
                if (a.flags & 32) out += std::string(2, '\x7F');
            }
    }
    return out;
}

inline std::string imgzBank(const std::vector<ImgzEntry>& entries) {
    std::string table, data;
    putBytes(table, static_cast<int>(entries.size()), 1);
    const int start = 1 + 6 * static_cast<int>(entries.size());
    for (const ImgzEntry& e : entries) {
        std::string name = e.name;
        name.resize(4, '\0');
        table += name;
        putBytes(table, start + static_cast<int>(data.size()), 2);
        data += imgzEntryData(e);
    }
    return table + data;
}

// A glyph table: one 7-byte record per glyph after the count.
struct GlyphRecord {
    int code = 0, x = 0, y = 0, w = 0, h = 0;
};

inline std::string glyphTable(const std::vector<GlyphRecord>& glyphs) {
    std::string out;
    putBytes(out, static_cast<int>(glyphs.size()), 1);
    for (const GlyphRecord& g : glyphs) {
        putBytes(out, g.code, 1);
        putBytes(out, g.x, 2);
        putBytes(out, g.y, 2);
        putBytes(out, g.w, 1);
        putBytes(out, g.h, 1);
    }
    return out;
}

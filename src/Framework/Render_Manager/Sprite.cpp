/*
 * Fills a sprite from its entry in an IMGZ bank and answers lookups by index or time. Loading
 * scans the bank's directory for the sprite's name, jumps to that entry and reads a tile table
 * followed by animations, whose parts refer to tiles by index. Both counts and both vectors change
 * together, so the lookups need only compare an index with a count. Loading reports success in
 * every case: a failure shows as a sprite with no tiles and no animations.
 */
#include "Framework/Render_Manager/Sprite.h"

#include <cstdio>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Render_Manager/BinaryReader.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/mac/Paths.h"

namespace Framework {

namespace {

constexpr int ENTRY_BYTES = 6;        // name (4) and data offset (2)
constexpr int ANIM_HEADER_BYTES = 5;  // flags, length (2), parts, frames

// Entry flags.
constexpr int WIDE_TILES = 1, HAS_CODES = 2, HAS_PIVOTS = 4;
// Animation flags.
constexpr int WIDE_OFFSETS = 1, LOOPED = 2, PADDED_PARTS = 32;

// Sets the message and gives false, so that a reader can report and leave in a single return
// statement.
bool fail(std::string& problem, std::string const& what) {
    problem = what;
    return false;
}

}  // namespace

Sprite::Sprite() : Resource("SPRITE") {}

Sprite::~Sprite() { unload(); }

bool Sprite::reset() { return true; }

bool Sprite::load() {
    unload();
    const std::string path = filePath("IMGZ", "bin");
    BinaryReader bank(path);
    if (!bank.isOpen()) {
        std::printf("IMGZ file not found! Initialization failed.");
        return true;
    }
    int entries = 0;
    const bool counted = bank.readUnsigned(1, entries);
    // Fetched before the entry is read, because readEntry needs the texture size to compute the
    // tile quads.
    mImage = static_cast<Image*>(ResourceManager::getInstance()->getResource("IMAGE", mName));

    std::string problem;
    if (!counted)
        problem = "the file is empty";
    else if (static_cast<long long>(entries) * ENTRY_BYTES > bank.left())
        problem = strFormat("%d entries do not fit in the file", entries);
    for (int i = 0; problem.empty() && i < entries; ++i) {
        unsigned char field[ENTRY_BYTES];
        // The result needs no check: the directory was found to fit in the file before the loop
        // began.
        bank.readBytes(field, ENTRY_BYTES);
        std::string name;
        // Names shorter than four characters end at a zero or a newline; a sprite name longer than
        // four can match no entry.
        for (int c = 0; c < 4 && field[c] != 0 && field[c] != '\n'; ++c) name += static_cast<char>(field[c]);
        if (name != mName) continue;
        // The offset is stored high byte first: bytes 1 and 32 give 1 * 256 + 32 = 288.
        const int offset = field[4] << 8 | field[5];
        if (!bank.seek(offset))
            problem = strFormat("entry %s starts at %d, past the end of the file", name.c_str(), offset);
        else
            readEntry(bank, problem);
        // The first match ends the scan, since the seek has moved the reader out of the directory.
        break;
    }
    // A name that is not in the directory is no problem here: the sprite stays empty and nothing
    // is logged.
    if (!problem.empty()) {
        SystemOut::getInstance()->write("IMGZ bank " + path + ": " + problem + "; sprite " + mName + " left empty");
        unload();
    }
    return true;
}

// Expects the reader at the start of the entry. On failure the members may be half filled; load
// sees the problem text and empties them.
bool Sprite::readEntry(BinaryReader& bank, std::string& problem) {
    const std::string early = "the entry of " + mName + " ends early";
    int tiles = 0;
    if (!bank.readUnsigned(1, mFlags) || !bank.readUnsigned(1, tiles)) return fail(problem, early);
    const int wide = mFlags & WIDE_TILES ? 2 : 1;
    const bool codes = mFlags & HAS_CODES, pivots = mFlags & HAS_PIVOTS;
    // With codes, wide values and pivots a tile takes 1 + 8 + 4 = 13 bytes, so 10 tiles need 130.
    const long long tileBytes = (codes ? 1 : 0) + 4 * wide + (pivots ? 2 * wide : 0);
    if (tiles * tileBytes > bank.left()) return fail(problem, strFormat("%d tiles do not fit in the file", tiles));
    mTileCount = tiles;
    mTiles.assign(tiles, TileIMGZ());

    // The table is stored column by column.
    struct Column {
        int TileIMGZ::*field;
        bool present;
        int bytes;
        bool isSigned;
    };
    // The order here is the order in the file. Narrow positions and sizes are unsigned, wide ones
    // signed, and pivots signed in both widths; an absent column leaves the field's initial value.
    const Column columns[] = {
        {&TileIMGZ::rotation, codes, 1, false}, {&TileIMGZ::x, true, wide, wide == 2},
        {&TileIMGZ::y, true, wide, wide == 2},  {&TileIMGZ::w, true, wide, wide == 2},
        {&TileIMGZ::h, true, wide, wide == 2},  {&TileIMGZ::pivotX, pivots, wide, true},
        {&TileIMGZ::pivotY, pivots, wide, true},
    };
    for (const Column& column : columns) {
        if (!column.present) continue;
        for (TileIMGZ& tile : mTiles) {
            int& value = tile.*column.field;
            if (!(column.isSigned ? bank.readSigned(column.bytes, value) : bank.readUnsigned(column.bytes, value)))
                return fail(problem, early);
        }
    }
    const TextureSize size = mImage ? mImage->getTextureSize() : TextureSize();
    for (int i = 0; i < tiles; ++i) {
        TileIMGZ& t = mTiles[i];
        if (t.rotation > 7) return fail(problem, strFormat("tile %d has the orientation code %d", i, t.rotation));
        const float w = static_cast<float>(t.w), h = static_cast<float>(t.h);
        t.quad = textureQuad(Rect(static_cast<float>(t.x), static_cast<float>(t.y), w, h), w, h, size);
    }

    int anims = 0;
    if (!bank.skip(1) || !bank.readUnsigned(1, anims)) return fail(problem, early);
    if (static_cast<long long>(anims) * ANIM_HEADER_BYTES > bank.left())
        return fail(problem, strFormat("%d animations do not fit in the file", anims));
    mAnimCount = anims;
    mAnims.assign(anims, AnimIMGZ());
    for (int i = 0; i < anims; ++i) {
        AnimIMGZ& a = mAnims[i];
        int flags = 0, length = 0;
        if (!bank.readUnsigned(1, flags) || !bank.readUnsigned(2, length) || !bank.readUnsigned(1, a.partCount) ||
            !bank.readUnsigned(1, a.frameCount))
            return fail(problem, early);
        a.looped = flags & LOOPED;
        a.length = static_cast<float>(length);
        // Without frames the division is skipped and the frame time keeps its initial value.
        if (a.frameCount > 0) a.frameTime = a.length / static_cast<float>(a.frameCount);
        const int offsetBytes = flags & WIDE_OFFSETS ? 2 : 1;
        // Tile index, two offsets and optional padding: wide and padded gives 1 + 4 + 2 = 7 bytes
        // a part.
        const long long partBytes = 1 + 2 * offsetBytes + (flags & PADDED_PARTS ? 2 : 0);
        if (static_cast<long long>(a.frameCount) * a.partCount * partBytes > bank.left())
            return fail(problem, strFormat("the frames of animation %d do not fit in the file", i));
        a.frames.resize(a.frameCount);
        for (FrameIMGZ& frame : a.frames) {
            frame.tileIndex.resize(a.partCount);
            frame.offsetX.resize(a.partCount);
            frame.offsetY.resize(a.partCount);
            for (int p = 0; p < a.partCount; ++p) {
                if (!bank.readUnsigned(1, frame.tileIndex[p]) || !bank.readSigned(offsetBytes, frame.offsetX[p]) ||
                    !bank.readSigned(offsetBytes, frame.offsetY[p]) || ((flags & PADDED_PARTS) && !bank.skip(2)))
                    return fail(problem, early);
            }
        }
    }
    return true;
}

void Sprite::unload() {
    mFlags = 0;
    mTileCount = 0;
    mAnimCount = 0;
    // Swapping with an empty vector releases the memory, which clear would keep. Pointers from
    // getTile and getAnim are invalid afterwards.
    std::vector<TileIMGZ>().swap(mTiles);
    std::vector<AnimIMGZ>().swap(mAnims);
}

TileIMGZ* Sprite::getTile(int index) {
    if (index < 0 || index >= mTileCount) return nullptr;
    return &mTiles[index];
}

_TPoint<float> Sprite::getPivot(int index) {
    const TileIMGZ* tile = getTile(index);
    if (!tile) return _TPoint<float>(0, 0);
    return _TPoint<float>(static_cast<float>(tile->pivotX), static_cast<float>(tile->pivotY));
}

AnimIMGZ* Sprite::getAnim(int index) {
    if (index < 0 || index >= mAnimCount) return nullptr;
    return &mAnims[index];
}

// Turns a time, in the unit of the stored length, into a frame index. With length 100 and 4 frames
// a frame lasts 25: time 60 gives frame 2, time 130 wraps to 30 and frame 1 if looped, else it
// holds 99 / 25, frame 3. Taking one off the length keeps the held frame from becoming 4. The
// early return also protects the modulo, as a positive frame time implies a length of at least 1.
int Sprite::animProcess(int const& anim, int time) {
    const AnimIMGZ* a = getAnim(anim);
    // Without length or frames there is no frame time to divide by; before the start is frame 0.
    if (!a || a->frameTime <= 0 || time < 0) return 0;
    const float d = a->frameTime;
    float frame;
    if (static_cast<float>(time) < a->length)
        frame = static_cast<float>(time) / d;
    else if (a->looped)
        frame = static_cast<float>(time % static_cast<int>(a->length)) / d;
    else
        frame = (a->length - 1) / d;
    return static_cast<int>(frame);
}

}  // namespace Framework

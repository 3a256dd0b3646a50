#include "Framework/Render_Manager/SpriteFL.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Render_Manager/FileFormatFL.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/mac/Paths.h"
#include "Sources/TourData.h"

namespace Framework {

namespace {

void logFile(std::string const& path, std::string const& what) {
    SystemOut::getInstance()->write("FL sprite file " + path + ": " + what);
}

// The values of one FL sprite file, line by line; it stops at the first line that cannot be right,
// with one log line, and reads nothing after it.
class ValueReader {
public:
    ValueReader(std::ifstream& file, std::string const& path) : mFile(file), mPath(path) {
        mFile.seekg(0, std::ios::end);
        mSize = static_cast<long long>(mFile.tellg());
        mFile.seekg(0, std::ios::beg);
    }

    bool integer(int& value) {
        if (mStopped) return false;
        value = FileFormatFL::readInteger(mFile);
        return lineRead();
    }

    bool text(std::string& value) {
        if (mStopped) return false;
        value = FileFormatFL::readString(mFile);
        return lineRead();
    }

    // A count of records of linesEach lines each; more than the rest of the file can hold (a line
    // takes at least one byte) is refused before anything is made for them.
    bool count(int& n, int linesEach, char const* what) {
        if (!integer(n)) return false;
        if (n > 0 && static_cast<long long>(n) * linesEach > bytesLeft())
            return stop(strFormat("%d %s cannot fit in the rest of the file", n, what));
        return true;
    }

    bool stop(std::string const& what) {
        logFile(mPath, strFormat("line %d: %s; reading stopped", mLine, what.c_str()));
        mStopped = true;
        return false;
    }

    // A value mended in place; the reading goes on.
    void mend(std::string const& what) { logFile(mPath, strFormat("line %d: %s", mLine, what.c_str())); }

private:
    bool lineRead() {
        ++mLine;
        return !mFile.fail() || stop("missing, or longer than 254 characters");
    }

    long long bytesLeft() {
        if (mFile.eof()) return 0;
        return mSize - static_cast<long long>(mFile.tellg());
    }

    std::ifstream& mFile;
    std::string const& mPath;
    long long mSize = 0;
    int mLine = 0;
    bool mStopped = false;
};

constexpr int KEYFRAME_LINES = 14;

// A keyframe from its 14 lines; positions and pivots are in 1 / unit, scales and rotations in
// thousandths, colours in percent.
FrameFL keyframe(int const (&v)[KEYFRAME_LINES], float unit, float frameTime) {
    FrameFL f;
    f.time = static_cast<float>(v[0]) * frameTime;
    f.easing = v[1];
    if (v[2] > 0) {
        f.kind = FrameFL::KIND_TILE;
        f.index = v[2] - 1;  // tiles count from 1 in the file
    } else if (v[2] < 0) {
        f.kind = FrameFL::KIND_ANIM;
        f.index = -(v[2] + 1);  // -1 is animation 0
    }
    Transform& t = f.transform;
    t.posX = static_cast<float>(v[3]) / unit;
    t.posY = static_cast<float>(v[4]) / unit;
    t.scaleX = static_cast<float>(v[5]) / 1000.0f;
    t.scaleY = static_cast<float>(v[6]) / 1000.0f;
    t.rotZ = static_cast<float>(v[7]) / 1000.0f;
    // The drawing moves by the pivot after turning, so the file's unturned offset is turned here.
    const _TPoint<float> pivot = rotatePoint(
        _TPoint<float>(static_cast<float>(v[8]) / unit, static_cast<float>(v[9]) / unit), getRad(t.rotZ));
    t.pivotX = pivot.x;
    t.pivotY = pivot.y;
    float Color::*const channels[] = {&Color::r, &Color::g, &Color::b, &Color::a};
    for (int i = 0; i < 4; ++i) f.color.*channels[i] = static_cast<float>(v[10 + i]) / 100.0f;
    return f;
}

using Easing = float (*)(float, float, float, float);

Easing easingOf(int code) {
    switch (code) {
        case 0: return easeLinear;
        case 1: return easeQuadraticOut;
        case 2: return easeQuadraticIn;
        default: return easeNone;
    }
}

}  // namespace

FrameFL FrameFL::interpolate(FrameFL const& next, float at) const {
    FrameFL out;
    out.index = index;
    out.kind = kind;
    const float d = next.time - time, t = at - time;
    // Keys at the same or a falling time hold this one's values instead of dividing by zero.
    const Easing ease = d > 0 ? easingOf(easing) : easeNone;
    float Transform::*const fields[] = {&Transform::posX,   &Transform::posY,   &Transform::scaleX, &Transform::scaleY,
                                        &Transform::rotZ,   &Transform::pivotX, &Transform::pivotY};
    for (auto field : fields) out.transform.*field = ease(transform.*field, next.transform.*field, t, d);
    float Color::*const channels[] = {&Color::r, &Color::g, &Color::b, &Color::a};
    for (auto channel : channels) out.color.*channel = ease(color.*channel, next.color.*channel, t, d);
    return out;
}

int AnimFL::getLayerIDByName(std::string const& name) const {
    for (int i = static_cast<int>(layers.size()) - 1; i >= 0; --i)
        if (layers[i].name == name) return i;
    return -1;
}

SpriteFL::SpriteFL() : Resource("SPRITE") {}

SpriteFL::~SpriteFL() { unload(); }

bool SpriteFL::reset() { return true; }

bool SpriteFL::load() {
    std::printf("%s", mName.c_str());
    // "file@image": pieces split at '@' with empty ones skipped; the image is the file without one.
    std::vector<std::string> pieces;
    for (size_t start = 0; start <= mName.size();) {
        const size_t end = std::min(mName.find('@', start), mName.size());
        if (end > start) pieces.push_back(mName.substr(start, end - start));
        start = end + 1;
    }
    if (pieces.empty()) {
        SystemOut::getInstance()->write(strFormat("FL sprite name \"%s\" names no file", mName.c_str()));
        return true;
    }
    const std::string& filePart = pieces[0];
    setImage(GetTour()->nameWithPrefix(pieces.size() > 1 ? pieces[1] : filePart));

    std::string path;
    std::unique_ptr<std::ifstream> file = openWithTourPrefix(filePart, [&path](std::string const& name) {
        path = filePath(name, "ttr");
        auto opened = std::make_unique<std::ifstream>(path);
        if (!opened->is_open()) opened.reset();
        return opened;
    });
    if (!file) {
        logFile(path, "not found");
        return true;
    }
    read(*file, path);
    limitNesting(path);
    return true;
}

void SpriteFL::read(std::ifstream& file, std::string const& path) {
    ValueReader in(file, path);
    int version = 0, tileCount = 0;
    if (!in.integer(version) || !in.count(tileCount, 6, "tiles")) return;
    const float unit = version > 1 ? 1000.0f : 1.0f;
    const TextureSize size = mImage ? mImage->getTextureSize() : TextureSize();
    for (int i = 0; i < tileCount; ++i) {
        int v[6];
        for (int n = 0; n < 6; ++n) {
            if (!in.integer(v[n])) return;
            // Drawing moves a tile by minus its pivot: the one int without an opposite is brought in.
            if (n >= 4 && v[n] == INT_MIN) {
                in.mend(strFormat("tile %d pivot %d has no opposite; taken as %d", i + 1, INT_MIN, -INT_MAX));
                v[n] = -INT_MAX;
            }
        }
        const float w = static_cast<float>(v[2]), h = static_cast<float>(v[3]);
        mTiles.push_back(TileFL{i, v[0], v[1], v[2], v[3], v[4], v[5],
                                textureQuad(Rect(static_cast<float>(v[0]), static_cast<float>(v[1]), w, h), w, h, size)});
    }

    int rate = 0, animCount = 0;
    if (!in.integer(rate)) return;
    if (rate <= 0) {
        in.stop(strFormat("frame rate %d is not above 0", rate));
        return;
    }
    if (!in.count(animCount, 2, "animations")) return;
    const float frameTime = 1.0f / static_cast<float>(rate);
    const int tiles = static_cast<int>(mTiles.size());
    // All animations exist before any is read: keyframes may nest later ones.
    if (animCount > 0) mAnims.resize(animCount);
    for (AnimFL& anim : mAnims) {
        int looped = 0, layerCount = 0;
        if (!in.integer(looped)) return;
        anim.looped = looped != 0;
        if (!in.count(layerCount, 2, "layers")) return;
        for (int l = 0; l < layerCount; ++l) {
            anim.layers.emplace_back();
            LayerFL& layer = anim.layers.back();
            int frameCount = 0;
            if (!in.text(layer.name) || !in.count(frameCount, KEYFRAME_LINES, "keyframes")) return;
            layer.visible = frameCount > 0;
            if (frameCount > 0) layer.frames.reserve(frameCount);
            for (int k = 0; k < frameCount; ++k) {
                int v[KEYFRAME_LINES];
                for (int& value : v)
                    if (!in.integer(value)) return;
                layer.frames.push_back(keyframe(v, unit, frameTime));
                FrameFL& f = layer.frames.back();
                if (f.kind == FrameFL::KIND_TILE && f.index >= tiles) {
                    in.mend(strFormat("keyframe shows tile %d of %d; drawn empty", f.index + 1, tiles));
                    f.kind = FrameFL::KIND_EMPTY;
                    f.index = -1;
                }
                anim.duration = std::max(anim.duration, f.time);
            }
        }
    }
}

void SpriteFL::limitNesting(std::string const& path) {
    const int count = static_cast<int>(mAnims.size());
    std::vector<std::vector<FrameFL*>> nested(count);
    for (int a = 0; a < count; ++a)
        for (LayerFL& layer : mAnims[a].layers)
            for (FrameFL& f : layer.frames)
                if (f.kind == FrameFL::KIND_ANIM) nested[a].push_back(&f);
    // What a nested keyframe draws: an index out of range is drawn as animation 0 (getAnim).
    auto inner = [count](FrameFL const* f) { return f->index < count ? f->index : 0; };
    auto cut = [&path](FrameFL* f, int outer, std::string const& why) {
        logFile(path, strFormat("animation %d nests animation %d, %s; that keyframe is drawn empty", outer,
                                f->index, why.c_str()));
        f->kind = FrameFL::KIND_EMPTY;
        f->index = -1;
    };

    // Depth-first over the nesting, without recursion: a keyframe that leads back to an animation
    // still open closes a loop; one whose animation is already MAX_NESTING levels high goes too deep.
    // Once an animation is done, so are all it nests, and what one draw of it costs is known.
    enum Mark { NEW, OPEN, DONE };
    std::vector<Mark> mark(count, NEW);
    std::vector<int> height(count, 1);  // levels of the animation and what it nests
    std::vector<long long> pieces(count, 1);
    // A layer draws one keyframe at a time: the dearest one counts.
    auto layerPieces = [&](LayerFL const& layer) {
        long long dearest = layer.frames.empty() ? 0 : 1;
        for (const FrameFL& f : layer.frames)
            if (f.kind == FrameFL::KIND_ANIM) dearest = std::max(dearest, 1 + pieces[inner(&f)]);
        return dearest;
    };
    auto finish = [&](int anim) {
        long long total = 1;
        for (const LayerFL& layer : mAnims[anim].layers) total += layerPieces(layer);
        // Shared nesting can multiply the pieces of a draw beyond any frame: the dearest layers give
        // up their dearest nested keyframes until one draw stays within MAX_PIECES.
        while (total > MAX_PIECES) {
            LayerFL* dearest = nullptr;
            long long most = 1;  // a layer costing more than one piece nests something
            for (LayerFL& layer : mAnims[anim].layers) {
                const long long p = layerPieces(layer);
                if (p > most) {
                    most = p;
                    dearest = &layer;
                }
            }
            if (!dearest) break;
            for (FrameFL& f : dearest->frames)
                if (f.kind == FrameFL::KIND_ANIM && 1 + pieces[inner(&f)] == most)
                    cut(&f, anim, strFormat("which would draw more than %d pieces at once", MAX_PIECES));
            total += layerPieces(*dearest) - most;
        }
        pieces[anim] = total;
        mark[anim] = DONE;
    };
    struct Step {
        int anim;
        size_t next;
    };
    std::vector<Step> stack;
    for (int root = 0; root < count; ++root) {
        if (mark[root] != NEW) continue;
        mark[root] = OPEN;
        stack.push_back({root, 0});
        while (!stack.empty()) {
            Step& top = stack.back();
            if (top.next == nested[top.anim].size()) {
                finish(top.anim);
                stack.pop_back();
                continue;
            }
            FrameFL* f = nested[top.anim][top.next];
            const int target = inner(f);
            if (mark[target] == NEW) {  // this keyframe is looked at again once the target is done
                mark[target] = OPEN;
                stack.push_back({target, 0});
                continue;
            }
            ++top.next;
            if (mark[target] == OPEN)
                cut(f, top.anim, "which holds it");
            else if (height[target] >= MAX_NESTING)
                cut(f, top.anim, strFormat("more than %d levels deep", MAX_NESTING));
            else
                height[top.anim] = std::max(height[top.anim], height[target] + 1);
        }
    }
}

void SpriteFL::unload() {
    std::vector<AnimFL>().swap(mAnims);
    std::vector<TileFL>().swap(mTiles);
}

void SpriteFL::setImage(std::string const& name) {
    mImage = static_cast<Image*>(ResourceManager::getInstance()->getResource("IMAGE", name));
}

AnimFL* SpriteFL::getAnim(int index) {
    if (mAnims.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(mAnims.size())) {
        SystemOut::getInstance()->write("Warning: Out of bounds in getAnim (SPRITEFL)");
        return &mAnims[0];
    }
    return &mAnims[index];
}

TileFL* SpriteFL::getTile(int index) {
    if (index < 0 || index >= static_cast<int>(mTiles.size())) return nullptr;
    return &mTiles[index];
}

_TPoint<float> SpriteFL::getPivot(int index) {
    const TileFL* tile = getTile(index);
    if (!tile) return _TPoint<float>(0, 0);
    return _TPoint<float>(static_cast<float>(tile->pivotX), static_cast<float>(tile->pivotY));
}

}  // namespace Framework

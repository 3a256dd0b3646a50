// The cost of a flight frame: a seeded flight in the air (the world, the bird with its gear, clouds
// and tiles on both parallax layers, trails, pick-ups, the HUD and a stunt caption) run through the
// game's own update and render, against two floors drawn from the very quads of its frames, each in
// the scissor box the game drew it in: (a) a bare GL loop, one draw call a quad as the game drew it,
// whose pixels are compared with the game's frame, and (b) the same quads batched where they landed,
// one draw call a run of one texture and box. One case flies below the camera speed at which the
// scenery blurs, one above it. Then the entity manager's update alone at 100, 200 and 400 entities.
//
//     build/release/bench/flight_bench [frames]     (600 by default, half of them each case)
//
// Frames take turns: one timed, the next captured (its draws read back from GL, which costs time)
// and drawn again by both floors, each timed on its own. With valgrind on the PATH the bench runs
// itself once more under callgrind and reports the main thread's instructions of one frame.

#include <GLES/gl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Bench.h"
#include "Callgrind.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Sources/Entity.h"
#include "Sources/EntityManager.h"
#include "Sources/Game_States/Game.h"
#include "Sources/InGameItem.h"
#include "Sources/StuntsManager.h"
#include "support/FlightHarness.h"
#include "support/GlCalls.h"

using namespace Framework;
using Clock = std::chrono::steady_clock;
using bench::percentile;

namespace {

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// ------------------------------------------------------------------ the floors

struct FloorVertex {
    float x, y, z, u, v;
    float rgba[4];
};

// How a quad was drawn: as a strip or a fan of its four given vertices, its texture (0 untextured),
// scissor box (x, y, width, height in pixels) and model-view matrix.
struct QuadState {
    GLenum primitive;
    GLuint texture;
    std::array<GLint, 4> box;
    std::array<GLfloat, 16> modelView;
};

// The quads and lines of one frame as the floors draw them: each quad four vertices as the game
// handed them to GL (given, for its matrix, in the order of its primitive) and where they landed
// (in strip order), with the state it drew them in; the lines as they landed.
struct FloorFrame {
    std::vector<FloorVertex> quads, landedQuads;
    std::vector<QuadState> states;  // one a quad
    std::vector<FloorVertex> lines;
    size_t quadCount() const { return states.size(); }
};

FloorVertex given(const CapturedVertex& c) {
    return {c.givenX, c.givenY, c.givenZ, c.u, c.v, {c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]}};
}

FloorVertex landed(const CapturedVertex& c) {
    return {c.x, c.y, 0, c.u, c.v, {c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]}};
}

bool same(const CapturedVertex& a, const CapturedVertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v;
}

// Two triangles that share an edge as one quad in strip order, and in fan order when they came as
// a fan (their first corner the same); a lone triangle as a degenerate one.
void addQuad(FloorFrame& f, const CapturedDraw& d, const CapturedVertex* t0, const CapturedVertex* t1) {
    const CapturedVertex* order[4] = {&t0[0], &t0[1], &t0[2], &t0[2]};
    const bool fan = t1 && same(t0[0], t1[0]);
    if (t1) {
        auto inOther = [](const CapturedVertex& v, const CapturedVertex* t) {
            return same(v, t[0]) || same(v, t[1]) || same(v, t[2]);
        };
        int lone0 = 0, lone1 = 2;
        for (int i = 0; i < 3; ++i) {
            if (!inOther(t0[i], t1)) lone0 = i;
            if (!inOther(t1[i], t0)) lone1 = i;
        }
        order[0] = &t0[lone0];
        order[1] = &t0[(lone0 + 1) % 3];
        order[2] = &t0[(lone0 + 2) % 3];
        order[3] = &t1[lone1];
    }
    const CapturedVertex* const fanOrder[4] = {&t0[0], &t0[1], &t0[2], t1 ? &t1[2] : &t0[2]};
    for (int i = 0; i < 4; ++i) {
        f.quads.push_back(given(fan ? *fanOrder[i] : *order[i]));
        f.landedQuads.push_back(landed(*order[i]));
    }
    QuadState state{GLenum(fan ? GL_TRIANGLE_FAN : GL_TRIANGLE_STRIP), d.texture,
                    {d.scissor[0], d.scissor[1], d.scissor[2], d.scissor[3]}, {}};
    std::copy(d.modelView, d.modelView + 16, state.modelView.begin());
    f.states.push_back(state);
}

FloorFrame floorOf(const std::vector<CapturedDraw>& draws) {
    FloorFrame f;
    for (const CapturedDraw& d : draws) {
        const std::vector<CapturedVertex>& v = d.vertices;
        if (d.lines) {
            for (const CapturedVertex& c : v) f.lines.push_back(landed(c));
            continue;
        }
        for (size_t t = 0; t + 3 <= v.size(); t += 6)
            addQuad(f, d, &v[t], t + 6 <= v.size() ? &v[t + 3] : nullptr);
    }
    return f;
}

// What a floor needs of GL, set up before it draws and given back afterwards, so that the game's
// renderer finds the state it left. The screen is cleared in a box of the whole screen, as the
// game clears it.
class FloorState {
public:
    FloorState() {
        glGetIntegerv(GL_BLEND_SRC, &mBlend[0]);
        glGetIntegerv(GL_BLEND_DST, &mBlend[1]);
        glGetIntegerv(GL_SCISSOR_BOX, mScissor);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &mTexture);
        glGetFloatv(GL_CURRENT_COLOR, mColor);
        glGetFloatv(GL_MODELVIEW_MATRIX, mModelView);
        glGetPointerv(GL_VERTEX_ARRAY_POINTER, &mVertices);
        glGetPointerv(GL_TEXTURE_COORD_ARRAY_POINTER, &mUVs);
        glGetIntegerv(GL_VERTEX_ARRAY_SIZE, &mVertexSize);
        glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &mVertexStride);
        glGetIntegerv(GL_TEXTURE_COORD_ARRAY_STRIDE, &mUVStride);
        glScissor(0, 0, GlContext::WIDTH, GlContext::HEIGHT);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnableClientState(GL_COLOR_ARRAY);
    }
    ~FloorState() {
        glDisableClientState(GL_COLOR_ARRAY);
        glEnable(GL_TEXTURE_2D);
        glLoadMatrixf(mModelView);
        glScissor(mScissor[0], mScissor[1], mScissor[2], mScissor[3]);
        glBlendFunc(mBlend[0], mBlend[1]);
        glBindTexture(GL_TEXTURE_2D, mTexture);
        glColor4f(mColor[0], mColor[1], mColor[2], mColor[3]);
        glVertexPointer(mVertexSize, GL_FLOAT, mVertexStride, mVertices);
        glTexCoordPointer(2, GL_FLOAT, mUVStride, mUVs);
    }

private:
    GLint mBlend[2], mScissor[4], mTexture, mVertexSize, mVertexStride, mUVStride;
    GLfloat mColor[4], mModelView[16];
    GLvoid *mVertices, *mUVs;
};

void pointAt(const FloorVertex* v) {
    glVertexPointer(3, GL_FLOAT, sizeof(FloorVertex), &v->x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(FloorVertex), &v->u);
    glColorPointer(4, GL_FLOAT, sizeof(FloorVertex), v->rgba);
}

// GL given a quad's texture and scissor box, and its matrix unless it has landed already; each
// piece only when it changes from what was set, but for the texture's bind.
void enter(const QuadState& state, const QuadState*& set, bool landed) {
    if (!set || (state.texture != 0) != (set->texture != 0))
        state.texture ? glEnable(GL_TEXTURE_2D) : glDisable(GL_TEXTURE_2D);
    if (!set || state.box != set->box) glScissor(state.box[0], state.box[1], state.box[2], state.box[3]);
    if (landed && !set) glLoadIdentity();
    if (!landed && (!set || state.modelView != set->modelView)) glLoadMatrixf(state.modelView.data());
    if (state.texture) glBindTexture(GL_TEXTURE_2D, state.texture);
    set = &state;
}

void drawLines(const FloorFrame& f) {
    if (f.lines.empty()) return;
    glDisable(GL_TEXTURE_2D);
    glLoadIdentity();
    pointAt(f.lines.data());
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(f.lines.size()));
}

// (a): every quad its own pointers, texture and draw call, as the game drew it: under its own matrix
// and scissor box, a strip or a fan.
void floorA(const FloorFrame& f) {
    FloorState state;
    glClear(GL_COLOR_BUFFER_BIT);
    const QuadState* set = nullptr;
    for (size_t q = 0; q < f.quadCount(); ++q) {
        enter(f.states[q], set, false);
        pointAt(&f.quads[4 * q]);
        glDrawArrays(f.states[q].primitive, 0, 4);
    }
    drawLines(f);
    glFinish();
}

// (b): the quads where they landed, the arrays set once, one texture bind and one draw call a run of
// quads of one texture and scissor box.
void floorB(const FloorFrame& f) {
    static std::vector<GLushort> indices;
    if (indices.size() < 6 * f.quadCount())
        for (GLushort q = static_cast<GLushort>(indices.size() / 6); q < f.quadCount(); ++q)
            indices.insert(indices.end(), {GLushort(4 * q), GLushort(4 * q + 1), GLushort(4 * q + 2),
                                           GLushort(4 * q + 2), GLushort(4 * q + 1), GLushort(4 * q + 3)});
    FloorState state;
    glClear(GL_COLOR_BUFFER_BIT);
    const QuadState* set = nullptr;
    if (f.quadCount()) pointAt(f.landedQuads.data());
    auto joins = [&](size_t a, size_t b) {
        return f.states[a].texture == f.states[b].texture && f.states[a].box == f.states[b].box;
    };
    for (size_t start = 0, end; start < f.quadCount(); start = end) {
        end = start + 1;
        while (end < f.quadCount() && joins(end, start)) ++end;
        enter(f.states[start], set, true);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * (end - start)), GL_UNSIGNED_SHORT, &indices[6 * start]);
    }
    drawLines(f);
    glFinish();
}

// Texture runs of a frame, and the runs of draws that share every piece of GL state: the fewest
// draw calls that keep GL's own vertex arithmetic.
struct Runs {
    long texture = 0, state = 0, anyColor = 0;  // the last: runs of one state but for the colour
};

Runs runsOf(const std::vector<CapturedDraw>& draws, const FloorFrame& f) {
    Runs r;
    for (size_t q = 0; q < f.quadCount(); ++q) r.texture += q == 0 || f.states[q].texture != f.states[q - 1].texture;
    const CapturedDraw* last = nullptr;
    for (const CapturedDraw& d : draws) {
        if (d.lines || d.vertices.empty()) continue;
        const bool joins = last && last->texture == d.texture && std::equal(d.blend, d.blend + 2, last->blend) &&
                           std::equal(d.scissor, d.scissor + 4, last->scissor) &&
                           std::equal(d.modelView, d.modelView + 16, last->modelView);
        r.anyColor += !joins;
        r.state += !(joins && std::equal(d.vertices[0].rgba, d.vertices[0].rgba + 4, last->vertices[0].rgba));
        last = &d;
    }
    return r;
}

// ------------------------------------------------------------------ the flight

struct Stats {
    std::vector<double> update, render, floorA, floorB;
    GlCallCounts calls;  // summed over the timed frames
    long timedFrames = 0, capturedFrames = 0;
    long sameAsFloorA = 0;  // replayed frames whose pixels floor (a) drew again exactly
    double quads = 0, textureRuns = 0, stateRuns = 0, anyColorRuns = 0, entities = 0, drawn = 0;
};

// The bird held in the air at a steady speed; fast adds a push past its speed limit, so that the
// camera runs above the blurring speed.
void keepFlying(Tolvo& bird, bool fast, int frame) {
    bird.y = 2500 + 300 * std::sin(frame / 90.0f);
    bird.vy = 0;
    bird.vx = fast ? 22 : 14;
    if (fast) bird.x += 10;
}

// Pick-ups ahead of the bird and a stunt that keeps its caption on screen.
void dressFlight(Tolvo& bird, int frame) {
    if (frame % 15 == 0)
        EntityManager::getInstance()->addEntity(new InGameItem(
            frame % 2, _TPoint<float>(bird.x + 500 + static_cast<float>(frame % 7) * 40, bird.y - 150 + frame % 300),
            0));
    if (frame % 40 == 0) StuntsManager::getInstance()->setStunt("Loop", "Loop", 0, 10, 1, 2, 1);
}

void countEntities(Stats& s) {
    for (Entity* e : EntityManager::getInstance()->liveList) {
        s.entities += 1;
        s.drawn += e->visible;
    }
}

void runCase(FlightHarness& flight, bool fast, int frames, Stats& s) {
    MainApp& app = *flight.app();
    Tolvo& bird = *flight.bird();
    std::vector<CapturedDraw> draws;
    for (int i = 0; i < frames; ++i) {
        keepFlying(bird, fast, i);
        dressFlight(bird, i);
        const bool captured = i % 2;
        if (captured) {
            draws.clear();
            GlCalls::capture(&draws);
        }
        GlCalls::reset();
        const Clock::time_point start = Clock::now();
        app.updating();
        const double update = msSince(start);
        const Clock::time_point drawing = Clock::now();
        app.rendering();
        glFinish();
        const double render = msSince(drawing);
        GlCalls::capture(nullptr);
        if (!captured) {
            s.update.push_back(update);
            s.render.push_back(render);
            s.calls += GlCalls::counts();
            ++s.timedFrames;
            countEntities(s);
            continue;
        }
        const FloorFrame floor = floorOf(draws);
        const Runs runs = runsOf(draws, floor);
        s.quads += static_cast<double>(floor.quadCount());
        s.textureRuns += static_cast<double>(runs.texture);
        s.stateRuns += static_cast<double>(runs.state);
        s.anyColorRuns += static_cast<double>(runs.anyColor);
        ++s.capturedFrames;
        const std::vector<unsigned char> game = bench::pixels();
        Clock::time_point t = Clock::now();
        floorA(floor);
        s.floorA.push_back(msSince(t));
        s.sameAsFloorA += bench::pixels() == game;
        t = Clock::now();
        floorB(floor);
        s.floorB.push_back(msSince(t));
    }
}

// A flight that owns a glider and a rocket, in the air after its run-up; its log swallowed. The way
// in is the main menu's Fly; drawn, unless draw is false (under callgrind, where drawing the
// loading screens would take long).
bool enterTheAir(FlightHarness& flight, bool draw) {
    GameData& data = flight.data();
    data.gliderLevel = 1;
    data.rocketLevel = 1;
    data.maxSpeedLevel = 7;
    MainApp& app = *flight.app();
    auto step = [&] {
        app.updating();
        if (draw) app.rendering();
    };
    auto* loading = static_cast<Loading*>(flight.states()->findAppState(MainApp::STATE_GAME_LOADING));
    printedBy([&] {
        app.setupGameLoading();
        app.setupMenuLoading(MainApp::STATE_GAME_LOADING);
        flight.changeState(MainApp::STATE_MENU_LOADING);
        for (int i = 0; i < 3000 && !flight.isOn(MainApp::STATE_GAME); ++i) {
            step();
            if (loading->mStatus == STATUS_ON && loading->mLoader->isPaused()) flight.tap(240, 160);
        }
        for (int i = 0; i < 600 && flight.flightState() != GAME_FLYING; ++i) step();
        for (int i = 0; i < 900 && flight.bird() && !flight.bird()->released; ++i) step();
    });
    Tolvo* bird = flight.bird();
    if (!bird || !bird->released) return false;
    bird->x = 4000;
    printedBy([&] {
        for (int i = 0; i < 60; ++i) {
            keepFlying(*bird, false, i);
            step();
        }
    });
    return true;
}

void report(const char* name, Stats& s) {
    const double t = static_cast<double>(std::max(1L, s.timedFrames));
    const double c = std::max(1.0, static_cast<double>(s.capturedFrames));
    const double update = percentile(s.update, 0.5), render = percentile(s.render, 0.5);
    const double frame = update + render, a = percentile(s.floorA, 0.5), b = percentile(s.floorB, 0.5);
    std::printf("%s: %ld timed frames, %ld replayed by the floors; %.0f entities, %.0f of them drawn\n", name,
                s.timedFrames, s.capturedFrames, s.entities / t, s.drawn / t);
    std::printf("  update     p50 %7.3f ms  p95 %7.3f ms\n", update, percentile(s.update, 0.95));
    std::printf("  render     p50 %7.3f ms  p95 %7.3f ms\n", render, percentile(s.render, 0.95));
    std::printf("  floor (a)  p50 %7.3f ms  p95 %7.3f ms   one draw call a quad\n", a, percentile(s.floorA, 0.95));
    std::printf("  floor (b)  p50 %7.3f ms  p95 %7.3f ms   one draw call a run of one texture and box\n",
                b, percentile(s.floorB, 0.95));
    std::printf("  frame / (a) %5.2f   frame / (b) %5.2f   update / frame %5.1f %%\n", frame / a, frame / b,
                100 * update / frame);
    if (s.sameAsFloorA == s.capturedFrames)
        std::printf("  floor (a)'s pixels match the game's frame in all %ld replayed frames\n", s.capturedFrames);
    else
        std::printf("  floor (a)'s pixels DIFFER from the game's frame in %ld of %ld replayed frames\n",
                    s.capturedFrames - s.sameAsFloorA, s.capturedFrames);
    const GlCallCounts& k = s.calls;
    std::printf(
        "  per frame: %.0f quads, %.1f draw calls (texture runs %.1f, runs of one GL state %.1f, of one\n"
        "             state but for the colour %.1f)\n",
        s.quads / c, k.draws / t, s.textureRuns / c, s.stateRuns / c, s.anyColorRuns / c);
    std::printf("             %.1f texture binds, %.1f scissor, %.1f blend, %.1f colour, %.1f matrix calls\n",
                k.binds / t, k.scissors / t, k.blends / t, k.colors / t, k.matrices / t);
    std::printf("             %.1f array pointers, %.1f switches, %.1f others; %.1f GL calls in all\n", k.pointers / t,
                k.switches / t, k.others / t, k.total() / t);
}

// ------------------------------------------------------------------ the entity manager alone

// A bare entity that moves a little and collides like the pick-ups do.
class Mover : public Entity {
public:
    Mover(float x0, float y0, bool collide) {
        x = x0;
        y = y0;
        halfWidth = halfHeight = 20;
        collides = collide;
    }
    void update() override { x += 1; }
};

void entityManagerScaling() {
    std::printf("entity manager update (one in ten entities tests itself against all others):\n");
    for (int count : {100, 200, 400}) {
        EntityManager manager;
        for (int i = 0; i < count; ++i)
            manager.addEntity(
                new Mover(static_cast<float>(i * 97 % 3000), static_cast<float>(i * 61 % 2000), i % 10 == 0));
        manager.update();
        std::vector<double> times;
        for (int i = 0; i < 400; ++i) {
            const Clock::time_point t = Clock::now();
            manager.update();
            times.push_back(msSince(t));
        }
        std::printf("  %3d entities  p50 %7.4f ms  p95 %7.4f ms\n", count, percentile(times, 0.5),
                    percentile(times, 0.95));
    }
}

// ------------------------------------------------------------------ instructions under callgrind

const char* const PARTS[] = {"update", "render", "floor (b)", "floor (a)"};

// Run under callgrind: one update, one render and, on the next frame's quads, floors (b) and (a),
// each dumped on its own.
void measureInstructions(FlightHarness& flight) {
    MainApp& app = *flight.app();
    Tolvo& bird = *flight.bird();
    callgrind::instrument();
    for (int i = 0; i < 10; ++i) {
        keepFlying(bird, false, i);
        dressFlight(bird, i);
        flight.frame();
    }
    keepFlying(bird, false, 10);
    callgrind::start();
    app.updating();
    callgrind::dump();
    app.rendering();
    glFinish();
    callgrind::dump();
    std::vector<CapturedDraw> draws;
    keepFlying(bird, false, 11);
    GlCalls::capture(&draws);
    flight.frame();
    GlCalls::capture(nullptr);
    const FloorFrame floor = floorOf(draws);
    for (auto floorOnce : {floorB, floorA}) {
        floorOnce(floor);  // once unmeasured, as the game's frame ran before its measure
        callgrind::start();
        floorOnce(floor);
        callgrind::dump();
    }
}

void reportInstructions(const char* self) {
    const std::vector<long long> ir = callgrind::instructionsOf(self, 4);
    if (ir.size() != 4) return;
    std::printf("main-thread instructions of one frame (callgrind), below the blurring speed:\n");
    for (int i = 0; i < 4; ++i) std::printf("  %-10s %12lld\n", PARTS[i], ir[i]);
    const double b = static_cast<double>(ir[2]);
    if (b > 0)
        std::printf("  render / (b) %5.2f   frame / (b) %5.2f   render / (a) %5.2f\n", static_cast<double>(ir[1]) / b,
                    static_cast<double>(ir[0] + ir[1]) / b, static_cast<double>(ir[1]) / static_cast<double>(ir[3]));
}

}  // namespace

int main(int argc, char** argv) {
    bench::outputFromHere();
    const bool instructions = callgrind::measuring(argc, argv);
    const int frames = !instructions && argc > 1 ? std::max(4, std::atoi(argv[1])) : 600;
    int status = 0;
    Stats slow, fast;
    {
        const bench::Quiet quiet;  // the game's log is not part of the report
        FlightHarness flight;
        if (!flight.ok() || !enterTheAir(flight, !instructions)) {
            status = 1;
        } else if (instructions) {
            measureInstructions(flight);
        } else {
            runCase(flight, false, frames / 2, slow);
            runCase(flight, true, frames / 2, fast);
        }
    }
    if (status != 0) {
        std::fprintf(stderr, "flight_bench: the flight could not be set up\n");
        return status;
    }
    if (instructions) return 0;
    report("flight below the blurring speed", slow);
    report("flight above camera speed 22, blurred scenery", fast);
    entityManagerScaling();
    reportInstructions(argv[0]);
    return 0;
}

#pragma once

// The GL ES calls a program makes, counted by kind, its buffer swaps, and on demand the geometry of
// every draw as it reaches the screen. Linked into an executable (GlCalls.cpp), it stands between the game and the
// GL library: each call is counted and passed on unchanged, so what is drawn stays the same.
//
//     GlCalls::reset();
//     renderer.drawTile(...);
//     EXPECT_EQ(GlCalls::counts().draws, 1);
//
//     std::vector<CapturedDraw> draws;
//     GlCalls::capture(&draws);      // every draw from now on, with its state and vertices
//     ... a frame ...
//     GlCalls::capture(nullptr);
//
// Only the bench and the game's unit tests link it; the game itself calls GL directly.

#include <GLES/gl.h>

#include <vector>

struct GlCallCounts {
    long draws = 0;      // glDrawArrays, glDrawElements
    long triangles = 0;  // drawn by them (two a quad)
    long binds = 0;      // glBindTexture
    long scissors = 0;   // glScissor
    long blends = 0;     // glBlendFunc
    long colors = 0;     // glColor4f
    long matrices = 0;   // push, pop, translate, rotate, scale, load
    long pointers = 0;   // vertex, texture-coordinate and colour array pointers
    long switches = 0;   // enable and disable, of server and client states
    long others = 0;     // line width, clear, clear colour, matrix mode
    long swaps = 0;      // eglSwapBuffers, no GL call
    long total() const { return draws + binds + scissors + blends + colors + matrices + pointers + switches + others; }
    GlCallCounts& operator+=(const GlCallCounts& o) {
        draws += o.draws;
        triangles += o.triangles;
        binds += o.binds;
        scissors += o.scissors;
        blends += o.blends;
        colors += o.colors;
        matrices += o.matrices;
        pointers += o.pointers;
        switches += o.switches;
        others += o.others;
        swaps += o.swaps;
        return *this;
    }
};

// One vertex of a draw, placed by the model-view matrix in force (logical units), with its
// texture coordinates and colour (the current colour unless a colour array was on), and where the
// program gave it, before the matrix.
struct CapturedVertex {
    float x, y, u, v;
    float rgba[4];
    float givenX, givenY, givenZ;
};

// One draw call as GL saw it: its primitives as triangles or lines, with the state they were drawn in.
struct CapturedDraw {
    bool lines = false;     // else triangles, three vertices each
    GLuint texture = 0;     // 0 while 2D texturing is off
    GLint blend[2] = {};    // source, destination factors
    GLint scissor[4] = {};  // the box in force
    GLfloat modelView[16] = {};
    std::vector<CapturedVertex> vertices;
};

namespace GlCalls {
// Counts since the last reset.
const GlCallCounts& counts();
void reset();
// Starts (a list) or stops (null) capturing every draw into the list, which it appends to.
void capture(std::vector<CapturedDraw>* into);
}  // namespace GlCalls

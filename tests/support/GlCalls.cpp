// The counting layer of GlCalls.h: the GL ES entry points the game uses, defined in the executable
// so that the game's calls land here first; each counts itself and calls the library's own, found
// behind this one. Capturing reads the state of a draw back from GL, so it changes nothing either.
#include "GlCalls.h"

#include <EGL/egl.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Running totals for the whole process: each wrapper below adds to them, and they grow until
// GlCalls::reset.
GlCallCounts sCounts;
// Null while nothing is captured; the draw wrappers test it before calling record(), which
// dereferences it unchecked.
std::vector<CapturedDraw>* sCapture = nullptr;

// The library's entry point of that name.
template <typename F>
F next(const char* name) {
    // RTLD_NEXT starts the search behind this executable. A plain lookup of the name could find
    // the wrapper itself, which would then call itself without end.
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        std::fprintf(stderr, "GlCalls: no %s behind the counting layer\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(f);
}

// Defines a wrapper for an entry point that returns nothing. The parameter and argument lists come
// with their parentheses, so `real args` expands to a complete call. The library's function is
// looked up once, on the first call, and kept in the static. C linkage keeps the name unmangled,
// so that the game's calls bind to it.
#define FORWARD(counter, name, params, args)                  \
    extern "C" void name params {                             \
        static const auto real = next<void(*) params>(#name); \
        ++sCounts.counter;                                    \
        real args;                                            \
    }

// One client array as GL holds it.
struct Array {
    bool on;
    GLint size, stride;
    const char* data;

    // Reads the array through GL queries that have no wrapper here, so a capture leaves the counts
    // alone. The pointer is later dereferenced directly, so it has to be an address in client
    // memory holding floats.
    Array(GLenum which, GLenum pointer, GLenum size_, GLenum stride_) : on(glIsEnabled(which)) {
        GLvoid* p = nullptr;
        glGetPointerv(pointer, &p);
        glGetIntegerv(size_, &size);
        glGetIntegerv(stride_, &stride);
        data = static_cast<const char*>(p);
        // GL reports a stride of 0 for tightly packed data, while at() needs the real step in
        // bytes: 2 floats per vertex give 8.
        if (stride == 0) stride = size * static_cast<GLint>(sizeof(GLfloat));
    }
    const GLfloat* at(GLint i) const { return reinterpret_cast<const GLfloat*>(data + i * stride); }
};

// The draw about to be made, with the vertices of the given indices in the order drawn.
void record(GLenum mode, const std::vector<GLint>& order) {
    // Has to run before the real draw call, while the GL state and the client arrays are those the
    // draw will use.
    CapturedDraw d;
    d.lines = mode == GL_LINES || mode == GL_LINE_STRIP || mode == GL_LINE_LOOP;
    if (glIsEnabled(GL_TEXTURE_2D)) {
        GLint t = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &t);
        d.texture = static_cast<GLuint>(t);
    }
    // Blend factors and scissor box are recorded as they are set, whether or not blending or the
    // scissor test is enabled.
    glGetIntegerv(GL_BLEND_SRC, &d.blend[0]);
    glGetIntegerv(GL_BLEND_DST, &d.blend[1]);
    glGetIntegerv(GL_SCISSOR_BOX, d.scissor);
    glGetFloatv(GL_MODELVIEW_MATRIX, d.modelView);
    GLfloat current[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, current);
    const Array position(GL_VERTEX_ARRAY, GL_VERTEX_ARRAY_POINTER, GL_VERTEX_ARRAY_SIZE, GL_VERTEX_ARRAY_STRIDE);
    const Array uv(GL_TEXTURE_COORD_ARRAY, GL_TEXTURE_COORD_ARRAY_POINTER, GL_TEXTURE_COORD_ARRAY_SIZE,
                   GL_TEXTURE_COORD_ARRAY_STRIDE);
    const Array color(GL_COLOR_ARRAY, GL_COLOR_ARRAY_POINTER, GL_COLOR_ARRAY_SIZE, GL_COLOR_ARRAY_STRIDE);
    const GLfloat* m = d.modelView;
    for (GLint i : order) {
        const GLfloat* p = position.at(i);
        const GLfloat z = position.size > 2 ? p[2] : 0;
        CapturedVertex v{};
        // GL matrices are column-major, so the translation sits in m[12] and m[13]. With a scale
        // of 2 and a translation of 10 along x, a given x of 3 becomes 16. The projection is not
        // applied.
        v.x = m[0] * p[0] + m[4] * p[1] + m[8] * z + m[12];
        v.y = m[1] * p[0] + m[5] * p[1] + m[9] * z + m[13];
        v.givenX = p[0];
        v.givenY = p[1];
        v.givenZ = z;
        if (uv.on && d.texture) {
            v.u = uv.at(i)[0];
            v.v = uv.at(i)[1];
        }
        // Without a colour array GL draws every vertex in the current colour, so that one is taken
        // instead.
        const GLfloat* c = color.on ? color.at(i) : current;
        for (int k = 0; k < 4; ++k) v.rgba[k] = c[k];
        d.vertices.push_back(v);
    }
    sCapture->push_back(std::move(d));
}

// The vertices of a primitive list, as triangles (or line segments) in the order GL draws them.
std::vector<GLint> decompose(GLenum mode, const std::vector<GLint>& in) {
    std::vector<GLint> out;
    const size_t n = in.size();
    switch (mode) {
        case GL_TRIANGLE_STRIP:
            // Triangles with a corner twice join quads in one strip and draw nothing.
            for (size_t i = 0; i + 2 < n; ++i) {
                // Every second triangle of a strip has its first two corners swapped, which keeps
                // the winding the same throughout: the strip 0 1 2 3 gives 0 1 2 and then 2 1 3.
                const bool odd = i % 2;
                if (in[i] == in[i + 1] || in[i + 1] == in[i + 2] || in[i] == in[i + 2]) continue;
                out.insert(out.end(), {in[i + odd], in[i + !odd], in[i + 2]});
            }
            break;
        case GL_TRIANGLE_FAN:
            for (size_t i = 1; i + 1 < n; ++i) out.insert(out.end(), {in[0], in[i], in[i + 1]});
            break;
        case GL_LINE_STRIP:
        case GL_LINE_LOOP:
            for (size_t i = 0; i + 1 < n; ++i) out.insert(out.end(), {in[i], in[i + 1]});
            // Closes the loop: 0 1 2 gives 0-1, 1-2 and 2-0. With two points the closing segment
            // would only retrace the first.
            if (mode == GL_LINE_LOOP && n > 2) out.insert(out.end(), {in[n - 1], in[0]});
            break;
        default:  // triangles, lines
            out = in;
    }
    return out;
}

// Counts from the number of vertices alone. That suffices for glDrawArrays, whose consecutive
// indices never repeat a corner. Line modes count as 0, and a strip or fan of fewer than three
// vertices does too.
long trianglesOf(GLenum mode, GLsizei count) {
    switch (mode) {
        case GL_TRIANGLES:
            return count / 3;
        case GL_TRIANGLE_STRIP:
        case GL_TRIANGLE_FAN:
            return count > 2 ? count - 2 : 0;
        default:
            return 0;
    }
}

// The triangles that draw something: a strip's degenerate ones, with a corner twice, do not.
long trianglesOf(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) {
    // Only strips need their indices read; for the other modes the count decides.
    if (mode != GL_TRIANGLE_STRIP) return trianglesOf(mode, count);
    auto at = [&](GLsizei i) -> GLint {
        return type == GL_UNSIGNED_BYTE ? static_cast<const GLubyte*>(indices)[i]
                                        : static_cast<const GLushort*>(indices)[i];
    };
    long drawn = 0;
    // Two quads joined as 0 1 2 3 3 4 4 5 6 7 make eight windows of three indices, of which the
    // four holding a 3 or a 4 twice are skipped, leaving 4 triangles.
    for (GLsizei i = 0; i + 2 < count; ++i) drawn += at(i) != at(i + 1) && at(i + 1) != at(i + 2) && at(i) != at(i + 2);
    return drawn;
}

}  // namespace

// A reference to the live totals, so a caller comparing before and after has to copy them first.
const GlCallCounts& GlCalls::counts() { return sCounts; }

void GlCalls::reset() { sCounts = GlCallCounts(); }

// Draws are appended to the caller's vector, which must outlive the capture; null ends it.
void GlCalls::capture(std::vector<CapturedDraw>* into) { sCapture = into; }

extern "C" void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    static const auto real = next<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    ++sCounts.draws;
    sCounts.triangles += trianglesOf(mode, count);
    if (sCapture) {
        std::vector<GLint> order;
        // The indices are absolute, so first = 4 and count = 3 record vertices 4, 5 and 6 of the
        // arrays.
        for (GLint i = first; i < first + count; ++i) order.push_back(i);
        record(mode, decompose(mode, order));
    }
    real(mode, first, count);
}

extern "C" void glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) {
    static const auto real = next<void (*)(GLenum, GLsizei, GLenum, const GLvoid*)>("glDrawElements");
    ++sCounts.draws;
    sCounts.triangles += trianglesOf(mode, count, type, indices);
    if (sCapture) {
        std::vector<GLint> order;
        // Any index type other than unsigned bytes is read as unsigned shorts, as in trianglesOf.
        for (GLsizei i = 0; i < count; ++i)
            order.push_back(type == GL_UNSIGNED_BYTE ? static_cast<const GLubyte*>(indices)[i]
                                                     : static_cast<const GLushort*>(indices)[i]);
        record(mode, decompose(mode, order));
    }
    real(mode, count, type, indices);
}

// Written out because FORWARD cannot hand back a result. The swap is counted even if it fails, and
// the caller still gets the library's answer.
extern "C" EGLBoolean eglSwapBuffers(EGLDisplay display, EGLSurface surface) {
    static const auto real = next<EGLBoolean (*)(EGLDisplay, EGLSurface)>("eglSwapBuffers");
    ++sCounts.swaps;
    return real(display, surface);
}

// Related entry points share a counter, so a push, a translate and a pop add 3 to matrices. Calls
// are counted, not changes of state: binding the same texture twice adds 2.
FORWARD(binds, glBindTexture, (GLenum target, GLuint texture), (target, texture))
FORWARD(scissors, glScissor, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h))
FORWARD(blends, glBlendFunc, (GLenum s, GLenum d), (s, d))
FORWARD(colors, glColor4f, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))
FORWARD(matrices, glPushMatrix, (void), ())
FORWARD(matrices, glPopMatrix, (void), ())
FORWARD(matrices, glLoadIdentity, (void), ())
FORWARD(matrices, glLoadMatrixf, (const GLfloat* m), (m))
FORWARD(matrices, glTranslatef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))
FORWARD(matrices, glScalef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))
FORWARD(matrices, glRotatef, (GLfloat a, GLfloat x, GLfloat y, GLfloat z), (a, x, y, z))
FORWARD(pointers, glVertexPointer, (GLint n, GLenum t, GLsizei s, const GLvoid* p), (n, t, s, p))
FORWARD(pointers, glTexCoordPointer, (GLint n, GLenum t, GLsizei s, const GLvoid* p), (n, t, s, p))
FORWARD(pointers, glColorPointer, (GLint n, GLenum t, GLsizei s, const GLvoid* p), (n, t, s, p))
FORWARD(switches, glEnable, (GLenum c), (c))
FORWARD(switches, glDisable, (GLenum c), (c))
FORWARD(switches, glEnableClientState, (GLenum c), (c))
FORWARD(switches, glDisableClientState, (GLenum c), (c))
FORWARD(others, glLineWidth, (GLfloat w), (w))
FORWARD(others, glClear, (GLbitfield b), (b))
FORWARD(others, glClearColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))
FORWARD(others, glMatrixMode, (GLenum m), (m))

/*
 * Each operation prints a trace and does nothing else; the bool ones report success whatever their
 * arguments, so a caller carries on as if a target existed.
 */
#include "Framework/mac/AnotherRenderTarget.h"

#include <cstdio>

namespace {

// The number is a literal chosen by each caller, and no newline is printed, so successive traces
// run together.
void trace(int line) { std::printf("Archivo %s linea: %d", "../src/Framework/mac/AnotherRenderTarget", line); }

}  // namespace

namespace Framework {

AnotherRenderTarget::AnotherRenderTarget() { trace(45); }

AnotherRenderTarget::~AnotherRenderTarget() { trace(55); }

bool AnotherRenderTarget::create(int, int, bool, int, int) {
    trace(71);
    return true;
}

unsigned int AnotherRenderTarget::getRenderTexture() {
    trace(128);
    return 0;
}

bool AnotherRenderTarget::beginAsCurrentRenderTarget() {
    trace(135);
    return true;
}

bool AnotherRenderTarget::endAsCurrentRenderTarget() {
    trace(173);
    return true;
}

bool AnotherRenderTarget::renderTexture(float, float, float, float, float) {
    trace(187);
    return true;
}

}  // namespace Framework

void glInit(int, int) { trace(22); }

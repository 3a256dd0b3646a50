// The twelve sound effects, synthesized: 16-bit mono RIFF WAVE files with the "fmt " chunk first.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Families.h"

namespace AssetGen {

namespace {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265f;

using Samples = std::vector<float>;

// A small fixed random sequence, so that every run makes the same noise.
struct Noise {
    uint32_t state = 22222;
    float next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / float(1 << 23) - 1;
    }
};

Samples silence(float seconds) { return Samples(size_t(seconds * kRate), 0.f); }

// Adds a tone whose frequency and loudness follow functions of the time.
void tone(Samples& out, float from, float to, const std::function<float(float)>& hz,
          const std::function<float(float)>& level, float harmonics = 0) {
    float phase = 0;
    for (size_t i = size_t(from * kRate); i < std::min(out.size(), size_t(to * kRate)); ++i) {
        float t = float(i) / kRate - from;
        phase += 2 * kPi * hz(t) / kRate;
        float v = std::sin(phase) + harmonics * std::sin(2 * phase) * 0.5f + harmonics * std::sin(3 * phase) * 0.25f;
        out[i] += v * level(t);
    }
}

// Adds noise through a one-pole low-pass of the given cut-off.
void noise(Samples& out, float from, float to, float cutoff, const std::function<float(float)>& level,
           uint32_t seed = 1) {
    Noise random{seed};
    float a = 1 - std::exp(-2 * kPi * cutoff / kRate), lp = 0;
    for (size_t i = size_t(from * kRate); i < std::min(out.size(), size_t(to * kRate)); ++i) {
        lp += a * (random.next() - lp);
        out[i] += lp * level(float(i) / kRate - from);
    }
}

std::function<float(float)> decay(float amount, float rate) {
    return [=](float t) { return amount * std::exp(-t * rate); };
}
std::function<float(float)> steady(float amount) {
    return [=](float) { return amount; };
}
std::function<float(float)> constant(float hz) {
    return [=](float) { return hz; };
}

// The end of a looping sound is blended into its start, so that the loop has no click.
Samples looped(Samples s, float crossfade) {
    size_t n = size_t(crossfade * kRate), keep = s.size() - n;
    for (size_t i = 0; i < n; ++i) {
        float w = float(i) / n;
        s[i] = s[i] * w + s[keep + i] * (1 - w);
    }
    s.resize(keep);
    return s;
}

std::vector<uint8_t> wave(Samples s) {
    float peak = 1e-6f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    auto le = [](std::vector<uint8_t>& b, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    uint32_t dataBytes = uint32_t(s.size() * 2);
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
    le(b, 36 + dataBytes, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    le(b, 16, 4);
    le(b, 1, 2);  // PCM
    le(b, 1, 2);  // mono
    le(b, kRate, 4);
    le(b, kRate * 2, 4);  // bytes per second
    le(b, 2, 2);          // block alignment
    le(b, 16, 2);         // bits per sample
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    le(b, dataBytes, 4);
    for (float v : s) le(b, uint32_t(int16_t(std::lround(v / peak * 0.8f * 32767))), 2);
    return b;
}

// ---------------------------------------------------------------- the effects

Samples buy() {
    // A cash register: the drawer's clack, then its bell.
    Samples s = silence(0.8f);
    noise(s, 0, 0.06f, 3000, decay(0.8f, 60));
    tone(s, 0.05f, 0.8f, constant(1318.5f), decay(0.6f, 5), 0.4f);
    tone(s, 0.12f, 0.8f, constant(1760), decay(0.5f, 5), 0.4f);
    return s;
}

// Rocket engines, one second each, looping: a crackling sparkler, a whooshing jet pack, a roaring missile.
Samples firework() {
    Samples s = silence(1.1f);
    noise(s, 0, 1.1f, 6000, steady(0.5f));
    Noise random{777};
    for (int i = 0; i < 40; ++i) {
        float at = (random.next() + 1) / 2 * 1.05f;
        noise(s, at, at + 0.02f, 9000, decay(1.2f, 200), uint32_t(i + 5));
    }
    return looped(s, 0.1f);
}

Samples jetPack() {
    Samples s = silence(1.1f);
    noise(s, 0, 1.1f, 1200, [](float t) { return 0.7f + 0.2f * std::sin(2 * kPi * 8 * t); });
    tone(s, 0, 1.1f, constant(80), steady(0.2f), 0.6f);
    return looped(s, 0.1f);
}

Samples missile() {
    Samples s = silence(1.1f);
    noise(s, 0, 1.1f, 500, steady(1.2f));
    tone(s, 0, 1.1f, constant(55), steady(0.35f), 1);
    noise(s, 0, 1.1f, 4000, steady(0.15f), 9);
    return looped(s, 0.1f);
}

Samples pickUp() {
    Samples s = silence(0.35f);
    const float notes[] = {784, 988, 1175, 1568};
    for (int i = 0; i < 4; ++i) tone(s, i * 0.06f, i * 0.06f + 0.12f, constant(notes[i]), decay(0.5f, 18), 0.6f);
    return s;
}

Samples boing(float base, float length, float wobble) {
    Samples s = silence(length);
    tone(
        s, 0, length, [=](float t) { return base * (1 + 0.25f * std::exp(-t * 4) * std::sin(2 * kPi * wobble * t)); },
        decay(0.8f, 4 / length));
    return s;
}

Samples spring() {
    // Sproing: a glide up with a wobble.
    Samples s = silence(0.5f);
    tone(
        s, 0, 0.5f, [](float t) { return 250 + 900 * t + 60 * std::sin(2 * kPi * 18 * t); }, decay(0.8f, 6));
    return s;
}

Samples cannon() {
    Samples s = silence(1.0f);
    noise(s, 0, 1.0f, 900, decay(1.2f, 6));
    tone(
        s, 0, 1.0f, [](float t) { return 70 - 30 * t; }, decay(1.0f, 4));
    return s;
}

Samples catapult() {
    // The arm's thunk, then the whoosh of the throw.
    Samples s = silence(0.7f);
    tone(s, 0, 0.15f, constant(110), decay(0.9f, 30), 1);
    noise(s, 0.08f, 0.7f, 1800, [](float t) { return 0.6f * std::sin(kPi * std::min(t / 0.6f, 1.f)); });
    return s;
}

Samples crash() {
    Samples s = silence(0.8f);
    tone(s, 0, 0.4f, constant(60), decay(1.0f, 10));
    noise(s, 0, 0.8f, 5000, decay(0.9f, 6));
    Noise random{4242};
    for (int i = 0; i < 8; ++i) {
        float at = 0.05f + (random.next() + 1) / 2 * 0.5f;
        tone(s, at, at + 0.1f, constant(600 + 700 * (random.next() + 1)), decay(0.3f, 40), 1);
    }
    return s;
}

Samples jump() {
    Samples s = silence(0.25f);
    tone(
        s, 0, 0.25f, [](float t) { return 300 + 1800 * t; }, decay(0.7f, 10), 0.5f);
    return s;
}

}  // namespace

void writeSounds(AssetFolder& folder) {
    const std::pair<const char*, Samples> effects[] = {
        {"Buy", buy()},         {"Firework", firework()}, {"Jet Pack", jetPack()},
        {"Missile", missile()}, {"Pick up", pickUp()},    {"Pogo Stick", boing(330, 0.5f, 9)},
        {"Spring", spring()},   {"Cannon", cannon()},     {"Catapult", catapult()},
        {"Crash", crash()},     {"Jump", jump()},         {"Trampoline", boing(180, 0.7f, 6)},
    };
    for (const auto& [name, samples] : effects) folder.write(std::string("SFX/") + name + ".wav", wave(samples));
}

}  // namespace AssetGen

// The five songs: short synthesized loops, encoded as Opus in MP4 through GStreamer (only its base and
// good plugins are needed to play them back).
#include <gst/gst.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Families.h"

namespace AssetGen {

namespace {

// The caps text in encode repeats this rate. If only one of them changes, the songs play at the
// wrong speed and pitch.
constexpr int kRate = 48000;
constexpr float kPi = 3.14159265f;

// ---------------------------------------------------------------- a small sequencer

// One song: tempo, four bars of chords, and per bar the patterns of bass, drums and tune. Tunes and
// bass lines are written one eighth note per token: a note such as "E5", "." for a rest, "_" to hold
// the note before; drums one sixteenth per character: K kick, S snare, H hat.
struct Song {
    // Also the output name: writeMusic adds ".mp4" to it.
    const char* name;
    float bpm;
    const char* chords;  // four chords, one a bar: "C", "Am", "G7", "Dm7", "Cmaj7"
    // Read as one line of 32 eighths over the four bars, so a hold may cross a bar line.
    const char* tune;
    // Eight eighths, played again in each bar against that bar's chord. A hold therefore ends with
    // the bar.
    const char* bass;   // per bar: R root, 5 fifth, O octave, 3 third, "." rest
    // Must have at least 16 characters, because render reads that many without looking at the
    // length. A character other than K, S or "." sounds as a hat.
    const char* drums;  // one bar, repeated
    enum Voice { Square, Bell, Flute } lead;
    // At 96 beats a minute an eighth lasts 0.3125 seconds, so a swing of 0.45 moves each second
    // eighth back by about 0.14 seconds. Drums ignore it.
    float swing;  // delay of the off-beat eighths, in eighths
    // Each of the eight pad notes of a bar gets a quarter of this level.
    float padLevel;
};

// clang-format off
const Song kSongs[] = {
    {"BGM/Groovie Tolvoes", 118, "C Am F G",
     "E5 G5 A5 G5 E5 D5 C5 . A5 C6 B5 A5 E5 G5 _ . F5 A5 C6 A5 F5 E5 D5 . G5 B5 D6 B5 G5 A5 B5 C6",
     "R . 5 R . R 5 O", "K.H.S.HKK.H.S.HH", Song::Square, 0.3f, 0.12f},
    {"BGM/Theres a Tolvo in my Martini", 96, "Dm7 G7 Cmaj7 A7",
     "F5 . A5 _ C6 . A5 . G5 _ F5 . D5 _ B4 . E5 . G5 _ B5 . G5 . E5 _ C#5 _ A4 . . .",
     "R 3 5 O R 5 3 5", "..H...HS..H...H.", Song::Bell, 0.45f, 0.16f},
    {"BGM/Dawn of the Feather", 76, "Am F C G",
     "A5 _ C6 _ D6 _ E6 _ G6 _ E6 _ D6 _ C6 _ E6 _ _ _ D6 _ C6 _ B5 _ _ _ G5 _ _ _",
     "R _ _ _ 5 _ _ _", "K.......H.......", Song::Flute, 0, 0.2f},
    {"BGM/The ride of the Tolvoes", 140, "Em C D B",
     "E5 E5 G5 B5 _ A5 G5 F#5 E5 E5 G5 C6 _ B5 A5 G5 F#5 F#5 A5 D6 _ C6 B5 A5 B5 _ D#5 _ F#5 _ B5 _",
     "R R O R R R 5 R", "K.HSK.HSK.HSKKHS", Song::Square, 0, 0.1f},
    {"BGM/The trip continues", 130, "G D Em C",
     "D5 G5 B5 . A5 G5 D5 . F#5 A5 D6 . C6 A5 F#5 . E5 G5 B5 . D6 B5 G5 E5 C5 E5 G5 C6 B5 G5 E5 .",
     "R . R 5 R . O 5", "KHHHSHHKKHHHSHHH", Song::Flute, 0.15f, 0.12f},
};
// clang-format on

std::vector<std::string> tokens(const char* text) {
    // Splits at any white space, so double spaces in the tables do no harm and empty text gives an
    // empty list.
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// MIDI note number of "C#5"-style names.
int noteNumber(const std::string& name) {
    // Semitones above C, indexed from 'A'. A and B have the highest values because an octave
    // number changes at C, not at A.
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // The first character must be a capital from A to G, as nothing checks the index.
    int n = kSteps[name[0] - 'A'];
    size_t i = 1;
    if (i < name.size() && name[i] == '#') n += 1, ++i;
    if (i < name.size() && name[i] == 'b') n -= 1, ++i;
    // Octave -1 starts at 0, hence the + 1. "C#5" gives 0 + 1 + 12 * 6 = 73, and "A4" gives 69.
    // Text without an octave number makes stoi throw.
    return n + 12 * (std::stoi(name.substr(i)) + 1);
}

// The root is a note number; the other three are semitones above it. A seventh of 0 means that the
// chord has none.
struct Chord {
    int root;
    int third, fifth, seventh;
};

// Splits the name into root and quality and starts from a major chord in octave 3. "Dm7" gives
// root 50, third 3, fifth 7 and seventh 10. A quality not listed here is played as plain major.
Chord chordOf(const std::string& name) {
    size_t i = 1 + (name.size() > 1 && (name[1] == '#' || name[1] == 'b'));
    Chord c{noteNumber(name.substr(0, i) + "3"), 4, 7, 0};
    std::string quality = name.substr(i);
    if (quality == "m" || quality == "m7") c.third = 3;
    if (quality == "7" || quality == "m7") c.seventh = 10;
    if (quality == "maj7") c.seventh = 11;
    return c;
}

// Note 69 is 440 Hz and 12 more doubles it. The note is a float so that the pad can be detuned by
// fractions of a semitone.
float hz(float midi) { return 440 * std::pow(2.f, (midi - 69) / 12); }

// Two channels of equal length that hold exactly one loop. Notes and drums are added onto what is
// there, so levels may pass 1 until render scales them. The index wraps by the channel length,
// which must not be 0.
struct Mix {
    std::vector<float> left, right;
    explicit Mix(size_t frames) : left(frames), right(frames) {}

    // A note from time `at` for `length` seconds; the loop wraps its tail to the start.
    void note(float at, float length, float freq, float level, float pan,
              const std::function<float(float, float)>& wave, float attack, float release) {
        size_t n = left.size();
        // The release comes on top of the length, so a note sounds longer than it is written.
        size_t start = size_t(at * kRate), count = size_t((length + release) * kRate);
        float phase = 0;
        for (size_t k = 0; k < count; ++k) {
            float t = float(k) / kRate;
            // Rises in a straight line over the attack, holds, then fades after `length`. At the
            // end of the release the factor is exp(-4), about 0.02, low enough to stop without a
            // loud click.
            float env = std::min(1.f, t / attack) * (t < length ? 1 : std::exp(-(t - length) / release * 4));
            phase += freq / kRate;
            // Waves take the phase as a fraction from 0 to 1 and also the time since the note
            // began, which the bell needs for its own decay.
            float v = wave(phase - std::floor(phase), t) * env * level;
            size_t i = (start + k) % n;
            // Pan runs from -1 (left only) to 1 (right only). At 0 both channels get the full
            // value.
            left[i] += v * (1 - pan);
            right[i] += v * (1 + pan);
        }
    }
    // Adds a hit of a quarter second, wrapped at the loop end like a note. The seed fixes the
    // noise, so the same song gives the same samples on each run.
    void drum(float at, char kind, uint32_t seed) {
        size_t n = left.size(), start = size_t(at * kRate);
        uint32_t state = seed;
        float phase = 0, hp = 0;
        for (size_t k = 0; k < size_t(0.25f * kRate); ++k) {
            float t = float(k) / kRate;
            state = state * 1664525u + 1013904223u;
            // The upper 24 bits of the state, divided by 2^23 and lowered by 1, give noise from -1
            // to just below 1.
            float white = (state >> 8) / float(1 << 23) - 1;
            float v = 0, pan = 0;
            if (kind == 'K') {
                // The pitch falls quickly from 155 Hz towards 45 Hz, which gives the thump. The
                // phase is summed up sample by sample so that the sliding pitch makes no jumps.
                phase += (45 + 110 * std::exp(-t * 30)) / kRate;
                v = std::sin(2 * kPi * phase) * std::exp(-t * 14) * 0.9f;
            } else if (kind == 'S') {
                phase += 190.f / kRate;
                v = (white * 0.6f + std::sin(2 * kPi * phase) * 0.3f) * std::exp(-t * 18) * 0.5f;
            } else {
                // `hp` slowly follows the noise; taking it away leaves the high part for the hat.
                // It must be read before it is updated.
                float high = white - hp;
                hp += (white - hp) * 0.3f;
                v = high * std::exp(-t * 60) * 0.25f;
                pan = 0.3f;
            }
            size_t i = (start + k) % n;
            left[i] += v * (1 - pan);
            right[i] += v * (1 + pan);
        }
    }
};

// Half a square plus some sine at the same pitch, with a peak of 0.8.
float square(float p, float) { return (p < 0.5f ? 1.f : -1.f) * 0.5f + std::sin(2 * kPi * p) * 0.3f; }
// Goes from 1 at phase 0 down to -1 at 0.5 and back.
float triangle(float p, float) { return 4 * std::fabs(p - 0.5f) - 1; }
// A sine with a quieter octave that dies away twice as fast, so the sound starts bright and gets
// plainer.
float bell(float p, float t) {
    return std::sin(2 * kPi * p) * std::exp(-t * 3) + std::sin(4 * kPi * p) * 0.2f * std::exp(-t * 6);
}
float flute(float p, float) { return std::sin(2 * kPi * p) + 0.15f * std::sin(6 * kPi * p); }

// Mixes the whole song in floats, then scales it to 16 bits. The result is interleaved, left
// before right, as encode expects. At 96 beats a minute a bar is 2.5 seconds and the loop 480000
// frames.
std::vector<int16_t> render(const Song& song) {
    float beat = 60 / song.bpm, eighth = beat / 2, bar = 4 * beat;
    size_t frames = size_t(std::lround(4 * bar * kRate));
    Mix mix(frames);
    std::vector<std::string> chordNames = tokens(song.chords), tune = tokens(song.tune), bass = tokens(song.bass);
    // Start time of an eighth. Odd steps are the off-beats and come late by the swing.
    auto when = [&](int step) { return step * eighth + (step % 2 ? song.swing * eighth : 0); };
    for (int b = 0; b < 4; ++b) {
        Chord c = chordOf(chordNames[size_t(b)]);
        // Pad: the chord held over the bar.
        for (int interval : {12, 12 + c.third, 12 + c.fifth, c.seventh ? 12 + c.seventh : 24})
            for (float detune : {-0.04f, 0.04f})
                mix.note(b * bar, bar * 0.95f, hz(c.root + interval + detune), song.padLevel / 4, detune * 10, triangle,
                         0.2f, 0.3f);
        // The bass plays an octave below the chord's root. A hold adds whole eighths to the note
        // before it and makes no sound of its own.
        for (size_t i = 0; i < bass.size(); ++i) {
            const std::string& t = bass[i];
            if (t == "." || t == "_") continue;
            int offset = t == "5" ? c.fifth : t == "O" ? 12 : t == "3" ? c.third : 0;
            float length = eighth * 0.8f;
            for (size_t j = i + 1; j < bass.size() && bass[j] == "_"; ++j) length += eighth;
            mix.note(b * bar + when(int(i)), length, hz(c.root - 12 + offset), 0.45f, 0, triangle, 0.005f, 0.05f);
        }
        for (size_t i = 0; i < 16; ++i) {
            char d = song.drums[i];
            // The seed differs for each of the 64 steps, so repeated hits do not have identical
            // noise.
            if (d != '.') mix.drum(b * bar + i * beat / 4, d, uint32_t(b * 16 + i + 1));
        }
    }
    auto voice = song.lead == Song::Square ? square : song.lead == Song::Bell ? bell : flute;
    for (size_t i = 0; i < tune.size(); ++i) {
        if (tune[i] == "." || tune[i] == "_") continue;
        float length = eighth * 0.9f;
        for (size_t j = i + 1; j < tune.size() && tune[j] == "_"; ++j) length += eighth;
        mix.note(when(int(i)), length, hz(float(noteNumber(tune[i]))), 0.28f, -0.15f, voice, 0.01f, 0.12f);
    }
    // Starts just above 0 so that a silent mix does not divide by zero.
    float peak = 1e-6f;
    for (size_t i = 0; i < frames; ++i) peak = std::max({peak, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
    std::vector<int16_t> pcm;
    for (size_t i = 0; i < frames; ++i) {
        // The loudest sample becomes 0.7 of full scale, about 22937, which leaves room for
        // overshoot from the lossy encoder.
        pcm.push_back(int16_t(std::lround(mix.left[i] / peak * 0.7f * 32767)));
        pcm.push_back(int16_t(std::lround(mix.right[i] / peak * 0.7f * 32767)));
    }
    return pcm;
}

// ---------------------------------------------------------------- encoding

// The muxer stamps the time of writing into the movie, track and media headers; fixed zeros make the
// file the same on every run.
void clearCreationTimes(std::vector<uint8_t>& mp4, size_t from, size_t to) {
    auto be32 = [&](size_t at) {
        return uint32_t(mp4[at]) << 24 | uint32_t(mp4[at + 1]) << 16 | uint32_t(mp4[at + 2]) << 8 | mp4[at + 3];
    };
    // Walks the boxes that lie side by side between `from` and `to`. Each starts with a four byte
    // big-endian size and a four byte type.
    while (from + 8 <= to) {
        uint64_t size = be32(from);
        size_t header = 8;
        // A size of 1 means that the real one follows as 64 bits, which makes the header 16 bytes;
        // 0 means that the box runs to the end.
        if (size == 1 && from + 16 <= to) {
            size = uint64_t(be32(from + 8)) << 32 | be32(from + 12);
            header = 16;
        }
        if (size == 0) size = to - from;
        // A size below the header cannot be right, and one beyond the end would lead out of the
        // range. The walk stops there and leaves the rest as it is.
        if (size < header || from + size > to) return;
        std::string type(reinterpret_cast<const char*>(&mp4[from + 4]), 4);
        size_t body = from + header;
        // Only these containers lead to the headers wanted; other boxes, the sound data among
        // them, are stepped over.
        if (type == "moov" || type == "trak" || type == "mdia") clearCreationTimes(mp4, body, from + size);
        if ((type == "mvhd" || type == "tkhd" || type == "mdhd") && body + 20 <= from + size) {
            // After four bytes of version and flags come the creation and modification times, 8
            // bytes each in version 1 and 4 each in version 0. The test for 20 bytes above covers
            // the larger form.
            size_t stamps = mp4[body] == 1 ? 16 : 8;
            std::memset(&mp4[body + 4], 0, stamps);
        }
        from += size;
    }
}

// Feeds the samples through a pipeline that writes straight to `path`, and returns once the file
// is finished or has failed. On failure `error` holds the reason. gst_init must have run before.
bool encode(const std::vector<int16_t>& pcm, const std::string& path, std::string& error) {
    GError* parseError = nullptr;
    GstElement* pipeline = gst_parse_launch(
        "appsrc name=source format=time block=true "
        "caps=audio/x-raw,format=S16LE,rate=48000,channels=2,layout=interleaved "
        "! audioconvert ! opusenc bitrate=96000 ! mp4mux ! filesink name=sink",
        &parseError);
    if (!pipeline) {
        error = std::string("GStreamer cannot build the encoder: ") + (parseError ? parseError->message : "?") +
                " (opusenc needs gstreamer1.0-plugins-base, mp4mux gstreamer1.0-plugins-good)";
        if (parseError) g_error_free(parseError);
        return false;
    }
    if (parseError) g_error_free(parseError);
    GstElement* source = gst_bin_get_by_name(GST_BIN(pipeline), "source");
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    g_object_set(sink, "location", path.c_str(), nullptr);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);

    const size_t chunk = 4800;  // frames, a tenth of a second
    // The samples are interleaved, so a frame is two values or 4 bytes. The last chunk may be
    // shorter.
    for (size_t frame = 0; frame * 2 < pcm.size(); frame += chunk) {
        size_t frames = std::min(chunk, pcm.size() / 2 - frame);
        GstBuffer* buffer = gst_buffer_new_allocate(nullptr, frames * 4, nullptr);
        gst_buffer_fill(buffer, 0, &pcm[frame * 2], frames * 4);
        // Times are counted in nanoseconds from the frame number, not added up, so rounding does
        // not build up. The second chunk starts at frame 4800, which is 100000000.
        GST_BUFFER_PTS(buffer) = gst_util_uint64_scale(frame, GST_SECOND, kRate);
        GST_BUFFER_DURATION(buffer) = gst_util_uint64_scale(frames, GST_SECOND, kRate);
        GstFlowReturn flow;
        g_signal_emit_by_name(source, "push-buffer", buffer, &flow);
        // The push-buffer signal does not take over the caller's reference, so it is dropped here
        // for each chunk.
        gst_buffer_unref(buffer);
    }
    GstFlowReturn flow;
    // Without the end of stream the muxer would not write its closing tables, and the wait below
    // would not end.
    g_signal_emit_by_name(source, "end-of-stream", &flow);

    GstBus* bus = gst_element_get_bus(pipeline);
    // Waits without a time limit. Success is judged by this message, not by the flow values of the
    // pushes.
    GstMessage* message =
        gst_bus_timed_pop_filtered(bus, GST_CLOCK_TIME_NONE, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    bool ok = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    if (!ok && message) {
        GError* failure = nullptr;
        gst_message_parse_error(message, &failure, nullptr);
        error = std::string("encoding ") + path + " failed: " + (failure ? failure->message : "?");
        if (failure) g_error_free(failure);
    }
    if (message) gst_message_unref(message);
    gst_object_unref(bus);
    // A pipeline must be back in the null state before its last reference goes; this also closes
    // the file.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(source);
    gst_object_unref(sink);
    gst_object_unref(pipeline);
    return ok;
}

}  // namespace

void writeMusic(AssetFolder& folder) {
    gst_init(nullptr, nullptr);
    for (const Song& song : kSongs) {
        std::string file = std::string(song.name) + ".mp4";
        std::string path = folder.pathFor(file).string();
        std::string error;
        // A song that fails is reported, and the loop goes on with the next one.
        if (!encode(render(song), path, error)) {
            folder.problem(error);
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        // The encoder has already put the file on disk. It is read back whole, its time stamps are
        // cleared, and the result is written again under the same name.
        std::vector<uint8_t> mp4((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        clearCreationTimes(mp4, 0, mp4.size());
        folder.write(file, mp4);
    }
}

}  // namespace AssetGen

#include <bps/mmrenderer.h>
#include <gst/gst.h>
#include <mm/renderer.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Standin.h"

// Keys are unique, because strm_dict_set replaces the value of a key that is already there.
struct strm_dict {
    std::vector<std::pair<std::string, std::string>> entries;
};

// Belongs to its connection, which lists it until mmr_context_destroy. A null playbin means that
// no input is attached, and the state is then MMR_STOPPED.
struct mmr_context {
    mmr_connection* connection = nullptr;
    std::string name;
    // Errors that handleBus finds during playback are stored here too, between calls.
    mmr_error_info_t error{};        // the outcome of the last call
    bool output = false;
    int level = 100;                 // output volume, 0..100
    GstElement* playbin = nullptr;   // the attached input
    bool repeat = false;
    mmrenderer_state state = MMR_STOPPED;
    int loops = 0;                   // times the input started again from its beginning
};

struct mmr_connection {
    std::vector<mmr_context*> contexts;
};

namespace {

constexpr unsigned int kOutputId = 0;
// How long attaching a file may take to find out whether it can be played.
constexpr GstClockTime kPrerollTimeout = 10 * GST_SECOND;
constexpr int kTrimThreshold = 128 * 1024;  // glibc's own default

std::vector<mmr_connection*> sConnections;
// Names are kept instead of pointers, so a context created again under a watched name is still
// watched, until mediaReset.
std::vector<std::string> sWatched;  // contexts whose state changes go to the event queue

int fail(mmr_context* context, uint32_t code) {
    context->error.error_code = code;
    return -1;
}

// Setting the state it already has does nothing, so stopping twice queues one event. The new state
// is stored even when nobody watches the context.
void setState(mmr_context* context, mmrenderer_state state) {
    if (context->state == state) return;
    context->state = state;
    if (std::find(sWatched.begin(), sWatched.end(), context->name) == sWatched.end()) return;
    bps_event event{};
    event.domain = standin::DOMAIN_MMRENDERER;
    event.code = MMRENDERER_STATE_CHANGE;
    event.state = state;
    standin::pushEvent(event);
}

// The renderer's error code for a GStreamer error.
uint32_t errorCode(GstMessage* message) {
    if (!message) return MMR_ERROR_UNKNOWN;
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    GstObject* source = GST_MESSAGE_SRC(message);
    // An error raised by a sink concerns the output whatever its domain, so it skips the table and
    // becomes MMR_ERROR_OUTPUT_UNAVAILABLE.
    const bool fromSink = GST_IS_ELEMENT(source) && GST_OBJECT_FLAG_IS_SET(source, GST_ELEMENT_FLAG_SINK);
    // The first matching row wins, so the -1 row has to stay below the specific stream rows. A
    // decode error gives MMR_ERROR_MEDIA_CORRUPTED; placed after the -1 row it would turn into
    // MMR_ERROR_UNSUPPORTED_MEDIA_TYPE.
    struct {
        GQuark domain;
        int code;  // -1: any code of the domain
        uint32_t result;
    } const table[] = {
        {GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_NOT_FOUND, MMR_ERROR_MEDIA_UNAVAILABLE},
        {GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_OPEN_READ, MMR_ERROR_MEDIA_UNAVAILABLE},
        {GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_READ, MMR_ERROR_READ},
        {GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_NO_SPACE_LEFT, MMR_ERROR_NO_MEMORY},
        {GST_STREAM_ERROR, GST_STREAM_ERROR_DECRYPT, MMR_ERROR_MEDIA_PROTECTED},
        {GST_STREAM_ERROR, GST_STREAM_ERROR_DECRYPT_NOKEY, MMR_ERROR_MEDIA_PROTECTED},
        {GST_STREAM_ERROR, GST_STREAM_ERROR_DECODE, MMR_ERROR_MEDIA_CORRUPTED},
        {GST_STREAM_ERROR, GST_STREAM_ERROR_DEMUX, MMR_ERROR_MEDIA_CORRUPTED},
        {GST_STREAM_ERROR, -1, MMR_ERROR_UNSUPPORTED_MEDIA_TYPE},
        {GST_CORE_ERROR, GST_CORE_ERROR_MISSING_PLUGIN, MMR_ERROR_UNSUPPORTED_MEDIA_TYPE},
    };
    uint32_t code = fromSink ? MMR_ERROR_OUTPUT_UNAVAILABLE : MMR_ERROR_UNKNOWN;
    for (const auto& row : table)
        if (!fromSink && error && error->domain == row.domain && (row.code == -1 || error->code == row.code)) {
            code = row.result;
            break;
        }
    // gst_message_parse_error hands out a copy that the caller has to free.
    if (error) g_error_free(error);
    return code;
}

// The code of the errors the input posted, or MMR_ERROR_UNKNOWN when none says more. The streaming
// threads may post their errors after the state change has already failed, and in no fixed order:
// wait a little for the first, then read every pending one; the first telling one wins.
uint32_t pendingError(GstElement* playbin) {
    GstBus* bus = gst_element_get_bus(playbin);
    uint32_t code = MMR_ERROR_UNKNOWN;
    GstClockTime wait = GST_SECOND;
    while (GstMessage* message = gst_bus_timed_pop_filtered(bus, wait, GST_MESSAGE_ERROR)) {
        if (code == MMR_ERROR_UNKNOWN) code = errorCode(message);
        gst_message_unref(message);
        // After an error that tells nothing, another 100 ms is allowed for a better one; once a
        // code is known, the rest is drained without waiting.
        wait = code == MMR_ERROR_UNKNOWN ? GST_SECOND / 10 : 0;
    }
    gst_object_unref(bus);
    return code;
}

// Moves the input to a state and waits for it; MMR_ERROR_NONE on success.
uint32_t changeState(GstElement* playbin, GstState state) {
    GstStateChangeReturn result = gst_element_set_state(playbin, state);
    if (result == GST_STATE_CHANGE_ASYNC) result = gst_element_get_state(playbin, nullptr, nullptr, kPrerollTimeout);
    return result == GST_STATE_CHANGE_FAILURE ? pendingError(playbin) : uint32_t(MMR_ERROR_NONE);
}

// The element has to be brought to NULL before its last reference is dropped. If the context was
// playing, setState then reports the stop.
void detachInput(mmr_context* context) {
    if (!context->playbin) return;
    gst_element_set_state(context->playbin, GST_STATE_NULL);
    gst_object_unref(context->playbin);
    context->playbin = nullptr;
    setState(context, MMR_STOPPED);
}

GstElement* makeInput(const std::string& path) {
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    gchar* uri = playbin ? gst_filename_to_uri(path.c_str(), nullptr) : nullptr;
    if (!uri) {
        if (playbin) gst_object_unref(playbin);
        return nullptr;
    }
    g_object_set(playbin, "uri", uri, nullptr);
    g_free(uri);
    // The volume is a filter of our own rather than playbin's soft volume, whose element GStreamer
    // 1.22 never frees: one more with every input, and every flight attaches one.
    gst_util_set_object_arg(G_OBJECT(playbin), "flags", "audio");
    if (GstElement* volume = gst_element_factory_make("volume", nullptr))
        g_object_set(playbin, "audio-filter", volume, nullptr);
    if (const char* name = standin::setting("TOLVO_AUDIO_SINK")) {
        GstElement* sink = gst_element_factory_make(name, nullptr);
        if (!sink) {
            std::fprintf(stderr, "media renderer: there is no audio sink \"%s\"; using the default one\n", name);
        } else {
            // A fake sink keeps the pace of the music instead of racing through it.
            if (g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "sync")) g_object_set(sink, "sync", TRUE, nullptr);
            g_object_set(playbin, "audio-sink", sink, nullptr);
        }
    }
    return playbin;
}

// An input's volume filter, with a reference the caller drops; null when there is none.
GstElement* volumeFilter(GstElement* playbin) {
    GstElement* volume = nullptr;
    if (playbin) g_object_get(playbin, "audio-filter", &volume, nullptr);
    return volume;
}

// Sets the volume an input plays at, 0..100; without an input there is nothing to set.
void setVolume(GstElement* playbin, int level) {
    GstElement* volume = volumeFilter(playbin);
    if (!volume) return;
    g_object_set(volume, "volume", level / 100.0, nullptr);
    gst_object_unref(volume);
}

// Accepts a whole decimal number from 0 to 100 and leaves level alone otherwise: "75" gives 75,
// while "75%" and "101" are refused. Empty text needs its own test, because strtol would return 0
// for it with end at the terminator.
bool toLevel(const std::string& text, int& level) {
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || errno || value < 0 || value > 100) return false;
    level = int(value);
    return true;
}

// Takes the dictionary; every entry must be one the renderer knows.
template <typename Check>
bool readDictionary(strm_dict_t* dict, Check check) {
    // A null dictionary is refused, while an empty one is valid and changes nothing. After the
    // first refused entry, check is not called again, but the dictionary is still destroyed.
    bool valid = dict != nullptr;
    if (dict)
        for (const auto& entry : dict->entries) valid = valid && check(entry.first, entry.second);
    strm_dict_destroy(dict);
    return valid;
}

// Needs an attached input. It reads what is waiting without blocking, and messages that arrive
// while the context is not playing are dropped, so an error followed by an end of stream causes
// one stop.
void handleBus(mmr_context* context) {
    GstBus* bus = gst_element_get_bus(context->playbin);
    while (GstMessage* message = gst_bus_pop(bus)) {
        if (context->state == MMR_PLAYING && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS && context->repeat) {
            // Looping seeks back to 0 in place: the state stays MMR_PLAYING, so no event is queued
            // for a new round.
            gst_element_seek_simple(context->playbin, GST_FORMAT_TIME,
                                    GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT), 0);
            ++context->loops;
        } else if (context->state == MMR_PLAYING &&
                   (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS || GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)) {
            if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) context->error.error_code = errorCode(message);
            // READY keeps the file attached, so mmr_play can start it again from the beginning.
            gst_element_set_state(context->playbin, GST_STATE_READY);
            setState(context, MMR_STOPPED);
        }
        gst_message_unref(message);
    }
    gst_object_unref(bus);
}

}  // namespace

namespace standin {

// Forgets who is watched but leaves connections and their playback alone.
void mediaReset() { sWatched.clear(); }

void mediaBeginPass() {
    for (mmr_connection* connection : sConnections)
        for (mmr_context* context : connection->contexts)
            if (context->playbin) handleBus(context);
}

int mediaLoopCount(mmr_context* context) { return context ? context->loops : 0; }

double mediaVolume(mmr_context* context) {
    GstElement* volume = volumeFilter(context ? context->playbin : nullptr);
    if (!volume) return -1;
    double level = -1;
    g_object_get(volume, "volume", &level, nullptr);
    gst_object_unref(volume);
    return level;
}

}  // namespace standin

strm_dict_t* strm_dict_new() { return new strm_dict(); }

// The caller gives up its handle even on failure: a null key or value destroys the dictionary, so
// the old pointer must not be used again.
strm_dict_t* strm_dict_set(strm_dict_t* dict, const char* key, const char* value) {
    if (!dict || !key || !value) {
        strm_dict_destroy(dict);
        return nullptr;
    }
    for (auto& entry : dict->entries)
        if (entry.first == key) {
            entry.second = value;
            return dict;
        }
    dict->entries.emplace_back(key, value);
    return dict;
}

void strm_dict_destroy(strm_dict_t* dict) { delete dict; }

mmr_connection_t* mmr_connect(const char* name) {
    if (name) {
        errno = ENOENT;
        return nullptr;
    }
    // Each track's streaming threads free large buffers, which would raise glibc's trim threshold
    // for good; with it held at its default, what a track freed goes back to the system instead of
    // adding up in their heaps track after track.
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    if (standin::failing("mmr_connect") || !gst_init_check(nullptr, nullptr, nullptr)) {
        errno = ENODEV;
        return nullptr;
    }
    sConnections.push_back(new mmr_connection());
    return sConnections.back();
}

// The pointer is looked up before it is used, so null or an unknown connection is ignored.
// Destroying a context removes it from the list, which is what ends the loop, and so the
// connection has to outlive its contexts.
void mmr_disconnect(mmr_connection_t* connection) {
    auto found = std::find(sConnections.begin(), sConnections.end(), connection);
    if (found == sConnections.end()) return;
    while (!connection->contexts.empty()) mmr_context_destroy(connection->contexts.back());
    sConnections.erase(found);
    delete connection;
}

mmr_context_t* mmr_context_create(mmr_connection_t* connection, const char* name, uint32_t, mode_t) {
    if (!connection || !name || !*name) {
        errno = EINVAL;
        return nullptr;
    }
    // Names must be unique across all connections, since sWatched tells contexts apart by name
    // alone.
    for (mmr_connection* each : sConnections)
        for (mmr_context* context : each->contexts)
            if (context->name == name) {
                errno = EEXIST;
                return nullptr;
            }
    auto* context = new mmr_context();
    context->connection = connection;
    context->name = name;
    connection->contexts.push_back(context);
    return context;
}

int mmr_context_destroy(mmr_context_t* context) {
    if (!context) return -1;
    // Shuts the input down without detachInput, so no stop event is queued for a context that is
    // about to vanish.
    if (context->playbin) {
        gst_element_set_state(context->playbin, GST_STATE_NULL);
        gst_object_unref(context->playbin);
    }
    auto& list = context->connection->contexts;
    list.erase(std::remove(list.begin(), list.end(), context), list.end());
    delete context;
    return 0;
}

// The result points into the context: later calls change what it shows, and it dies with the
// context.
const mmr_error_info_t* mmr_error_info(mmr_context_t* context) { return context ? &context->error : nullptr; }

int mmr_output_attach(mmr_context_t* context, const char* url, const char* type) {
    if (!context) return -1;
    context->error = {};
    if (!url || !type) return fail(context, MMR_ERROR_INVALID_PARAMETER);
    if (std::strcmp(type, "audio") != 0) return fail(context, MMR_ERROR_UNSUPPORTED_VALUE);
    if (std::strcmp(url, "audio:default") != 0) return fail(context, MMR_ERROR_OUTPUT_UNAVAILABLE);
    // One output per context: a second attach fails and the first stays.
    if (context->output) return fail(context, MMR_ERROR_UNSUPPORTED_OPERATION);
    context->output = true;
    return int(kOutputId);
}

int mmr_output_parameters(mmr_context_t* context, unsigned int output_id, strm_dict_t* parameters) {
    if (!context) {
        strm_dict_destroy(parameters);
        return -1;
    }
    context->error = {};
    int level = context->level;
    bool valid = readDictionary(parameters, [&](const std::string& key, const std::string& value) {
        return key == "volume" && toLevel(value, level);
    });
    if (!valid || !context->output || output_id != kOutputId) return fail(context, MMR_ERROR_INVALID_PARAMETER);
    context->level = level;
    setVolume(context->playbin, level);
    return 0;
}

int mmr_input_attach(mmr_context_t* context, const char* url, const char* type) {
    static const char kFile[] = "file://";
    if (!context) return -1;
    context->error = {};
    if (!url || !type) return fail(context, MMR_ERROR_INVALID_PARAMETER);
    if (std::strcmp(type, "autolist") != 0 && std::strcmp(type, "track") != 0)
        return fail(context, MMR_ERROR_UNSUPPORTED_VALUE);
    if (std::strncmp(url, kFile, sizeof kFile - 1) != 0) return fail(context, MMR_ERROR_UNSUPPORTED_VALUE);
    detachInput(context);
    // Everything after the scheme is the path as it stands, nothing decoded.
    const std::string path = url + sizeof kFile - 1;
    if (access(path.c_str(), R_OK) != 0) return fail(context, MMR_ERROR_MEDIA_UNAVAILABLE);
    GstElement* playbin = makeInput(path);
    if (!playbin) return fail(context, MMR_ERROR_RESOURCE_UNAVAILABLE);
    setVolume(playbin, context->level);
    // Prerolling finds out at once whether any plugin can play the file.
    uint32_t code = changeState(playbin, GST_STATE_PAUSED);
    if (code != MMR_ERROR_NONE) {
        gst_element_set_state(playbin, GST_STATE_NULL);
        gst_object_unref(playbin);
        return fail(context, code);
    }
    context->playbin = playbin;
    context->repeat = false;
    context->loops = 0;
    return 0;
}

int mmr_input_parameters(mmr_context_t* context, strm_dict_t* parameters) {
    if (!context) {
        strm_dict_destroy(parameters);
        return -1;
    }
    context->error = {};
    bool repeat = context->repeat;
    bool valid = readDictionary(parameters, [&](const std::string& key, const std::string& value) {
        if (key != "repeat" || (value != "all" && value != "none" && value != "0")) return false;
        repeat = value == "all";
        return true;
    });
    // Tested after the dictionary is consumed and before its validity, so a missing input is
    // reported as MMR_ERROR_INVALID_STATE even if the entries are wrong too.
    if (!context->playbin) return fail(context, MMR_ERROR_INVALID_STATE);
    if (!valid) return fail(context, MMR_ERROR_INVALID_PARAMETER);
    context->repeat = repeat;
    return 0;
}

int mmr_play(mmr_context_t* context) {
    if (!context) return -1;
    context->error = {};
    if (!context->playbin || !context->output) return fail(context, MMR_ERROR_INVALID_STATE);
    if (context->state == MMR_PLAYING) return 0;
    // Success means that playback was started, not that it will last; errors that come later are
    // picked up by handleBus.
    if (gst_element_set_state(context->playbin, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        return fail(context, pendingError(context->playbin));
    setState(context, MMR_PLAYING);
    return 0;
}

int mmr_stop(mmr_context_t* context) {
    if (!context) return -1;
    context->error = {};
    // Stopping what is not playing succeeds and queues no event.
    if (!context->playbin || context->state == MMR_STOPPED) return 0;
    // Going down to READY posts no state message of its own, so the stop is reported here.
    gst_element_set_state(context->playbin, GST_STATE_READY);
    setState(context, MMR_STOPPED);
    return 0;
}

// The context need not exist yet, as just its name is recorded, and once however often it is asked
// for. Requests made before bps_initialize fail.
int mmrenderer_request_events(const char* context_name, unsigned int, int) {
    if (!context_name || !standin::eventServiceRunning()) return BPS_FAILURE;
    if (std::find(sWatched.begin(), sWatched.end(), context_name) == sWatched.end()) sWatched.push_back(context_name);
    return BPS_SUCCESS;
}

int mmrenderer_get_domain() { return standin::DOMAIN_MMRENDERER; }

// Events of other domains also give MMR_STOPPED, so callers have to check the domain before they
// trust the state.
mmrenderer_state mmrenderer_event_get_state(bps_event_t* event) {
    return event && event->domain == standin::DOMAIN_MMRENDERER ? mmrenderer_state(event->state) : MMR_STOPPED;
}

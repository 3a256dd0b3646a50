#pragma once

#include <string>

struct mmr_connection;
struct mmr_context;

// The music player: owns the media-renderer connection and the one context, with its audio output
// and the file input of the track that plays.
class SoundPlayer {
public:
    // Creates the player, and sets it up, on the first call.
    static SoundPlayer* Instance();
    virtual ~SoundPlayer() {}

    // The name of the media-renderer context, whose events the entry point asks for.
    const char* getContext() const { return CONTEXT_NAME; }
    // Connects and attaches the audio output; false, with mErrorText saying why, on failure.
    bool init();
    void setFilename(char const* path);
    // Plays the named file; loops -1 repeats it for ever.
    void play(int loops);
    void play(char const* path);
    // Attaches the file, a path under the working directory, as the input.
    bool loadSound(char const* path);
    void stop();
    // Volume 0..1, sent to the output on a decibel scale.
    void setVolume(float volume);
    float getVolume() const { return mVolume; }
    // A state change of the context reported by the media renderer (2 stopped, 3 playing).
    void stateChanged(int state);
    // The renderer's text for the last error of the context.
    static std::string mmrerror(mmr_context* context);
    // The renderer's text for an error code.
    static std::string errorText(unsigned int code);

    static constexpr const char* CONTEXT_NAME = "rurirerarad";
    static constexpr const char* OUTPUT_URL = "audio:default";
    static constexpr int CONTEXT_MODE = 0500;

    bool mIsPlaying = false;
    mmr_connection* mConnection = nullptr;
    mmr_context* mContext = nullptr;
    std::string mErrorText;  // the last error the player composed
    int mOutputId = -1;
    int mLastState = 0;      // no state reported yet
    float mVolume = -1.0f;   // none sent yet: the first one always goes out
    std::string mFilename;
    int mRepeat = 0;         // -1 repeats for ever

private:
    SoundPlayer();
    static SoundPlayer* pinstance;
};

// The music side of the shell: track names become file paths for the player.
// "/app/native/assets/<name>.mp4" becomes the file of the next play.
void musicPlayerLoad(char const* name);
void musicPlayerPlay(int loops);
void musicPlayerStop();
void musicPlayerUnload();
bool musicPlayerIsPlaying();
float musicPlayerGetVolume();
void musicPlayerSetVolume(float volume);

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Framework/AppBase.h"

namespace Framework {

class Loader;
class Loading;
class StateManager;

// The application object: owns the state manager and runs each frame around it.
class MainApp : public AppBase {
public:
    enum SongID {
        SONG_NONE = 0,
        SONG_MENU = 1,
        SONG_SHOP = 2,
        SONG_CUTSCENE = 3,
        SONG_TITLE = 4,
        SONG_TRIP = 5,
        SONG_USA_1 = 6,
        SONG_USA_2 = 7,
        SONG_USA_3 = 8,
    };

    enum StateID {
        STATE_QBZ_LOGO = 0,
        STATE_LOGOS = 1,
        STATE_GAME = 2,
        STATE_MAIN_MENU = 4,
        STATE_OPTIONS = 5,
        STATE_ABOUT = 6,
        STATE_ACHIEVEMENTS = 7,
        STATE_SHOP = 8,
        STATE_RETRY = 9,
        STATE_TITLE_CLASSIC = 10,
        STATE_TITLE_USA = 11,
        STATE_SELECT_TOUR_0 = 12,
        STATE_SELECT_TOUR_1 = 13,
        STATE_MENU_LOADING = 14,
        STATE_GAME_LOADING = 15,
        STATE_INTRO_TO_GAME = 16,
        STATE_INTRO_TO_MENU = 17,
        STATE_ENDING = 18,
        STATE_END_DIALOG = 19,
    };

    // A ranking entry: the distance it reached and its holder; nothing in this program adds one.
    struct LScore {
        int64_t score = 0;
        uint8_t entryFlag = 0;  // the entry is to be highlighted
        std::string name;
    };

    static MainApp* getInstance();
    ~MainApp() override;

    StateManager* getStateManager() const { return mStateManager; }

    void initialize() override;
    void updating() override;
    void rendering() override;
    void accelerating(float x, float y, float z) override;
    void touchBegan(int id, _TPoint<float> position, _TPoint<float> previous) override;
    void touchMoved(int id, _TPoint<float> position, _TPoint<float> previous) override;
    void touchEnded(int id, _TPoint<float> position, _TPoint<float> previous) override;
    void touchCancelled(int id, _TPoint<float> position, _TPoint<float> previous) override;
    void destroy();

    // Starts a background song, looped; nothing while music is switched off or the song is already
    // the current one. Songs without a track are only recorded.
    void playSong(SongID id);
    // Stops the current song at once; nothing while music is switched off.
    void stopSong();
    void killSong(SongID id);
    void unloadMenuStuff();
    void unloadGameStuff();
    // Refill the load lists of the two loading states; next is the state that follows the menu list.
    void setupMenuLoading(int next);
    void setupGameLoading();
    void soundInit();
    void pause();
    void unpause();
    // Fills the rectangle with opaque white; the texture is not used.
    void drawTexture(unsigned int texture, float x, float y, float w, float h);

    bool mPaused = false;
    SongID mCurrentSong = SONG_NONE;
    std::vector<LScore> mScores;

private:
    MainApp();
    // The awards for owning everything, asked for every frame; granting once is the tour's business.
    void checkAwards();
    // Points the loading state at next and empties its list down to its first step.
    Loader& refillLoading(Loading* loading, int next, void (MainApp::*firstStep)());

    Loading* mGameLoading = nullptr;
    Loading* mMenuLoading = nullptr;
    StateManager* mStateManager;
};

}  // namespace Framework

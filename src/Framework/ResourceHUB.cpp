#include "Framework/ResourceHUB.h"

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/Resource_Manager/ResourceManager.h"

namespace Framework {

SpriteFL* SPRITE_SHOP = nullptr;
SpriteFL* SPRITE_TOLVO = nullptr;
SpriteFL* SPRITE_ACHIEVE = nullptr;
SpriteFL* SPRITE_TRAVELERCASE = nullptr;
SpriteFL* SPRITE_SCOREPANEL = nullptr;
SpriteFL* SPRITE_WORLD = nullptr;
SpriteFL* SPRITE_WORLDFF = nullptr;
SpriteFL* SPRITE_CAPTIONS = nullptr;
SpriteFL* SPRITE_MAINMENU = nullptr;
SpriteFL* SPRITE_OPTIONSMENU = nullptr;
SpriteFL* SPRITE_LOGO = nullptr;
Image* SPRITE_LOGO_QBZ = nullptr;
SpriteFL* SPRITE_TITLE = nullptr;
SpriteFL* SPRITE_TIPS = nullptr;
SpriteFL* SPRITE_DIALOGS = nullptr;
SpriteFL* SPRITE_MINI_LOADER = nullptr;
SpriteFL* SPRITE_OPENING_CUTSCENE = nullptr;
SpriteFL* SPRITE_ENDING_CUTSCENE = nullptr;
SpriteFL* SPRITE_GAME_PROPS = nullptr;
SpriteFL* SPRITE_TUTORIAL_GUI = nullptr;
SpriteFL* SPRITE_SPACE = nullptr;
Font* FONT_SMALL = nullptr;
Font* FONT_COMICANDY = nullptr;
Font* FONT_COMIC2 = nullptr;
Font* FONT_LOADING = nullptr;
Image* IMAGE_STARS_BG = nullptr;
Sound* SOUND_BUY = nullptr;
Sound* SOUND_FIREWORK = nullptr;
Sound* SOUND_JETPACK = nullptr;
Sound* SOUND_MISSILE = nullptr;
Sound* SOUND_PARACHUTE = nullptr;
Sound* SOUND_PICKUP = nullptr;
Sound* SOUND_POGOSTICK = nullptr;
Sound* SOUND_SPRING = nullptr;
Sound* SOUND_CANNON = nullptr;
Sound* SOUND_CATAPULT = nullptr;
Sound* SOUND_CRASH = nullptr;
Sound* SOUND_JUMP = nullptr;
Sound* SOUND_TRAMPOLINE = nullptr;
Music* MUSIC_DAWNFEATHER = nullptr;
Music* MUSIC_RIDEOFTOLVOES = nullptr;
Music* MUSIC_GROOVIETOLVOES = nullptr;
Music* MUSIC_SHOP = nullptr;
Music* MUSIC_TRIPCONTINUES = nullptr;
Music* MUSIC_USA_FIRSTGLIDER = nullptr;
Music* MUSIC_USA_TOPTOLVO = nullptr;
Music* MUSIC_THEKINGOFTOLVOES = nullptr;

Font* getSmallFont() {
    constexpr int LINE_HEIGHT_CUT = 4;
    if (!FONT_SMALL) {
        // Later calls return the stored pointer without a new request, so this getter adds one
        // reference in total. A null answer is not remembered: the next call asks again.
        FONT_SMALL = static_cast<Font*>(ResourceManager::getInstance()->getResource("FONT", "Fonts/Larkspurn6"));
        // Must stay inside the first-use block, because it changes the shared font itself and
        // would add up: a height of 30 becomes 26 here, and would be 22 after a second pass.
        if (FONT_SMALL) FONT_SMALL->mLineHeight -= LINE_HEIGHT_CUT;
    }
    return FONT_SMALL;
}

SpriteFL* readTitleArt(int artwork) {
    SPRITE_TITLE = static_cast<SpriteFL*>(ResourceManager::getInstance()->getResourceAnew(
        "SPRITEFL", artwork == 0 ? "Common/Title" : "USA Tour/Title2", SPRITE_TITLE));
    return SPRITE_TITLE;
}

}  // namespace Framework

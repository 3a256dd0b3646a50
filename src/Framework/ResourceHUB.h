#pragma once

// The global resource handles: null at start, filled by the load lists or by the screens that need
// them, never cleared. A handle of an "SPRITEFL" asset is filled anew (a fresh copy) by each writer
// that is not a first-use one; the writers that run on every visit delete the copy it held.
namespace Framework {

class Font;
class Image;
class Music;
class Sound;
class SpriteFL;

extern SpriteFL* SPRITE_SHOP;
extern SpriteFL* SPRITE_TOLVO;
extern SpriteFL* SPRITE_ACHIEVE;
extern SpriteFL* SPRITE_TRAVELERCASE;
extern SpriteFL* SPRITE_SCOREPANEL;
extern SpriteFL* SPRITE_WORLD;
extern SpriteFL* SPRITE_WORLDFF;
extern SpriteFL* SPRITE_CAPTIONS;
extern SpriteFL* SPRITE_MAINMENU;
extern SpriteFL* SPRITE_OPTIONSMENU;
extern SpriteFL* SPRITE_LOGO;
extern Image* SPRITE_LOGO_QBZ;  // an image, not a sprite
extern SpriteFL* SPRITE_TITLE;
extern SpriteFL* SPRITE_TIPS;
extern SpriteFL* SPRITE_DIALOGS;
extern SpriteFL* SPRITE_MINI_LOADER;
extern SpriteFL* SPRITE_OPENING_CUTSCENE;
extern SpriteFL* SPRITE_ENDING_CUTSCENE;
extern SpriteFL* SPRITE_GAME_PROPS;
extern SpriteFL* SPRITE_TUTORIAL_GUI;
extern SpriteFL* SPRITE_SPACE;

extern Font* FONT_SMALL;
extern Font* FONT_COMICANDY;
extern Font* FONT_COMIC2;
extern Font* FONT_LOADING;

extern Image* IMAGE_STARS_BG;

// FONT_SMALL, filled on first use: the dialogue font "Fonts/Larkspurn6" (the FONT_COMIC2 object once
// that is loaded), its lines drawn 4 units closer from then on for all its users. Null when the font
// cannot be had.
Font* getSmallFont();
// SPRITE_TITLE read anew for a title screen or a tour choice: the world tour's title art for artwork
// 0, the USA tour's for any other. The copy it held, the last such screen's (off by now), is deleted.
SpriteFL* readTitleArt(int artwork);

extern Sound* SOUND_BUY;
extern Sound* SOUND_FIREWORK;
extern Sound* SOUND_JETPACK;
extern Sound* SOUND_MISSILE;
extern Sound* SOUND_PARACHUTE;
extern Sound* SOUND_PICKUP;
extern Sound* SOUND_POGOSTICK;
extern Sound* SOUND_SPRING;
extern Sound* SOUND_CANNON;
extern Sound* SOUND_CATAPULT;
extern Sound* SOUND_CRASH;
extern Sound* SOUND_JUMP;
extern Sound* SOUND_TRAMPOLINE;

extern Music* MUSIC_DAWNFEATHER;
extern Music* MUSIC_RIDEOFTOLVOES;
extern Music* MUSIC_GROOVIETOLVOES;
extern Music* MUSIC_SHOP;
extern Music* MUSIC_TRIPCONTINUES;
extern Music* MUSIC_USA_FIRSTGLIDER;
extern Music* MUSIC_USA_TOPTOLVO;
extern Music* MUSIC_THEKINGOFTOLVOES;

}  // namespace Framework

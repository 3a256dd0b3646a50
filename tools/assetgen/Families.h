#pragma once

#include "AssetFolder.h"
#include "Tours.h"

namespace AssetGen {

// One writer per family of assets. The sprite families run once per tour: the world tour's files under
// their plain names, the USA tour's under the "us" prefix.
void writeMenus(AssetFolder& folder, const Tour& tour);    // main menu, options, title, traveler case
void writeDialogs(AssetFolder& folder, const Tour& tour);  // message box, tips, banners, loader, tutorial
void writeScreens(AssetFolder& folder, const Tour& tour);  // logos and cutscenes
void writeShop(AssetFolder& folder, const Tour& tour);
void writeBird(AssetFolder& folder, const Tour& tour);   // the protagonist with gear, costumes and props
void writeWorld(AssetFolder& folder, const Tour& tour);  // scenery, its motion-blurred twin, intro and banners
void writeHud(AssetFolder& folder, const Tour& tour);    // captions, HUD buttons, gauges, score panel
void writeImages(AssetFolder& folder);                   // the star field, the maker's logo, the IMGZ bank
void writeFonts(AssetFolder& folder);
void writeSounds(AssetFolder& folder);
void writeMusic(AssetFolder& folder);

}  // namespace AssetGen

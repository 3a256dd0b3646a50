#pragma once

// Colours of the placeholder art (tools/assetgen) as 0xRRGGBB, for the drawing checks of the
// in-process runs (AppHarness::shows): each is an item's own colour, which neither the sky nor the
// pages behind the item hold.

#include <cstdint>

namespace Art {

// The bird's orange body.
constexpr uint32_t BIRD_BODY = 0xFFB52E;
// The plate of a button in its normal look, the face of the speed dial and the score panel's route dots.
constexpr uint32_t CREAM = 0xFFF4D6;
// The outline of a button in its normal look, and the pause button's two bars.
constexpr uint32_t BROWN = 0x996633;
// The kite's yellow and red, on the bird and on its button.
constexpr uint32_t KITE_YELLOW = 0xFFD23F;
constexpr uint32_t RED = 0xD63A2F;
// The screen of the tilt tutorial's tablet.
constexpr uint32_t TABLET_SCREEN = 0x7FC4FF;
// A stunt's caption in flight: its cream letters through the yellow they are drawn in.
constexpr uint32_t CAPTION = 0xFFF400;
// The money bag, on the bird's sprite and on the score panel.
constexpr uint32_t MONEY_BAG = 0xB8803E;
// The page of the settings, on the options screen and the pause page.
constexpr uint32_t SETTINGS_NAVY = 0x2E4A7A;
// The traveler case's left page, and the blue of the first country's flag on it.
constexpr uint32_t CASE_PAGE = 0xE9C894;
constexpr uint32_t FIRST_FLAG = 0x1F3F8F;
// The outline of the screens' cream headings.
constexpr uint32_t DARK_BROWN = 0x5C3A1E;
// The gold of "Ready?", of the money texts and of the score panel's passed route dots.
constexpr uint32_t GOLD = 0xFEDD6D;
// The score panel's best-distance flag.
constexpr uint32_t GREEN = 0x368F38;

}  // namespace Art

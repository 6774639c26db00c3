// The chrome colours of the four themes.
#include "game/ingame/ThemeChrome.h"

namespace ingame {

namespace {
using engine::Color;
// The initialisers are positional and must follow the field order of ThemeChrome. All fields share
// one type, so a swapped or inserted field still compiles and silently shifts the colours: here
// the third value, 0xB8C3D1, lands in thinLine and the ninth, with alpha 0.35, in clearGlow.
constexpr ThemeChrome kWhite{Color::Hex(0xEEF2F7), Color::Hex(0x2C3E57), Color::Hex(0xB8C3D1),
                             Color::Hex(0x2C3E57), Color::Hex(0xFFFFFF), Color::Hex(0x1A4FA8),
                             Color::Hex(0x8A4B00), Color::Hex(0xFFD54F), Color::Hex(0xFFE69A, 0.35f),
                             Color::Hex(0x2C3E57), Color::Hex(0xFFFFFF)};
constexpr ThemeChrome kGray{Color::Hex(0x2A2F36), Color::Hex(0x15181C), Color::Hex(0x5C6470),
                            Color::Hex(0xE6E9EE), Color::Hex(0x3E444C), Color::Hex(0xB3DAFF),
                            Color::Hex(0xFFD08A), Color::Hex(0xFFE082), Color::Hex(0xFFE082, 0.35f),
                            Color::Hex(0xE6E9EE), Color::Hex(0x2A2F36)};
// The badge takes the frame colour 0x3A414C here, while the other three themes give it their ink
// colour.
constexpr ThemeChrome kBlack{Color::Hex(0x07080A), Color::Hex(0x3A414C), Color::Hex(0x262A31),
                             Color::Hex(0xD8DCE3), Color::Hex(0x16181C), Color::Hex(0x7FC4FF),
                             Color::Hex(0xFFC870), Color::Hex(0xFFE082), Color::Hex(0xFFE082, 0.3f),
                             Color::Hex(0x3A414C), Color::Hex(0xFFFFFF)};
constexpr ThemeChrome kContrast{Color::Hex(0x000000), Color::Hex(0xFFFFFF), Color::Hex(0x8C8C8C),
                                Color::Hex(0xFFFFFF), Color::Hex(0x141414), Color::Hex(0xFFE45C),
                                Color::Hex(0x7FDBFF), Color::Hex(0xFFE45C), Color::Hex(0xFFE45C, 0.3f),
                                Color::Hex(0xFFFFFF), Color::Hex(0x000000)};
} // namespace

// The reference points at a constant with static storage, so it stays valid for the whole run.
const ThemeChrome& ChromeOf(ThemeIndex theme) {
    switch (theme) {
    case ThemeIndex::White:
        return kWhite;
    case ThemeIndex::Gray:
        return kGray;
    case ThemeIndex::Black:
        return kBlack;
    case ThemeIndex::Contrast:
        return kContrast;
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer; it
    // then gets the black chrome.
    return kBlack;
}

} // namespace ingame

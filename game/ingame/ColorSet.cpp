// The four colour themes of the board and the reading of a stored theme index.
#include "game/ingame/ColorSet.h"

namespace ingame {

namespace {
using engine::Color;

// Every digit stands out from each of the five backgrounds (3:1 at least for the large digits, 4.5:1 for the
// given, entered and hinted ones that also colour the notes), and the wrong digit from the given, entered and
// hinted ones by 3:1 at least, also as seen with protanopia and deuteranopia (see the tests). The high-contrast
// theme highlights the most: its row is a clear grey on black and the selected cell a deep blue below it.
constexpr ColorSet kWhite{
    Color::Hex(0xFFFFFF), Color::Hex(0xDCEEFF), Color::Hex(0xEEF2F8), Color::Hex(0xFFF0C2), Color::Hex(0xFFE6E9),
    Color::Hex(0x141A26), Color::Hex(0x3C006E), Color::Hex(0xD06858), Color::Hex(0x0B3320),
};
constexpr ColorSet kGray{
    Color::Hex(0x26292E), Color::Hex(0x1C3350), Color::Hex(0x30343B), Color::Hex(0x3A3217), Color::Hex(0x42242A),
    Color::Hex(0xFFFFFF), Color::Hex(0xEBFF87), Color::Hex(0xE0482C), Color::Hex(0xE6FAEC),
};
constexpr ColorSet kBlack{
    Color::Hex(0x0B0C0E), Color::Hex(0x132840), Color::Hex(0x181A1E), Color::Hex(0x2E260B), Color::Hex(0x38141A),
    Color::Hex(0xFFFFFF), Color::Hex(0xBEFFB4), Color::Hex(0xEC0000), Color::Hex(0xE0F8E6),
};
constexpr ColorSet kContrast{
    Color::Hex(0x000000), Color::Hex(0x001A3C), Color::Hex(0x2C2C2C), Color::Hex(0x332600), Color::Hex(0x3C000D),
    Color::Hex(0xFFFFFF), Color::Hex(0xFFF55A), Color::Hex(0xF00000), Color::Hex(0xEAFFEF),
};
} // namespace

const ColorSet& WhiteSet() { return kWhite; }
const ColorSet& GraySet() { return kGray; }
const ColorSet& BlackSet() { return kBlack; }
const ColorSet& ContrastSet() { return kContrast; }

ThemeIndex ThemeOfStoredIndex(int colorNum) {
    if (colorNum == 0) return ThemeIndex::White;
    if (colorNum == 1) return ThemeIndex::Gray;
    if (colorNum == 3) return ThemeIndex::Contrast;
    return ThemeIndex::Black;
}

const ColorSet& ColorSetOf(ThemeIndex theme) {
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
    return kBlack;
}

int ThemeButtonOfStoredIndex(int colorNum) { return static_cast<int>(ThemeOfStoredIndex(colorNum)); }

} // namespace ingame

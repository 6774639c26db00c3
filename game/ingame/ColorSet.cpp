// The three colour themes of the board and the reading of a stored theme index.
#include "game/ingame/ColorSet.h"

namespace ingame {

namespace {
using engine::Color;

// Every digit colour keeps a contrast of at least 4.5:1 on each of the five backgrounds (see the tests).
constexpr ColorSet kWhite{
    Color::Hex(0xFFFFFF), Color::Hex(0xBBDEFB), Color::Hex(0xE6EDF7), Color::Hex(0xFFE8A3),
    Color::Hex(0xFFCDD2), Color::Hex(0x1B2230), Color::Hex(0x1A4FA8), Color::Hex(0xA31515),
};
constexpr ColorSet kGray{
    Color::Hex(0x3E444C), Color::Hex(0x2B5179), Color::Hex(0x4B525C), Color::Hex(0x5E5024),
    Color::Hex(0x6B3238), Color::Hex(0xFFFFFF), Color::Hex(0x94CCFF), Color::Hex(0xFFB3B3),
};
constexpr ColorSet kBlack{
    Color::Hex(0x121417), Color::Hex(0x1F3F66), Color::Hex(0x23272D), Color::Hex(0x4A3D12),
    Color::Hex(0x5A1F24), Color::Hex(0xECEFF4), Color::Hex(0x7FC4FF), Color::Hex(0xFF8A8A),
};
} // namespace

const ColorSet& WhiteSet() { return kWhite; }
const ColorSet& GraySet() { return kGray; }
const ColorSet& BlackSet() { return kBlack; }

ThemeIndex ThemeOfStoredIndex(int colorNum) {
    if (colorNum == 0) return ThemeIndex::White;
    if (colorNum == 1) return ThemeIndex::Gray;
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
    }
    return kBlack;
}

int ThemeButtonOfStoredIndex(int colorNum) { return static_cast<int>(ThemeOfStoredIndex(colorNum)); }

} // namespace ingame

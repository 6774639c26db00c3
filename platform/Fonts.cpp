// Font files by their usual paths and one open face per file and face, its size changed with TTF_SetFontSize.
#include "platform/Fonts.h"

#include "engine/core/Log.h"
#include "platform/FontFile.h"

#include <cstdint>
#include <filesystem>

namespace platform {

namespace {
// Decodes the next UTF-8 character; malformed bytes come back as U+FFFD.
std::uint32_t NextCodepoint(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return std::uint8_t(text[k]); };
    std::uint8_t b = byte(i);
    int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    std::uint32_t cp = length == 1 ? b : length == 2 ? (b & 0x1f) : length == 3 ? (b & 0x0f) : (b & 0x07);
    for (int k = 1; k < length; ++k)
        cp = (cp << 6) | (byte(i + k) & 0x3f);
    i += length;
    return cp;
}

std::string FirstExisting(std::initializer_list<const char*> paths) {
    for (const char* p : paths)
        if (std::filesystem::exists(p)) return p;
    return {};
}
} // namespace

Fonts::Fonts() {
    latinPath = FirstExisting({"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"});
    if (latinPath.empty()) latinPath = Locate("Noto Sans");
    latinBoldPath = FirstExisting({"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"});
    if (latinBoldPath.empty()) latinBoldPath = latinPath;
    cjkPath = FirstExisting({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"});
    if (cjkPath.empty()) cjkPath = Locate("Noto Sans CJK JP");
    cjkBoldPath = FirstExisting({"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"});
    if (cjkBoldPath.empty()) cjkBoldPath = cjkPath;
    if (latinPath.empty() || cjkPath.empty())
        engine::Log::Error("fonts not found: install fonts-noto-core and fonts-noto-cjk");
}

Fonts::~Fonts() { ReleaseExcept(-1); }

void Fonts::ReleaseExcept(int keep) {
    for (auto it = open.begin(); it != open.end();) {
        if (it->first.first == keep) {
            ++it;
            continue;
        }
        if (it->second.font) TTF_CloseFont(it->second.font);
        it = open.erase(it);
    }
}

size_t Fonts::OpenCount() const { return open.size(); }

TTF_Font* Fonts::Open(int face, int pixelSize, bool bold) {
    auto key = std::make_pair(face, bold);
    if (auto it = open.find(key); it != open.end()) {
        Face& entry = it->second;
        // Resizing drops the face's glyph cache, so only a real change resizes.
        if (entry.font && entry.size != pixelSize && TTF_SetFontSize(entry.font, pixelSize) == 0)
            entry.size = pixelSize;
        return entry.font;
    }
    // In the CJK collection index 0 is the Japanese face and index 1 the Korean face.
    const std::string& path = face == 0 ? (bold ? latinBoldPath : latinPath) : (bold ? cjkBoldPath : cjkPath);
    long index = face == 1 ? 1 : 0;
    // The font file stays open while the font lives (close-on-exec, so programs the game starts do not get it), read
    // through a cache of its last blocks.
    SDL_RWops* file = OpenCachedFile(path);
    TTF_Font* font = file ? TTF_OpenFontIndexRW(file, 1, pixelSize, index) : nullptr;
    if (!font) engine::Log::Error(std::string("cannot open font: ") + TTF_GetError());
    // With light hinting, shaping takes the glyphs' advances straight from the font's tables; with full hinting it
    // ran each glyph's hinting program for its advance, again after every resize, and measuring texts cost the most.
    if (font) TTF_SetFontHinting(font, face == 0 ? TTF_HINTING_LIGHT : TTF_HINTING_NONE);
    open[key] = Face{font, pixelSize};
    return font;
}

bool Fonts::Covers(TTF_Font* font, std::string_view utf8) {
    if (!font) return false;
    for (size_t i = 0; i < utf8.size();) {
        std::uint32_t cp = NextCodepoint(utf8, i);
        if (cp == '\n' || cp == ' ' || cp == '\t') continue;
        if (!TTF_GlyphIsProvided32(font, cp)) return false;
    }
    return true;
}

TTF_Font* Fonts::For(int face, int pixelSize, std::string_view utf8, bool bold) {
    TTF_Font* font = Open(face, pixelSize, bold);
    if (Covers(font, utf8)) return font;
    // Language names and other foreign words: the CJK faces cover Hangul, kana, kanji, Latin and Cyrillic.
    for (int other : {1, 2, 0}) {
        if (other == face) continue;
        TTF_Font* candidate = Open(other, pixelSize, bold);
        if (Covers(candidate, utf8)) return candidate;
    }
    return font;
}

} // namespace platform

// The font faces for each language, found with fontconfig, opened once per file and face and resized in place.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// Faces: 0 Latin and Cyrillic (Noto Sans), 1 Korean and 2 Japanese (the two faces of Noto Sans CJK).
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// The font for `face` at `pixelSize`, falling back to a CJK face when the text has a glyph the face lacks.
    /// The font stays at that size until the next call.
    TTF_Font* For(int face, int pixelSize, std::string_view utf8, bool bold);
    /// Closes every open face but `keep`'s (after a language change); the others reopen when asked for.
    void ReleaseExcept(int keep);
    /// Faces open now (each file and face once, whatever the sizes asked for).
    size_t OpenCount() const;
    /// Whether every character of `utf8` is in the font.
    static bool Covers(TTF_Font* font, std::string_view utf8);
    /// The file of a family found by fontconfig (empty when none; the browser build has no fontconfig and finds
    /// its bundled fonts at the usual paths).
    static std::string Locate(const char* family);

private:
    /// One open face and the pixel size it is set to.
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    TTF_Font* Open(int face, int pixelSize, bool bold);
    std::string latinPath;
    std::string latinBoldPath;
    std::string cjkPath;
    std::string cjkBoldPath;
    std::map<std::pair<int, bool>, Face> open; // (face, bold)
};

} // namespace platform

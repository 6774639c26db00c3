// Cropping SVG pictures by their view box: the rewritten root, and the pixels of a part against the whole picture's.
#include "platform/SvgCrop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// CropSvg is checked in two ways: by the text of the root element it writes, and by the pixels
// that text produces. The table test compares the new root and makes sure the drawing inside is
// left alone. The pixel test crops a real background, rasterises both whole and part, and compares
// the part with the same columns of the whole.
struct CropCase {
    const char* name;
    const char* svg;
    const char* expectedRoot; ///< empty: no crop possible
};

TEST(SvgCrop, RewritesTheRootElementOnly) {
    const CropCase cases[] = {
        {"ViewBox", R"(<svg xmlns="x" width="400" height="300" viewBox="0 0 400 300"><rect width="5"/></svg>)",
         R"(<svg xmlns="x" width="100" height="300" viewBox="100 0 100 300" preserveAspectRatio="none">)"},
        {"SizeOnly", R"(<svg width="400" height="300"><rect width="5"/></svg>)",
         R"(<svg width="100" height="300" viewBox="100 0 100 300" preserveAspectRatio="none">)"},
        {"CommentFirst", R"(<!-- an <svg> in words --><svg viewBox="0,0,800,600"></svg>)",
         R"(<svg width="100" height="300" viewBox="200 0 200 600" preserveAspectRatio="none">)"},
        {"NoRoot", R"(<rect width="5"/>)", ""},
        {"NoSize", R"(<svg xmlns="x"></svg>)", ""},
    };
    for (const auto& c : cases) {
        // The rectangle is in units of the 400 by 300 picture and is scaled to the view box. With
        // a view box of 800 by 600 the factor is 2, so x 100 and width 100 become 200 and 200,
        // while the root's own width stays 100.
        std::string cropped = platform::CropSvg(c.svg, 400, 300, engine::Rect{100, 0, 100, 300});
        // Handled apart because searching for an empty text succeeds in any string and would prove
        // nothing.
        if (!*c.expectedRoot) {
            EXPECT_TRUE(cropped.empty()) << c.name;
            continue;
        }
        EXPECT_NE(cropped.find(c.expectedRoot), std::string::npos) << c.name << ": " << cropped;
        bool hadRect = std::string(c.svg).find("<rect") != std::string::npos;
        EXPECT_EQ(cropped.find("<rect width=\"5\"/>") != std::string::npos, hadRect) << c.name << ": content kept";
    }
}

TEST(SvgCrop, APartHasThePixelsOfTheWholePictureThere) {
    std::ifstream in(std::string(SUDOKU_ASSET_DIR) + "/art/ui/bg-title.svg");
    ASSERT_TRUE(in) << "the title background is missing";
    std::stringstream text;
    text << in.rdbuf();
    std::string whole = text.str();
    std::string part = platform::CropSvg(whole, 256, 192, engine::Rect{64, 0, 108, 192});
    ASSERT_FALSE(part.empty());
    auto rasterise = [](const std::string& svg, int w, int h) {
        // The stream reads straight from the string's memory, so svg must outlive it. The sized
        // SVG loader does not close its source, hence the explicit close.
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
        SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
        // One fixed 32-bit format lets the loop below read both pictures with the same shifts; a
        // failed load passes through as null.
        SDL_Surface* argb = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_FreeSurface(raw);
        return argb;
    };
    SDL_Surface* full = rasterise(whole, 256, 192);
    SDL_Surface* cropped = rasterise(part, 108, 192);
    ASSERT_TRUE(full && cropped);
    ASSERT_EQ(cropped->w, 108);
    ASSERT_EQ(cropped->h, 192);
    long difference = 0;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 108; ++x) {
            // The pitch is in bytes, so dividing by 4 gives pixels per row. Column 0 of the part
            // lies at column 64 of the whole, and column 107 at 171.
            Uint32 a = static_cast<Uint32*>(full->pixels)[y * full->pitch / 4 + x + 64];
            Uint32 b = static_cast<Uint32*>(cropped->pixels)[y * cropped->pitch / 4 + x];
            // Blue, green and red; alpha, at shift 24, is left out.
            for (int shift : {0, 8, 16})
                difference += std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
        }
    EXPECT_LT(double(difference) / (108.0 * 192 * 3), 3.0); // the same picture, but for edge antialiasing
    SDL_FreeSurface(full);
    SDL_FreeSurface(cropped);
}

} // namespace

// artsheet: rasterises the game's SVG art into a contact sheet PNG, or one file at a chosen width.
#include "AssetList.h"
#include "ContactSheet.h"
#include "SvgRaster.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Command-line entry with two modes: one SVG at a given width, or a contact sheet of the illust,
// ui and tutorial folders. Both end in SaveOrFail, whose result becomes the exit code, 0 for a
// written file and 1 for a failure.
int Usage() {
    std::fprintf(stderr, "usage: artsheet [ART_DIR [OUT.png]]\n"
                         "       artsheet --one FILE.svg WIDTH OUT.png\n");
    return 1;
}

int SaveOrFail(SDL_Surface* surface, const std::string& out) {
    // The null test comes first, so a failed rasterisation is reported here and never reaches the
    // PNG writer. The surface is only borrowed; the caller still owns it.
    if (surface == nullptr || IMG_SavePNG(surface, out.c_str()) != 0) {
        std::fprintf(stderr, "artsheet: cannot write %s: %s\n", out.c_str(), SDL_GetError());
        return 1;
    }
    std::printf("wrote %s (%dx%d)\n", out.c_str(), surface->w, surface->h);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Checked before the sheet mode, which would otherwise take "--one" for a folder name.
    if (argc >= 2 && std::string(argv[1]) == "--one") {
        if (argc != 5) return Usage();
        art::SurfacePtr picture = art::RasteriseSvgFile(argv[2], std::atoi(argv[3]));
        return SaveOrFail(picture.get(), argv[4]);
    }
    if (argc > 3) return Usage();
    const std::filesystem::path artDir = argc >= 2 ? argv[1] : SUDOKU_SOURCE_DIR "/assets/art";
    const std::string out = argc >= 3 ? argv[2] : SUDOKU_SOURCE_DIR "/docs/contact-sheet.png";
    const art::SheetLayout layout;
    // Used for all three shapes of the illust group, so its pictures stand seven to a row whatever
    // their aspect.
    const int illustWidth = art::ColumnWidth(layout, 7);
    // A subfolder that does not exist gives an empty file list, and its group takes no space on
    // the sheet.
    const std::vector<art::SheetGroup> groups = {
        {art::FindSvgFiles(artDir / "illust"), illustWidth, illustWidth, illustWidth},
        {art::FindSvgFiles(artDir / "ui"), 88, 88, 280},
        {art::FindSvgFiles(artDir / "tutorial"), 88, 88, art::ColumnWidth(layout, 4)},
    };
    art::SurfacePtr sheet = art::BuildContactSheet(groups, layout);
    if (!sheet) {
        std::fprintf(stderr, "artsheet: no SVG files could be drawn from %s\n", artDir.string().c_str());
        return 1;
    }
    return SaveOrFail(sheet.get(), out);
}

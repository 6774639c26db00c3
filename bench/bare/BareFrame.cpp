// The least a program can do for the game's first screen: a 540x960 software renderer, the game's font files, one
// of its pictures and one drawn frame. Prints the same JSON fields as the game's --stats. With --copy WxH, under an X
// display: the median time of one full-window copy of a picture in a W×H window with SDL's software renderer,
// present included, over 120 frames ({"copyMs": M}): the least a frame of an animation covering the window costs.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <vector>

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace {
const auto processStart = std::chrono::steady_clock::now();

/// Milliseconds since the process entered main (static initialisation, as the game's Stats does).
double Elapsed() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
}

/// Renders one line of white text into a texture and draws it at (x, y).
void DrawText(SDL_Renderer* renderer, TTF_Font* font, const char* text, int x, int y) {
    SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Rect dst{x, y, surface->w, surface->h};
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
}
} // namespace

/// The --copy figure: 120 frames each copying a W×H picture over the whole window and presenting it.
int CopyFrames(int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 1;
    SDL_RWops* rw = SDL_RWFromFile(SUDOKU_ASSET_DIR "/art/ui/bg-title.svg", "rb");
    SDL_Surface* picture = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Texture* texture = picture ? SDL_CreateTextureFromSurface(renderer, picture) : nullptr;
    if (!texture) return 1;
    std::vector<double> times;
    for (int i = 0; i < 120; ++i) {
        SDL_PumpEvents();
        auto start = std::chrono::steady_clock::now();
        SDL_Rect all{0, 0, picture->w, picture->h};
        SDL_RenderCopy(renderer, texture, nullptr, &all);
        SDL_RenderPresent(renderer);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("{\"copyMs\": %.3f}\n", times[times.size() / 2]);
    SDL_FreeSurface(picture);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int main(int argc, char** argv) {
    int copyWidth = 0, copyHeight = 0;
    if (argc > 2 && SDL_strcmp(argv[1], "--copy") == 0 && std::sscanf(argv[2], "%dx%d", &copyWidth, &copyHeight) == 2)
        return CopyFrames(copyWidth, copyHeight);
    const int width = 540, height = 960;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
    IMG_Init(IMG_INIT_PNG);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) return 1;
    TTF_Font* regular = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 32);
    TTF_Font* bold = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 48);
    SDL_RWops* rw = SDL_RWFromFile(SUDOKU_ASSET_DIR "/art/ui/bg-title.svg", "rb");
    SDL_Surface* picture = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Texture* background = picture ? SDL_CreateTextureFromSurface(renderer, picture) : nullptr;
    if (picture) SDL_FreeSurface(picture);

    SDL_SetRenderDrawColor(renderer, 11, 16, 38, 255);
    SDL_RenderClear(renderer);
    if (background) SDL_RenderCopy(renderer, background, nullptr, nullptr);
    DrawText(renderer, bold, "Sudoku", 40, 200);
    DrawText(renderer, regular, "Towards the Moon", 40, 280);
    SDL_RenderPresent(renderer);
    double firstFrameMs = Elapsed();
    // Wall-clock time of the first frame, so a launcher can time it from exec (bench/engine/fromexec.sh).
    long long firstFrameEpochUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    FILE* out = argc > 2 && SDL_strcmp(argv[1], "--stats") == 0 ? std::fopen(argv[2], "w") : stdout;
    if (!out) return 1;
    std::fprintf(out, "{\"firstFrameMs\": %.3f, \"firstFrameEpochUs\": %lld, \"frames\": 1, \"peakRssKb\": %ld}\n",
                 firstFrameMs, firstFrameEpochUs, usage.ru_maxrss);
    if (out != stdout) std::fclose(out);
    if (background) SDL_DestroyTexture(background);
    TTF_CloseFont(bold);
    TTF_CloseFont(regular);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return 0;
}

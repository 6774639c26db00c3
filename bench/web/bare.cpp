// The bare SDL2 program the browser version is measured against: one full-window canvas, the same fonts, one SVG.
// It draws the SVG over the whole canvas and a line of text each frame, the least a full-canvas frame can do.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <emscripten.h>

namespace {
SDL_Renderer* renderer = nullptr;
SDL_Texture* picture = nullptr;
SDL_Texture* text = nullptr;
int frames = 0;

void Draw() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_SetRenderDrawColor(renderer, 11, 16, 38, 255);
    SDL_RenderClear(renderer);
    SDL_Rect all{0, 0, w, h};
    SDL_RenderCopy(renderer, picture, nullptr, &all);
    int tw = 0, th = 0;
    SDL_QueryTexture(text, nullptr, nullptr, &tw, &th);
    SDL_Rect at{(w - tw) / 2, h / 2 + (frames % 60), tw, th}; // moves, so each frame differs
    SDL_RenderCopy(renderer, text, nullptr, &at);
    SDL_RenderPresent(renderer);
    if (frames++ == 0)
        EM_ASM({
            if (Module.frameDrawn) Module.frameDrawn();
        });
}
} // namespace

int main() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 540, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_RWops* svg = SDL_RWFromFile("/assets/art/ui/bg-title.svg", "rb");
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(svg, w, h);
    SDL_RWclose(svg);
    picture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 48);
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Sudoku: Towards the Moon", SDL_Color{255, 255, 255, 255});
    text = SDL_CreateTextureFromSurface(renderer, line);
    SDL_FreeSurface(line);
    emscripten_set_main_loop(Draw, 0, false);
    return 0;
}

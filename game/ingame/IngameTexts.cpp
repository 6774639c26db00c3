// Look-up of the scene's texts in the game's text table, when the text library is part of the build.
#include "game/ingame/IngameTexts.h"

#if defined(SUDOKU_INGAME_HAS_TEXT)
#include "game/text/TextDataResource.h"
#endif

namespace ingame {

std::string LocalText(std::string_view id, std::string_view fallback) {
#if defined(SUDOKU_INGAME_HAS_TEXT)
    if (auto text = game::TextDataResource::GetTextData(id); text && !text->empty()) return *text;
#else
    (void)id;
#endif
    return std::string(fallback);
}

std::string LevelText(int gamelevel) {
    if (gamelevel == 0) return LocalText("LevelEasy", "Easy");
    if (gamelevel == 1) return LocalText("LevelNormal", "Normal");
    return LocalText("LevelHard", "Hard");
}

std::string BandText(int band) {
    if (band == 3) return LocalText("FreePlayExpert", "Expert");
    if (band == 4) return LocalText("FreePlayOwn", "Your own");
    return LevelText(band);
}

} // namespace ingame

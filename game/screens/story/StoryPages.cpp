// The texts every story page can show, in the player's language.
#include "game/screens/story/StoryPages.h"

#include "game/screens/main/ScreenStyle.h"
#include "game/text/TextIds.h"

namespace screens {

std::vector<std::string> StoryPageTexts(int pageCount) {
    std::vector<std::string> texts;
    texts.reserve(size_t(pageCount) + 1);
    for (int i = 0; i < pageCount; ++i)
        texts.push_back(style::Localized(game::TextIds::StoryId(i)));
    texts.push_back(style::Localized(game::TextIds::ButtonLock));
    return texts;
}

} // namespace screens

// The texts every story page can show, so the story views pick one type size for all of them.
#pragma once

#include <string>
#include <vector>

namespace screens {

/// Every story text of `pageCount` pages and the locked-page text, in the player's language.
std::vector<std::string> StoryPageTexts(int pageCount);

} // namespace screens

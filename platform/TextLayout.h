// Line breaking for rendered text: words for spaced scripts, single characters for Chinese, Japanese and Korean
// ideographs and kana, keeping closing punctuation and small kana off the start of a line and opening brackets off its
// end.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Breaks `utf8` into lines no wider than `wrapWidth` as measured by `measure` (pixels); 0 breaks only at
/// newlines. A word wider than the line is broken between characters.
std::vector<std::string> BreakLines(std::string_view utf8, int wrapWidth,
                                    const std::function<int(const std::string&)>& measure);

} // namespace platform

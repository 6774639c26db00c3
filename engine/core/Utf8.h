// UTF-8 checks for text that comes from outside (files, stores, replies).
#pragma once

#include <string_view>

namespace engine {

/// Whether `text` is strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

} // namespace engine

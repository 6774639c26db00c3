// UTF-8 checks for text that comes from outside (files, stores, replies).
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// The length of the strict UTF-8 sequence at the start of `text` (1 to 4), or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text);

/// Whether `text` is strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

} // namespace engine

// Filling the numbered placeholders "{0}", "{1}", ... of a localised text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

/// `pattern` with every "{k}" replaced by the k-th argument; a placeholder without an argument and any
/// other brace are kept as written.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace game

// Reading and writing the "_"-joined decimal texts of the stored records.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace player {

/// Splits at every '_' without dropping empty pieces ("" gives one empty piece).
std::vector<std::string_view> SplitPieces(std::string_view text);
/// A whole piece as a 32-bit decimal integer (optional sign); nothing for words, empty or out-of-range text.
std::optional<int> ParseInt(std::string_view piece);
/// A whole piece as a floating-point number; nothing when it is not one.
std::optional<double> ParseDouble(std::string_view piece);
/// The most hints a player can hold; a stored count is read within 0..`maxHintCount`.
constexpr int maxHintCount = 999;
/// A hint count as read from a record (local or cloud), within 0..`maxHintCount`.
int ClampHintCount(int count);
/// A stored switch: "1" is on, "0" is off; anything else (empty, a word) is unreadable.
std::optional<bool> ParseSwitch(std::string_view piece);
/// The shortest text that reads back as the same double.
std::string FormatDouble(double value);

} // namespace player

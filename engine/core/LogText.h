// Log values made safe for one line of a text file: control characters and invalid UTF-8 written as escapes.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `text` with every control character (C0, DEL, C1) and every byte that is not part of valid UTF-8 written as an
/// escape (`\n`, `\r`, `\t`, otherwise `\xNN` per byte), so a logged value can never start a forged line nor put
/// raw bytes into the log. Valid UTF-8 (Korean, Japanese, Cyrillic...) stays as it is.
std::string EscapeForLog(std::string_view text);

} // namespace engine

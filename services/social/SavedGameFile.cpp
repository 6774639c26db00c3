// Saved-game file layout: a header of "key value" lines ending with "length N", a blank line, then N bytes.
#include "services/social/SavedGameFile.h"

#include <charconv>
#include <sstream>

namespace social {

namespace {

// Turns a saved game into one block of text and back: a fixed first line, the metadata lines, an
// empty line and the raw bytes. EncodeSavedGame writes the lines in the order in which
// DecodeSavedGame demands them, so a change to one needs the same change in the other. Decoding
// moves a single position through the text and gives nothing at the first line that does not fit.
// The saved game's name is not part of the text, so metadata.name is empty after decoding.
constexpr std::string_view magic = "sudoku-saved-game 1";

// Succeeds only when the number takes up the whole text: "12x" stops at 'x' and fails, as do empty
// text and a value too large for Number. For unsigned types "-1" fails too.
template <class Number> bool ParseNumber(std::string_view text, Number& into) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::string SavedGameMetadata::ToString() const {
    std::ostringstream text;
    text << "SavedGame{name=" << name << ", description=" << description << ", playedTimeMs=" << playedTime.count()
         << ", lastModifiedUnixMs=" << lastModifiedUnixMs << ", revision=" << revision << "}";
    return text.str();
}

bool IsValidSavedGameName(const std::string& name) {
    // Refusing a leading dot also rules out "." and "..", which have a meaning of their own as
    // paths.
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                  c == '.';
        if (!ok) return false;
    }
    return true;
}

std::string EncodeSavedGame(const StoredSavedGame& game) {
    // The header is read line by line, so a line break in the description would push the "length"
    // line out of its place. Only this copy is changed.
    std::string description = game.metadata.description;
    for (char& c : description)
        if (c == '\n' || c == '\r') c = ' ';
    std::ostringstream text;
    text << magic << "\n"
         << "revision " << game.metadata.revision << "\n"
         << "played-ms " << game.metadata.playedTime.count() << "\n"
         << "modified-ms " << game.metadata.lastModifiedUnixMs << "\n"
         << "description " << description << "\n"
         << "length " << game.data.size() << "\n\n";
    // Written by count, so zero bytes and line breaks in the data come through unchanged.
    text.write(reinterpret_cast<const char*>(game.data.data()), std::streamsize(game.data.size()));
    return text.str();
}

std::optional<StoredSavedGame> DecodeSavedGame(const std::string& text) {
    StoredSavedGame game;
    std::size_t position = 0;
    auto nextLine = [&](std::string_view& line) {
        std::size_t end = text.find('\n', position);
        // A header line must end in '\n'. Text cut off inside "revision 12" is refused instead of
        // being read as revision 1.
        if (end == std::string::npos) return false;
        line = std::string_view(text).substr(position, end - position);
        position = end + 1;
        return true;
    };
    // A "key value" line; a key alone means an empty value.
    auto field = [&](std::string_view key, std::string_view& value) {
        std::string_view line;
        if (!nextLine(line) || line.substr(0, key.size()) != key) return false;
        if (line.size() == key.size()) {
            value = {};
            return true;
        }
        // Without this check "lengthy 5" would pass for the key "length".
        if (line[key.size()] != ' ') return false;
        value = line.substr(key.size() + 1);
        return true;
    };
    std::string_view line;
    if (!nextLine(line) || line != magic) return std::nullopt;
    std::string_view value;
    long long played = 0;
    std::size_t length = 0;
    if (!field("revision", value) || !ParseNumber(value, game.metadata.revision)) return std::nullopt;
    // A negative played time is refused, while modified-ms may be negative, as a time before 1970
    // is.
    if (!field("played-ms", value) || !ParseNumber(value, played) || played < 0) return std::nullopt;
    game.metadata.playedTime = std::chrono::milliseconds(played);
    if (!field("modified-ms", value) || !ParseNumber(value, game.metadata.lastModifiedUnixMs)) return std::nullopt;
    if (!field("description", value)) return std::nullopt;
    game.metadata.description = std::string(value);
    if (!field("length", value) || !ParseNumber(value, length)) return std::nullopt;
    if (!nextLine(line) || !line.empty()) return std::nullopt;
    // Missing and surplus bytes are both refused: after "length 5" neither 4 nor 6 bytes pass. The
    // subtraction cannot wrap, as nextLine moves position at most to the end of the text.
    if (text.size() - position != length) return std::nullopt;
    game.data.assign(text.begin() + std::ptrdiff_t(position), text.end());
    return game;
}

} // namespace social

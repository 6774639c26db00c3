// The earlier format's reader: pugixml over the deciphered text, with the platform-style number and word parsers.
#include "game/player/LegacyImport.h"

#include "engine/core/DecimalText.h"
#include "engine/core/PrefStore.h"
#include "game/DebugX.h"

#include <pugixml.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

namespace player {

namespace {

// Reads an enciphered XML save from a file or a saved-game text and merges its values into the
// player's records. Both routes meet in ParseLegacyText, which deciphers the text and hands the
// plain XML to ParseLegacyDocument; the file route first locates, measures and loads the file.
// Every stage returns a LegacyParseResult, and the first failure stops the chain. LoadOldData and
// LoadCloudOldData touch the records only after a fully successful parse, so a damaged document
// never leaves them half imported.
std::string_view Trim(std::string_view text) {
    // Zero characters are trimmed like white space. The cast matters because isspace is undefined
    // for negative char values.
    auto isSpace = [](char c) { return std::isspace((unsigned char)c) != 0 || c == '\0'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A boolean word: "true" or "false" in any letter case, white space around allowed.
std::optional<bool> ParseBoolWord(std::string_view text) {
    text = Trim(text);
    // Only the input is lowered, so the word passed in must already be lower case.
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower((unsigned char)text[i]) != word[i]) return false;
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

// A decimal 32-bit integer with an optional sign, white space around allowed.
std::optional<int> ParseLegacyInt(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a leading minus but no plus, so one plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12a" stops early and is refused, and a value outside
    // the int range comes back as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A finite decimal floating-point number, white space around allowed.
std::optional<double> ParseLegacyDouble(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    return engine::ParseDecimal(text);
}

// The inner text of an element: all text below it, in document order (walked without recursion).
std::string InnerText(const pugi::xml_node& node) {
    std::string text;
    pugi::xml_node current = node.first_child();
    while (current && current != node) {
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) text += current.value();
        // Children come before siblings, which keeps the pieces in document order: for x<b>y</b>z
        // the result is "xyz".
        if (current.type() == pugi::node_element && current.first_child()) {
            current = current.first_child();
            continue;
        }
        // Climbs out of finished elements until one has a next sibling. Reaching the starting node
        // ends the walk before it can stray into that node's own siblings.
        while (current != node && !current.next_sibling())
            current = current.parent();
        if (current != node) current = current.next_sibling();
    }
    return text;
}

// Whether any element of the document nests deeper than `legacyMaxDepth` (walked without recursion).
bool NestsTooDeep(const pugi::xml_document& document) {
    int depth = 0;
    pugi::xml_node current = document.first_child();
    while (current) {
        if (current.first_child()) {
            // Depth counts steps down from the top level, and text nodes count too: stage_datas is
            // 0, stage_data 1, stageNum 2 and its text 3.
            if (++depth > legacyMaxDepth) return true;
            current = current.first_child();
            continue;
        }
        while (current && !current.next_sibling()) {
            current = current.parent();
            --depth;
            // The parent of a top-level node is the document itself, so arriving there means every
            // branch has been visited.
            if (current == document) return false;
        }
        if (current) current = current.next_sibling();
    }
    return false;
}

// The data keeps its defaults and cipherFailure stays None; a decipher failure has its cause
// filled in by the caller.
LegacyParseResult Failed(LegacyFailure failure, std::string detail) {
    LegacyParseResult result;
    result.failure = failure;
    result.detail = std::move(detail);
    return result;
}

} // namespace

std::string LegacyParseResult::Describe() const {
    switch (failure) {
    case LegacyFailure::None:
        return "imported";
    case LegacyFailure::NoFile:
        return "no legacy file";
    case LegacyFailure::Unreadable:
        return "legacy file unreadable: " + detail;
    case LegacyFailure::Decipher:
        return "legacy data cannot be deciphered: " + std::string(CipherFailureName(cipherFailure));
    case LegacyFailure::NotXml:
        return "legacy data is not XML: " + detail;
    case LegacyFailure::NoRoot:
        return "legacy data has no root \"stage_datas\"";
    case LegacyFailure::MissingAttribute:
        return "legacy data lacks the attribute \"" + detail + "\"";
    case LegacyFailure::MissingElement:
        return "legacy data entry lacks \"" + detail + "\"";
    case LegacyFailure::BadValue:
        return "legacy data value does not parse: " + detail;
    case LegacyFailure::TooLarge:
        return "legacy data is larger than " + std::to_string(legacyMaxBytes) + " bytes";
    case LegacyFailure::TooDeep:
        return "legacy data nests deeper than " + std::to_string(legacyMaxDepth) + " elements";
    }
    return "unknown legacy failure";
}

std::filesystem::path LegacyFilePath(const std::filesystem::path& dataFolder) {
    return dataFolder / "User" / "user_data.xml";
}

LegacyParseResult ParseLegacyDocument(std::string_view xml) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // This mark belongs to the plain text and is separate from one in front of the cipher text,
    // which ReadLegacyFile removes. Text shorter than the mark simply does not match.
    if (xml.substr(0, byteOrderMark.size()) == byteOrderMark) xml.remove_prefix(byteOrderMark.size());
    pugi::xml_document document;
    // The text is already UTF-8; an encoding named in the declaration (the writer's) is ignored.
    pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) return Failed(LegacyFailure::NotXml, parsed.description());
    if (!document.document_element()) return Failed(LegacyFailure::NotXml, "no element");
    if (NestsTooDeep(document)) return Failed(LegacyFailure::TooDeep, {});
    pugi::xml_node root = document.child("stage_datas");
    if (!root) return Failed(LegacyFailure::NoRoot, "stage_datas");

    // Values are filled in step by step, but each failure below returns a fresh result, so a
    // caller never receives a partly read document.
    LegacyParseResult result;
    // The target is written only after the word has parsed; the return value tells a missing
    // attribute from an unreadable one.
    auto readBool = [&](const char* name, bool& into) {
        pugi::xml_attribute attribute = root.attribute(name);
        if (!attribute) return LegacyFailure::MissingAttribute;
        auto value = ParseBoolWord(attribute.value());
        if (!value) return LegacyFailure::BadValue;
        into = *value;
        return LegacyFailure::None;
    };
    for (const char* name : {"music", "sound"}) {
        bool& into = std::string_view(name) == "music" ? result.data.music : result.data.sound;
        if (auto failure = readBool(name, into); failure != LegacyFailure::None) return Failed(failure, name);
    }
    pugi::xml_attribute playTime = root.attribute("total_play_time");
    if (!playTime) return Failed(LegacyFailure::MissingAttribute, "total_play_time");
    auto playTimeValue = ParseLegacyDouble(playTime.value());
    if (!playTimeValue) return Failed(LegacyFailure::BadValue, "total_play_time");
    result.data.totalPlayTime = *playTimeValue;
    // The attribute may be absent, which leaves the level empty. A value of 7 is skipped, whereas
    // "hard" is not a number and fails the whole document.
    if (pugi::xml_attribute level = root.attribute("level")) {
        auto levelValue = ParseLegacyInt(level.value());
        if (!levelValue) return Failed(LegacyFailure::BadValue, "level");
        // A difficulty the game does not have is ignored; the progress is still taken over.
        if (*levelValue >= 0 && *levelValue <= 2) result.data.level = *levelValue;
    }

    // Counted from 1, and used only to name the faulty entry in the failure detail.
    int entry = 0;
    for (pugi::xml_node stage : root.children("stage_data")) {
        ++entry;
        pugi::xml_node number = stage.child("stageNum");
        pugi::xml_node clear = stage.child("clear");
        if (!number) return Failed(LegacyFailure::MissingElement, "stageNum");
        if (!clear) return Failed(LegacyFailure::MissingElement, "clear");
        // Both values are parsed even for entries that are not cleared, so one malformed entry
        // rejects the document.
        auto numberValue = ParseLegacyInt(InnerText(number));
        if (!numberValue) return Failed(LegacyFailure::BadValue, "stageNum of entry " + std::to_string(entry));
        auto clearValue = ParseBoolWord(InnerText(clear));
        if (!clearValue) return Failed(LegacyFailure::BadValue, "clear of entry " + std::to_string(entry));
        // Order and duplicates do not matter, since only the highest cleared number is kept: 3
        // true, 7 false, 5 true gives 5. The starting value of 0 means negative numbers never
        // count.
        if (*clearValue && *numberValue > result.data.highestClearedStage)
            result.data.highestClearedStage = *numberValue;
    }
    return result;
}

LegacyParseResult ParseLegacyText(const Encryption& encryption, std::string_view cipherText) {
    // Saved-game text arrives here without passing the file size check, so the limit is applied
    // before any deciphering work.
    if (cipherText.size() > legacyMaxBytes) return Failed(LegacyFailure::TooLarge, {});
    CipherResult plain = encryption.DecryptData(cipherText);
    if (!plain.Ok()) {
        LegacyParseResult result = Failed(LegacyFailure::Decipher, {});
        // Describe takes its wording for this failure from cipherFailure, not from the detail,
        // which stays empty.
        result.cipherFailure = plain.failure;
        return result;
    }
    return ParseLegacyDocument(plain.text);
}

LegacyParseResult ReadLegacyFile(const Encryption& encryption, const std::filesystem::path& dataFolder) {
    std::filesystem::path path = LegacyFilePath(dataFolder);
    std::error_code error;
    // exists returns false both for an absent file and for a failed lookup; only the error code
    // tells them apart. An absent file leaves it clear and means a new player.
    if (!std::filesystem::exists(path, error)) {
        if (error) return Failed(LegacyFailure::Unreadable, error.message());
        return Failed(LegacyFailure::NoFile, {});
    }
    // A directory at this path also exists, so it is ruled out before the size is asked for.
    if (!std::filesystem::is_regular_file(path, error)) return Failed(LegacyFailure::Unreadable, "not a regular file");
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return Failed(LegacyFailure::Unreadable, error.message());
    // A BOM may stand in front of the largest accepted cipher text.
    if (size > legacyMaxBytes + 3) return Failed(LegacyFailure::TooLarge, {});
    // Binary mode keeps the bytes as stored, with no line-end translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) return Failed(LegacyFailure::Unreadable, "cannot open");
    std::ostringstream content;
    // An empty file leaves the text empty, which then fails as a decipher error.
    content << file.rdbuf();
    if (file.bad()) return Failed(LegacyFailure::Unreadable, "read error");
    // The file is read as text: a UTF-8 byte order mark in front of the cipher text is not part of it.
    std::string text = content.str();
    // With the mark gone, ParseLegacyText applies the exact limit, so a file without a mark gains
    // nothing from the three extra bytes allowed above.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return ParseLegacyText(encryption, text);
}

bool IsLegacyCloudText(std::string_view cloudData) {
    std::size_t characters = 0;
    for (char c : cloudData)
        if (((unsigned char)c & 0xC0u) != 0x80u) ++characters;
    return characters > 4;
}

bool LoadOldData(const Encryption& encryption, const std::filesystem::path& dataFolder, int systemLanguage,
                 UserDataSet& data, OptionDataSet& option) {
    LegacyParseResult legacy = ReadLegacyFile(encryption, dataFolder);
    // A missing file is the normal case for a new player, so it returns without a log line.
    if (legacy.failure == LegacyFailure::NoFile) return false;
    if (!legacy.Ok()) {
        DebugX::LogWarning("[LoadOldData] " + legacy.Describe() + "; starting without the earlier data");
        return false;
    }
    // Both records are changed in memory only; saving them is left to the caller.
    ApplyLegacyFile(legacy.data, data, option, systemLanguage);
    DebugX::Log("[LoadOldData] earlier data taken over: stage " + std::to_string(data.clearStage()));
    return true;
}

bool LoadCloudOldData(const Encryption& encryption, std::string_view cloudData) {
    // Short text is dropped silently, before any attempt to decipher it could log a warning.
    if (!IsLegacyCloudText(cloudData)) return false;
    LegacyParseResult legacy = ParseLegacyText(encryption, cloudData);
    if (!legacy.Ok()) {
        DebugX::LogWarning("[LoadCloudOldData] " + legacy.Describe() + "; the saved game is not imported");
        return false;
    }
    // UserData::Data() is used below, so the instance must exist first. Nothing has been changed
    // up to this point.
    if (UserData::Instance == nullptr) {
        DebugX::LogWarning("[LoadCloudOldData] no player records to import into");
        return false;
    }
    // Only the stage count is merged, so the document's sound, level and play time are ignored
    // here. A higher current count stays: 40 in the document and 120 in the record keep 120.
    ApplyLegacyStages(legacy.data, UserData::Data());
    engine::PrefStore::Instance().SetInt("LoadOld", 1);
    // Saving comes after the merge so that the records written hold the merged count.
    UserData::Save(true);
    return true;
}

} // namespace player

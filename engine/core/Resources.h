// Named resources: files under the asset folders (the source tree's assets/ and the build's generated assets).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds asset files by name. A name is either a relative path ("art/lock.svg") or a bare stem
/// ("TextDataResource") that matches the first file with that stem in any folder of any root.
class Resources {
public:
    /// Folders searched in order; the first match wins.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();
    /// The file for `name`, or nothing when no root holds it.
    static std::optional<std::filesystem::path> Find(std::string_view name);
    /// The whole text of the file for `name`, or nothing when it is missing or unreadable.
    static std::optional<std::string> LoadText(std::string_view name);
};

} // namespace engine

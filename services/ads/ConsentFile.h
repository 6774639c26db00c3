// The player's answer to the ads consent question, kept in the ads service's own file.
#pragma once

#include <filesystem>

namespace ads {

/// The stored answer.
enum class ConsentAnswer { None, Agreed, Declined };

/// Reads the answer in `file` ("agree" or "decline"); None when the file is missing or holds anything else.
ConsentAnswer ReadConsent(const std::filesystem::path& file);
/// Writes the answer (through a temporary file and a rename); false when it could not be written.
bool WriteConsent(const std::filesystem::path& file, ConsentAnswer answer);

} // namespace ads

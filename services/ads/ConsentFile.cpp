// Reading and writing the consent file.
#include "services/ads/ConsentFile.h"

#include <fcntl.h>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace ads {

// Keeps one word, agree or decline, in a small text file. ReadConsent looks at the first word
// only, and WriteConsent puts the same words in a temporary file beside the target before renaming
// it into place, so a failed write leaves the earlier answer as it was.
ConsentAnswer ReadConsent(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string word;
    if (!(in >> word)) return ConsentAnswer::None;
    if (word == "agree") return ConsentAnswer::Agreed;
    if (word == "decline") return ConsentAnswer::Declined;
    return ConsentAnswer::None;
}

bool WriteConsent(const std::filesystem::path& file, ConsentAnswer answer) {
    if (answer == ConsentAnswer::None) return false;
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) return false;
    // A linked folder would put the answer wherever it points.
    if (file.has_parent_path() && std::filesystem::is_symlink(file.parent_path(), error)) return false;
    auto temporary = file;
    temporary += ".tmp" + std::to_string(::getpid());
    {
        // Readable by the player only, and made anew: a link planted at the temporary name is never followed.
        ::unlink(temporary.c_str());
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const std::string text = answer == ConsentAnswer::Agreed ? "agree\n" : "decline\n";
        const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
        if (::close(fd) != 0 || !written) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (!error) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

} // namespace ads

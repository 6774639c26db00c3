// User id validation: keeps ids from escaping users/{uid} (slashes, dots, reserved names, odd bytes).
#include "services/cloud/UserId.h"

namespace cloud {

bool IsValidUserId(std::string_view uid) {
    if (uid.empty() || uid.size() > 128) return false;
    for (char c : uid) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    bool reserved = uid.size() >= 4 && uid.starts_with("__") && uid.ends_with("__");
    return !reserved;
}

} // namespace cloud

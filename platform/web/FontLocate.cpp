// The browser build's font look-up: its bundled fonts are packed at the usual Debian paths, so nothing is searched.
#include "platform/Fonts.h"

namespace platform {

std::string Fonts::Locate(const char*) { return {}; }

} // namespace platform

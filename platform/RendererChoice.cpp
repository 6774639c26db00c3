// The renderer choice from the GL driver's name.
#include "platform/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace platform {

bool IsHardwareGl(std::string_view glRenderer) {
    std::string name(glRenderer);
    // Lower case makes the match below ignore case; tolower needs the unsigned char, as a negative
    // char is undefined there.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (name.find_first_not_of(" \t") == std::string::npos) return false;
    // Matched anywhere in the name, since drivers add details: "llvmpipe (LLVM ...)" counts as
    // software.
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe"})
        if (name.find(software) != std::string::npos) return false;
    return true;
}

bool MayHaveGpu() {
    std::error_code ec;
    // With `ec`, a missing /dev/dri gives an empty loop instead of an exception. The prefix test
    // accepts renderD128 but not card0.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

std::string ChooseRenderDriver(std::string_view wanted, std::string_view probedGlRenderer) {
    // A wanted name wins unchecked, even over a software GL driver.
    if (!wanted.empty()) return std::string(wanted);
    return IsHardwareGl(probedGlRenderer) ? "opengl" : "software";
}

} // namespace platform

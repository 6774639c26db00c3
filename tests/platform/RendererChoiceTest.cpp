// The window's renderer from the GL driver's name: OpenGL on hardware drivers, software on Mesa's rasterisers.
#include "platform/RendererChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(RendererChoiceTest, OnlyHardwareGlDriversGetTheAcceleratedRenderer) {
    struct Case {
        const char* glRenderer;
        const char* chosen;
    };
    // The names overlap on purpose: "Mesa" occurs in a software and a hardware row, and the AMD
    // row contains "LLVM" yet must get opengl, so neither word alone can decide. The upper-case
    // LLVMPIPE row rules out a case-sensitive match on llvmpipe.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "software"},
        {"LLVMPIPE (LLVM 11.0.1, 128 bits)", "software"},
        {"softpipe", "software"},
        {"Software Rasterizer", "software"},
        {"Mesa DRI swrast", "software"},
        {"", "software"},    // no GL context at all
        {"   ", "software"}, // nothing but blanks
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "opengl"},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", "opengl"},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", "opengl"},
        {"virgl (Intel(R) Iris(R) Xe Graphics)", "opengl"},
    };
    for (const auto& c : cases) {
        // An empty first argument asks for no driver, which leaves the choice to the GL name.
        EXPECT_EQ(platform::ChooseRenderDriver("", c.glRenderer), c.chosen) << '"' << c.glRenderer << '"';
        // Wrapped in std::string because == on two char pointers would compare addresses, not
        // text.
        EXPECT_EQ(platform::IsHardwareGl(c.glRenderer), std::string(c.chosen) == "opengl") << c.glRenderer;
    }
}

// The request wins in both directions, even against an empty GL name, which by itself gives
// software.
TEST(RendererChoiceTest, ADriverAskedForByNameIsKept) {
    EXPECT_EQ(platform::ChooseRenderDriver("opengl", "llvmpipe (LLVM 15.0.6, 256 bits)"), "opengl");
    EXPECT_EQ(platform::ChooseRenderDriver("software", "NVIDIA GeForce RTX 3060/PCIe/SSE2"), "software");
    EXPECT_EQ(platform::ChooseRenderDriver("opengles2", ""), "opengles2");
}

} // namespace

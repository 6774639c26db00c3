// Which SDL renderer draws the window: the accelerated one only on a hardware GL driver.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Whether `glRenderer` (the GL_RENDERER string) names a hardware driver: Mesa's software rasterisers (llvmpipe,
/// softpipe, swrast) and an empty name are not. On them the software renderer, which redraws and presents only what
/// changed, is faster than GL drawing the whole window each frame.
bool IsHardwareGl(std::string_view glRenderer);

/// Whether a GPU may be there to ask (a DRI render node): without one the GL probe is skipped, costing nothing.
bool MayHaveGpu();

/// The SDL render driver to use: `wanted` (SDL_RENDER_DRIVER) when set, else "opengl" when the probed GL renderer
/// is hardware, else "software".
std::string ChooseRenderDriver(std::string_view wanted, std::string_view probedGlRenderer);

} // namespace platform

// Pictures of the next scene made ahead, a little each frame: what the scene drew last time and its backdrops.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Remembers, per scene and output size, which pictures each scene asked the renderer for, and before a scene is
/// shown asks the renderer to make them (and the scene's declared backdrops) in the background, taking one finished
/// picture in per frame, so that the scene's first frame finds them made.
class PictureWarmer {
public:
    /// Declares that `scene` covers the screen with `sprite` cropped around `focus`: it is made ahead even the first
    /// time the scene is shown.
    static void DeclareBackdrop(std::string scene, std::string sprite, Vec2 focus = {0.5f, 0.5f});
    /// Notes that the present scene asked for `request` (called by the drawing code when it loads a picture).
    static void Record(const PictureRequest& request);
    /// Starts making `scene`'s pictures for the present output size (replacing an earlier start).
    static void Start(std::string_view scene);
    /// One frame's step: takes in at most one finished picture (also when none was started here: the drawing code
    /// asks for pictures ahead too) and asks for what depends on it.
    static void Step();
    /// Whether pictures started are still being made or taken in.
    static bool Busy();
    /// Lets go of the pictures made ahead (once the scene has drawn them, they live on in its nodes).
    static void Release();
    /// Forgets everything recorded and declared (between tests).
    static void Reset();
};

} // namespace engine

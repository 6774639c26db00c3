// Layout and drawing of every canvas through the renderer, and the questions the driver asks of nodes.
#pragma once

#include "engine/math/Geometry.h"

#include <vector>

namespace engine {

class Node;
class Renderer;
class Text;

/// The UI's link to the drawing backend.
class UiRuntime {
public:
    static void SetRenderer(Renderer* renderer);
    static Renderer* GetRenderer();
    /// Font face for texts: 0 Latin and Cyrillic, 1 Korean, 2 Japanese (a change re-renders the texts and lets the
    /// renderer close the other faces).
    static void SetTextFace(int face);
    static int TextFace();

    /// Lays out every canvas for the current screen.
    static void LayoutAll();
    /// Draws every canvas in order over `background`. A frame that would look exactly like the one before
    /// is not drawn again: returns whether anything was drawn.
    static bool DrawAll(Color background);
    /// The parts of the output (pixels) the last drawn frame redrew; empty when it redrew the whole output.
    static const std::vector<Rect>& ChangedParts();
    /// While the output is being resized, keep drawing the rasters made for the old size, stretched, until the
    /// picture thread has made the new ones and (texts) the size has settled (a window host; off-screen runs draw
    /// each size exactly at once).
    static void KeepRastersWhileResizing(bool keep);
    /// The output has a new size: redraws, and starts the settling time.
    static void NoteResize();
    /// Whether the last frame drew rasters of an earlier size (pictures waiting for the picture thread, texts for
    /// the size to settle).
    static bool ResizeUnderWay();
    /// Seconds until the texts are laid out again after a resize (pictures made meanwhile wake the loop
    /// themselves); infinity when no resize is under way.
    static double ResizeWorkSeconds();
    /// Draws the next frame even if nothing changed (the output was resized or uncovered).
    static void RequestRedraw();
    /// The size a text wants in canvas units: its width on one line (or wrapped to its box) and height.
    static Vec2 PreferredTextSize(Text& text);
    /// Product of the alphas of the node's groups and ancestors' groups.
    static float GroupAlpha(const Node& node);
    /// Active in the hierarchy and not faded out by a group, an image or a text.
    static bool IsVisible(const Node& node);
    /// The effective alpha of the node: group alpha times its own image or text alpha.
    static float EffectiveAlpha(const Node& node);
};

} // namespace engine

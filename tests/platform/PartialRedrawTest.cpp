// Where the output keeps its pixels, a frame redraws only the parts that changed: the result is the same picture as
// drawing every node again, and far fewer nodes are drawn.
#include "../engine/EngineFixture.h"

#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "platform/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

/// Passes everything to the SDL renderer, counting the drawing calls.
class Counting final : public engine::Renderer {
public:
    // The renderer is borrowed and has to outlive this object, which TearDown sees to.
    explicit Counting(platform::SdlRenderer& inner) : inner(inner) {}
    int OutputWidth() const override { return inner.OutputWidth(); }
    int OutputHeight() const override { return inner.OutputHeight(); }
    void Clear(engine::Color color) override { inner.Clear(color); }
    void FillRect(const engine::Rect& rect, float rotation, engine::Vec2 center, engine::Color color) override {
        // Each of the three drawing calls adds one, so the count follows the nodes a frame really
        // redraws; a clear or a clip adds nothing.
        ++draws;
        inner.FillRect(rect, rotation, center, color);
    }
    void DrawTexture(engine::Texture& texture, const engine::Rect& rect, float rotation, engine::Vec2 center,
                     engine::Color tint) override {
        ++draws;
        inner.DrawTexture(texture, rect, rotation, center, tint);
    }
    void DrawTexturePart(engine::Texture& texture, const engine::Rect& source, const engine::Rect& rect,
                         engine::Color tint) override {
        ++draws;
        inner.DrawTexturePart(texture, source, rect, tint);
    }
    void SetClip(const engine::Rect* clip) override { inner.SetClip(clip); }
    std::shared_ptr<engine::Texture> LoadImage(std::string_view name, int w, int h) override {
        return inner.LoadImage(name, w, h);
    }
    std::shared_ptr<engine::Texture> LoadImagePart(std::string_view name, int w, int h,
                                                   const engine::Rect& part) override {
        return inner.LoadImagePart(name, w, h, part);
    }
    std::shared_ptr<engine::Texture> RenderText(std::string_view utf8, const engine::TextStyle& style) override {
        return inner.RenderText(utf8, style);
    }
    engine::Vec2 MeasureText(std::string_view utf8, const engine::TextStyle& style) override {
        return inner.MeasureText(utf8, style);
    }
    // Answered from the field and not by the inner renderer, so a test can play an output that
    // loses its pixels between frames.
    bool KeepsFrame() const override { return keepsFrame; }
    bool BeginLayer(engine::Color background) override { return inner.BeginLayer(background); }
    void EndLayer() override { inner.EndLayer(); }
    void DrawLayer() override { inner.DrawLayer(); }
    void ReleaseLayer() override { inner.ReleaseLayer(); }

    platform::SdlRenderer& inner;
    int draws = 0;
    bool keepsFrame = true;
};

// Shared by the surface, the screen size and the arithmetic that turns a pixel's index into
// coordinates.
constexpr int width = 270, height = 480;

class PartialRedrawTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_EQ(TTF_Init(), 0);
        engine::Resources::SetRoots({SUDOKU_ASSET_DIR});
        target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(sdl, nullptr);
        sdlRenderer = std::make_unique<platform::SdlRenderer>(sdl);
        sdlRenderer->SetOutputSize(width, height);
        // Partial redraws rest on this. As the wrapper answers for itself, the real renderer is
        // asked here, once.
        ASSERT_TRUE(sdlRenderer->KeepsFrame()) << "a software surface keeps its pixels";
        counting = std::make_unique<Counting>(*sdlRenderer);
        engine::Screen::width = width;
        engine::Screen::height = height;
        engine::UiRuntime::SetRenderer(counting.get());
        // A background, a grid of labelled buttons, a masked strip with a picture inside, and a badge.
        engine::SceneManager::Register("Grid", [this](engine::Scene& scene) {
            auto& canvas = scene.AddCanvas("Canvas");
            auto& background = canvas.AddChild("Background");
            background.rect.Stretch();
            background.Add<engine::Image>("art/ui/bg-night").cover = true;
            for (int i = 0; i < 12; ++i) {
                auto& cell = canvas.AddChild("Cell" + std::to_string(i));
                // The remainder picks the column and the integer division the row: cell 7 is
                // column 1, row 2, centred at (0, -100). Cells are 260 wide and 300 apart, so a
                // gap of 40 keeps a change in one from touching the next.
                cell.rect.Center({-300 + 300 * float(i % 3), -700 + 300 * float(i / 3)}, {260, 260});
                cell.Add<engine::Image>("art/ui/button");
                auto& label = cell.AddChild("Label");
                label.rect.Stretch();
                label.Add<engine::Text>(std::to_string(i + 1), 90, engine::Color::Hex(0x202040));
            }
            auto& strip = canvas.AddChild("Strip");
            strip.rect.Center({0, 600}, {900, 240});
            strip.Add<engine::Image>("", engine::Color{0.2f, 0.3f, 0.5f, 1});
            // The picture inside is 500 high in a strip of 240, so the mask really cuts it, and a
            // partial redraw has to respect that cut as well as its own part.
            strip.Add<engine::Mask>();
            auto& inside = strip.AddChild("Inside");
            inside.rect.Center({0, 0}, {500, 500});
            inside.Add<engine::Image>("art/ui/panel");
            auto& badge = canvas.AddChild("Badge");
            badge.rect.Center({300, 820}, {120, 120});
            // Translucent on purpose of the cases below: drawing it again over its old pixels
            // would blend twice, so what lies beneath has to be redrawn first.
            badge.Add<engine::Image>("", engine::Color{0.9f, 0.5f, 0.2f, 0.7f});
        });
        engine::SceneManager::LoadScene("Grid");
        Frames(1);
        // Draws the first frame whole, so each test starts with a complete picture on the output
        // to change in part.
        Shot();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The runtime must let go of the wrapper before it is destroyed; then each object goes
        // before the one it draws with or into.
        engine::UiRuntime::SetRenderer(nullptr);
        counting.reset();
        sdlRenderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(target);
        engine::Resources::SetRoots({});
        TTF_Quit();
    }

public:
    // Public because the case lambdas reach it through a PartialRedrawTest reference, which
    // protected access from the test's derived class would not allow. The result is dereferenced
    // at once, so the path must name an existing node.
    engine::Node& Find(const char* path) { return *engine::SceneManager::ActiveScene()->Find(path); }

protected:
    /// Lays out and draws a frame; returns the output's pixels.
    std::vector<Uint32> Shot() {
        counting->draws = 0;
        // Runs a frame before drawing, so that a changed position or text is laid out by the time
        // the pixels are made.
        Frames(1);
        engine::UiRuntime::DrawAll(engine::Color::Hex(0x0b1026));
        auto* pixels = static_cast<const Uint32*>(target->pixels);
        return {pixels, pixels + target->pitch / 4 * target->h};
    }
    /// The same frame drawn node by node, with nothing kept from before.
    std::vector<Uint32> WholeShot() {
        // Setting the same renderer again makes the runtime forget the last frame. This also
        // resets the draw count and empties the changed parts, so both must be checked for the
        // partial frame first.
        engine::UiRuntime::SetRenderer(counting.get());
        return Shot();
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<platform::SdlRenderer> sdlRenderer;
    std::unique_ptr<Counting> counting;
};

TEST_F(PartialRedrawTest, EachChangeRedrawsItsPartAndLooksAsIfAllWereDrawn) {
    struct Case {
        const char* what;
        std::function<void(PartialRedrawTest&)> change;
        int mostDraws; // drawing calls the partial frame may make (all of it, over 20)
    };
    // The changes add up, as nothing is undone between cases. A node that moves needs both its old
    // and its new place redrawn, hence its higher limit; Cell0 moves 37 units, which stops 3 short
    // of Cell1.
    const Case cases[] = {
        {"a label's text", [](PartialRedrawTest& t) { t.Find("Canvas/Cell4/Label").Get<engine::Text>()->SetText("x"); },
         12},
        {"a button's colour",
         [](PartialRedrawTest& t) {
             t.Find("Canvas/Cell7").Get<engine::Image>()->color = {0.5f, 1, 0.5f, 1};
         },
         12},
        {"a node that moves", [](PartialRedrawTest& t) { t.Find("Canvas/Cell0").rect.position.x += 37; }, 24},
        {"a node that turns", [](PartialRedrawTest& t) { t.Find("Canvas/Badge").rotation = 30; }, 4},
        {"a translucent node that fades",
         [](PartialRedrawTest& t) { t.Find("Canvas/Badge").Get<engine::Image>()->color.a = 0.2f; }, 4},
        {"a picture inside a mask that slides",
         [](PartialRedrawTest& t) { t.Find("Canvas/Strip/Inside").rect.position.x += 160; }, 6},
        {"a node that goes", [](PartialRedrawTest& t) { t.Find("Canvas/Cell11").SetActive(false); }, 12},
        {"two far apart",
         [](PartialRedrawTest& t) {
             // The button is in the top left of the grid and the badge far off at the other end. A
             // single rectangle around both would take in nearly all the nodes, so the limit asks
             // for separate parts.
             t.Find("Canvas/Cell0").Get<engine::Image>()->color = {1, 0.6f, 0.6f, 1};
             t.Find("Canvas/Badge").rect.position.y -= 20;
         },
         24},
    };
    for (const auto& c : cases) {
        c.change(*this);
        auto partial = Shot();
        EXPECT_GT(counting->draws, 0) << c.what << ": nothing redrawn";
        EXPECT_LE(counting->draws, c.mostDraws) << c.what << ": more than its part redrawn";
        EXPECT_FALSE(engine::UiRuntime::ChangedParts().empty()) << c.what;
        // Besides being the reference picture, this leaves a complete frame on the output for the
        // next case to start from.
        auto whole = WholeShot();
        // The background, 12 cells, 12 labels, the strip, its picture and the badge make 28 nodes,
        // which puts a whole frame well above 20.
        EXPECT_GT(counting->draws, 20);
        EXPECT_TRUE(engine::UiRuntime::ChangedParts().empty()) << "a whole redraw names no parts";
        // The box starts inside out, so the first differing pixel sets all four edges. It only
        // serves the failure message.
        int x0 = width, y0 = height, x1 = -1, y1 = -1, count = 0;
        for (size_t i = 0; i < partial.size() && i < whole.size(); ++i)
            if (partial[i] != whole[i]) {
                // Works while a row holds exactly 270 words: index 541 is x 1, y 2.
                int x = int(i) % width, y = int(i) / width;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y), ++count;
            }
        EXPECT_EQ(count, 0) << c.what << ": the partial frame differs from drawing everything in " << count
                            << " pixels within (" << x0 << ", " << y0 << ")-(" << x1 << ", " << y1 << ")";
    }
}

TEST_F(PartialRedrawTest, AnOutputThatForgetsItsPixelsIsAlwaysDrawnWhole) {
    // Set after SetUp has drawn a full frame, so a picture to build on exists and only the
    // renderer's answer forbids using it. A change to one button, held to 12 draws above, now
    // takes more than 20.
    counting->keepsFrame = false;
    Find("Canvas/Cell4").Get<engine::Image>()->color = {0.5f, 1, 0.5f, 1};
    Shot();
    EXPECT_GT(counting->draws, 20);
    EXPECT_TRUE(engine::UiRuntime::ChangedParts().empty());
}

TEST_F(PartialRedrawTest, AChangeOverMostOfTheOutputRedrawsItWhole) {
    // The background is stretched over the whole canvas, so its colour touches the entire output
    // and naming parts would save nothing.
    Find("Canvas/Background").Get<engine::Image>()->color = {0.8f, 0.8f, 1, 1};
    auto partial = Shot();
    // Checked before WholeShot, which would leave the list empty in any case.
    EXPECT_TRUE(engine::UiRuntime::ChangedParts().empty());
    EXPECT_TRUE(partial == WholeShot());
}

} // namespace

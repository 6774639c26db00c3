// Drawing through a recording renderer: unchanged frames are not drawn again, nine-slice pictures keep their
// corners, and group alpha reaches what is drawn.
#include "EngineFixture.h"

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"

#include <cmath>

namespace {
class FakeTexture final : public engine::Texture {
public:
    FakeTexture(int w, int h) : w(w), h(h) {}
    int Width() const override { return w; }
    int Height() const override { return h; }
    int w, h;
};

struct Call {
    std::string kind;
    engine::Rect source;
    engine::Rect rect;
    engine::Color color;
};

class RecordingRenderer final : public engine::Renderer {
public:
    int OutputWidth() const override { return 540; }
    int OutputHeight() const override { return 960; }
    void Clear(engine::Color) override { ++clears; }
    void FillRect(const engine::Rect& rect, float, engine::Vec2, engine::Color color) override {
        calls.push_back({"fill", {}, rect, color});
    }
    void DrawTexture(engine::Texture&, const engine::Rect& rect, float, engine::Vec2, engine::Color color) override {
        calls.push_back({"texture", {}, rect, color});
    }
    void DrawTexturePart(engine::Texture&, const engine::Rect& source, const engine::Rect& rect,
                         engine::Color color) override {
        calls.push_back({"part", source, rect, color});
    }
    void SetClip(const engine::Rect*) override {}
    std::shared_ptr<engine::Texture> LoadImage(std::string_view, int w, int h) override {
        // A picture of aspect `ownAspect` (square unless a test says otherwise); a height of 0 asks for the
        // picture's own aspect.
        return std::make_shared<FakeTexture>(w, h == 0 ? int(std::lround(float(w) / ownAspect)) : h);
    }
    std::shared_ptr<engine::Texture> RenderText(std::string_view, const engine::TextStyle& style) override {
        textStyles.push_back(style);
        return std::make_shared<FakeTexture>(10, 10);
    }
    engine::Vec2 MeasureText(std::string_view, const engine::TextStyle&) override { return {10, 10}; }
    int clears = 0;
    float ownAspect = 1;
    std::vector<Call> calls;
    std::vector<engine::TextStyle> textStyles; ///< every text rendered, in order
};

class DrawingTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::width = 540; // canvas scale 0.5
        engine::Screen::height = 960;
        engine::UiRuntime::SetRenderer(&renderer);
        engine::SceneManager::Register("D", [this](engine::Scene& s) {
            auto& canvas = s.AddCanvas("Canvas");
            panel = &canvas.AddChild("Panel");
            panel->rect.size = {800, 400};
            image = &panel->Add<engine::Image>("art/ui/panel");
            group = &panel->Add<engine::CanvasGroup>();
        });
        engine::SceneManager::LoadScene("D");
        Frames(1);
    }
    void TearDown() override {
        engine::UiRuntime::SetRenderer(nullptr);
        EngineFixture::TearDown();
    }
    bool DrawFrame() {
        renderer.calls.clear();
        Frames(1);
        return engine::FrameLoop::Draw({});
    }
    RecordingRenderer renderer;
    engine::Node* panel = nullptr;
    engine::Image* image = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(DrawingTest, AnUnchangedFrameIsNotDrawnAgainButAnyChangeIs) {
    EXPECT_TRUE(DrawFrame());
    EXPECT_FALSE(DrawFrame());
    EXPECT_TRUE(renderer.calls.empty());
    panel->rect.position.x = 10;
    EXPECT_TRUE(DrawFrame());
    EXPECT_FALSE(DrawFrame());
    group->alpha = 0.5f;
    EXPECT_TRUE(DrawFrame());
    ASSERT_EQ(renderer.calls.size(), 1u);
    EXPECT_FLOAT_EQ(renderer.calls[0].color.a, 0.5f);
    engine::UiRuntime::RequestRedraw();
    EXPECT_TRUE(DrawFrame());
}

TEST_F(DrawingTest, TextIsRenderedInItsColourAndDrawnWithOnlyItsAlpha) {
    auto& label = panel->AddChild("Label").Add<engine::Text>();
    label.text = "Sudoku";
    label.color = engine::Color{1, 0.5f, 0.25f, 0.8f};
    ASSERT_TRUE(DrawFrame());
    ASSERT_EQ(renderer.textStyles.size(), 1u);
    EXPECT_EQ(renderer.textStyles[0].color, (engine::Color{1, 0.5f, 0.25f, 1}));
    const Call& drawn = renderer.calls.back();
    EXPECT_EQ(drawn.color, (engine::Color{1, 1, 1, 0.8f})); // no tint: the colour is in the texture
    label.color.a = 0.4f;
    ASSERT_TRUE(DrawFrame());
    EXPECT_EQ(renderer.textStyles.size(), 1u); // a fade is not a new texture
    label.color = engine::Color{0, 0, 1, 0.4f};
    ASSERT_TRUE(DrawFrame());
    ASSERT_EQ(renderer.textStyles.size(), 2u); // a new colour is
    EXPECT_EQ(renderer.textStyles[1].color, (engine::Color{0, 0, 1, 1}));
}

TEST_F(DrawingTest, ANineSlicePictureKeepsItsCornersAndStretchesTheRest) {
    image->slice = 60; // 30 px on screen at this scale
    image->sliceFraction = 0.25f;
    ASSERT_TRUE(DrawFrame());
    ASSERT_EQ(renderer.calls.size(), 9u);
    // The picture is made 120 px wide so that a quarter of it is a 30 px corner.
    const auto& topLeft = renderer.calls[0];
    EXPECT_EQ(topLeft.kind, "part");
    EXPECT_FLOAT_EQ(topLeft.source.w, 30);
    EXPECT_FLOAT_EQ(topLeft.rect.w, 30);
    EXPECT_FLOAT_EQ(topLeft.rect.h, 30);
    const auto& middle = renderer.calls[4];
    EXPECT_FLOAT_EQ(middle.source.w, 60);
    EXPECT_FLOAT_EQ(middle.rect.w, 400 - 60); // the panel is 400 px wide on screen
    EXPECT_FLOAT_EQ(middle.rect.h, 200 - 60);
    // The pieces tile the panel without gaps.
    float right = renderer.calls[2].rect.x + renderer.calls[2].rect.w;
    float bottom = renderer.calls[8].rect.y + renderer.calls[8].rect.h;
    EXPECT_FLOAT_EQ(right - topLeft.rect.x, 400);
    EXPECT_FLOAT_EQ(bottom - topLeft.rect.y, 200);
}

TEST_F(DrawingTest, AFadedOutGroupDrawsNothing) {
    group->alpha = 0;
    EXPECT_TRUE(DrawFrame());
    EXPECT_TRUE(renderer.calls.empty());
    EXPECT_EQ(renderer.clears, 1);
}
} // namespace

TEST_F(DrawingTest, ACoverPictureFillsTheScreenAtItsOwnAspectOnEveryShape) {
    struct Case {
        int width, height;
        float pictureAspect;
        engine::Vec2 focus;
        engine::Vec2 cropCorner; // the crop's top-left corner in fractions of the picture
    };
    const float narrow = (540.f / 960.f) / (16.f / 9.f); // the part of a 16:9 picture a 9:16 screen shows
    const Case cases[] = {
        {540, 960, 16.f / 9.f, {0.5f, 0.5f}, {0.5f - narrow / 2, 0}}, // wide picture, tall screen: the middle
        {540, 960, 16.f / 9.f, {0.f, 0.5f}, {0, 0}},                  // kept from its left edge
        {960, 540, 9.f / 16.f, {0.5f, 0.5f}, {0, 0.5f - narrow / 2}}, // tall picture, wide screen
        {960, 540, 9.f / 16.f, {0.5f, 1.f}, {0, 1 - narrow}},         // kept from its bottom edge
    };
    panel->rect.Stretch();
    image->cover = true;
    for (const auto& c : cases) {
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        renderer.ownAspect = c.pictureAspect;
        image->focus = c.focus;
        image->textureSprite.clear(); // a new picture: its aspect is learnt again
        engine::UiRuntime::RequestRedraw();
        ASSERT_TRUE(DrawFrame());
        ASSERT_EQ(renderer.calls.size(), 1u);
        const auto& part = renderer.calls[0];
        EXPECT_EQ(part.kind, "part");
        // Covers the whole screen...
        EXPECT_NEAR(part.rect.x, 0, 0.5f);
        EXPECT_NEAR(part.rect.y, 0, 0.5f);
        EXPECT_NEAR(part.rect.w, float(c.width), 0.5f);
        EXPECT_NEAR(part.rect.h, float(c.height), 0.5f);
        // ...with one scale both ways: the picture is cropped, never stretched...
        EXPECT_NEAR(part.source.w / part.source.h, float(c.width) / float(c.height), 0.01f) << c.width;
        // ...around its focus point.
        float textureW = std::ceil(std::max(float(c.width), float(c.height) * c.pictureAspect));
        float textureH = std::round(textureW / c.pictureAspect);
        EXPECT_NEAR(part.source.x / textureW, c.cropCorner.x, 0.01f) << c.width << " focus " << c.focus.x;
        EXPECT_NEAR(part.source.y / textureH, c.cropCorner.y, 0.01f) << c.width << " focus " << c.focus.y;
    }
}

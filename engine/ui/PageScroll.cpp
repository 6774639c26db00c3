// Page snapping: drag, flick, settle; and the content-size fitter.
#include "engine/ui/PageScroll.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Turns horizontal drags and wheel notches into a content offset that settles on a multiple of the
// viewport's width, and sizes nodes to their text or children. BeginDrag records the start pixel,
// offset and time; Drag and EndDrag measure from these and do nothing before it has run. Releases
// and wheel turns go through GoToPage, which clamps and stores the page and moves the content. The
// fitter shares no state with the scrolling.
float PageScroll::PageWidth() const { return GetNode().LocalRect().w; }

// Callers divide by this, so a zero scale is replaced by 1.
float PageScroll::PixelsPerUnit() const {
    float factor = GetNode().WorldTransform().ScaleFactors().x;
    return factor > 0 ? factor : 1;
}

void PageScroll::SetContentX(float x) {
    if (content) content->rect.position.x = x;
}

void PageScroll::GoToPage(int page, bool animate) {
    // The inner max keeps the upper bound at 0 when pageCount is 0, as std::clamp needs low <=
    // high.
    page = std::clamp(page, 0, std::max(0, pageCount - 1));
    bool changed = page != currentPage;
    currentPage = page;
    if (content) {
        Tweens::KillNode(content);
        float target = -float(page) * PageWidth();
        if (animate && PageWidth() > 0)
            Tweens::Move(*content, {target, content->rect.position.y}, snapDuration);
        else
            SetContentX(target);
    }
    // Runs last, when currentPage is already updated, so the callback may turn the page itself.
    if (changed && onPageChanged) onPageChanged(currentPage);
}

void PageScroll::BeginDrag(Vec2 pixel) {
    if (!content) return;
    Tweens::KillNode(content);
    dragging = true;
    dragStartPixel = pixel.x;
    dragStartContentX = content->rect.position.x;
    dragStartTime = Time::Now();
}

void PageScroll::Drag(Vec2 pixel) {
    if (!dragging) return;
    float delta = (pixel.x - dragStartPixel) / PixelsPerUnit();
    float minX = -float(std::max(0, pageCount - 1)) * PageWidth();
    float x = dragStartContentX + delta;
    // Resist beyond the first and last page.
    if (x > 0) x *= 0.35f;
    // With three pages of 400, minX is -800, so a drag to -900 shows at -835.
    if (x < minX) x = minX + (x - minX) * 0.35f;
    SetContentX(x);
}

void PageScroll::EndDrag(Vec2 pixel) {
    if (!dragging) return;
    dragging = false;
    float width = PageWidth();
    if (width <= 0) return;
    float delta = (pixel.x - dragStartPixel) / PixelsPerUnit();
    // The floor of a millisecond avoids dividing by zero when press and release share a time.
    double seconds = std::max(1e-3, Time::Now() - dragStartTime);
    float velocity = float(delta / seconds); // canvas units a second
    int page = int(std::lround(-content->rect.position.x / width));
    // A drag past half a page has already changed the nearest page, so a flick counts only while
    // that is still the start page; otherwise one gesture could turn two.
    int startPage = int(std::lround(-dragStartContentX / width));
    // A flick: an eighth of the page or more at over two thirds of a page a second.
    if (page == startPage && std::fabs(velocity) > width * 0.66f && std::fabs(delta) > width * 0.12f)
        page += velocity < 0 ? 1 : -1;
    GoToPage(page, true);
}

bool PageScroll::OnWheel(float notches) {
    if (pageCount <= 1) return false;
    wheelNotches += notches;
    // Three turns of 0.4 make 1.2: one page back, with 0.2 kept for later.
    while (wheelNotches >= 1) {
        wheelNotches -= 1;
        PreviousPage();
    }
    while (wheelNotches <= -1) {
        wheelNotches += 1;
        NextPage();
    }
    return true;
}

void ContentSizeFitter::Apply() {
    Node& node = GetNode();
    Vec2 preferred{};
    bool wantText = horizontal == Fit::PreferredText || vertical == Fit::PreferredText;
    if (wantText) {
        if (auto* text = node.Get<Text>()) preferred = UiRuntime::PreferredTextSize(*text);
    }
    Vec2 extent{};
    if (horizontal == Fit::Children || vertical == Fit::Children) {
        for (auto& child : node.Children()) {
            if (!child->IsActiveSelf()) continue;
            auto& r = child->rect;
            // The far edge from the pivot: position 10, size 100 and pivot 0.5 give 60.
            extent.x = std::max(extent.x, r.position.x + r.size.x * (1 - r.pivot.x));
            extent.y = std::max(extent.y, r.position.y + r.size.y * (1 - r.pivot.y));
        }
    }
    auto pick = [&](Fit fit, float text, float children, float current) {
        switch (fit) {
        case Fit::None:
            return current;
        case Fit::PreferredText:
            return text;
        case Fit::Children:
            return children;
        }
        return current;
    };
    // Text gets padding on both sides; the children's extent is measured from 0, so only the far
    // side is added.
    node.rect.size.x = pick(horizontal, preferred.x + padding.x * 2, extent.x + padding.x, node.rect.size.x);
    node.rect.size.y = pick(vertical, preferred.y + padding.y * 2, extent.y + padding.y, node.rect.size.y);
}

} // namespace engine

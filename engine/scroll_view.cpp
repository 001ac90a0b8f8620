// The scroll view: a clipping group, an invisible area that takes the drags, and the content,
// raised by the offset.
#include "engine/scroll_view.hpp"

#include <algorithm>
#include <memory>

#include "engine/bounds.hpp"
#include "engine/engine.hpp"

namespace eng {

namespace {
constexpr size_t kContent = 1;  // the view's children: the drag area, then the content

void stop(Node& view) {
    if (Engine* e = view.engine()) e->tweens().cancelAll(scrollContent(view));
}

void place(Node& view, float offset) { scrollContent(view).y = -std::clamp(offset, 0.f, scrollLimit(view)); }

// The finger's height in the view's own units, whatever scales the view.
float localY(const Node& view, const TouchEvent& e) { return view.worldTransform().inverse().apply({e.x, e.y}).y; }
}  // namespace

Node& newScrollView(Node& parent, float left, float top, float width, float height) {
    Node& view = newGroup(parent);
    view.name = "scrollview";
    view.x = left;
    view.y = top;
    view.width = width;
    view.height = height;
    view.clip = true;
    Node& area = newRect(view, width / 2, height / 2, width, height);
    area.name = "scrollarea";
    area.alpha = 0;
    area.hitTestable = true;  // the empty parts of the window take drags too
    Node& content = newGroup(view);
    content.name = "scrollcontent";

    // A drag moves the content with the finger, from where it was when the touch began.
    struct Drag {
        float offset = 0, y = 0;
    };
    auto drag = std::make_shared<Drag>();
    view.onTouch = [drag](Node& self, const TouchEvent& e) {
        if (e.phase == Phase::Began) {
            stop(self);
            *drag = {scrollOffset(self), localY(self, e)};
            if (Engine* engine = self.engine()) engine->setFocus(&self);
        } else if (e.phase == Phase::Moved) {
            place(self, drag->offset + (drag->y - localY(self, e)));
        }
        return true;
    };
    view.onWheel = [](Node& self, float lines) {
        stop(self);
        place(self, scrollOffset(self) - lines * kWheelStep);
        return true;
    };
    return view;
}

Node& scrollContent(Node& view) { return *view.children()[kContent]; }

float scrollOffset(const Node& view) { return -view.children()[kContent]->y; }

float scrollLimit(const Node& view) {
    const auto box = childrenBounds(*view.children()[kContent]);
    if (!box) return 0;
    return std::max(0.f, box->top + box->height - view.height);
}

void scrollTo(Node& view, float offset, int ms, std::function<void()> done) {
    stop(view);
    const float target = std::clamp(offset, 0.f, scrollLimit(view));
    view.engine()->to(scrollContent(view), Props{.y = -target},
                      {.time = std::max(ms, 0), .easing = Easing::OutQuad, .onComplete = std::move(done)});
}

}  // namespace eng

// Scene nodes: ownership, re-parenting, removal at the end of the frame, transforms, sizes.
#include "engine/node.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace eng {

// This body runs before children_ is destroyed, so the engine hears of a parent before it hears of
// the nodes below it.
Node::~Node() {
    if (engine_) engine_->forget(*this);
}

void Node::setEngine(Engine* e) {
    engine_ = e;
    for (auto& c : children_) c->setEngine(e);
}

// Sets both sides of the link, parent_ here and the slot in children_; detach() counts on the two
// agreeing. The engine is passed down only when it differs, which relies on a subtree sharing one
// engine.
void Node::adopt(std::unique_ptr<Node> child, size_t index) {
    child->parent_ = this;
    if (child->engine_ != engine_) child->setEngine(engine_);
    // An index past the end means on top.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + long(index), std::move(child));
}

// Hands the owning pointer to the caller, or null for a node without a parent. engine_ stays set,
// so removeSelf() can still reach the engine afterwards.
std::unique_ptr<Node> Node::detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    // The pointer must leave its slot before the erase, which would otherwise destroy this very
    // node.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

Node& Node::add(std::unique_ptr<Node> child) {
    Node& ref = *child;
    adopt(std::move(child), children_.size());
    return ref;
}

// The size is taken before the child leaves its old place. With three children, moving one of them
// asks for index 3, two remain after the detach, and adopt() clamps the index to 2.
Node& Node::insert(Node& child) { return insertAt(children_.size(), child); }

// Moves only a node that already hangs in a tree: one without a parent is returned untouched, as
// there is no slot to take its owning pointer from. Within the same group the index counts the
// siblings left after the detach, so insertAt(2, A) on A, B, C gives B, C, A.
Node& Node::insertAt(size_t index, Node& child) {
    if (&child == this) return child;
    for (Node* a = this; a; a = a->parent_)
        if (a == &child) return child;  // a group cannot go inside itself
    if (child.parent_ == this) {
        auto owned = child.detach();
        adopt(std::move(owned), index);
        return child;
    }
    if (child.parent_) {
        auto owned = child.detach();
        adopt(std::move(owned), index);
    }
    return child;
}

void Node::toFront() {
    if (parent_) parent_->insert(*this);
}

void Node::toBack() {
    if (parent_) parent_->insertAt(0, *this);
}

// The flag makes a second call do nothing. With an engine, ownership passes to retire(); with a
// parent but no engine, the node is destroyed as this function returns, so the caller must not
// touch it again.
void Node::removeSelf() {
    if (removedFlag_) return;
    removedFlag_ = true;
    auto owned = detach();
    if (owned && engine_) engine_->retire(std::move(owned));
    // A node without an engine and without a parent is simply dropped by its owner.
}

// Only the node that was taken out carries the flag. Its descendants stay linked to it and find
// the flag by walking up.
bool Node::removed() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->removedFlag_) return true;
    return false;
}

// Each removeSelf() takes its node out of children_, which is what ends the loop; going from the
// back, no sibling has to shift.
void Node::removeChildren() {
    while (!children_.empty()) children_.back()->removeSelf();
}

bool Node::holds(const Node* other) const {
    if (this == other) return true;
    for (const auto& c : children_)
        if (c->holds(other)) return true;
    return false;
}

bool Node::effectivelyVisible() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible || n->removedFlag_) return false;
    return true;
}

// Opacities multiply up the tree: 0.5 inside a group of 0.5 gives 0.25.
float Node::effectiveAlpha() const {
    float a = 1;
    for (const Node* n = this; n; n = n->parent_) a *= n->alpha;
    return a;
}

Vec2 Node::contentSize() const {
    if (kind_ == Kind::Text) {
        // The text fields are public and change without notice, so the cache compares all three
        // values the measurement depends on. Without an engine the last measured size stands,
        // which frozenCopy() relies on.
        if (engine_ && (measuredText_ != text || measuredSize_ != fontSize || measuredWrap_ != wrapWidth)) {
            measured_ = engine_->fonts().measure(text, fontSize, wrapWidth);
            measuredText_ = text;
            measuredSize_ = fontSize;
            measuredWrap_ = wrapWidth;
        }
        return measured_;
    }
    return {width, height};
}

// Nodes cannot be copied, so the fields are listed by hand: a new field that affects drawing must
// be added here too. Hidden or fully transparent children are left out with all below them, but
// the node it is called on is copied even when hidden.
std::unique_ptr<Node> Node::frozenCopy() const {
    auto c = std::make_unique<Node>(kind_);
    c->x = x, c->y = y, c->xScale = xScale, c->yScale = yScale, c->rotation = rotation, c->alpha = alpha;
    c->visible = visible, c->anchorX = anchorX, c->anchorY = anchorY, c->width = width, c->height = height;
    c->color = color, c->image = image, c->frames = frames, c->frame = frame;
    c->text = text, c->fontSize = fontSize, c->wrapWidth = wrapWidth, c->fitWidth = fitWidth, c->align = align;
    c->cornerRadius = cornerRadius, c->filled = filled, c->strokeWidth = strokeWidth, c->strokeColor = strokeColor;
    c->points = points, c->lineWidth = lineWidth, c->clip = clip, c->name = name;
    if (kind_ == Kind::Text) {  // without an engine the copy keeps this size
        c->measured_ = contentSize();
        c->measuredText_ = text, c->measuredSize_ = fontSize, c->measuredWrap_ = wrapWidth;
    }
    for (const auto& child : children_)
        if (child->visible && child->alpha > 0) c->add(child->frozenCopy());
    return c;
}

// The rightmost factor acts first: anchor shift, fit, scale, rotation, then position. The anchor
// point therefore lands on (x, y) whatever the scale or angle.
Affine Node::localTransform() const {
    Affine t = Affine::translate(x, y);
    if (rotation != 0) t = t * Affine::rotateDegrees(rotation);  // most nodes are not turned: no sine
    t = t * Affine::scale(xScale, yScale);
    if (kind_ == Kind::Group || kind_ == Kind::Line) return t;
    const Vec2 s = contentSize();
    // One factor for both axes keeps the letters' proportions: a text 200 wide with fitWidth 100
    // is drawn at half size.
    if (kind_ == Kind::Text && fitWidth > 0 && s.x > fitWidth) t = t * Affine::scale(fitWidth / s.x, fitWidth / s.x);
    return t * Affine::translate(-anchorX * s.x, -anchorY * s.y);
}

Affine Node::worldTransform() const {
    Affine t = localTransform();
    for (const Node* n = parent_; n; n = n->parent_) t = n->localTransform() * t;
    return t;
}

// ---- constructors ----

namespace {
// Going through add() gives the node its parent's engine before the constructors below ask for it.
Node& make(Node& parent, Kind kind) { return parent.add(std::make_unique<Node>(kind)); }
}  // namespace

Node& newGroup(Node& parent) { return make(parent, Kind::Group); }

Node& newImage(Node& parent, const std::string& file, float width, float height) {
    Node& n = make(parent, Kind::Image);
    n.image = file;
    n.width = width;
    n.height = height;
    if (n.engine()) n.engine()->assets().checkPicture(file);
    return n;
}

Node& newFrames(Node& parent, std::vector<std::string> files, float width, float height) {
    Node& n = make(parent, Kind::Frames);
    // The names are checked before the move below empties `files`.
    if (n.engine())
        for (auto& f : files) n.engine()->assets().checkPicture(f);
    n.frames = std::move(files);
    n.width = width;
    n.height = height;
    return n;
}

Node& newText(Node& parent, const std::string& text, float x, float y, float fontSize) {
    Node& n = make(parent, Kind::Text);
    n.text = text;
    n.x = x;
    n.y = y;
    n.fontSize = fontSize;
    return n;
}

Node& newRect(Node& parent, float x, float y, float width, float height) {
    Node& n = make(parent, Kind::Rect);
    n.x = x;
    n.y = y;
    n.width = width;
    n.height = height;
    return n;
}

Node& newRoundedRect(Node& parent, float x, float y, float width, float height, float radius) {
    Node& n = newRect(parent, x, y, width, height);
    n.cornerRadius = radius;
    return n;
}

Node& newLine(Node& parent, Vec2 from, Vec2 to, float lineWidth) {
    Node& n = make(parent, Kind::Line);
    n.points = {from, to};
    n.lineWidth = lineWidth;
    return n;
}

Node& newPolygon(Node& parent, float x, float y, const std::vector<Vec2>& vertices) {
    Node& n = make(parent, Kind::Polygon);
    float minx = 0, miny = 0, maxx = 0, maxy = 0;
    // Starting from the first vertex keeps the origin out of the box; starting from 0, a shape
    // lying wholly beyond 10 would get a box reaching back to 0.
    if (!vertices.empty()) {
        minx = maxx = vertices[0].x;
        miny = maxy = vertices[0].y;
    }
    for (auto v : vertices) {
        minx = std::min(minx, v.x); maxx = std::max(maxx, v.x);
        miny = std::min(miny, v.y); maxy = std::max(maxy, v.y);
    }
    // Vertices (10,10), (30,10), (20,40) become (0,0), (20,0), (10,30) in a box of 20 x 30, which
    // the default anchor centres on (x, y).
    for (auto v : vertices) n.points.push_back({v.x - minx, v.y - miny});
    n.width = maxx - minx;
    n.height = maxy - miny;
    n.x = x;
    n.y = y;
    return n;
}

}  // namespace eng

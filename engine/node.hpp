// The scene graph: one node type with a kind, owned by its parent. Groups keep insertion
// order (later children draw in front); inserting a node elsewhere moves it from its old parent.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.hpp"

namespace eng {

class Engine;
struct TouchEvent;
class Node;

enum class Kind { Group, Image, Frames, Text, Rect, Line, Polygon };
enum class Align { Left, Center, Right };

// Returns true to claim the touch; otherwise it goes on to the object underneath.
using TouchHandler = std::function<bool(Node& self, const TouchEvent& event)>;

class Node {
public:
    explicit Node(Kind kind) : kind_(kind) {}
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Kind kind() const { return kind_; }

    // Transform and look. Units are content units; rotation in degrees; alpha 0..1.
    float x = 0, y = 0;
    float xScale = 1, yScale = 1;
    float rotation = 0;
    float alpha = 1;
    bool visible = true;
    // Anchor of sized kinds (image, frames, text, rect, polygon) in 0..1 of their size;
    // groups and lines have their origin at (x, y) and ignore it.
    float anchorX = 0.5f, anchorY = 0.5f;
    float width = 0, height = 0;  // content size; text measures itself
    Color color;                  // fill of rect, polygon, line, text; tint of pictures

    // Image: a picture file by name, drawn at width x height. Frames: same-size pictures.
    std::string image;
    std::vector<std::string> frames;
    int frame = 0;  // index into frames
    void nextFrame() { if (!frames.empty()) frame = (frame + 1) % int(frames.size()); }

    // Text: one line unless wrapWidth > 0; align places lines inside the box. A text wider
    // than fitWidth (> 0; in its own units, before its scale) is drawn smaller until it fits,
    // whoever changes it: a long name or a big number never spills out of its box.
    std::string text;
    float fontSize = 20;
    float wrapWidth = 0;
    float fitWidth = 0;
    Align align = Align::Center;

    // Rect: corner radius, fill and outline.
    float cornerRadius = 0;
    bool filled = true;
    float strokeWidth = 0;
    Color strokeColor{0, 0, 0, 255};

    // Line: points in local coordinates. Polygon: vertices with their box's top-left at 0,0.
    std::vector<Vec2> points;
    float lineWidth = 1;

    // Group: when set, its children draw and take touches only inside its box, width x height
    // with its top-left at the group's origin (a scroll view's window).
    bool clip = false;

    // Touch.
    TouchHandler onTouch;
    // The mouse wheel over this node or its children: `lines` up (positive) or down. Returns
    // true to claim it; else it goes to the object underneath, as a touch does.
    std::function<bool(Node& self, float lines)> onWheel;
    bool hitTestable = false;  // takes touches while invisible or transparent itself

    std::string name;  // for the simulator's `visible NAME` and debugging

    // Tree. add() takes ownership and puts the child on top; insert() moves an existing
    // node (with its subtree) from wherever it is to the top of this group.
    Node& add(std::unique_ptr<Node> child);
    Node& insert(Node& child);
    Node& insertAt(size_t index, Node& child);
    void toFront();
    void toBack();
    // Takes the node out of the tree now; its memory is released at the end of the frame, and
    // its transitions and timers stop silently.
    void removeSelf();
    bool removed() const;  // this node or an ancestor was removed
    void removeChildren();

    // Whether `other` is this node or lies anywhere below it. Compares addresses only, so it is
    // safe to ask about a node that may already have been released.
    bool holds(const Node* other) const;

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Engine* engine() const { return engine_; }

    // Effective visibility and opacity, ancestors included.
    bool effectivelyVisible() const;
    float effectiveAlpha() const;

    // Transform to the parent's coordinates, and to the content area's.
    Affine localTransform() const;
    Affine worldTransform() const;
    // Size used for drawing and hit tests (text is measured by the engine's fonts).
    Vec2 contentSize() const;

    // How this node and its shown children look now, as a tree of its own that draws the same:
    // no touches, no engine, each text at the size it measures now. A picture drawn later (a
    // capture nobody has looked at yet) draws this, whatever the screen has become since.
    std::unique_ptr<Node> frozenCopy() const;

private:
    friend class Engine;
    friend class Tweens;
    std::unique_ptr<Node> detach();
    void adopt(std::unique_ptr<Node> child, size_t index);
    void setEngine(Engine* e);

    Kind kind_;
    Node* parent_ = nullptr;
    Engine* engine_ = nullptr;
    bool removedFlag_ = false;
    int transitions_ = 0;  // running on it: most nodes have none, and are released without a look
    std::vector<std::unique_ptr<Node>> children_;
    // text measurement cache
    mutable std::string measuredText_;
    mutable float measuredSize_ = -1, measuredWrap_ = -1;
    mutable Vec2 measured_;
};

// Constructors in the style of the game's display calls. Each returns the new node, already
// inserted on top of `parent`.
Node& newGroup(Node& parent);
Node& newImage(Node& parent, const std::string& file, float width, float height);
Node& newFrames(Node& parent, std::vector<std::string> files, float width, float height);
Node& newText(Node& parent, const std::string& text, float x, float y, float fontSize);
Node& newRect(Node& parent, float x, float y, float width, float height);  // centred at x, y
Node& newRoundedRect(Node& parent, float x, float y, float width, float height, float radius);
Node& newLine(Node& parent, Vec2 from, Vec2 to, float lineWidth);
// Vertices in any coordinates; the polygon is centred on (x, y) by its box.
Node& newPolygon(Node& parent, float x, float y, const std::vector<Vec2>& vertices);

}  // namespace eng

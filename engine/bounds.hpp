// The box around what a tree draws: what a scroll view can scroll through, and the size of the
// picture a group is saved as.
#pragma once
#include <optional>

#include "engine/geometry.hpp"
#include "engine/node.hpp"

namespace eng {

// Around `node` and its shown descendants (hidden ones draw nothing), `toSpace` taking the
// node's parent's coordinates to those of the answer; none when nothing is drawn. Groups have
// no box of their own; a clipping group's is its clip box, when anything is inside.
std::optional<Area> drawnBounds(const Node& node, const Affine& toSpace = {});
// Around the children of `group`, in the group's own coordinates.
std::optional<Area> childrenBounds(const Node& group);

}  // namespace eng

#pragma once

#include "engine/layout/animation.h"
#include "engine/layout/recipe.h"

namespace engine::layout {

/// What any element can say of its node.
struct NodeSettings {
  std::string name;
  int tag = Node::kNoTag;
  int zOrder = 0;
  bool visible = true;
  Color color;  ///< With the opacity as its alpha.
  Vec2 scale{1, 1};
  float rotation = 0;

  bool operator==(const NodeSettings&) const = default;
};

/// How a box places its children.
struct Flow {
  enum class Kind { Overlay, Row, Column, Grid };
  enum class Justify { Start, Center, End, Spread };

  Kind kind = Kind::Overlay;
  Justify justify = Justify::Start;
  Vec2 gap;
  Vec2 items = kCenter;  ///< The alignment of children that give none.
  int columns = 1;
};

/// An element with its attributes read. `arrange` then finds its place.
struct Box {
  const Element* element = nullptr;

  std::optional<Length> width;
  std::optional<Length> height;
  std::optional<Vec2> align;
  std::optional<Vec2> anchor;
  std::optional<Vec2> at;
  Vec2 offset;
  /// Whether, with no alignment, the offset places its anchor or else its centre.
  bool isPlacedByAnchor = true;
  SliceBorders padding;
  Flow flow;
  /// The side that a text leans to when it says nothing itself.
  Vec2 leaning = kCenter;
  /// The box of the children, where they scroll in one that is not the element's own.
  std::optional<Size> scrollSize;
  bool scrolls = false;
  bool mayLeaveScreen = false;

  NodeSettings settings;
  std::vector<Track> tracks;
  /// Absent for groups and holders, whose node, if any, is a plain one.
  std::optional<Recipe> recipe;
  bool isNode = false;
  std::vector<Box> children;

  /// These three are in the space of the layout's root, as if nothing were scaled or turned.
  Rect rect;
  Vec2 position;  ///< Of its anchor.
  Vec2 origin;    ///< Of the space in which the nodes of its children stand.
};

inline constexpr Size kScreenSize{1280, 720};

/// Whether a kind of element is understood as it is, and so cannot be a component.
[[nodiscard]] bool isBuiltIn(std::string_view kind);

/// Reads an expanded element and all below it, which must outlive the box. Throws `LayoutError`.
[[nodiscard]] Box readBox(const Element& element, const Context& context, const Box* parent = nullptr);

}  // namespace engine::layout

#pragma once

#include <functional>

#include "engine/layout/attributes.h"

namespace engine::layout {

struct Box;

/// What is particular to one kind of node: how large it wants to be, and how a copy is made.
struct Recipe {
  /// Makes the node for a box of this size; name, position and the like are set afterwards.
  std::function<Ref<Node>(Size size, Layouts::Samples samples)> make;
  /// The size that it takes when left free, at a width if that is given. None is a size of 0.
  std::function<Size(std::optional<float> width)> measure;
  /// The content size of the node that is made for a box, where that is not the box's size.
  std::function<Size(Size size)> contentSize;
  /// What is wrong with it at this size, if anything.
  std::function<std::optional<std::string>(Size size)> check;
  /// Adds a child; none is `addChild`.
  void (*adopt)(Node& parent, Node* child) = nullptr;
};

/// Reads the attributes that belong to a kind of node, after those of every box. It may adjust the box.
using RecipeReader = Recipe (*)(Attributes& attributes, Box& box);

/// Null for a kind of element that is not a node.
[[nodiscard]] RecipeReader findRecipeReader(std::string_view kind);

}  // namespace engine::layout

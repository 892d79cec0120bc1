/*
 * Reads a tree of elements into a tree of boxes that hold sizes, alignment, flow and settings, but
 * no places yet. `readBox` reads an element's own attributes first and then recurses into its
 * children, because they depend on their parent's flow, alignment and scrolling. What depends on
 * the children, such as relative sizes and whether keys were found, is settled after they return.
 */
#include "engine/layout/box.h"

#include <algorithm>

#include "engine/layout/theme.h"

namespace engine::layout {
namespace {

// The built-in kinds that have no recipe reader. `isBuiltIn` accepts these and whatever
// `findRecipeReader` knows.
constexpr std::string_view kOtherKinds[] = {"box", "row", "column", "grid", "space", "node", "key", "sheet"};

void readPlacement(Attributes& attributes, Box& box) {
  box.width = attributes.length("w");
  box.height = attributes.length("h");
  box.align = attributes.side("align");
  box.anchor = attributes.side("anchor");
  box.at = attributes.pair("at");
  box.offset = attributes.pair("pos").value_or(Vec2{});
  box.padding = attributes.margins("pad");
  box.mayLeaveScreen = attributes.flag("offscreen").value_or(false);
}

NodeSettings readSettings(Attributes& attributes) {
  NodeSettings settings{.name = attributes.string("name").value_or(""),
                        .tag = attributes.integer("tag").value_or(Node::kNoTag),
                        .zOrder = attributes.integer("z").value_or(0),
                        .visible = attributes.flag("visible").value_or(true),
                        .color = attributes.color("color").value_or(kWhite),
                        .scale = attributes.pair("scale").value_or(Vec2{1, 1}),
                        .rotation = attributes.number("rotate").value_or(0)};
  if (const auto opacity = attributes.integer("opacity")) {
    // The opacity replaces the alpha of the colour, and without it that alpha stays. Clamping
    // comes before the cast, since 300 would otherwise wrap round to 44 instead of giving 255.
    settings.color.a = static_cast<uint8_t>(std::clamp(*opacity, 0, 255));
  }
  return settings;
}

Flow readFlow(Attributes& attributes, Flow::Kind kind) {
  using enum Flow::Justify;
  Flow flow{.kind = kind,
            .gap = attributes.pair("gap").value_or(Vec2{}),
            .items = attributes.side("items").value_or(kCenter)};
  // Each flow reads only what it uses. "columns" on a row or "justify" on a grid therefore stays
  // unread, and `finish` throws for it.
  if (kind == Flow::Kind::Grid) {
    flow.columns = std::max(attributes.integer("columns").value_or(1), 1);
  } else {
    flow.justify =
        attributes
            .choice<Flow::Justify>("justify", {{"start", Start}, {"center", Center}, {"end", End}, {"spread", Spread}})
            .value_or(Start);
  }
  return flow;
}

void readGroup(Attributes& attributes, Box& box, Flow::Kind parentFlow) {
  const std::string& kind = box.element->kind;
  if (kind == "row") box.flow = readFlow(attributes, Flow::Kind::Row);
  if (kind == "column") box.flow = readFlow(attributes, Flow::Kind::Column);
  if (kind == "grid") box.flow = readFlow(attributes, Flow::Kind::Grid);
  // A box fills both directions by default, but a space only fills along the row or column it
  // stands in, and nothing elsewhere. Sizes given in the layout are kept.
  const bool fillsWidth = kind == "box" || (kind == "space" && parentFlow == Flow::Kind::Row);
  const bool fillsHeight = kind == "box" || (kind == "space" && parentFlow == Flow::Kind::Column);
  if (fillsWidth && !box.width) box.width = kFill;
  if (fillsHeight && !box.height) box.height = kFill;
}

/// A group cannot fit itself to a child that is sized by the group, so it fills its own parent.
void passRelativeSizesUp(Box& group) {
  // The children have already passed their own sizes up, so one relative size climbs through any
  // chain of unsized lists and grids: the fill given to an inner group is itself relative to the
  // outer one. A size the group states for itself is never replaced.
  for (const Box& child : group.children) {
    if (!group.width && child.width && child.width->isRelative()) group.width = kFill;
    if (!group.height && child.height && child.height->isRelative()) group.height = kFill;
  }
}

// In a row the horizontal part is dropped to 0, as `align` there only has a say across the row:
// centred items give (0, 0.5).
Vec2 leaningOf(const Box& box, const Box& parent) {
  const Vec2 across = box.align.value_or(parent.flow.items);
  return parent.flow.kind == Flow::Kind::Row ? Vec2{0, across.y} : across;
}

// Works in document order. Sheets and keys leave no child box: a key adds to the tracks of the box
// it stands in, and a sheet is loaded before the siblings after it are read.
void readChildren(const Element& element, const Context& context, Box& box) {
  for (const Element& child : element.children) {
    if (child.kind == "sheet") {
      loadSheet(child);
    } else if (child.kind == "key") {
      Attributes key(child, context);
      readKey(key, box.tracks);
      key.finish();
    } else {
      box.children.push_back(readBox(child, context, &box));
    }
  }
}

}  // namespace

bool isBuiltIn(std::string_view kind) {
  return std::ranges::count(kOtherKinds, kind) || findRecipeReader(kind);
}

Box readBox(const Element& element, const Context& context, const Box* parent) {
  Box box{.element = &element};
  Attributes attributes(element, context);
  // The root takes only these four attributes, and any other makes `finish` throw.
  if (!parent) {
    box.width = attributes.length("w");
    box.height = attributes.length("h");
    box.anchor = attributes.side("origin");
    box.padding = attributes.margins("pad");
  } else {
    readPlacement(attributes, box);
    box.leaning = leaningOf(box, *parent);
    box.settings = readSettings(attributes);
    // Comes after the placement, leaning and settings, so the recipe reader finds them already
    // filled in.
    if (const RecipeReader readRecipe = findRecipeReader(element.kind)) {
      box.recipe = readRecipe(attributes, box);
    } else {
      readGroup(attributes, box, parent->flow.kind);
    }
  }
  attributes.finish();
  readChildren(element, context, box);
  // Can only be checked here, since the tracks are filled while the children are read.
  if (!parent && !box.tracks.empty()) element.fail("cannot have keys of its own: put them on a <box> in it");

  // A list places its items by their bounding boxes, and the box of a plain node starts at its origin.
  const bool isListItem = parent && parent->scrolls && parent->flow.kind != Flow::Kind::Overlay;
  // Overrides an anchor given in the layout.
  if (isListItem && !box.recipe) box.anchor = Vec2{};
  if (!box.recipe && box.flow.kind != Flow::Kind::Overlay) passRelativeSizesUp(box);
  // Other boxes only help with the arranging and get no node of their own. Keys and any setting
  // that differs from the defaults need a node to act on, even on a plain group.
  box.isNode =
      box.recipe || element.kind == "node" || isListItem || !box.tracks.empty() || box.settings != NodeSettings{};
  return box;
}

}  // namespace engine::layout

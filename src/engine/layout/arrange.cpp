/*
 * Works out the rectangle of every box in a layout, from the root down, and then looks for boxes
 * that do not fit. `arrangeChildren` sizes the children of a box, gives each a slot, places it and
 * goes on into it, so a parent's rectangle is final before its children get theirs. `sizeWithin`
 * and `childSizes` call each other to size a box by its content. Y points up, so columns and grids
 * fill from `maxY` downwards. `checkArrangement` reads what `arrange` has stored and must run
 * after it.
 */
#include "engine/layout/arrange.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine::layout {
namespace {

using Sizes = std::vector<Size>;

/// Rounding to whole pixels may push a box out by this much.
constexpr float kTolerance = 1;

/// Lets rows and columns share their code.
struct Axis {
  // Picks members by pointer: `size.*axis.extent` is the width in a row and the height in a
  // column.
  float Vec2::*coordinate;
  float Size::*extent;
  std::optional<Length> Box::*length;
};

constexpr Axis kAcross{&Vec2::x, &Size::width, &Box::width};
constexpr Axis kDown{&Vec2::y, &Size::height, &Box::height};

bool isLine(const Box& box) {
  return box.flow.kind == Flow::Kind::Row || box.flow.kind == Flow::Kind::Column;
}

Axis axisOf(const Box& line) {
  return line.flow.kind == Flow::Kind::Row ? kAcross : kDown;
}

Vec2 pointOf(Size size, Vec2 fraction) {
  return {size.width * fraction.x, size.height * fraction.y};
}

Size paddingOf(const Box& box) {
  return {box.padding.left + box.padding.right, box.padding.top + box.padding.bottom};
}

float sharesOf(const Box& box, const Axis& axis) {
  return (box.*axis.length).value_or(Length{}).shares;
}

float gaps(float gap, size_t count) {
  // Three children with a gap of 10 need 20. The test also keeps `count - 1` from wrapping round
  // at zero.
  return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

size_t rowCount(const Box& grid) {
  // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows. Needs at least one column.
  return (grid.children.size() + grid.flow.columns - 1) / grid.flow.columns;
}

Size largest(const Sizes& sizes) {
  Size result;
  for (const Size size : sizes) result = {std::max(result.width, size.width), std::max(result.height, size.height)};
  return result;
}

Size cellOf(const Box& grid, Size room) {
  // A room 320 wide with 3 columns and gaps of 10 gives cells of (320 - 20) / 3 = 100. A grid
  // without children has no rows, so its height is divided by 1 instead.
  return {(room.width - gaps(grid.flow.gap.x, grid.flow.columns)) / static_cast<float>(grid.flow.columns),
          (room.height - gaps(grid.flow.gap.y, rowCount(grid))) / std::max(static_cast<float>(rowCount(grid)), 1.0f)};
}

Size sizeWithin(const Box& box, Size room);

/// Those that take shares come second, and divide what the others leave.
Sizes sizesInLine(const Box& line, Size room) {
  const Axis axis = axisOf(line);
  Sizes sizes(line.children.size());
  float left = room.*axis.extent - gaps(line.flow.gap.*axis.coordinate, sizes.size());
  float shares = 0;
  for (size_t index = 0; index < sizes.size(); ++index) {
    const Box& child = line.children[index];
    shares += sharesOf(child, axis);
    if (sharesOf(child, axis) > 0) continue;
    sizes[index] = sizeWithin(child, room);
    left -= sizes[index].*axis.extent;
  }
  for (size_t index = 0; index < sizes.size(); ++index) {
    const Box& child = line.children[index];
    if (sharesOf(child, axis) == 0) continue;
    // In a room of 400 with gaps of 10, a child of 100 and two with 1 and 2 shares, 280 is left:
    // they get 93 and 186. Rounding down keeps their sum within what is left.
    room.*axis.extent = std::floor(left * sharesOf(child, axis) / shares);
    sizes[index] = sizeWithin(child, room);
  }
  return sizes;
}

Sizes childSizes(const Box& box, Size room) {
  if (isLine(box)) return sizesInLine(box, room);
  if (box.flow.kind == Flow::Kind::Grid) room = cellOf(box, room);
  Sizes sizes;
  for (const Box& child : box.children) sizes.push_back(sizeWithin(child, room));
  return sizes;
}

/// The room that the children of a row, a column or a grid need.
Size extentOf(const Box& group, const Sizes& sizes) {
  Size extent = largest(sizes);
  if (group.flow.kind == Flow::Kind::Grid) {
    const auto columns = static_cast<size_t>(group.flow.columns);
    return {extent.width * static_cast<float>(columns) + gaps(group.flow.gap.x, columns),
            extent.height * static_cast<float>(rowCount(group)) + gaps(group.flow.gap.y, rowCount(group))};
  }
  const Axis axis = axisOf(group);
  // The largest child sets only the extent across the line; along it, sizes and gaps add up.
  // Children of 50x20 and 30x40 in a row with a gap of 10 need 90x40.
  extent.*axis.extent = gaps(group.flow.gap.*axis.coordinate, sizes.size());
  for (const Size size : sizes) extent.*axis.extent += size.*axis.extent;
  return extent;
}

Size sizeWithin(const Box& box, Size room) {
  // A side that is not given stands at 0 here, and that, less the padding, is the room its
  // children are measured in below.
  const Size given{box.width ? box.width->within(room.width) : 0, box.height ? box.height->within(room.height) : 0};
  if (box.width && box.height) return given;
  Size natural;
  if (box.recipe && box.recipe->measure) {
    natural = box.recipe->measure(box.width ? std::optional(given.width) : std::nullopt);
  } else if (box.flow.kind != Flow::Kind::Overlay) {
    natural = extentOf(box, childSizes(box, given - paddingOf(box))) + paddingOf(box);
  }
  // Rounded up, so that content of 40.2 gets 41. An overlay without a measure stays at 0 on its
  // open sides, whatever its children need.
  return {box.width ? given.width : std::ceil(natural.width), box.height ? given.height : std::ceil(natural.height)};
}

/// The part of the room that each child of a row or column has.
std::vector<Rect> slotsInLine(const Box& line, const Rect& room, const Sizes& sizes) {
  const Axis axis = axisOf(line);
  // Negative when the children do not fit; centred ones then stick out at both ends.
  const float spare = room.size().*axis.extent - extentOf(line, sizes).*axis.extent;
  float gap = line.flow.gap.*axis.coordinate;
  float passed = 0;
  switch (line.flow.justify) {
    case Flow::Justify::Start: break;
    case Flow::Justify::Center: passed = spare / 2; break;
    case Flow::Justify::End: passed = spare; break;
    // Three children of 100 with a gap of 10 in a room of 400 leave 80, so each of the two gaps
    // grows to 50. A single child stays at the start.
    case Flow::Justify::Spread: gap += spare / std::max(gaps(1, sizes.size()), 1.0f); break;
  }
  std::vector<Rect> slots;
  for (const Size size : sizes) {
    slots.push_back(line.flow.kind == Flow::Kind::Row
                        ? Rect{room.x + passed, room.y, size.width, room.height}
                        : Rect{room.x, room.maxY() - passed - size.height, room.width, size.height});
    passed += size.*axis.extent + gap;
  }
  return slots;
}

std::vector<Rect> slotsOf(const Box& box, const Rect& room, const Sizes& sizes) {
  if (isLine(box)) return slotsInLine(box, room, sizes);
  std::vector<Rect> slots(sizes.size(), room);
  if (box.flow.kind != Flow::Kind::Grid) return slots;
  const Size cell = cellOf(box, room.size());
  for (size_t index = 0; index < slots.size(); ++index) {
    const size_t wholeRows = index / box.flow.columns;
    const auto column = static_cast<float>(index % box.flow.columns);
    const auto row = static_cast<float>(wholeRows);
    slots[index] = Rect::of({room.x + column * (cell.width + box.flow.gap.x),
                             room.maxY() - cell.height - row * (cell.height + box.flow.gap.y)},
                            cell);
  }
  return slots;
}

void place(Box& box, Size size, const Rect& slot, const Box& parent) {
  const Vec2 anchor = box.anchor.value_or(kCenter);
  Vec2 corner;
  if (box.at) {
    // The anchor point of the box lands on `at`, counted from the parent's origin; slot and offset
    // play no part.
    corner = parent.origin + *box.at - pointOf(size, anchor);
  } else if (box.align || parent.flow.kind != Flow::Kind::Overlay) {
    // The fraction divides the free space: a box of 40 in a slot of 100 leaves 60, so 0.5 puts it
    // 30 in.
    corner = slot.origin() + pointOf(slot.size() - size, box.align.value_or(parent.flow.items)) + box.offset;
    corner = {std::round(corner.x), std::round(corner.y)};
  } else {
    corner = slot.center() + box.offset - pointOf(size, box.isPlacedByAnchor ? anchor : kCenter);
  }
  box.rect = Rect::of(corner, size);
  box.position = corner + pointOf(size, anchor);

  if (!box.recipe) {
    // Children with `at` count from this origin, so it must be set before they are placed. A box
    // that is no node passes on its parent's.
    box.origin = box.isNode ? box.position : parent.origin;
  } else {
    box.origin = box.position - pointOf(box.recipe->contentSize ? box.recipe->contentSize(size) : size, anchor);
  }
}

Rect roomOf(const Box& box) {
  const Rect outer = box.scrollSize ? Rect::of(box.origin, *box.scrollSize) : box.rect;
  return Rect::of(outer.origin() + Vec2{box.padding.left, box.padding.bottom}, outer.size() - paddingOf(box));
}

void arrangeChildren(Box& box) {
  // Comes before `roomOf`, which takes the scroll size as the room: that is at least as large as
  // the box.
  if (box.scrollSize) box.scrollSize = largest({*box.scrollSize, box.rect.size()});
  const Rect room = roomOf(box);
  const Sizes sizes = childSizes(box, room.size());
  const std::vector<Rect> slots = slotsOf(box, room, sizes);
  for (size_t index = 0; index < sizes.size(); ++index) {
    place(box.children[index], sizes[index], slots[index], box);
    arrangeChildren(box.children[index]);
  }
}

bool exceeds(Size size, Size room) {
  return size.width > room.width + kTolerance || size.height > room.height + kTolerance;
}

std::optional<std::string> overflowOf(const Box& box, const Box& parent) {
  const Size room = roomOf(parent).size();
  if (box.element->kind == "text" && !parent.scrolls && !room.empty()) {
    const bool isOneLine = box.rect.height <= box.recipe->measure(std::nullopt).height + kTolerance;
    // Only sides that the text sized itself count: a given width or height is 0 here, and so is
    // the height of a single line.
    const Size free{box.width ? 0 : box.rect.width, box.height || isOneLine ? 0 : box.rect.height};
    if (exceeds(free, room)) {
      return fmt::format("is {}x{} and overflows its parent's {}x{}", box.rect.width, box.rect.height, room.width,
                         room.height);
    }
  }
  if (box.recipe) return box.recipe->check ? box.recipe->check(box.rect.size()) : std::nullopt;
  if (box.flow.kind == Flow::Kind::Overlay) return std::nullopt;

  const Size own = roomOf(box).size();
  const Size needed = extentOf(box, childSizes(box, own));
  // A row or column is judged only along its own direction, a grid in both.
  const bool overflows =
      isLine(box) ? needed.*axisOf(box).extent > own.*axisOf(box).extent + kTolerance : exceeds(needed, own);
  if (!overflows) return std::nullopt;
  return fmt::format("is {}x{} inside, but its children need {}x{}", own.width, own.height, needed.width,
                     needed.height);
}

/// Without a screen, the boxes may lie anywhere.
void checkChildren(const Box& parent, std::optional<Rect> screen, Faults& faults) {
  for (const Box& box : parent.children) {
    if (const auto problem = overflowOf(box, parent)) faults.push_back(box.element->describe(*problem));
    // Leave to lie off the screen passes on to everything inside, while `scrolls` frees only the
    // contents and not the box itself.
    const auto bounds = box.mayLeaveScreen ? std::nullopt : screen;
    const bool mustShow = box.element->kind == "button" || box.element->kind == "text";
    if (bounds && mustShow &&
        !(bounds->contains(box.rect.origin()) && bounds->contains({box.rect.maxX(), box.rect.maxY()}))) {
      faults.push_back(box.element->describe("lies off the screen"));
    }
    checkChildren(box, box.scrolls ? std::nullopt : bounds, faults);
  }
}

}  // namespace

void arrange(Box& root) {
  const Size size{root.width.value_or(kFill).within(kScreenSize.width),
                  root.height.value_or(kFill).within(kScreenSize.height)};
  // Puts the root's anchor on the point (0, 0): 200x100 anchored at its centre starts at (-100,
  // -50).
  root.rect = Rect::of(-pointOf(size, root.anchor.value_or(kCenter)), size);
  arrangeChildren(root);
}

void checkArrangement(const Box& root, Faults& faults) {
  // Where the code puts a smaller layout is not known, so that gets a screen around its own centre.
  const Size size = largest({kScreenSize, root.rect.size()}) + Size{2 * kTolerance, 2 * kTolerance};
  checkChildren(root, Rect::of(root.rect.center() - size.center(), size), faults);
}

}  // namespace engine::layout

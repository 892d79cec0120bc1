/*
 * Turns the attributes of pictures, texts, controls and scrolling views into recipes, which are
 * sets of functions that make a node, measure its content or check that it fits. A reader runs
 * first: it takes its attributes, complains about bad ones and may change the box, for example its
 * width, anchor or flow. The functions it returns hold copies of what it read, so they need
 * neither the attributes nor the box afterwards and can serve more than one node.
 * `findRecipeReader` chooses the reader by the element's kind.
 */
#include "engine/layout/recipe.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/layout/box.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/storage/files.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"

namespace engine::layout {
namespace {

using Samples = Layouts::Samples;
using Problem = std::optional<std::string>;

constexpr float kSmallestReadableFont = 16;
constexpr float kLargestFont = 256;

// For kinds whose natural size does not depend on the width that is offered.
auto always(Size size) {
  return [size](std::optional<float> /*width*/) { return size; };
}

// For skeletons and particles, whose nodes are made without regard to the size of the box.
Size noContent(Size /*size*/) {
  return {};
}

/// Takes `color` for the letters, where it would otherwise tint the node.
Color takeColor(Box& box) {
  const Color color = box.settings.color;
  // The opacity stays with the node and the letters become opaque, or the text would fade twice.
  // Red with alpha 128 leaves white with alpha 128 on the node and gives opaque red.
  box.settings.color = kWhite.withAlpha(color.a);
  return color.withAlpha(255);
}

// Opacity is left out of the comparison, so a white node that is merely faded counts as untinted
// and keeps its colour cascade.
bool isTinted(const Box& box) {
  return box.settings.color.withAlpha(255) != kWhite;
}

// The colour comes from the caller, because a button's label has an attribute of its own for it
// while other texts take that of the box.
TextStyle readTextStyle(Attributes& attributes, Color color) {
  TextStyle style{.color = color};
  // A size of 400 becomes 256 and 0 becomes 1. Small sizes are kept and only complained about: 15
  // is reported, 16 is not.
  style.fontSize = std::clamp(attributes.number("font-size").value_or(style.fontSize), 1.0f, kLargestFont);
  std::tie(style.outlineColor, style.outlineWidth) = attributes.stroke("outline");
  if (style.fontSize < kSmallestReadableFont) attributes.complain("has letters under 16 px");
  return style;
}

Problem overflowOf(std::string_view text, Size needed, Size room) {
  // A pixel of slack keeps small differences in measuring from being reported: a need of 100.8
  // fits a room of 100, one of 101.5 does not.
  if (needed.width <= room.width + 1 && needed.height <= room.height + 1) return std::nullopt;
  return fmt::format("overflows: \"{}\" needs {:.0f}x{:.0f} and has {:.0f}x{:.0f}", text, needed.width, needed.height,
                     room.width, room.height);
}

// Pictures

/// The largest size of a picture's shape that fits a box; a side of 0 sets no limit.
Size fitted(Size picture, Size box) {
  // Without a size there is no shape to keep, and the ratios below would divide by zero.
  if (picture.empty()) return box;
  const float across = box.width / picture.width;
  const float down = box.height / picture.height;
  // With both sides set the tighter one decides: 200x100 in a box of 100x100 is scaled by 0.5 to
  // 100x50. With a side of 0 its ratio is 0, so the larger ratio is that of the other side, and a
  // box of 100x0 gives 100x50 as well. Small pictures are enlarged in the same way.
  return picture * (across > 0 && down > 0 ? std::min(across, down) : std::max(across, down));
}

/// Fits every picture that it is given into one box.
class FittedSprite : public Sprite {
 public:
  explicit FittedSprite(Size box) : box_(box) { Sprite::setContentSize(box); }

  // A size equal to that of the present frame is taken for the picture's own and fitted into the
  // box; any other is used as it is. In a box of 50x50, a frame of 100x40 that is set to 100x40
  // becomes 50x20, while 60x60 stays 60x60.
  void setContentSize(Size size) override {
    Sprite::setContentSize(frame() && size == frame()->size ? fitted(size, box_) : size);
  }

 private:
  Size box_;
};

Recipe readSprite(Attributes& attributes, Box& box) {
  const Picture picture = attributes.picture("src");
  const auto flip = attributes.choice<Vec2>("flip", {{"x", {1, 0}}, {"y", {0, 1}}, {"xy", {1, 1}}}).value_or(Vec2{});
  const Blend blend = attributes.choice<Blend>("blend", {{"add", Blend::Additive}}).value_or(Blend::Normal);
  const bool isSized = box.width || box.height;
  // A height alone makes the box a square, so 64 gives 64x64 with the picture fitted inside. A
  // width alone needs no such step, because `measure` finds the height from the picture's shape:
  // 200x50 at a width of 100 gives 100x25.
  if (isSized && !box.width) box.width = box.height;
  return {.make = [=, tinted = isTinted(box)](Size size, Samples) -> Ref<Node> {
            const Ref<Sprite> sprite = isSized ? Ref<Sprite>(make<FittedSprite>(size)) : make<Sprite>();
            sprite->setFrame(picture.frame());
            sprite->setFlippedX(flip.x != 0);
            sprite->setFlippedY(flip.y != 0);
            sprite->setBlend(blend);
            sprite->setCascadeColor(!tinted);
            return sprite;
          },
          .measure =
              [=](std::optional<float> width) {
                return width ? fitted(picture.size, {*width, 0}) : picture.size;
              },
          .contentSize = [=](Size size) { return fitted(picture.size, size); }};
}

Recipe readImage(Attributes& attributes, Box& box) {
  const Picture picture = attributes.picture("src");
  const SliceBorders borders = attributes.margins("slice");
  // Unlike a sprite, an image takes the whole size it is given, whatever the picture's shape. The
  // picture's own size serves only as the measure.
  return {.make = [=, tinted = isTinted(box)](Size size, Samples) -> Ref<Node> {
            const auto image = make<ImageView>(picture.frame(), borders);
            image->setContentSize(size);
            image->setCascadeColor(!tinted);
            return image;
          },
          .measure = always(picture.size)};
}

// With no attributes the panel is transparent, does not clip and takes no touches, which leaves a
// plain box for its children.
Recipe readPanel(Attributes& attributes, Box& /*box*/) {
  const Color fill = attributes.color("fill").value_or(kTransparent);
  const bool clips = attributes.flag("clip").value_or(false);
  const bool takesTouches = attributes.flag("touch").value_or(false);
  return {.make = [=](Size size, Samples) -> Ref<Node> {
    const auto panel = make<Panel>(size);
    panel->setFillColor(fill);
    panel->setClipping(clips);
    panel->setTouchEnabled(takesTouches);
    return panel;
  }};
}

Recipe readSkeleton(Attributes& attributes, Box& /*box*/) {
  const SkeletonDataPtr data = SkeletonData::load(attributes.string("src").value_or(""));
  const auto animation = attributes.string("animation");
  const bool loops = attributes.flag("loop").value_or(true);
  if (!data) attributes.complain("shows a missing skeleton");
  // Asked only when there is data, so a missing skeleton leads to one complaint and not two.
  if (data && animation && !data->findAnimation(*animation)) attributes.complain("plays a missing animation");
  return {.make = [=](Size, Samples) -> Ref<Node> {
            // An empty node stands in for a missing skeleton, so the rest of the layout can still
            // be made.
            if (!data) return make<Node>();
            const auto skeleton = make<SkeletonNode>(data);
            if (animation) skeleton->setAnimation(0, *animation, loops);
            return skeleton;
          },
          .contentSize = noContent};
}

Recipe readParticles(Attributes& attributes, Box& /*box*/) {
  const std::string file = attributes.string("src").value_or("");
  // Only the file's presence is checked here. The system is created anew for each node, and where
  // that fails an empty node takes its place.
  if (!Files::instance().exists(file)) attributes.complain(fmt::format("shows the missing particles \"{}\"", file));
  return {.make = [=](Size, Samples) -> Ref<Node> {
            const auto particles = ParticleSystem::create(file);
            return particles ? Ref<Node>(particles) : make<Node>();
          },
          .contentSize = noContent};
}

// Text

TextAlign alignmentAt(float x) {
  return x < 0.5f ? TextAlign::Left : x > 0.5f ? TextAlign::Right : TextAlign::Center;
}

// Heights count upwards, so 0 is the bottom and 1 the top.
TextVerticalAlign verticalAlignmentAt(float y) {
  return y < 0.5f ? TextVerticalAlign::Bottom : y > 0.5f ? TextVerticalAlign::Top : TextVerticalAlign::Center;
}

// The width matters only to a style that wraps. The height is at least one line, so an empty text
// still takes up room: letters of 20 with a line height of 1.2 give 24.
Size measureAt(std::string_view text, TextStyle style, std::optional<float> width) {
  style.area = {style.wraps ? width.value_or(0) : 0, 0};
  const Size size = measureText(text, style);
  return {size.width, std::max(size.height, style.fontSize * style.lineHeight)};
}

Recipe readText(Attributes& attributes, Box& box) {
  const Words text = attributes.words("text");
  const Words sample = attributes.words("sample");
  // The sample goes before the text, since it stands for what the game will fill in. Measuring and
  // checking use it even where the node shows the text itself.
  const std::string typical = (sample.empty() ? text : sample).find().value_or("");
  const auto wrap = attributes.length("wrap");
  const auto justify = attributes.choice<float>("justify", {{"left", 0}, {"center", 0.5f}, {"right", 1}});
  // Replaces a width given separately. It has to come before the anchor is settled and
  // `limitsWidth` is read, as both depend on whether there is a width.
  if (wrap) box.width = wrap;
  // An anchor from the layout is left alone. Otherwise "justify" decides across, and the box's
  // leaning decides the rest.
  if (!box.anchor) {
    box.anchor = Vec2{justify.value_or(box.leaning.x), box.leaning.y};
    // A box of a given width stays where it is, whichever way the text in it leans.
    box.isPlacedByAnchor = !box.width;
  }

  TextStyle style = readTextStyle(attributes, takeColor(box));
  // The anchor is set by now in any case. Without "justify" the lines lean to the anchor's side,
  // so an x of 1 aligns them right.
  style.align = alignmentAt(justify.value_or(box.anchor->x));
  style.verticalAlign = verticalAlignmentAt(box.anchor->y);
  style.wraps = wrap.has_value();
  const bool limitsWidth = box.width.has_value();
  const bool limitsHeight = wrap && box.height;
  const auto styleFor = [=](Size size) {
    TextStyle boxed = style;
    boxed.area = {limitsWidth ? size.width : 0, limitsHeight ? size.height : 0};
    // Letters shrink where the text has no other way to fit: a single line in a given width, or
    // wrapped lines in a given height. Text that wraps at 200 without a height keeps its letters
    // and grows in height instead.
    if (limitsHeight || (limitsWidth && !style.wraps)) boxed.overflow = TextOverflow::Shrink;
    return boxed;
  };
  return {.make = [=](Size size, Samples samples) -> Ref<Node> {
            return make<Text>(samples == Samples::Shown ? typical : text.get(), styleFor(size));
          },
          .measure = [=](std::optional<float> width) { return measureAt(typical, style, width); },
          .contentSize = [=](Size size) { return make<Text>(typical, styleFor(size))->contentSize(); },
          .check =
              [=](Size size) {
                // Measured with the plain style, not the shrinking one, so a text that only fits
                // with smaller letters is still reported.
                const Size needed = measureAt(typical, style, size.width);
                // Without a limit the needed height counts as the room, so such a text can be too
                // wide but not too tall.
                return overflowOf(typical, needed, {size.width, limitsHeight ? size.height : needed.height});
              }};
}

Recipe readRich(Attributes& attributes, Box& box) {
  const Words markup = attributes.words("text");
  const TextStyle style = readTextStyle(attributes, takeColor(box));
  // Shared by making and measuring, so that both lay out the markup alike. A width of 0 is passed
  // where the box has none.
  const auto build = [=](std::string_view text, float width) {
    auto rich = make<RichText>();
    rich->setWrapWidth(width);
    rich->setMarkup(text, style);
    return rich;
  };
  const std::string typical = markup.find().value_or("");
  // Tries the markup on a node that is thrown away, so that mistakes show up when the layout is
  // read and not when it is made.
  if (!make<RichText>()->setMarkup(typical)) attributes.complain("has malformed markup");
  return {.make = [=, wraps = box.width.has_value()](Size size, Samples) -> Ref<Node> {
            return build(markup.get(), wraps ? size.width : 0);
          },
          .measure = [=](std::optional<float> width) { return build(typical, width.value_or(0))->contentSize(); }};
}

// Controls

Recipe readButton(Attributes& attributes, Box& box) {
  const Picture normal = attributes.picture("src");
  const Picture pressed = attributes.picture("pressed");
  const Picture disabled = attributes.picture("disabled");
  const SliceBorders borders = attributes.margins("slice");
  const Words label = attributes.words("label");
  // The label has its own colour attribute, so the box's colour stays on the button as a whole.
  const TextStyle style = readTextStyle(attributes, attributes.color("label-color").value_or(kWhite));
  const float zoom = attributes.number("zoom").value_or(Button::kDefaultZoom);
  const bool enabled = attributes.flag("enabled").value_or(true);
  const bool chosen = attributes.flag("chosen").value_or(false);
  const bool swallows = attributes.flag("swallow").value_or(true);
  const std::string callbackName = attributes.string("callback").value_or("");
  // The box's padding becomes the margins of the title.
  const SliceBorders margins = box.padding;
  return {.make = [=](Size size, Samples) -> Ref<Node> {
            const auto button = make<Button>(normal.frame(), pressed.frame(), disabled.frame(), borders);
            button->setContentSize(size);
            button->titleText().setStyle(style);
            button->setTitleMargins(margins);
            if (!label.empty()) button->setTitle(label.get());
            button->setZoomScale(zoom);
            button->setChosen(chosen);
            button->setEnabled(enabled);
            button->setSwallowTouches(swallows);
            button->setCallbackName(callbackName);
            return button;
          },
          .measure = always(normal.size),
          .check = [=](Size size) -> Problem {
            if (size.empty()) return "has no size";
            const std::string title = label.find().value_or("");
            if (title.empty()) return std::nullopt;
            // Only the side margins reduce the room: a button 200 wide with 20 on either side
            // leaves 160 for the title, at the full height.
            return overflowOf(title, measureText(title, style), size - Size{margins.left + margins.right, 0});
          }};
}

// The natural size is that of the box's picture; the mark does not count towards it.
Recipe readCheckBox(Attributes& attributes, Box& /*box*/) {
  const Picture picture = attributes.picture("src");
  const Picture mark = attributes.picture("mark");
  const bool checked = attributes.flag("checked").value_or(false);
  const bool enabled = attributes.flag("enabled").value_or(true);
  return {.make = [=](Size size, Samples) -> Ref<Node> {
            const auto checkBox = make<CheckBox>(picture.frame(), mark.frame());
            checkBox->setContentSize(size);
            checkBox->setSelected(checked);
            checkBox->setEnabled(enabled);
            return checkBox;
          },
          .measure = always(picture.size)};
}

// The track alone gives the natural size, without the fill or the ball.
Recipe readSlider(Attributes& attributes, Box& /*box*/) {
  const Picture track = attributes.picture("src");
  const Picture fill = attributes.picture("fill");
  const Picture ball = attributes.picture("ball");
  const SliceBorders trackBorders = attributes.margins("slice");
  const SliceBorders fillBorders = attributes.margins("fill-slice");
  const int percent = attributes.integer("percent").value_or(0);
  const bool enabled = attributes.flag("enabled").value_or(true);
  return {.make = [=](Size size, Samples) -> Ref<Node> {
            const auto slider =
                make<Slider>(Slider::Look{track.frame(), trackBorders, fill.frame(), fillBorders, ball.frame()});
            slider->setContentSize(size);
            slider->setPercent(percent);
            slider->setEnabled(enabled);
            return slider;
          },
          .measure = always(track.size)};
}

Recipe readBar(Attributes& attributes, Box& /*box*/) {
  const Picture picture = attributes.picture("src");
  const SliceBorders borders = attributes.margins("slice");
  const float percent = attributes.number("percent").value_or(100);
  const bool reversed = attributes.flag("reverse").value_or(false);
  return {.make = [=](Size size, Samples) -> Ref<Node> {
            const auto bar = make<LoadingBar>(picture.frame(), borders);
            bar->setContentSize(size);
            bar->setPercent(percent);
            bar->setReversed(reversed);
            // Turned off whether or not the bar is tinted, unlike for sprites and images.
            bar->setCascadeColor(false);
            return bar;
          },
          .measure = always(picture.size)};
}

Recipe readField(Attributes& attributes, Box& box) {
  const Picture background = attributes.picture("src");
  const SliceBorders borders = attributes.margins("slice");
  const Words text = attributes.words("text");
  const Words hint = attributes.words("hint");
  const Color hintColor = attributes.color("hint-color").value_or(kGray);
  const TextStyle style = readTextStyle(attributes, takeColor(box));
  // Negative limits become 0 before the cast, which would otherwise turn -1 into a huge number. 0
  // is also what a missing attribute gives.
  const auto limit = static_cast<size_t>(std::max(attributes.integer("limit").value_or(0), 0));
  const bool multiline = attributes.flag("multiline").value_or(false);
  const SliceBorders margins = box.padding;
  return {.make = [=](Size size, Samples) -> Ref<Node> {
            const auto field = make<TextField>(size, style);
            field->setBackground(background.frame(), borders, margins);
            field->setMultiline(multiline);
            field->setMaxLength(limit);
            field->setHint(hint.get(), hintColor);
            field->setText(text.get());
            return field;
          },
          .check =
              [=](Size size) {
                // The hint is checked, not the text. As `measureAt` gives at least one line, a
                // field too low for its letters is reported even without a hint.
                const std::string words = hint.find().value_or("");
                const Size room = size - Size{margins.left + margins.right, 0};
                return overflowOf(words, measureAt(words, style, multiline ? std::optional(room.width) : std::nullopt),
                                  room);
              }};
}

// Scrolling

Recipe readList(Attributes& attributes, Box& box) {
  const bool horizontal =
      attributes.choice<bool>("direction", {{"vertical", false}, {"horizontal", true}}).value_or(false);
  const float gap = attributes.number("gap").value_or(0);
  const Vec2 items = attributes.side("items").value_or(kCenter);
  const bool hasBar = attributes.flag("scrollbar").value_or(true);
  box.scrolls = true;
  // Replaces the box's flow, so that arranging lines the items up in the direction, gap and
  // alignment that the list view is given below.
  box.flow = {.kind = horizontal ? Flow::Kind::Row : Flow::Kind::Column, .gap = {gap, gap}, .items = items};
  return {.make = [=](Size size, Samples) -> Ref<Node> {
            const auto list =
                make<ListView>(size, horizontal ? ScrollDirection::Horizontal : ScrollDirection::Vertical);
            list->setItemGap(gap);
            // The alignment works across the direction of scrolling, hence y for a row and x for a
            // column.
            list->setItemAlignment(horizontal ? items.y : items.x);
            list->setScrollBarEnabled(hasBar);
            return list;
          },
          .adopt = [](Node& list, Node* item) { static_cast<ListView&>(list).pushItem(item); }};
}

Recipe readScroll(Attributes& attributes, Box& box) {
  using enum ScrollDirection;
  const auto direction = attributes.choice<ScrollDirection>(
      "direction", {{"vertical", Vertical}, {"horizontal", Horizontal}, {"both", Both}});
  const Vec2 content = attributes.pair("content").value_or(Vec2{});
  const bool hasBar = attributes.flag("scrollbar").value_or(true);
  box.scrolls = true;
  // The box and the view's inner size must agree, so both come from `content`, which is 0 by 0
  // when not given.
  box.scrollSize = Size{content.x, content.y};
  // Children go into the view's container instead of the view itself. The cast in `adopt` relies
  // on its node having come from this `make`.
  return {.make = [=](Size size, Samples) -> Ref<Node> {
            const auto view = make<ScrollView>(size, direction.value_or(Vertical));
            view->setInnerSize({content.x, content.y});
            view->setScrollBarEnabled(hasBar);
            return view;
          },
          .adopt = [](Node& view, Node* child) { static_cast<ScrollView&>(view).container().addChild(child); }};
}

// A kind can be read only if it has a row here, with a reader of the common signature.
constexpr std::pair<std::string_view, RecipeReader> kReaders[] = {
    {"sprite", readSprite},       {"image", readImage},   {"panel", readPanel}, {"skeleton", readSkeleton},
    {"particles", readParticles}, {"text", readText},     {"rich", readRich},   {"button", readButton},
    {"checkbox", readCheckBox},   {"slider", readSlider}, {"bar", readBar},     {"field", readField},
    {"list", readList},           {"scroll", readScroll}};

}  // namespace

// Null for a kind without a row, so callers have to test the result before calling it.
RecipeReader findRecipeReader(std::string_view kind) {
  for (const auto& [name, reader] : kReaders) {
    if (name == kind) return reader;
  }
  return nullptr;
}

}  // namespace engine::layout

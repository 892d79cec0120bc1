#include "support/engine/screen_fit.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/clipping_node.h"
#include "engine/render/sprite.h"
#include "engine/render/surface_node.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/rich_text.h"
#include "support/engine/driver.h"

namespace {

using engine::Node;
using engine::Rect;

/// Pixels that a box may stray, for rounding.
constexpr float kSlack = 2;
/// How far the middle of a popup's window may stand from the frame's, as a share of the frame's width.
constexpr float kCentreSlack = 0.005f;

bool holds(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
         inner.maxY() <= outer.maxY() + kSlack;
}

bool overlap(const Rect& a, const Rect& b) {
  const float width = std::min(a.maxX(), b.maxX()) - std::max(a.x, b.x);
  const float height = std::min(a.maxY(), b.maxY()) - std::max(a.y, b.y);
  return width > kSlack && height > kSlack;
}

Rect frame() {
  return Rect::of({}, engine::Director::instance().frameSize());
}

std::string describe(const Rect& box) {
  return fmt::format("({:.0f}, {:.0f}) {:.0f}x{:.0f}", box.x, box.y, box.width, box.height);
}

std::string nameOf(const Node& node) {
  const std::string path = node.path();
  return path.empty() ? "an unnamed node" : "\"" + path + "\"";
}

/// Reads whether a panel clips what it holds, which the panel keeps to itself: a panel that does not clip shows all of
/// its children, and what leaves it is seen.
struct ClipsOf : engine::Panel {
  static bool of(const engine::Panel& panel) { return (panel.*&ClipsOf::clipsChildren)(); }
};

/// Whether a list or a clipping panel above the node hides any of that box: what is scrolled away is not a fault.
bool clippedAway(const Node& node, const Rect& box) {
  for (const Node* above = node.parent(); above; above = above->parent()) {
    const auto* panel = dynamic_cast<const engine::Panel*>(above);
    const bool clips = (panel && ClipsOf::of(*panel)) || dynamic_cast<const engine::ClippingNode*>(above);
    if (clips && !holds(above->worldBounds(), box)) return true;
  }
  return false;
}

/// Every shown node below the root, the root too.
std::vector<const Node*> shownNodes(const Node& root) {
  std::vector<const Node*> found;
  const std::function<void(const Node&)> walk = [&](const Node& node) {
    if (!node.isVisible() || node.displayedColor().a == 0) return;
    found.push_back(&node);
    for (const Node* child : node.children()) walk(*child);
  };
  if (root.isVisibleInTree()) walk(root);
  return found;
}

Rect worldDrawnBox(const Node& node) {
  return node.worldTransform().bounds(engine::drawnBox(node));
}

/// Whether the node paints something of its own: a picture, a button's look or a panel's colour.
bool paints(const Node& node) {
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) return sprite->frame() != nullptr;
  if (const auto* button = dynamic_cast<const engine::Button*>(&node)) return button->normalImage().frame() != nullptr;
  const auto* panel = dynamic_cast<const engine::Panel*>(&node);
  return panel && panel->fillColor().a > 0;
}

/// A bar across the frame, as the top bar: a node with a low band that spans the frame. What sits on the bar keeps to
/// the frame's edges and not to its middle.
bool isBar(const Node& node) {
  for (const Node* child : node.children()) {
    const Rect box = child->worldBounds();
    if (paints(*child) && child->isVisible() && box.width >= frame().width - kSlack &&
        box.height < frame().height / 2) {
      return true;
    }
  }
  return false;
}

/// How opaque the node paints, from 0 to 255: a panel's colour under the tint that comes down to it.
int paintedAlpha(const Node& node) {
  const int alpha = node.displayedColor().a;
  const auto* panel = dynamic_cast<const engine::Panel*>(&node);
  return panel ? alpha * panel->fillColor().a / 255 : alpha;
}

/// A darkness behind a popup, a see-through picture that spans the frame one way and covers most of it the other, must
/// span it both ways: a darkness of the design's size leaves a wide window's sides, or a tall one's bands, bright, with
/// the buttons there looking live.
void checkDarkness(const Node& node, std::vector<std::string>& faults) {
  const int alpha = paintedAlpha(node);
  if (!paints(node) || alpha == 0 || alpha == 255) return;
  const Rect box = node.worldBounds();
  const Rect window = frame();
  const bool across = box.x <= window.x + kSlack && box.maxX() >= window.maxX() - kSlack;
  const bool down = box.y <= window.y + kSlack && box.maxY() >= window.maxY() - kSlack;
  if (across == down) return;
  if (across ? box.height >= window.height / 2 : box.width >= window.width / 2) {
    faults.push_back(fmt::format("the darkness {} stops short of the window, at {}", nameOf(node), describe(box)));
  }
}

const engine::Button* buttonAbove(const Node& node) {
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (const auto* button = dynamic_cast<const engine::Button*>(above)) return button;
  }
  return nullptr;
}

/// The pictures that the screen shows in the frame, leaving out the darkness, the backdrops and the bars that span it,
/// and its buttons, such as a close button on a window's corner. A window that leaves the frame shows by its texts and
/// buttons.
Rect windowOf(const Node& screen, bool withButtons) {
  std::vector<const Node*> bars;
  for (const Node* node : shownNodes(screen)) {
    if (node != &screen && isBar(*node)) bars.push_back(node);
  }
  Rect window;
  for (const Node* node : shownNodes(screen)) {
    const bool button = buttonAbove(*node) || dynamic_cast<const engine::Button*>(node);
    if (!paints(*node) || (button && !withButtons) ||
        std::ranges::any_of(bars, [&](const Node* bar) { return node->isWithin(bar); })) {
      continue;
    }
    const Rect box = node->worldBounds();
    if (box.empty() || box.width >= frame().width - kSlack || !holds(frame(), box)) continue;
    window = window.empty() ? box : window.united(box);
  }
  // A screen of buttons alone, as a board of cards, stands by its buttons.
  return window.empty() && !withButtons ? windowOf(screen, true) : window;
}

void checkPlacement(const Node& screen, Placement placement, std::vector<std::string>& faults) {
  const Rect window = frame();
  if (placement == Placement::Spans) {
    const Rect box = worldDrawnBox(screen);
    if (box.x > window.x + kSlack || box.maxX() < window.maxX() - kSlack) {
      faults.push_back(fmt::format("{} spans {} of a {:.0f} wide window", nameOf(screen), describe(box), window.width));
    }
  } else if (placement == Placement::Centred) {
    const Rect box = windowOf(screen, false);
    const float off = box.center().x - window.center().x;
    if (box.empty() || std::abs(off) > std::max(kSlack, kCentreSlack * window.width)) {
      faults.push_back(
          fmt::format("the window of {} stands at {}, {:.0f} off the middle", nameOf(screen), describe(box), off));
    }
  }
}

/// A button's title is a part of the button and not its child: it comes with the button's world transform, and must lie
/// inside the button.
void checkText(const engine::Label& text, const engine::Transform& toWorld, const engine::Button* title,
               std::vector<std::string>& faults) {
  if (text.text().empty()) return;
  if (text.overflows()) faults.push_back(fmt::format("the text \"{}\" is larger than its box", text.text()));
  const Rect letters = toWorld.bounds(lettersOf(text));
  if (title && !holds(title->worldBounds(), letters)) {
    faults.push_back(fmt::format("the title \"{}\" runs out of its button {}", text.text(), nameOf(*title)));
  }
  const Node& placed = title ? static_cast<const Node&>(*title) : text;
  if (!clippedAway(placed, letters) && !holds(frame(), letters)) {
    faults.push_back(fmt::format("the text \"{}\" runs off the screen, at {}", text.text(), describe(letters)));
  }
}

}  // namespace

Rect lettersOf(const engine::Label& text) {
  const engine::Size box = text.contentSize();
  const engine::Size letters = text.textSize();
  const auto start = [](float room, float size, int side) {
    return side == 0 ? 0 : (room - size) / (side == 1 ? 2 : 1);
  };
  const int across = static_cast<int>(text.style().align);
  // Lines go down from the top, so the top is the far side.
  const int down = 2 - static_cast<int>(text.style().verticalAlign);
  return {start(box.width, letters.width, across), start(box.height, letters.height, down), letters.width,
          letters.height};
}

std::vector<std::string> misfits(const Node& screen, Placement placement) {
  std::vector<std::string> faults;
  checkPlacement(screen, placement, faults);
  // In the order in which they are drawn: a button that a later picture covers whole is hidden, and not under a button.
  const std::vector<const Node*> nodes = shownNodes(screen);
  const auto covered = [&](std::size_t lower, std::size_t upper) {
    const Rect box = nodes[lower]->worldBounds();
    for (std::size_t above = lower + 1; above < upper; ++above) {
      const Node& picture = *nodes[above];
      if (paints(picture) && !picture.isWithin(nodes[lower]) && holds(picture.worldBounds(), box)) return true;
    }
    return false;
  };
  std::vector<std::size_t> buttons;
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    checkDarkness(*nodes[index], faults);
    if (const auto* text = dynamic_cast<const engine::Label*>(nodes[index])) {
      checkText(*text, text->worldTransform(), nullptr, faults);
    }
    // A rich text draws its pieces itself, and its box follows what it shows.
    if (const auto* rich = dynamic_cast<const engine::RichText*>(nodes[index])) {
      const Rect box = rich->worldBounds();
      if (!box.empty() && !clippedAway(*rich, box) && !holds(frame(), box)) {
        faults.push_back(
            fmt::format("the text \"{}\" runs off the screen, at {}", rich->displayedText(), describe(box)));
      }
    }
    const auto* button = dynamic_cast<const engine::Button*>(nodes[index]);
    if (!button) continue;
    const engine::Text& title = button->titleText();
    if (title.isVisible()) checkText(title, button->worldTransform() * title.localTransform(), button, faults);
    const Rect box = button->worldBounds();
    if (clippedAway(*button, box)) continue;
    if (!holds(frame(), box)) {
      faults.push_back(fmt::format("the button {} leaves the frame, at {}", nameOf(*button), describe(box)));
    }
    // A button that shows no picture is a place to touch over one, as a card's is.
    if (!button->normalImage().frame()) continue;
    for (const std::size_t earlier : buttons) {
      const Node& other = *nodes[earlier];
      if (overlap(box, other.worldBounds()) && !button->isWithin(&other) && !covered(earlier, index)) {
        faults.push_back(fmt::format("the buttons {} and {} lie one under the other", nameOf(other), nameOf(*button)));
      }
    }
    buttons.push_back(index);
  }
  return faults;
}

Rect windowBox(const Node& screen) {
  return windowOf(screen, true);
}

bool darkensTheWindow(const Node& screen) {
  return std::ranges::any_of(shownNodes(screen), [](const Node* node) {
    const int alpha = paintedAlpha(*node);
    return paints(*node) && alpha > 0 && alpha < 255 && holds(node->worldBounds(), frame());
  });
}

void expectFits(Driver& driver, const Node& screen, Placement placement, std::string_view what) {
  EXPECT_THAT(misfits(screen, placement), testing::IsEmpty()) << what;
  const engine::Size frame = engine::Director::instance().frameSize();
  driver.screenshot(fmt::format("{}_{:.0f}x{:.0f}", what, frame.width, frame.height));
}

std::string windowName(const testing::TestParamInfo<engine::Size>& info) {
  return fmt::format("{:.0f}x{:.0f}", info.param.width, info.param.height);
}

#include "lobby/school/name_bar_overlay.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

#include "engine/scene/stacking.h"
#include "engine/widgets/button.h"
#include "lobby/school/game_lobby_name_bar_ui.h"

using namespace engine;

namespace {

NameBarOverlay* g_pRunning = nullptr;

/// Between a lifted bar and the one below it.
constexpr float kStackGap = 2;
/// A bar that would have to rise further, some three bars up, is left out while its figure stands in the crowd.
constexpr float kHighestLift = 120;
/// A bar that cannot rise, beside a sign and under the buttons over it, goes as far below what it meets instead,
/// which leaves it over its figure's head.
constexpr float kDeepestDrop = 40;

}  // namespace

bool NameBarOverlay::defer(GameLobbyNameBarUI& bar, const Transform& parentToWorld) {
  // A hidden overlay is not walked, and would keep what it was handed.
  if (!g_pRunning || !g_pRunning->isVisibleInTree()) return false;
  g_pRunning->m_vecDeferred.push_back({&bar, parentToWorld});
  return true;
}

void NameBarOverlay::visit(DrawList& list, const Transform& parentToWorld) {
  Node::visit(list, parentToWorld);
  // A bar may remove figures as it is drawn, so the list is taken first.
  std::vector<Deferred> deferred = std::exchange(m_vecDeferred, {});
  stack(deferred);
  for (const Deferred& each : deferred) {
    if (GameLobbyNameBarUI* bar = each.bar.get()) bar->drawDeferred(list, each.parentToWorld);
  }
}

void NameBarOverlay::setFixedBoxes(const Node& frame, std::vector<Rect> boxes) {
  m_pFixedFrame = &frame;
  m_vecFixedBoxes = std::move(boxes);
}

std::vector<Rect> NameBarOverlay::fixedBoxes() const {
  std::vector<Rect> boxes;
  const Node* frame = m_pFixedFrame.get();
  if (!frame) return boxes;
  const Transform toWorld = frame->worldTransform();
  for (const Rect& box : m_vecFixedBoxes) boxes.push_back(toWorld.bounds(box));
  return boxes;
}

void NameBarOverlay::setCoveringLayer(std::function<const Node*()> layer) {
  m_fnCoveringLayer = std::move(layer);
}

namespace {

/// What `node` shows on the screen with all it holds, such as a button's caption under it.
Rect shownBounds(const Node& node) {
  Rect box = node.worldBounds();
  for (const Ref<Node>& child : node.children()) {
    if (!child->isVisible()) continue;
    const Rect inner = shownBounds(*child);
    if (inner.empty()) continue;
    box = box.empty() ? inner : box.united(inner);
  }
  return box;
}

/// Panels of the layer over the school that hide a bar whole, as a button does: the guide's task, whose words stand
/// beside its button.
constexpr std::string_view kCoveringPanels[] = {"node_guide_quest"};

void collectButtons(const Node& node, std::vector<Rect>& boxes) {
  for (const Ref<Node>& child : node.children()) {
    if (!child->isVisible()) continue;
    if (dynamic_cast<const Button*>(child.get()) ||
        std::ranges::find(kCoveringPanels, child->name()) != std::end(kCoveringPanels)) {
      const Rect box = shownBounds(*child);
      if (!box.empty()) boxes.push_back(box);
    } else {
      collectButtons(*child, boxes);
    }
  }
}

}  // namespace

std::vector<Rect> NameBarOverlay::coveringBoxes() const {
  std::vector<Rect> boxes;
  const Node* layer = m_fnCoveringLayer ? m_fnCoveringLayer() : nullptr;
  if (layer && layer->isVisibleInTree()) collectButtons(*layer, boxes);
  return boxes;
}

void NameBarOverlay::stack(std::vector<Deferred>& bars) {
  // The nearest figure, the lowest on the screen, keeps its bar in place, and the bars of those behind it rise over
  // it. The order depends on where the figures stand alone, not on the order they are drawn in, so the bars keep
  // still while the figures do.
  const auto order = [](const Deferred& each) {
    const GameLobbyNameBarUI* bar = each.bar.get();
    return std::pair{each.parentToWorld.origin.y, bar ? bar->serial() : 0};
  };
  std::ranges::sort(bars, std::ranges::less{}, order);
  // The buttons drawn over the school, and the signs, keep their place before every bar.
  std::vector<Rect> boxes = coveringBoxes();
  std::ranges::copy(fixedBoxes(), std::back_inserter(boxes));
  const std::size_t fixed = boxes.size();
  if (m_bRecords) m_vecKeptClear = boxes;
  boxes.reserve(fixed + bars.size());
  for (const Deferred& each : bars) {
    const GameLobbyNameBarUI* bar = each.bar.get();
    const Rect content = bar ? bar->contentBox() : Rect{};
    boxes.push_back(content.empty() ? Rect{} : (each.parentToWorld * bar->localTransform()).bounds(content));
  }
  // The gap and the highest lift are in the school's units, so that a wide window leaves out no more than another.
  const Vec3 up = worldTransform().yAxis;
  const float scale = std::hypot(up.x, up.y);
  const auto lifts = stackUpwards(boxes, kStackGap * scale, kHighestLift * scale, fixed, kDeepestDrop * scale);
  if (m_bRecords) m_vecDrawnBoxes.clear();
  for (std::size_t index = 0; index < bars.size(); ++index) {
    const std::optional<float> lift = lifts[fixed + index];
    if (!lift) {
      bars[index].bar = nullptr;
      continue;
    }
    if (*lift != 0) bars[index].parentToWorld = Transform::translation({0, *lift, 0}) * bars[index].parentToWorld;
    const Rect& box = boxes[fixed + index];
    if (m_bRecords && !box.empty()) m_vecDrawnBoxes.push_back({box.x, box.y + *lift, box.width, box.height});
  }
}

void NameBarOverlay::onEnter() {
  g_pRunning = this;
}

void NameBarOverlay::onExit() {
  leave();
}

void NameBarOverlay::teardown() {
  leave();
  Node::teardown();
}

void NameBarOverlay::leave() {
  if (g_pRunning == this) g_pRunning = nullptr;
  m_vecDeferred.clear();
}

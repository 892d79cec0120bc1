#include "ui/framework/popups/game_popup.h"

#include <algorithm>

#include "common/game_share.h"
#include "engine/widgets/scroll_view.h"
#include "ui/framework/layer/base_layer.h"

namespace {

/// How far a window kept in the room for popups stays from the foot of the screen.
constexpr float kFootGap = 4;

/// Adds the box on the screen of what the node and its shown children take. A list counts as its own box, since what
/// it holds beyond that is scrolled away.
void addShownBox(const engine::Node& node, engine::Rect& box) {
  if (!node.contentSize().empty()) box = box.empty() ? node.worldBounds() : box.united(node.worldBounds());
  if (dynamic_cast<const engine::ScrollView*>(&node)) return;
  for (const engine::Node* child : node.children()) {
    if (child->isVisible()) addShownBox(*child, box);
  }
}

}  // namespace

engine::Rect GamePopup::shownBox(const engine::Node& node) {
  engine::Rect box;
  addShownBox(node, box);
  return box;
}

bool GamePopup::init() {
  background_ = addCSS("ui/wide_black_bg_layer.csb", SCREEN_RANGE::Center, -1);
  // Twice the screen, so that it covers it wherever the popup stands and however it is scaled.
  const engine::Size frame = CGameShare::getInstancePtr()->m_FrameSize;
  const engine::Size screen{std::max(frame.width, kDesignSize.width), std::max(frame.height, kDesignSize.height)};
  if (Node* darkness = get("Image_1", background_)) darkness->setContentSize(screen * 2);
  return true;
}

void GamePopup::keepBelowTopBar(engine::Node& window) {
  if (!placed_ || placed_->window.get() != &window) {
    placed_ = Placed{.window = &window, .position = window.position(), .scale = {window.scaleX(), window.scaleY()}};
  } else {
    window.setPosition(placed_->position);
    window.setScale(placed_->scale.x, placed_->scale.y);
  }
  const BaseLayer* layer = ownerLayer();
  const std::optional<engine::Rect> space = layer ? layer->popupRoom() : std::nullopt;
  const engine::Node* parent = window.parent();
  if (!space || !parent) return;
  engine::Rect box = shownBox(window);
  if (box.empty()) return;
  const float top = space->maxY();
  const float foot = space->y;
  if (box.maxY() <= top && box.y >= foot) return;
  const float room = top - foot - kFootGap;
  if (box.height > room && room > 0) {
    const float shrink = room / box.height;
    window.setScale(placed_->scale.x * shrink, placed_->scale.y * shrink);
    box = shownBox(window);
  }
  const float down = box.maxY() > top ? top - box.maxY() : foot + kFootGap - box.y;
  window.setPosition(window.position() + parent->toLocal({0, down}) - parent->toLocal({0, 0}));
}

bool InsideBgPopup::init() {
  TouchLock();
  return GamePopup::init();
}

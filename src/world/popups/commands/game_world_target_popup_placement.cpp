// Where the ring and its title panel stand on the screen.

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "common/game_share.h"
#include "engine/scene/director.h"
#include "engine/tilemap/tile_map.h"
#include "engine/widgets/widget.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_object.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/popups/commands/game_world_target_popup.h"
#include "world/popups/commands/game_world_target_popup_button.h"

namespace {

/// How far from the ring's tile, in columns and in rows, the labels that its buttons may meet stand.
constexpr int kLabelReachColumns = 2;
constexpr int kLabelReachRows = 6;
/// The room that a title panel keeps from the sides of the screen.
constexpr float kScreenMargin = 8;
/// The ring is moved towards the middle of the screen in this many steps, until its buttons are clear of the HUD.
constexpr int kClearingSteps = 16;
/// A smaller move than this, in frame pixels, is not worth making.
constexpr float kLeastMove = 0.5f;

/// The lowest edge on the screen of what the node and its shown children draw, or `below` when that is lower.
float lowestEdge(const engine::Node& node, float below) {
  if (!node.contentSize().empty()) below = std::min(below, node.worldBounds().y);
  for (const auto& child : node.children()) {
    if (child->isVisible()) below = lowestEdge(*child, below);
  }
  return below;
}

/// How much longer a length on the screen is than the same length inside the node.
float screenScale(const engine::Node& node) {
  return node.toWorld({1, 0}).x - node.toWorld({0, 0}).x;
}

/// Where the shown widgets that take touches lie on the screen: there a touch goes to them.
void collectTouchAreas(const engine::Node& node, std::vector<engine::Rect>& areas) {
  if (!node.isVisible()) return;
  const auto* widget = dynamic_cast<const engine::Widget*>(&node);
  if (widget && widget->isTouchEnabled() && !node.contentSize().empty()) areas.push_back(node.worldBounds());
  for (const auto& child : node.children()) collectTouchAreas(*child, areas);
}

engine::Rect shifted(const engine::Rect& box, engine::Vec2 shift) {
  return {box.x + shift.x, box.y + shift.y, box.width, box.height};
}

bool within(const engine::Rect& box, const engine::Rect& area) {
  return box.x >= area.x && box.y >= area.y && box.maxX() <= area.maxX() && box.maxY() <= area.maxY();
}

engine::Rect around(std::span<const engine::Rect> boxes) {
  float left = boxes.front().x, bottom = boxes.front().y, right = boxes.front().maxX(), top = boxes.front().maxY();
  for (const engine::Rect& box : boxes) {
    left = std::min(left, box.x);
    bottom = std::min(bottom, box.y);
    right = std::max(right, box.maxX());
    top = std::max(top, box.maxY());
  }
  return {left, bottom, right - left, top - bottom};
}

/// Where the node's shown leaves lie on the screen, whether the node itself shows or not: the plates, pictures and
/// texts of a label, and not the frames that hold them.
void collectLeafBoxes(const engine::Node& node, std::vector<engine::Rect>& boxes) {
  if (node.children().empty() && !node.contentSize().empty()) boxes.push_back(node.worldBounds());
  for (const auto& child : node.children()) {
    if (child->isVisible()) collectLeafBoxes(*child, boxes);
  }
}

/// Where on the screen a tap reaches what the ring shows: within the game's frame, which a narrow window shows between
/// two bands, below the top bar and inside the margins, and not where the top bar's and the HUD's own buttons take the
/// touches (`covered`).
struct TappableScreen {
  engine::Rect screen;
  std::vector<engine::Rect> covered;

  [[nodiscard]] bool meets(const engine::Rect& box) const {
    return std::ranges::any_of(covered, [&](const engine::Rect& area) { return !box.intersection(area).empty(); });
  }
  /// Whether a tap reaches every box, moved by `shift`.
  [[nodiscard]] bool reaches(std::span<const engine::Rect> boxes, engine::Vec2 shift = {}) const {
    return std::ranges::all_of(boxes, [&](const engine::Rect& box) {
      const engine::Rect moved = shifted(box, shift);
      return within(moved, screen) && !meets(moved);
    });
  }
};

TappableScreen tappableScreen(const LobbyLayer* lobby, engine::Size frame) {
  float bottom = 0, top = frame.height;
  std::vector<engine::Rect> covered;
  if (lobby) {
    bottom = std::max(bottom, lobby->toWorld({0, -kDesignSize.height / 2}).y);
    top = std::min(top, lobby->toWorld({0, kDesignSize.height / 2}).y);
  }
  if (const CGameUI* bar = lobby ? lobby->topBar() : nullptr; bar && bar->isVisibleInTree()) {
    top = lowestEdge(*bar, top);
    collectTouchAreas(*bar, covered);
  }
  if (const CGameUI* hud = lobby ? lobby->GetLobbyHudUI() : nullptr; hud && hud->isVisibleInTree()) {
    collectTouchAreas(*hud, covered);
  }
  return {{kScreenMargin, bottom + kScreenMargin, frame.width - 2 * kScreenMargin, top - bottom - 2 * kScreenMargin},
          std::move(covered)};
}

/// How far boxes that move together, a title panel or the buttons of a ring, go to stand where a tap reaches them and
/// clear of `others`: not at all, or just above the HUD's buttons that they meet, or beside the buttons at their
/// height, or both, or else just under the top bar, there or beside. Boxes that would reach lower than the screen, as
/// into the band below a narrow window's frame, first rise. Where none of those is clear, there is none.
std::optional<engine::Vec2> clearOfHud(std::span<const engine::Rect> boxes, const TappableScreen& tappable,
                                       std::span<const engine::Rect> others) {
  const engine::Rect& screen = tappable.screen;
  const engine::Rect all = around(boxes);
  const engine::Vec2 rise{0, std::max(0.f, screen.y - all.y)};
  std::vector<float> sideways{0};
  for (const engine::Rect& box : boxes) {
    const engine::Rect risen = shifted(box, rise);
    for (const engine::Rect& area : tappable.covered) {
      if (area.y >= risen.maxY() || area.maxY() <= risen.y) continue;
      sideways.push_back(area.x - kScreenMargin - risen.maxX());
      sideways.push_back(area.maxX() + kScreenMargin - risen.x);
    }
  }
  std::vector<engine::Vec2> tried;
  for (const float x : sideways) {
    const engine::Vec2 aside = rise + engine::Vec2{x, 0};
    tried.push_back(aside);
    float lift = 0;
    for (const engine::Rect& box : boxes) {
      const engine::Rect moved = shifted(box, aside);
      std::vector<engine::Rect> met;
      std::ranges::copy_if(tappable.covered, std::back_inserter(met),
                           [&](const engine::Rect& area) { return !moved.intersection(area).empty(); });
      if (!met.empty()) lift = std::max(lift, around(met).maxY() + kScreenMargin - moved.y);
    }
    if (lift > 0) tried.push_back(aside + engine::Vec2{0, lift});
  }
  std::ranges::stable_sort(tried, std::ranges::less{}, [](engine::Vec2 shift) { return shift.length(); });
  // Farther off, where the boxes fill the room between the HUD's buttons: just under the top bar.
  std::vector<engine::Vec2> underBar;
  for (const float x : sideways) underBar.push_back({x, screen.maxY() - all.maxY()});
  std::ranges::stable_sort(underBar, std::ranges::less{}, [](engine::Vec2 shift) { return shift.length(); });
  tried.insert(tried.end(), underBar.begin(), underBar.end());
  const auto meetsOthers = [&](engine::Vec2 shift) {
    return std::ranges::any_of(boxes, [&](const engine::Rect& box) {
      const engine::Rect moved = shifted(box, shift);
      return std::ranges::any_of(others, [&](const engine::Rect& other) { return !moved.intersection(other).empty(); });
    });
  };
  for (const engine::Vec2 shift : tried) {
    if (tappable.reaches(boxes, shift) && !meetsOthers(shift)) return shift;
  }
  return std::nullopt;
}

}  // namespace

void GameWorldTargetPopup::setPosition(engine::Vec2 position) {
  // The map's zoom would shrink the names of the commands below a readable size: the ring cancels it, and keeps the
  // window's fit that every other screen of the game is drawn at.
  const BaseLayer* layer = ownerLayer();
  const float fit = layer ? screenScale(*layer) * CGameShare::getInstancePtr()->GetLayerUIScale() : 1;
  if (const float zoom = parent() ? screenScale(*parent()) : 0; zoom > 0 && fit > 0) setScale(fit / zoom);
  CGameUI::setPosition(position);
  keepButtonsTappable();
  if (!keepPanelInView()) makeRoomForPanel();
  hideCoveredLabels();
}

void GameWorldTargetPopup::hideCoveredLabels() {
  std::vector<WorldObject*> covered;
  if (WorldObject* here = labelledObjectHere()) covered.push_back(here);
  std::vector<engine::Rect> buttons;
  if (isVisible() && ownWorld_) {
    for (const RingCommand command : ringButtons(type_)) {
      const GameWorldTargetPopupButton* shown = button(command);
      if (!shown || !shown->isVisibleInTree()) continue;
      if (engine::Node* base = shown->base()) buttons.push_back(base->worldBounds());
      if (engine::Node* title = shown->findByName("text"); title && !title->contentSize().empty()) {
        buttons.push_back(title->worldBounds());
      }
    }
  }
  const auto& world = *NWorldObjMgr::getInstancePtr();
  for (int column = -kLabelReachColumns; column <= kLabelReachColumns; ++column) {
    for (int row = -kLabelReachRows; row <= kLabelReachRows; ++row) {
      WorldObject* near =
          world.FindWorldObject(tile_ + engine::Vec2{static_cast<float>(column), static_cast<float>(row)});
      if (!near || !near->label() || std::ranges::find(covered, near) != covered.end()) continue;
      std::vector<engine::Rect> label;
      collectLeafBoxes(*near->label(), label);
      const auto meets = [&](const engine::Rect& part) {
        return std::ranges::any_of(buttons, [&](const engine::Rect& button) { return button.intersects(part); });
      };
      if (std::ranges::any_of(label, meets)) covered.push_back(near);
    }
  }
  hideLabelsOf(covered);
}

std::vector<engine::Rect> GameWorldTargetPopup::buttonAreas() const {
  std::vector<engine::Rect> areas;
  for (const RingCommand command : ringButtons(type_)) {
    const GameWorldTargetPopupButton* shown = button(command);
    if (!shown || !shown->isVisibleInTree()) continue;
    std::vector<engine::Rect> parts;
    if (engine::Node* base = shown->base()) parts.push_back(base->worldBounds());
    if (engine::Node* title = shown->findByName("text"); title && !title->contentSize().empty()) {
      parts.push_back(title->worldBounds());
    }
    if (!parts.empty()) areas.push_back(around(parts));
  }
  return areas;
}

void GameWorldTargetPopup::keepButtonsTappable() {
  auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  if (!lobby || !isVisible() || !parent()) return;
  std::vector<engine::Rect> buttons = buttonAreas();
  if (buttons.empty()) return;
  const TappableScreen tappable = tappableScreen(lobby, engine::Director::instance().frameSize());
  const engine::Vec2 toMiddle = tappable.screen.center() - around(buttons).center();
  std::optional<engine::Vec2> shift;
  for (int step = 0; step <= kClearingSteps && !shift; ++step) {
    const engine::Vec2 tried = toMiddle * (static_cast<float>(step) / kClearingSteps);
    if (tappable.reaches(buttons, tried)) shift = tried;
  }
  // Where even the middle leaves a button under the HUD, the ring steps aside from there as a title panel does.
  if (!shift) {
    for (engine::Rect& box : buttons) box = shifted(box, toMiddle);
    shift = toMiddle + clearOfHud(buttons, tappable, {}).value_or(engine::Vec2{});
  }
  if (shift->length() >= kLeastMove) moveOnScreen(*shift);
}

void GameWorldTargetPopup::moveOnScreen(engine::Vec2 shift) {
  const engine::Vec2 before = toWorld({});
  if (engine::Node* ground = map_ ? map_->map() : nullptr; ground && ground->parent()) {
    map_->setMapPosition(ground->position() + shift * (1 / screenScale(*ground->parent())));
  }
  const engine::Vec2 left = shift - (toWorld({}) - before);
  if (left.length() >= kLeastMove) CGameUI::setPosition(position() + left * (1 / screenScale(*parent())));
}

bool GameWorldTargetPopup::keepPanelInView() {
  const TappableScreen tappable =
      tappableScreen(dynamic_cast<LobbyLayer*>(ownerLayer()), engine::Director::instance().frameSize());
  const engine::Rect& screen = tappable.screen;
  const std::vector<engine::Rect> ring = buttonAreas();
  const float scale = toWorld({1, 0}).x - toWorld({0, 0}).x;
  if (scale <= 0) return true;
  bool clear = true;
  for (engine::Node* panel : panels_) {
    if (!panel) continue;  // not built yet
    panel->setPosition({0, kPanelY});
    if (!panel->isVisible() || panel->children().empty()) continue;
    const engine::Rect box = panel->children().front()->worldBounds();
    engine::Vec2 shift{};
    // The same height below the ring, where the top bar would cover it above.
    if (box.maxY() > screen.maxY() + kScreenMargin) shift.y = 2 * (toWorld({0, 0}).y - box.center().y);
    if (box.x < screen.x) {
      shift.x = screen.x - box.x;
    } else if (box.maxX() > screen.maxX()) {
      shift.x = screen.maxX() - box.maxX();
    }
    const engine::Rect wanted = shifted(box, shift);
    const std::optional<engine::Vec2> place = clearOfHud(std::span{&wanted, 1}, tappable, ring);
    clear = clear && place.has_value();
    shift += place.value_or(engine::Vec2{});
    panel->setPosition(engine::Vec2{0, kPanelY} + shift * (1 / scale));
  }
  return clear;
}

void GameWorldTargetPopup::makeRoomForPanel() {
  auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  if (!lobby || !isVisible() || !parent()) return;
  const engine::Size frame = engine::Director::instance().frameSize();
  const TappableScreen tappable = tappableScreen(lobby, frame);
  const engine::Vec2 start = toWorld({});
  for (int step = 1; step <= kClearingSteps / 2; ++step) {
    for (const float side : {-1.f, 1.f}) {
      const engine::Vec2 aside{side * step * frame.width / kClearingSteps, 0};
      moveOnScreen(start + aside - toWorld({}));
      if (tappable.reaches(buttonAreas()) && keepPanelInView()) return;
    }
  }
  moveOnScreen(start - toWorld({}));
  keepPanelInView();
}

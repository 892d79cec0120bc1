/*
 * Drives a lobby through its screens, taking pictures and judging by comparison whether a pressed
 * button did something. The free functions list a tree's buttons in reading order; a press takes
 * one of them, compares the looks of the whole scene around the tap, and files the name of a
 * button that gave no answer or was out of reach. Those lists build up over the tour's life until
 * they are written out, while the flag for changed state tells of the last press alone.
 */
#include "support/every_screen.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iostream>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "lobby/school/game_lobby_school.h"
#include "mail/model/game_post_manager.h"
#include "registry/popup_id.h"
#include "support/city_map.h"
#include "support/engine/hollow_texts.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/screen/game_world_map.h"

namespace {

bool hasDigit(std::string_view words) {
  // The cast matters for text beyond ASCII: isdigit is undefined for a negative char.
  return std::ranges::any_of(words, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

/// A button of a list that lies past the list's view is scrolled into the middle of it, as a finger would drag it.
void bringIntoView(const engine::Node& button) {
  // Only the nearest list around the button is scrolled; a button outside any list stays where it
  // is.
  for (engine::Node* around = button.parent(); around; around = around->parent()) {
    auto* list = dynamic_cast<engine::ScrollView*>(around);
    if (!list) continue;
    const engine::Vec2 centre = button.worldBounds().center();
    if (list->worldBounds().contains(centre)) return;
    list->stopMomentum();
    // The offset moves by the way from the button to the view's middle: a button at 500 in a list
    // whose middle is 200 shifts it by -300.
    list->setOffset(list->offset() + list->contentSize().center() - list->toLocal(centre));
    return;
  }
}

/// The visible buttons that show enabled, and of those the ones whose touch is on, or the ones whose touch is off.
std::vector<engine::Node*> enabledButtonsTaking(engine::Node& root, bool touches) {
  std::vector<engine::Node*> found = visibleButtons(root);
  std::erase_if(found, [touches](engine::Node* node) {
    const auto& button = dynamic_cast<engine::Button&>(*node);
    return !button.isEnabled() || button.isTouchEnabled() != touches;
  });
  return found;
}

}  // namespace

std::vector<engine::Size> everyScreenSize() {
  return {{1280, 720}, {1024, 768}, {2340, 1080}};
}

std::vector<engine::Node*> visibleButtons(engine::Node& root) {
  std::vector<engine::Node*> found;
  const std::function<void(engine::Node&)> search = [&](engine::Node& node) {
    if (!node.isVisible()) return;
    if (dynamic_cast<engine::Button*>(&node)) found.push_back(&node);
    for (engine::Node* child : node.children()) search(*child);
  };
  search(root);
  // Rows are 40 units high, counted from the top down since y is negated, and run left to right
  // within a row. Heights 410 and 430 both give row -10 and are ordered by x, while 395 gives -9
  // and comes after them. The stable sort keeps tree order for equal places.
  std::ranges::stable_sort(found, [](engine::Node* a, engine::Node* b) {
    const auto pa = a->toWorld({});
    const auto pb = b->toWorld({});
    return std::tuple{-static_cast<int>(pa.y / 40), pa.x} < std::tuple{-static_cast<int>(pb.y / 40), pb.x};
  });
  return found;
}

std::vector<engine::Node*> enabledButtons(engine::Node& root) {
  return enabledButtonsTaking(root, true);
}

std::vector<engine::Node*> untouchableButtons(engine::Node& root) {
  return enabledButtonsTaking(root, false);
}

LobbyLayer& ScreenTour::lobby() const {
  // Throws std::bad_cast when another scene's layer is up, so callers must be in the lobby.
  return dynamic_cast<LobbyLayer&>(player_.layer());
}

std::string ScreenTour::folder() const {
  return fmt::format("every_screen/{}x{}", static_cast<int>(size_.width), static_cast<int>(size_.height));
}

void ScreenTour::shoot(std::string_view what) {
  for (const LayerTier popups : {LayerTier::Popup, LayerTier::MsgPopup}) {
    if (!looksAtLetters_) break;
    if (engine::Node* tier = lobby().tier(popups)) {
      // A failed expectation does not stop the function, so the picture is still taken to show the
      // fault.
      EXPECT_THAT(hollowTexts(player_, *tier), testing::IsEmpty()) << "light letters on paper in " << what;
    }
  }
  player_.screenshot(fmt::format("{}/{}", folder(), what));
}

void ScreenTour::closeAll() {
  // At most eight steps back, so a box that refuses to close cannot hold the tour forever.
  for (int tries = 0; tries < 8; ++tries) {
    const bool box = player_.sees("message_box") || player_.sees("Button_close");
    if (!box && lobby().history().empty()) break;
    player_.back();
    player_.settle();
    player_.run(0.3s);
  }
  const CGameUI* view = lobby().GetLobbyLayerUI();
  const bool home = home_ == LobbyView::World ? dynamic_cast<const GameWorldMap*>(view) != nullptr
                                              : dynamic_cast<const GameLobbySchool*>(view) != nullptr;
  if (!home) {
    lobby().ChangeLobbyLayerUI(home_, false);
    player_.run(kViewChange);
    player_.settle();
  }
}

ScreenTour::Look ScreenTour::look() const {
  Look now;
  now.history = lobby().history();
  now.view = lobby().GetLobbyLayerUI();
  for (std::string& words : player_.texts()) {
    // Words with a digit are left out, as a running clock or count would otherwise pass for an
    // answer. Sorting then makes the comparison blind to the order of the texts.
    if (!hasDigit(words)) now.words.push_back(std::move(words));
  }
  std::ranges::sort(now.words);
  // A message that the game says again leaves the chat bar's words as they were, but files a line of its own.
  for (int channel = 0; channel < kChatChannelCount; ++channel) {
    const auto& entries = GamePostManager::getInstancePtr()->chatEntries(static_cast<ChatChannel>(channel));
    // The entry's address serves as its identity and is only compared; an empty channel gives
    // null.
    now.newestLines.push_back(entries.empty() ? nullptr : entries.front().get());
  }
  const std::function<void(const engine::Node&)> search = [&](const engine::Node& node) {
    if (!node.isVisible()) return;
    const engine::Color tint = node.displayedColor();
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    const auto* widget = dynamic_cast<const engine::Widget*>(&node);
    const auto* button = dynamic_cast<const engine::Button*>(&node);
    // A white node reading "Buy" that is no sprite, widget or button gives
    // "Buy|255,255,255,255|0x0|false|false".
    now.marks.emplace(&node, fmt::format("{}|{},{},{},{}|{}|{}|{}", node.displayedText(), tint.r, tint.g, tint.b,
                                         tint.a, sprite ? static_cast<const void*>(sprite->frame().get()) : nullptr,
                                         widget && widget->isEnabled(), button && button->isChosen()));
    for (const auto& child : node.children()) search(*child);
  };
  search(player_.scene());
  return now;
}

// Takes three looks: two a second apart before the tap, which show what moves by itself, and one
// after it. The button is scrolled into view first, so that the scrolling does not count as a
// change.
bool ScreenTour::press(engine::Node& button, std::string_view what) {
  changedState_ = false;
  bringIntoView(button);
  const Look earlier = look();
  player_.run(1s);
  const Look before = look();
  // Empties the commands gathered so far, so that what is taken after the tap was sent since this
  // point.
  player_.takeCommands();
  const size_t hostCalls = player_.hostCallCount();
  if (button.name() == "button_tooltip" || button.name() == "button_soldier_status") {
    // A tooltip shows while the finger stays: a card's, or the soldiers of a march.
    bool shown = false;
    const auto texts = player_.texts();
    player_.hold(&button, 0.6s, [&] {
      shoot(what);
      // The tooltip counts as shown when more texts are seen during the hold than before it.
      shown = player_.texts().size() > texts.size();
    });
    if (!shown) idle_.emplace_back(what);
    return shown;
  }
  // The tab that is open shows its page again: nothing is to change.
  const auto* tab = dynamic_cast<const engine::Button*>(&button);
  // Read before the tap, which may itself choose the tab.
  const bool openTab = tab && tab->isChosen();
  try {
    player_.tap(&button);
  } catch (const DriverError& unreached) {
    // Under another screen, or hidden by what holds it: no finger reaches it.
    if (!notesUnreachable_) throw;
    std::cout << "out of reach: " << what << ": " << unreached.what() << '\n';
    covered_.emplace_back(what);
    return true;
  }
  player_.settle();
  // This check must come before the next look, since lobby() throws outside the lobby.
  if (player_.sceneType() != SceneType::Lobby) {
    // Into a battle or another scene: an answer, and the lobby is to be found again.
    changedState_ = true;
    player_.run(1s);
    player_.screenshot(fmt::format("{}/{}", folder(), what));
    return true;
  }
  player_.run(1s);
  player_.settle();
  shoot(what);
  const Look after = look();
  // What changed in the second before the tap changes by itself.
  const auto markOf = [](const Look& seen, const engine::Node* node) {
    const auto found = seen.marks.find(node);
    return found == seen.marks.end() ? std::string{"(none)"} : found->second;
  };
  // Going through both looks catches nodes that went as well as nodes that came: a new one is
  // "(none)" in the first two looks and has a mark in the last. A node whose mark already differed
  // between the first two is passed over. Nodes serve only as keys here, as the tap may have
  // destroyed them.
  const auto marksChanged = [&] {
    for (const Look* side : {&before, &after}) {
      for (const auto& [node, mark] : side->marks) {
        const std::string was = markOf(before, node);
        if (markOf(earlier, node) == was && markOf(after, node) != was) return true;
      }
    }
    return false;
  };
  // A link that the device opens or a sign-in answers through the host.
  const bool changed = after.history != before.history || after.view != before.view || after.words != before.words ||
                       (after.newestLines != before.newestLines && earlier.newestLines == before.newestLines) ||
                       marksChanged() || player_.hostCallCount() != hostCalls;
  // Commands are kept apart from visible changes, because callers ask for them through
  // pressChangedState; either one is an answer.
  changedState_ = !player_.takeCommands().empty();
  const bool answered = changed || changedState_ || openTab;
  if (!answered) idle_.emplace_back(what);
  return answered;
}

void ScreenTour::noteUntouchable(std::string_view what) {
  if (std::ranges::find(untouchable_, what) == untouchable_.end()) untouchable_.emplace_back(what);
}

void ScreenTour::writeIdleList(std::string_view group) const {
  // Each group has its own file in the size's folder, and writing a group again replaces it. The
  // three lists cover the whole tour so far, not just the group.
  const auto path = Driver::shotsDir() / folder() / fmt::format("idle_{}.txt", group);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out{path};
  for (const std::string& name : idle_) out << name << '\n';
  for (const std::string& name : covered_) out << name << " (out of reach)\n";
  for (const std::string& name : untouchable_) out << name << " (takes no touch)\n";
}

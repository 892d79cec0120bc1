// The reports of the mail box stand in the room below the top bar, at every window size.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "common/game_share.h"
#include "engine/scene/director.h"
#include "engine/widgets/scroll_view.h"
#include "support/engine/screen_fit.h"
#include "support/mail_journey.h"
#include "support/mass_reports.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// The lowest edge on the screen of what the node and its shown children draw.
float lowestEdge(const Node& node, float below) {
  if (!node.contentSize().empty()) below = std::min(below, node.worldBounds().y);
  for (const Node* child : node.children()) {
    if (child->isVisible()) below = lowestEdge(*child, below);
  }
  return below;
}

/// The box on the screen of what the popup shows over its darkness. What a list holds beyond its own box is scrolled
/// away, and does not count.
void addWindow(const Node& node, float frameWidth, Rect& box) {
  const Rect bounds = node.worldBounds();
  if (!node.contentSize().empty() && bounds.width < frameWidth) box = box.empty() ? bounds : box.united(bounds);
  if (dynamic_cast<const ScrollView*>(&node)) return;
  for (const Node* child : node.children()) {
    if (child->isVisible()) addWindow(*child, frameWidth, box);
  }
}

/// Expects the popup, its title and close button too, between the top bar and the foot of the lobby.
void expectBelowTheTopBar(const Player& player, const CGameUI& popup, std::string_view what) {
  const auto& lobby = dynamic_cast<const LobbyLayer&>(player.layer());
  const CGameUI* bar = lobby.topBar();
  ASSERT_TRUE(bar && bar->isVisibleInTree()) << what;
  const float barEdge = lowestEdge(*bar, Director::instance().frameSize().height);
  Rect window;
  addWindow(popup, Director::instance().frameSize().width, window);
  EXPECT_LE(window.maxY(), barEdge + 0.5f) << what << " reaches under the top bar";
  // A window taller than the design shows the lobby in a band across its middle.
  const Size frame = Director::instance().frameSize();
  const float foot = (frame.height - std::min(frame.height, frame.width * kDesignSize.height / kDesignSize.width)) / 2;
  EXPECT_GE(window.y, std::max(0.f, foot) - 0.5f) << what << " runs off the foot of the lobby";
}

class ReportPopups : public testing::TestWithParam<Size> {};

}  // namespace

TEST_P(ReportPopups, StandBelowTheTopBar) {
  Player player{Account::afterTutorial(), GetParam()};
  const std::tuple<PopupId, std::function<void()>> reports[] = {
      {PopupId::PostDetailBattle, [&] { fileDuelReport(player); }},
      {PopupId::PostDetailCollectBattle, [&] { fileDuelReport(player, true); }},
      {PopupId::PostDetailGathering, [&] { fileMassReport(player, {.viewer = player.id()}); }},
      {PopupId::PostDetailRecon, [&] { fileReconReport(player, 5); }},
      {PopupId::PostDetailBackStreetBattle, [&] { fileFieldReport(player, ReportKind::BackStreetBattle); }},
  };
  for (const auto& [popup, file] : reports) {
    const std::string what = fmt::format("report {}", toInt(popup));
    SCOPED_TRACE(what);
    file();
    player.relogin();
    player.settle();
    const CGameUI& shown = openNewestReport(player, popup);
    expectBelowTheTopBar(player, shown, what);
    player.screenshot(fmt::format("report_{}_{}x{}", toInt(popup), GetParam().width, GetParam().height));
    if (popup == PopupId::PostDetailBattle) {
      player.tap("button_soldier_info");
      player.settle();
      player.run(0.5s);
      const CGameUI* soldiers = dynamic_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::PostDetailSoldier);
      ASSERT_TRUE(soldiers && soldiers->isVisible());
      expectBelowTheTopBar(player, *soldiers, "the soldiers of a battle");
      player.screenshot(fmt::format("report_soldiers_{}x{}", GetParam().width, GetParam().height));
    }
    dynamic_cast<LobbyLayer&>(player.layer()).ALLHideUI();
    player.run(0.5s);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ReportPopups, testing::Values(Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

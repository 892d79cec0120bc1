/*
 * Prepares an account with its school staffed and works the ring of buttons around a school figure
 * by drags and taps. openFromRing joins the other two steps: openRing brings the figure into view
 * and hands over the popup, and press taps one of its buttons. A ring that stays shut, or one
 * without the wanted button, ends in an exception.
 */
#include "support/facility_ring.h"

#include <algorithm>
#include <stdexcept>

#include "battle/actors/fighter/character.h"
#include "engine/scene/director.h"
#include "engine/widgets/button.h"
#include "lobby/school/game_lobby_school.h"
#include "registry/cash_type.h"
#include "school/facilities/ring/game_school_npc_button_popup.h"
#include "school/facilities/ring/school_npc_button.h"
#include "server/account/user.h"
#include "server/school/school.h"
#include "ui/framework/lobby/lobby_layer.h"

Account staffedSchool(int64_t gold, int64_t redStones) {
  return Account::afterTutorial()
      .withCash(eCashType::Gold, gold)
      .withCash(eCashType::RedStone, redStones)
      .with([](server::User& user) {
        for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
        // Has to follow the loop, which sets the president to 1 along with the rest.
        server::setStaffLevel(user, SchoolNpc::President, 2);
      });
}

LobbyLayer& lobby(const Player& player) {
  return dynamic_cast<LobbyLayer&>(player.layer());
}

GameSchoolNpcButtonPopup& openRing(Player& player, SchoolNpc npc) {
  auto& lobby = dynamic_cast<LobbyLayer&>(player.layer());
  auto& school = dynamic_cast<GameLobbySchool&>(*lobby.GetLobbyLayerUI());
  const Character& figure = *school.staff(npc);
  const float width = engine::Director::instance().frameSize().width;
  // Measures again after each drag and gives up scrolling after six. At a width of 1280 a figure
  // at x 1500 asks for 640 - 1500 = -860, which is held to -500 so that the finger goes from 700
  // to 200.
  for (int drags = 0; drags < 6; ++drags) {
    const float x = figure.toWorld({}).x;
    if (x > 200 && x < width - 200) break;
    player.drag(kYard, kYard + engine::Vec2{std::clamp(width / 2 - x, -500.f, 500.f), 0});
    player.run(0.5s);
  }
  player.tap(figure.touchWidget());
  player.run(0.5s);
  auto* ring = dynamic_cast<GameSchoolNpcButtonPopup*>(lobby.FindPopupUI(PopupId::SchoolNpcButton));
  if (!ring || !ring->isVisible()) throw std::runtime_error("the ring did not open");
  return *ring;
}

void press(Player& player, GameSchoolNpcButtonPopup& ring, int position) {
  player.tap(static_cast<engine::Node*>(ring.widget(position - 1)->button()));
  player.run(0.5s);
}

void openFromRing(Player& player, SchoolNpc npc, PopupId popup) {
  GameSchoolNpcButtonPopup& ring = openRing(player, npc);
  for (std::size_t button = 0; button < ring.ring().size(); ++button) {
    // The index counts from 0 and press counts from 1, hence the added one.
    if (ring.ring()[button]->popupId == popup) return press(player, ring, static_cast<int>(button) + 1);
  }
  throw std::runtime_error("no button of the ring leads there");
}

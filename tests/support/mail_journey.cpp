#include "support/mail_journey.h"

#include <algorithm>
#include <chrono>

#include "mail/model/game_post_manager.h"

using namespace std::chrono_literals;

CGameUI& openNewestReport(Player& player, PopupId popup) {
  auto& lobby = dynamic_cast<LobbyLayer&>(player.layer());
  // A replay that began in the mail box comes back to it.
  if (const CGameUI* box = lobby.FindPopupUI(PopupId::Post); !box || !box->isVisible()) {
    player.tap("button_mailbox");
    player.settle();
  }
  player.waitFor("button_battle");
  player.tap("button_battle");
  player.settle();
  // The newest row is the top one, which need not be the first row made.
  const auto infos = player.findAll("button_info");
  const auto top = std::ranges::max_element(infos, {}, [](engine::Node* info) { return info->toWorld({}).y; });
  if (top == infos.end()) throw DriverError("the battle tab has no row with an info button");
  player.tap(*top);
  player.settle();
  player.waitUntil([&] {
    const CGameUI* shown = lobby.FindPopupUI(popup);
    return shown && shown->isVisible();
  });
  player.run(0.5s);
  return *lobby.FindPopupUI(popup);
}

void openFirstGift(Player& player) {
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  const PostId gift = mail.posts(ePostTabType::Gift).front()->id;
  mail.m_nCurrentPost = gift;
  mail.getPostDetail(gift);
  player.settle();
  player.waitFor("button_reward");
  player.run(0.5s);
}

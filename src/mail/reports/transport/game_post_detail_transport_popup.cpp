/*
 * Fills the note of a delivery between two players. init() looks up two sets of player widgets and
 * the four amount texts once and keeps the pointers; fill() then writes the sender, the receiver
 * and the load from the current report. A text that the layout lacks stays null and is passed
 * over.
 */
#include "mail/reports/transport/game_post_detail_transport_popup.h"

#include <fmt/format.h>

#include "common/util/numbers.h"
#include "engine/widgets/text.h"
#include "mail/model/post_detail.h"

bool GamePostDetailTransportPopup::init() {
  GamePostDetailPopup::init();
  loadReport("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_5.csb");
  for (size_t at = 0; at < ends_.size(); ++at) {
    // Index 0 takes the widgets ending in _1 and index 1 those ending in _2; setUserInfo() relies
    // on this to put the sender first.
    End& end = ends_[at];
    end.face = get(fmt::format("node_char_{}", at + 1));
    end.name = get<engine::Text>(fmt::format("text_name_{}", at + 1));
    end.guild = get<engine::Text>(fmt::format("text_guild_{}", at + 1));
    end.position = get<engine::Text>(fmt::format("text_pos_{}", at + 1));
    end.abilityPoint = get<engine::Text>(fmt::format("num_ability_point_{}", at + 1));
  }
  // The order here must match that of the amounts in setReward(), since the two are paired only by
  // index.
  const std::array<const char*, 4> amounts{"num_gold", "num_redstone", "num_bluestone", "num_yellowstone"};
  for (size_t at = 0; at < amounts.size(); ++at) amounts_[at] = get<engine::Text>(amounts[at]);
  return true;
}

void GamePostDetailTransportPopup::fill() {
  const auto* report = currentReport<PostDetailTransport>();
  // With no report of this type, the widgets keep what they had.
  if (!report) return;
  setUserInfo(*report);
  setReward(*report);
}

void GamePostDetailTransportPopup::setUserInfo(const PostDetailTransport& report) {
  setEnd(ends_[0], report.sender);
  setEnd(ends_[1], report.receiver);
}

void GamePostDetailTransportPopup::setEnd(const End& end, const sPostTransprot& player) {
  if (end.name) end.name->setText(player.nickname);
  if (end.guild) end.guild->setText(player.guildName);
  if (end.position) end.position->setText(tileText(player.tile));
  if (end.abilityPoint) end.abilityPoint->setText(commify(player.battlePoint));
  showFace(end.face, player.representChar);
}

void GamePostDetailTransportPopup::setReward(const PostDetailTransport& report) {
  const sPostResources& load = report.load;
  const std::array<int64_t, 4> carried{load.gold, load.redStone, load.blueStone, load.yellowStone};
  for (size_t at = 0; at < amounts_.size(); ++at) {
    if (amounts_[at]) amounts_[at]->setText(plusAmount(carried[at]));
  }
}

/*
 * Shows one joined member as a table row and serves the soldier tooltip that the row shares with
 * the muster's detail. GatherMember::of makes the copy, the owner of the table keeps it, and the
 * row holds only a pointer that SetGatherData replaces whenever the row is used again. Start must
 * have made the card frames before a member is set, or no characters appear.
 */
#include "school/services/muster/game_join_gather_list.h"

#include <fmt/format.h>

#include <vector>

#include "cards/widgets/square/game_card_char_frame_square.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "net/requests/world/network_world.h"
#include "ui/framework/lobby/lobby_layer.h"

GatherMember GatherMember::of(const MusterPlayerEvent& member) {
  // The values are given by position, so their order must stay that of GatherMember's fields.
  GatherMember copy{member.name,     member.userId,  member.representChar, member.cards,
                    member.soldiers, member.endTime, member.period};
  // Seven cards become the first five; a shorter list is left as it is.
  if (copy.cards.size() > kCards) copy.cards.resize(kCards);
  return copy;
}

// Kinds and counts are parallel lists, one entry each per soldier type. A null member gives two
// empty lists. Phases other than begin, end and cancel change nothing, so the tooltip stays while
// the finger moves.
void soldierTooltip(CGameUI& screen, const GatherMember* member, engine::Widget* sender, engine::TouchPhase phase) {
  auto* lobby = LobbyLayer::of(screen);
  if (!lobby) return;
  if (phase == engine::TouchPhase::Began) {
    std::vector<int> kinds;
    std::vector<int> counts;
    if (member) {
      for (const MusterPlayerEvent::Soldiers& soldier : member->soldiers) {
        kinds.push_back(static_cast<int>(soldier.id));
        counts.push_back(soldier.count);
      }
    }
    lobby->SetSoldierToolTip(kinds, counts, sender ? sender->touchBeganPosition() : engine::Vec2{});
  } else if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled) {
    lobby->HideSoldierToolTip();
  }
}

bool GameJoinGatherList::init() {
  if (!CGameUI::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_pellodrasin/Npc_pellodrasin_gethering_info_list.csb");
  addBtnFunc("button_return", &GameJoinGatherList::onMoveReturn);
  addBtnFunc("button_soldier_status", ButtonHandler{this, &GameJoinGatherList::onMoveSoldier}, nullptr, false);
  return true;
}

// The frames are made once, hidden, and used again for each member. One that could not be made
// stays null and is passed over later.
void GameJoinGatherList::Start() {
  for (int slot = 0; slot < kCards; ++slot) {
    auto* frame = addUI<GameCardCharFrameSquare>(get(fmt::format("node_char_card_{}", slot + 1)));
    if (frame) frame->setVisible(false);
    frames_[static_cast<std::size_t>(slot)] = frame;
  }
}

void GameJoinGatherList::hideReturn() {
  setNodeVisible("button_return", false);
}

void GameJoinGatherList::SetGatherData(const GatherMember* member) {
  // Only the pointer is kept, for the tooltip and the return button, so the caller's member must
  // outlive its time in this row.
  member_ = member;
  // A reused row may show more cards than the new member has, so all frames are hidden before the
  // needed ones return.
  for (GameCardCharFrameSquare* frame : frames_) {
    if (frame) frame->setVisible(false);
  }
  if (!member) return;
  if (engine::Node* face = get("node_player_main_char")) {
    face->removeAllChildren();
    setRepresent(face, static_cast<int>(member->representChar), false);
  }
  setText("text_player_name", member->name);
  for (std::size_t slot = 0; slot < std::min(member->cards.size(), frames_.size()); ++slot) {
    GameCardCharFrameSquare* frame = frames_[slot];
    if (!frame) continue;
    frame->setVisible(true);
    frame->setTypeID(member->cards[slot].dataId);
    frame->SetGrade(member->cards[slot].grade);
    frame->SetLevel(member->cards[slot].level);
  }
  SetProgress(*member);
}

void GameJoinGatherList::SetProgress(const GatherMember& member) {
  const int64_t remaining = member.endTime - engine::Clock::instance().now();
  RemainTimeAction(get<engine::Text>("num_time"), remaining);
  RemainTimeProgress(get<engine::LoadingBar>("loading_bar"), remaining, member.period);
}

void GameJoinGatherList::onMoveReturn() {
  // An empty row has no member to send back and sends nothing.
  if (member_) NNetworkWorld::World_Muster_Support_Refuse_Send(0, musterId_, member_->userId);
}

void GameJoinGatherList::onMoveSoldier(engine::Widget* sender, engine::TouchPhase phase) {
  soldierTooltip(*this, member_, sender, phase);
}

/*
 * Builds the report of a mass battle as a list of parts: head, supporter rows, experience and
 * loot. Start() makes the single parts, while setData() makes supporter rows as they are needed
 * and keeps them for later reports. Each fill takes the parts out of the list, gives them the new
 * data and inserts them again in the order in which they are shown. The Form sets the layout, the
 * report type, the first row and whether there is loot, which lets the siege share the code.
 */
#include "mail/reports/muster/game_post_detail_muster_popup.h"

#include <algorithm>

#include "engine/widgets/list_view.h"
#include "engine/widgets/widget.h"
#include "mail/model/post_detail.h"
#include "mail/reports/muster/game_detail_muster_card.h"
#include "mail/reports/muster/game_detail_muster_exp.h"
#include "mail/reports/muster/game_detail_muster_reward.h"
#include "mail/reports/muster/game_post_muster_player.h"
#include "net/connection/net_user_info.h"

namespace {

/// Makes and starts a part for the layer.
template <class Part>
engine::Ref<Part> makePart(BaseLayer* layer) {
  // The result may be null, so callers check a part before using it. Start() is called here
  // because the parts make their card widgets in it, and they need those before their data.
  engine::Ref<Part> part = CGameUI::CreateUI<Part>(layer);
  if (part) static_cast<CGameUI&>(*part).Start();
  return part;
}

}  // namespace

GamePostDetailMusterPopup::GamePostDetailMusterPopup()
    : GamePostDetailMusterPopup(
          Form{"ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_1.csb", PostDetailType::Gathering}) {}

// The form is copied, but its layout is a string_view, so the text behind it has to last as long
// as the popup; a literal does.
GamePostDetailMusterPopup::GamePostDetailMusterPopup(const Form& form) : form_(form) {}

GamePostDetailMusterPopup::~GamePostDetailMusterPopup() {
  dropRows();
}

bool GamePostDetailMusterPopup::init() {
  GamePostDetailPopup::init();
  loadReport(form_.layout, {form_.type});
  list_ = get<engine::ListView>("listview_info");
  if (list_) list_->setScrollBarEnabled(false);
  return true;
}

void GamePostDetailMusterPopup::Start() {
  header_ = makePart<GamePostMusterPlayer>(ownerLayer());
  exp_ = makePart<GameDetailMusterExp>(ownerLayer());
  // Without loot in the form reward_ stays null, and setData() skips it.
  if (form_.loot) reward_ = makePart<GameDetailMusterReward>(ownerLayer());
}

// Rally and siege reports share one class, so the cast alone cannot tell them apart; the type has
// to match as well.
const PostDetailMassBattle* GamePostDetailMusterPopup::report() const {
  const auto* found = currentReport<PostDetailMassBattle>();
  return found && found->type == form_.type ? found : nullptr;
}

// Only the defending side is searched, so a viewer who is on neither side counts as an attacker.
bool GamePostDetailMusterPopup::IsAttacker(const sPostDetailInfo30& sides) {
  const UserId viewer = userInfo().userId;
  if (sides.defender.leader.userId == viewer) return false;
  return std::ranges::none_of(sides.defender.supporters,
                              [&](const sPostDetailGatheringSupport& supporter) { return supporter.id == viewer; });
}

void GamePostDetailMusterPopup::setData() {
  // Comes before the checks, so that a report of the wrong type leaves an empty list.
  emptyList();
  const PostDetailMassBattle* battle = report();
  if (!battle || !list_) return;
  const sPostDetailInfo30& sides = battle->sides;
  attacker_ = IsAttacker(sides);

  if (header_) {
    header_->setPostData(sides, attacker_);
    InsertWidget(header_);
  }
  // The longer side decides the number of rows. With three and five supporters and firstRow 1,
  // places 1 to 4 are shown in the kept rows 0 to 3.
  const size_t places = std::max(sides.attacker.supporters.size(), sides.defender.supporters.size());
  for (size_t place = form_.firstRow; place < places; ++place) {
    const size_t kept = place - form_.firstRow;
    // kept grows by one each round, so one new row at most is needed to make rows_[kept] valid.
    // Rows left over from a longer report stay out of the list.
    if (kept >= rows_.size()) {
      engine::Ref<GameDetailMusterCard> row = makePart<GameDetailMusterCard>(ownerLayer());
      if (!row) break;
      rows_.push_back(row);
    }
    rows_[kept]->setPostData(sides, attacker_, place);
    InsertWidget(rows_[kept]);
  }
  if (exp_) {
    exp_->setPostData(battle->result, sides, attacker_);
    InsertWidget(exp_);
  }
  // Supporters of the attacking side do not see the loot, only its leader.
  if (reward_ && attacker_ && sides.attacker.leader.userId == userInfo().userId) {
    reward_->setPostData(battle->result);
    InsertWidget(reward_);
  }
  list_->jumpToItem(0);
}

// The item takes the node's content size at this moment, so a part needs its size before it is
// inserted. A node still under another parent is detached before it joins the item.
void GamePostDetailMusterPopup::InsertWidget(engine::Node* node) {
  if (!node || !list_) return;
  const auto item = engine::make<engine::Widget>(node->contentSize());
  if (node->parent()) node->detach();
  node->setPosition({0, 0});
  item->addChild(node);
  list_->pushItem(item);
}

void GamePostDetailMusterPopup::emptyList() {
  // The parts are kept for the next report, so they leave their items without clean-up.
  std::vector<CGameUI*> parts{header_.get(), exp_.get(), reward_.get()};
  for (const auto& row : rows_) parts.push_back(row.get());
  // Detaching comes before removeAllItems(), so that the items go without the parts in them.
  for (CGameUI* part : parts) {
    if (part && part->parent()) part->detach();
  }
  if (list_) list_->removeAllItems();
}

// Afterwards setData() can make supporter rows again, but head, experience and loot return only
// with another Start().
void GamePostDetailMusterPopup::dropRows() {
  emptyList();
  header_ = nullptr;
  exp_ = nullptr;
  reward_ = nullptr;
  rows_.clear();
}

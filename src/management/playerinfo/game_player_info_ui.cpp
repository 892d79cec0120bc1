/*
 * Fills the profile's left half from the player's state. `Start` builds the bonus rows from the
 * data file and remembers each cell with its kind; `setUI` later writes only values and icons into
 * those cells. It runs each time the panel becomes visible and whenever a caller asks for fresh
 * values. The three buttons lead to the options, the ranking and the service centre.
 */
#include "management/playerinfo/game_player_info_ui.h"

#include <fmt/format.h>

#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "lobby/popups/game_rank_popup.h"
#include "management/model/world_buff_rows.h"
#include "management/playerinfo/world_affect_info_cell.h"
#include "management/world_affect_kinds.h"
#include "net/connection/network_mgr.h"
#include "net/requests/guild/network_community.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/game_db/data_default.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/messages/outside_link.h"
#include "world/map/model/world_affect_manager.h"

using namespace engine;

// The early return also avoids a division by zero. 50 of 200 gives 25; the result is not clamped,
// so experience above the span gives more than 100.
float experiencePercent(int experience, int span) {
  if (span == 0) return 100;
  return static_cast<float>(experience) / static_cast<float>(span) * 100;
}

bool GamePlayerInfoUI::init() {
  addCSS("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_left.csb");
  picture_ = get("node_char_img");
  expBar_ = get<LoadingBar>("loadingbar_exp_progress");
  list_ = get<ListView>("listview");
  if (list_) list_->setScrollBarOpacity(0);
  addBtnFunc("button_game_option", &GamePlayerInfoUI::onOption);
  addBtnFunc("button_rank", &GamePlayerInfoUI::onRank);
  addBtnFunc("button_service_center", &GamePlayerInfoUI::onServiceCenter);
  return true;
}

void GamePlayerInfoUI::Start() {
  LoadJson();
}

void GamePlayerInfoUI::LoadJson() {
  // Rows are appended, not replaced, so a second call would list every bonus twice.
  for (const WorldBuffRow& row : loadWorldBuffRows()) rows_.push_back({row.kind, CreateCell(row.kind, row.text)});
}

// Titles and bonuses use the same cell class, and the kind decides which of its two texts is set.
// Null means the cell could not be created; `setUpdateAffect` passes over such a row.
WorldAffectInfoCell* GamePlayerInfoUI::CreateCell(int kind, std::string_view text) {
  const Ref<WorldAffectInfoCell> cell = CreateUI<WorldAffectInfoCell>(ownerLayer());
  if (!cell) return nullptr;
  static_cast<CGameUI&>(*cell).Start();
  if (kind == WorldBuffRow::kTitle) {
    cell->SetTitle(text);
  } else {
    cell->SetAffectTitle(text);
  }
  if (list_) AddListView(cell, list_);
  return cell;
}

void GamePlayerInfoUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) setUI();
}

// The steps do not depend on each other; each reads its own source, so a new one can go anywhere
// in the order.
void GamePlayerInfoUI::setUI() {
  setMainPlayer();
  setLevel();
  setGuildName();
  setPlayerAbility();
  setUpdateAffect();
}

void GamePlayerInfoUI::setMainPlayer() {
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  const GameItem* card = inventory.FindCharSvIndex(NNetworkMgr::getInstancePtr()->userInfo().mainCardId);
  if (!card) {
    // With no card for the representative's id, the first character in the inventory stands in. A
    // player without characters keeps whatever picture is there.
    for (const GameItem* character : inventory.characters()) {
      if (character) {
        card = character;
        break;
      }
    }
  }
  if (!card || !picture_) return;
  // This runs on every refresh with the same holder, so the earlier picture has to go before the
  // next is set.
  picture_->removeAllChildren();
  setRepresent(picture_, static_cast<int>(card->dataId()), false);
}

void GamePlayerInfoUI::setLevel() {
  const sNetUserInfo& player = NNetworkMgr::getInstancePtr()->userInfo();
  setText("text_player_name", player.nickname);
  setText("num_level", player.level);
  // The bar takes the fraction while the label cuts it off: 2 of 3 fills the bar to about 66.7 and
  // reads "66%".
  const float percent = experiencePercent(player.exp, NGameDbMgr::getInstancePtr()->player.GetMaxExp(player.level));
  if (expBar_) expBar_->setPercent(percent);
  setText("per_exp", fmt::format("{}%", static_cast<int>(percent)));
}

void GamePlayerInfoUI::setGuildName() {
  const Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
  Text* name = get<Text>("text_guild_name");
  if (!name) return;
  // A guild id of 0 means no guild. The label is hidden then, so a name from before does not stay
  // in sight.
  name->setVisible(guild.nGuildUid != 0);
  if (guild.nGuildUid != 0) name->setText(guild.strGuildName);
}

void GamePlayerInfoUI::setPlayerAbility() {
  setText("num_player_ability", commify(NNetworkMgr::getInstancePtr()->userInfo().ability));
}

void GamePlayerInfoUI::setUpdateAffect() {
  const WorldAffect& total = WorldAffectManager::getInstancePtr()->total();
  for (const auto& [kind, cell] : rows_) {
    const sWorldAffectKind* row = worldAffectKind(static_cast<WorldAffectType>(kind));
    // Rows whose kind has no entry in the bonus table, or whose cell is missing, are left as they
    // were built.
    if (!cell || !row) continue;
    // The kind's own row formats the total, so each bonus reads in its own style. A missing icon
    // leaves the value in place.
    cell->SetAffectData(row->text(total.get(row->kind)));
    if (const auto* icon = gameTables().probe<DataWorldAffectIcon>(kind)) cell->SetAffectIcon(icon->affectIcon);
  }
}

void GamePlayerInfoUI::onOption() {
  if (ownerLayer()) ownerLayer()->GetPopupUI(PopupId::PlayerOption, false, false);
}

void GamePlayerInfoUI::onRank() {
  if (!ownerLayer()) return;
  if (auto* rank = ownerLayer()->open<GameRankPopup>(PopupId::GameRank, true)) {
    rank->SetRankType(GameRankPopup::Tab::Players);
  }
}

void GamePlayerInfoUI::onServiceCenter() {
  // The configured address decides: a filled one opens outside the game, an empty one leads to the
  // message.
  const std::string& address = gameConstants().serviceCenter;
  if (!address.empty()) {
    openOutsideLink(address);
  } else if (ownerLayer()) {
    // A game without a service centre of its own says so, rather than leave the touch unanswered.
    ownerLayer()->SetMsgPopup(MessageId::NotInThisVersion);
  }
}

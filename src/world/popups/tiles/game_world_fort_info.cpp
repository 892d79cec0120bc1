/*
 * Shows one fort of the world map, found by its tile. setWorldPos drives it all: it finds the
 * fort, makes the popup visible, renews the figure when needed and then fills the texts. The name,
 * place and bonus come from the fort's table row, the holders from its current data. Both the
 * figure and the texts read the stored row pointer, so it must be set before they are built.
 */
#include "world/popups/tiles/game_world_fort_info.h"

#include <vector>

#include "common/util/text.h"
#include "data/records/world.h"
#include "data/string_table.h"
#include "fx/spine_cache.h"
#include "management/world_affect_kinds.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/parts_skeleton_animation.h"
#include "world/map/objects/world_main_fort.h"

using namespace engine;

namespace {

constexpr std::string_view kIdle = "world_obj_main_citadel_idle";

std::string withFortName(std::string_view key, const std::string& name) {
  std::string text = localText(key);
  StrReplace_SNumber({name}, text);
  return text;
}

}  // namespace

bool GameWorldFortInfo::init() {
  if (!WorldMapGamePopup::init()) return false;
  addCSS("ui/Popup/World_popup/World_popup_occupation_info.csb");
  DontTouch(get("bg"), false);
  avatar_ = get("node_avatar");
  addBtnClosePopup("button_exit");
  return true;
}

void GameWorldFortInfo::clear() {
  RemoveSpine();
  WorldMapGamePopup::clear();
}

void GameWorldFortInfo::setWorldPos(Vec2 tile) {
  auto* fort = NWorldObjMgr::getInstancePtr()->find<WorldMainFort>(tile);
  if (!fort) return;
  setVisible(true);
  // Rows are compared by address, so opening the same fort again keeps the figure it already has.
  if (&fort->row() != row_) {
    RemoveSpine();
    row_ = &fort->row();
    CreateSpine();
  } else if (!figure_) {
    // clear removes the figure but keeps the row, so the same fort can come back without a figure
    // and needs a new one.
    CreateSpine();
  }
  SetFortInfo(fort->data());
  SetFortAffect();
}

PartsSkeletonAnimation* GameWorldFortInfo::figure() const {
  return figure_.get();
}

void GameWorldFortInfo::CreateSpine() {
  if (!row_ || !avatar_) return;
  const std::string key = "avata/" + row_->skeletonName();
  NSpineCache& cache = *NSpineCache::getInstancePtr();
  NSpineCache::DataPtr data = cache.getData(key);
  if (!data) {
    // The entry is removed between the two tries, so that the second asks the cache afresh.
    cache.Remove(key);
    data = cache.getData(key);
  }
  const Ref<PartsSkeletonAnimation> figure = PartsSkeletonAnimation::createWithData(data);
  if (!figure) return;
  avatar_->addChild(figure);
  figure->setAnimation(0, kIdle, true);
  // The local Ref keeps the new figure alive until the avatar node has it as a child. The member
  // is only a weak reference, so it does not prolong the figure's life.
  figure_ = figure;
}

void GameWorldFortInfo::RemoveSpine() {
  if (figure_) figure_->removeFromParent();
  figure_ = nullptr;
}

void GameWorldFortInfo::SetFortInfo(const CFortData& fort) {
  // Fights over a fort are not shown here.
  setNodeVisible("text_state_peace", true);
  setNodeVisible("text_state_battle", false);
  setText("text_occupation_name", row_->occupationName);
  // A fort that nobody holds says so, rather than leave its lines blank.
  const std::string nobody = localText("STRING_FORT_NOBODY");
  setText("text_guild_name", fort.guildName.empty() ? nobody : fort.guildName);
  setText("text_player_name", fort.playerName.empty() ? nobody : fort.playerName);
  setTextPos("text_pos", {row_->areaCenter.x, row_->areaCenter.y}, false);
}

void GameWorldFortInfo::SetFortAffect() {
  if (const sWorldAffectKind* bonus = worldAffectKind(row_->bonusKind)) {
    setText("text_occupation_effect_1", bonus->title() + " +" + bonus->text(row_->bonusValue));
  }
  setText("text_occupation_effect_2", withFortName("STRING_OCCUPATION_TAX", row_->occupationName));
  std::vector<std::string> pieces;
  // The text is cut at its line-break tags: two pieces fill both lines, a single piece leaves the
  // second blank, and a third is not shown.
  StrSplit(withFortName("STRING_OCCUPATION_TAX_DESC", row_->occupationName), pieces, "<br>");
  setText("text_occupation_effect_2_info_1", pieces.empty() ? std::string{} : pieces[0]);
  setText("text_occupation_effect_2_info_2", pieces.size() > 1 ? pieces[1] : std::string{});
}

#include "shop/cells/game_reward_item.h"

#include <algorithm>

#include "battle/actors/manager/character_manager.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/character.h"
#include "data/records/supplies.h"
#include "data/records/world.h"
#include "engine/render/sprite.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "mail/model/post_detail.h"
#include "player/rewards/game_reward.h"

using namespace engine;

namespace {

constexpr int kStarCount = 6;
/// What a monster or a boss leaves of each thing that its reward rows name.
constexpr int kOneGiven = 1;
constexpr float kCurrencyScale = 2;
constexpr float kFlyingCardScale = 0.5f;
/// A picture that would be larger than this is shrunk.
constexpr float kIconRoom = 72;

/// By material kind, 0 to 4: the kinds that the bag, the server and the guild screens count.
constexpr std::string_view kGuildGoods[] = {"ui_icon_guildgoods_mon.png", "ui_icon_guildgoods_tue.png",
                                            "ui_icon_guildgoods_wed.png", "ui_icon_guildgoods_thu.png",
                                            "ui_icon_guildgoods_fri.png"};

/// What the cell shows; by default, nothing.
struct Look {
  std::string picture;
  int number = 0;
  int grade = 0;
  float scale = 1;
};

Look cardLook(eReward type, int id, int grade, bool flying) {
  const auto* item = gameTables().probe<DataItem>(id);
  if (!item) return {};
  if (!flying) return {.picture = item->picture, .grade = grade};
  if (type == eReward::Item) return {.picture = item->picture, .scale = kFlyingCardScale};
  const DataCharacter* character = CharacterManager::getInstancePtr()->GetData(id);
  return character ? Look{.picture = character->icon + ".png", .scale = kFlyingCardScale} : Look{};
}

Look lookOf(eReward type, int id, int count, bool flying) {
  switch (type) {
    case eReward::Character:
    case eReward::Item: return cardLook(type, id, count, flying);
    case eReward::ConsumeItem:
    case eReward::Food:
      if (const auto* row = gameTables().probe<DataConsumeItem>(id)) return {row->consumeIcon, count};
      return {};
    case eReward::Jewel:
      if (const auto* row = gameTables().probe<DataJewelTable>(id)) return {row->jewelImage + ".png", count};
      return {};
    case eReward::FoodIngredients:
      if (const auto* row = gameTables().probe<DataFoodMaterial>(id)) return {row->materialPicture, count};
      return {};
    case eReward::SkillMaterial:
      if (id >= 0 && id < std::ssize(kGuildGoods)) return {std::string{kGuildGoods[id]}, count};
      return {};
    case eReward::GachaTicket: return {"ui_icon_info_cardcount.png", count};
    case eReward::RecommendTicket:
    case eReward::ItemGachaTicket:
    case eReward::SelectBox: return {};
    default:
      if (const RewardTypeInfo* info = rewardTypeInfo(type)) return {std::string{info->icon}, id, 0, kCurrencyScale};
      return {};
  }
}

}  // namespace

bool GameRewardItem::init() {
  addCSS("ui/Public/Card/Card_reward_frame.csb");
  if (auto* frame = get<Button>("base_frame")) frame->setSwallowTouches(false);
  return true;
}

void GameRewardItem::setReworld(eReward type, int id, int count) {
  const bool isConsumable = type == eReward::ConsumeItem || type == eReward::Food;
  m_pConsumeData = isConsumable ? gameTables().probe<DataConsumeItem>(id) : nullptr;

  const Look look = lookOf(type, id, count, m_bRewardAction);
  iconScale_ = look.scale;
  SetIcon(look.picture);
  SetCount(look.number);
  SetGrade(look.grade);
}

void GameRewardItem::setPostReward(const sPostReward& reward) {
  // A report's gems, gold, energy and stones carry their amount as the count, beside the consumable that pictures
  // them; the cell shows such a reward's first value.
  const bool amountOnly = reward.type >= eReward::Gem && reward.type <= eReward::YellowStone;
  setReworld(reward.type, amountOnly ? reward.count : reward.id, reward.count);
}

void GameRewardItem::setBossReward(const DataBossReward& reward) {
  // A row gives the amount of a currency, and one of anything else: a card of the first grade, one piece of the rest.
  const bool card = reward.rewardType == eReward::Character || reward.rewardType == eReward::Item;
  setReworld(reward.rewardType, static_cast<int>(reward.rewardParam1), card ? kNoCount : kOneGiven);
}

void GameRewardItem::SetIcon(std::string_view picture) {
  Node* holder = get("node_consumeitem_img");
  if (!holder) return;
  holder->setScale(iconScale_);
  if (Sprite* icon = setAddNodeSpriteFrame(picture, holder)) {
    const Size size = icon->contentSize();
    icon->setScale(std::min(1.f, kIconRoom / (iconScale_ * std::max(size.width, size.height))));
  }
}

void GameRewardItem::SetCount(int count) {
  setText("num", count == 0 || count == kNoCount ? "" : std::to_string(count));
}

void GameRewardItem::SetGrade(int grade) {
  for (int star = 1; star <= kStarCount; ++star) setNodeVisible(fmt::format("star_{}", star), grade >= star);
  setNodeVisible("star_off", grade > 0);
}

void GameRewardItem::TimelineAniEnd() {
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
  removeChild(childByName("Particle"));
  stopAllActions();
  detach();
  setPosition({});
}

/*
 * Shows a fight with a world map enemy for both the boss and the monster popup, steered by the
 * Look that each passes in. The two report classes keep their data in different members, so fill()
 * first gathers them into one Shown and hands that to the same setters. The rewards take another
 * path: they are copied into rewards_, which the table's cells read by index. Start() has to come
 * before the fill, as it makes the card rows and the table.
 */
#include "mail/reports/hunt/game_post_detail_hunt_popup.h"

#include <fmt/format.h>

#include "cards/widgets/square/game_square_char_card.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "mail/model/post_detail.h"
#include "shop/cells/game_reward_item.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

constexpr std::string_view kFigures = "avata/worldmap_obj";

}  // namespace

/// The parts of a raid or of a monster hunt that the report shows.
struct GamePostDetailHuntPopup::Shown {
  // The references point into the current report, so a Shown must not outlive the fill() that made
  // it.
  const sPostDetailMonsterInfo& enemy;
  const std::vector<sPostAtkDeck>& deck;
  const std::vector<sPostReward>& rewards;
  int cardExp = 0;
  // Stays 0 for a monster, whose report shows no health.
  int health = 0;
};

// look_ is a reference, so the Look given to the constructor has to outlive the popup; the static
// kLook of each subclass does.
bool GamePostDetailHuntPopup::init() {
  GamePostDetailPopup::init();
  // The boss report's replay button does nothing.
  loadReport(look_.layout);
  figureHolder_ = get(look_.figureHolder);
  return true;
}

void GamePostDetailHuntPopup::Start() {
  deckRows_ = makeDeckRows(*this, kDeckRows);
  rewardTable_ = GameTableViewUI::createIn(*this, "ListView_1");
  rewardTable_->setCells<GameRewardItem>(kRewardSize, [this](GameRewardItem& cell, int index) {
    cell.setScale(1);
    cell.setPosition({kRewardSize.width / 2, kRewardSize.height / 2});
    // The index is checked against the current rewards, so a cell asked for outside them is left
    // unfilled.
    if (index >= 0 && index < std::ssize(rewards_)) cell.setPostReward(rewards_[static_cast<size_t>(index)]);
  });
}

void GamePostDetailHuntPopup::fill() {
  // Cleared first, so that a report that does not fit the Look leaves an empty strip and not the
  // rewards of the one before.
  rewards_.clear();
  if (const auto* raid = currentReport<PostDetailRaid>(); raid && look_.boss) {
    const Shown shown{raid->boss.enemy, raid->boss.deck, raid->boss.rewards, raid->cardExp, raid->boss.enemy.health};
    setSpineBoss(shown);
    setBattleDeck(shown);
    setBossInfo(shown);
    // A copy, because the cells are filled from the table's callback, which needs the rewards
    // after shown is gone.
    rewards_ = shown.rewards;
  } else if (const auto* hunt = currentReport<PostDetailMonster>(); hunt && !look_.boss) {
    const Shown shown{hunt->monster.enemy, hunt->monster.deck, hunt->monster.rewards, hunt->cardExp};
    setSpineBoss(shown);
    setBattleDeck(shown);
    setBossInfo(shown);
    rewards_ = shown.rewards;
  }
  setBossReward();
}

// The number is the id less the Look's first id: boss 200003 less 200000 gives 3, hence
// "world_obj_boss_monster3_popup".
void GamePostDetailHuntPopup::setSpineBoss(const Shown& shown) {
  const auto number = static_cast<int64_t>(shown.enemy.id) - look_.firstId;
  showFigure(figureHolder_, kFigures, fmt::format(fmt::runtime(look_.figureAnimation), number));
}

void GamePostDetailHuntPopup::setBattleDeck(const Shown& shown) {
  fillDeckRows(deckRows_, entriesOf(shown.deck), fmt::format("+{}", shown.cardExp));
  // Runs after fillDeckRows, since it overwrites the bar and the text of cards at their grade's
  // top level. The smaller of the two sizes keeps the index inside both lists.
  for (size_t i = 0; i < std::min(deckRows_.size(), shown.deck.size()); ++i) {
    const sPostAtkDeck& entry = shown.deck[i];
    const int32_t maxLevel = gameTables().gradeLevels(entry.grade).maxLevel;
    // A top level of 0 or less counts as unknown, and the card keeps its ordinary experience text.
    if (maxLevel <= 0 || entry.level != maxLevel) continue;
    if (deckRows_[i].bar) deckRows_[i].bar->setPercent(100);
    if (deckRows_[i].text) deckRows_[i].text->setText("Max");
  }
}

void GamePostDetailHuntPopup::setBossInfo(const Shown& shown) {
  if (look_.boss) {
    // Health counts in ten-thousandths: 2550 gives 25.5 for the bar, while the cast cuts the text
    // down to "25%". Anything below 100 therefore reads "0%".
    const float percent = static_cast<float>(shown.health) / 10000.0F * 100.0F;
    if (auto* bar = get<engine::LoadingBar>("hp_progress")) bar->setPercent(percent);
    setText("num_hp", fmt::format("{}%", static_cast<int>(percent)));
  }
  // An enemy without its row has no name, but its level and place are the record's.
  const auto* row = gameTables().probe<DataItem>(shown.enemy.id);
  setText("text_name", row ? row->name : "");
  setText("num_level", fmt::format("Lv.{}", shown.enemy.level));
  setText("num_pos", tileText(shown.enemy.tile));
}

void GamePostDetailHuntPopup::setBossReward() {
  if (!rewardTable_) return;
  rewardTable_->SetTableViewCount(static_cast<int>(rewards_.size()));
  rewardTable_->ReLoadData();
}

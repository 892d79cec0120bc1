/*
 * Plays the result of a won stage as a chain of callbacks. Showing the popup starts a delay, then
 * the earned stars play one after another, the experience gauge and the team's cards appear, and
 * the reward cells turn over on a timer before the buttons come up. Start() must have built the
 * gauge, buttons and team before a show has an effect. The steps share earnedStars_, which maps
 * effect steps to stars, and cells_ with names_, which use the same index. The amounts come from
 * the network manager's stage info, and hiding the popup stops the pending timers.
 */
#include "battle/screens/clear/game_stage_clear_ui.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <ranges>
#include <string>

#include "battle/flow/play/game_play_manager.h"
#include "battle/screens/clear/game_exp_progress_ui.h"
#include "battle/screens/clear/game_stage_clear_button_ui.h"
#include "battle/screens/stage_start.h"
#include "cards/widgets/battle/game_exp_char_card.h"
#include "cards/widgets/full/char_select_cards.h"
#include "cards/widgets/square/common_item_btn.h"
#include "common/node_search.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/stages.h"
#include "engine/render/sprite.h"
#include "engine/widgets/text.h"
#include "fx/effect_mgr.h"
#include "net/connection/network_mgr.h"
#include "net/requests/stages/network_stage.h"
#include "player/cards/game_inventory.h"
#include "player/item_manager.h"
#include "ui/framework/actions/timer_event_to.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/presentation/ui_directtion.h"

using namespace engine;

namespace {

constexpr Color kEarnedColor = Color::rgb(0xFFFFCC);
constexpr Color kMissedColor = Color::rgb(0x999999);

constexpr float kOpeningDelay = 1;
constexpr float kTurnOverTick = 0.2f;
constexpr float kRepeatTick = 0.5f;

constexpr int kTeamSize = 4;
/// The row of rewards is centred this many steps from "node_gift_1".
constexpr float kRowCentre = 1.5f;
// layOutCells gives the cover this name and onOpenReward finds it again by it, so both must use
// the same one.
constexpr std::string_view kCardBack = "shadow";
/// What a card shows of its name inside itself.
constexpr std::array<std::string_view, 3> kCardNameParts{"name_bg", "txt_modifier", "txt_name"};

// A reference to the network manager's own record, not a copy, so the amounts are those held there
// when a step reads them.
const sNetStageInfo& reward() {
  return NNetworkStage::getInstancePtr()->m_StageInfo;
}

}  // namespace

void sStageClearStar::Show(bool earned, bool withBigStar) const {
  // A big star needs both flags. InitStarDirect passes false to hold it back, and onStarEffect
  // shows it when its effect starts.
  if (big) big->setVisible(earned && withBigStar);
  if (small) small->setVisible(earned);
  if (!text) return;
  text->setVisible(true);
  text->setTextColor(earned ? kEarnedColor : kMissedColor);
}

void sStageClearStar::hide() const {
  // Show() makes the text visible whatever it is passed, so the text has to be hidden after this
  // call.
  Show(false);
  if (text) text->setVisible(false);
}

// Building

bool GameStageClearUI::init() {
  if (!GamePopup::init()) return false;
  layout_ = addCSS("ui/InGame/Ingame_stage_clear.csb");
  layout_->setVisible(false);
  setNodeVisible("Sprite_7", false);
  rewards_ = add<Node>();
  starEffects_ = add<UIDirecttion>();
  return true;
}

// The gauge and buttons are created hidden and wait for their turn in the presentation.
// setVisible() uses gauge_ as the sign that this has run.
void GameStageClearUI::Start() {
  gauge_ = addUI<GameExpProgressUI>(get("Node_level_progress"));
  buttons_ = addUI<GameStageClearButtonUI>(get("Node_button_bottom"));
  gauge_->setVisible(false);
  buttons_->setVisible(false);
  addTeam();
  InitStar();
}

// Only the first two places come from the layout, and the rest continue at the same distance. With
// nodes at x 100 and 250, four cards stand at 100, 250, 400 and 550. A deck with fewer cards
// leaves the right end empty.
void GameStageClearUI::addTeam() {
  Vec2 place = getChildByNamePosition_Tarvo("deck_char_node_1", layout_);
  const float step = getChildByNamePosition_Tarvo("deck_char_node_2", layout_).x - place.x;
  const CardList deck = ItemManager::getInstancePtr()->inventory().GetCharInGameCard(eDeckSettingType::Stage);
  for (GameItem* card : deck | std::views::take(kTeamSize)) {
    auto* member = team_.emplace_back(addUI<GameExpCharCard>());
    member->setCard(card);
    member->setPosition(place);
    member->setVisible(false);
    place.x += step;
  }
}

// Node names count from 1 while stars_ counts from 0, so stars_[0] holds "star1". A name missing
// from the layout is stored as null, which Show() and hide() accept.
void GameStageClearUI::InitStar() {
  for (int number = 1; sStageClearStar & star : stars_) {
    star = {.text = get<Text>(fmt::format("star{}_txt", number), layout_),
            .big = get(fmt::format("star{}", number), layout_),
            .small = get(fmt::format("star{}_small", number), layout_)};
    ++number;
  }
}

void GameStageClearUI::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible);
  // Ends whatever timer is still running: the opening delay, the turning of the cells or the
  // automatic restart. Without this a hidden popup could still start the next round.
  stopAllActions();
  // Before Start() there is no gauge, and the children used below do not exist yet.
  if (!gauge_) return;

  // Puts stars, gauge and buttons back to hidden on both showing and hiding, so a second show does
  // not begin with the end of the last one.
  starEffects_->Reset();
  for (const sStageClearStar& star : stars_) star.hide();
  gauge_->setVisible(false);
  buttons_->setVisible(false);
  if (!visible) return;
  runAction(TimerEventTo::create(0.f, kOpeningDelay, nullptr, [this] { onReward(); }));
  GuideEffect();
}

// Marks the OK button only when the lobby's guide is present and asks for it on this stage. Any
// other guide type fails the cast and leaves the popup without a mark.
void GameStageClearUI::GuideEffect() {
  const auto* guide = dynamic_cast<const LobbyGuide*>(layerHooks().guide);
  if (!guide || !guide->IsStageClearGuide(playedStage())) return;
  if (Node* ok = get("Button_ok")) ownerLayer()->CreateGuideEffect(ok, ok->contentSize().center());
}

// The stars

void GameStageClearUI::onReward() {
  layout_->setVisible(true);
  stopAllActions();
  // Read once here and kept, so the decision in onOpenEnd does not follow later changes of the
  // switch.
  repeats_ = GamePlayManager::IsAutoRepeat();
  // The cells and captions are children of rewards_, while cells_ and names_ hold plain pointers
  // to them. All three must be emptied together, or the vectors would point to removed nodes.
  rewards_->removeAllChildren();
  cells_.clear();
  names_.clear();
  InitStarDirect();
}

// Collects the indices of the earned stars in ascending order. If the first and third are earned,
// earnedStars_ is {0, 2}: effect step 0 belongs to star 0 and step 1 to star 2. Without a settings
// row nothing is collected.
void GameStageClearUI::InitStarDirect() {
  earnedStars_.clear();
  if (const auto* setting = gameTables().probe<DataStageSettingInfo>(playedStage())) {
    for (size_t star = 0; star < stars_.size(); ++star) {
      const bool earned = GamePlayManager::g_bStageStar[star];
      if (stars_[star].text) stars_[star].text->setText(setting->stars[star].starText);
      stars_[star].Show(earned, false);
      if (earned) earnedStars_.push_back(star);
    }
  }
  // The last star's effect is what normally leads on to the rewards, so with no star to play the
  // chain has to be continued by hand.
  if (earnedStars_.empty()) return onEndStarDirect();

  // All steps are queued before the first one runs. Indices do not repeat, so comparing with
  // back() picks out exactly one last step.
  for (const size_t star : earnedStars_) AddStarDirection(star, star == earnedStars_.back());
  onStarEffect();
}

// A step before the last hands over at the "next" event inside its effect, while the last waits
// for its effect to end. A missing big star only costs the position, and the step still runs to
// keep the chain going.
void GameStageClearUI::AddStarDirection(size_t star, bool isLast) {
  const Node* big = stars_[star].big;
  sUiDirect step{.parent = this, .position = big ? big->position() : Vec2{}, .effectName = "result_star01"};
  if (isLast) {
    step.onEnd = [this] { onEndStarDirect(); };
  } else {
    step.eventKey = "next";
    step.onEvent = [this] { onStarEffect(); };
  }
  starEffects_->addStep(std::move(step));
}

void GameStageClearUI::onStarEffect() {
  // The cast comes before the addition on purpose: a current step of -1 becomes the largest
  // size_t, and adding 1 wraps it to 0. The index is taken before Run() and at() throws if it is
  // beyond the earned stars.
  const auto step = static_cast<size_t>(starEffects_->currentStep()) + 1;
  stars_[earnedStars_.at(step)].Show(true);
  starEffects_->Run();
}

void GameStageClearUI::onEndStarDirect() {
  setNodeVisible("Sprite_7", true);
  const sNetUserInfo& player = NNetworkMgr::getInstancePtr()->userInfo();
  // The gauge gets the level and experience from before the reward plus the amount gained, so that
  // it can show the rise.
  gauge_->SetData(player.levelBeforeReward, player.expBeforeReward, static_cast<int>(reward().nUserExp));
  SetReward();
  for (GameExpCharCard* member : team_) {
    member->setVisible(true);
    member->setExpProgress(static_cast<int>(reward().nCardExp));
  }
}

// The rewards

void GameStageClearUI::SetReward() {
  const sNetStageInfo& pay = reward();
  // Gold and stones get a cell even when the amount is 0, so the row has at least two cells.
  // layOutCells relies on that when it subtracts 1 from the unsigned size.
  addAmountCell("gold", pay.nGold);
  addAmountCell("stone", pay.nStoneCount, static_cast<int>(pay.nStoneKind));
  // Cells from this index on are bonuses and get a mark. It has to be taken after the two plain
  // amounts and before the first bonus.
  const size_t firstBonus = cells_.size();
  addCardCell(pay.nBonusCardId, pay.nBonusCardGrade);
  addCardCell(pay.nBonusItemId, pay.nBonusItemGrade);
  if (pay.nBonusGold != 0) addAmountCell("gold", pay.nBonusGold);
  layOutCells(firstBonus);

  // The duration grows with the row: three cells take 0.6 seconds at 0.2 per tick. The buttons
  // wait for the end callback.
  runAction(TimerEventTo::create(
      static_cast<float>(cells_.size()) * kTurnOverTick, kTurnOverTick, [this](int tick) { onOpenReward(tick); },
      [this] { onOpenEnd(); }));
}

void GameStageClearUI::addAmountCell(std::string_view kind, int64_t amount, int id) {
  auto* cell = addUI<CommonRewardItemBtn>(rewards_);
  cell->SetCommonBtn(kind, amount, id);
  cells_.push_back(cell);
}

void GameStageClearUI::addCardCell(uint32_t dataId, uint32_t grade) {
  const auto* row = gameTables().probe<DataItem>(dataId);
  // An id without a data row adds no cell, so a bonus that was not given leaves no gap in the row.
  if (!row) return;
  auto* cell = addUI<GameCharItemDataBtnUI>(rewards_);
  cell->SetCharItem(row, static_cast<int>(grade));
  cells_.push_back(cell);
}

void GameStageClearUI::layOutCells(size_t firstBonus) {
  const Node* first = get("node_gift_1", layout_);
  if (!first) return;
  const float step = getChildByNamePosition_Tarvo("node_gift_2", layout_).x - first->position().x;
  const float bonusY = getChildByNamePosition_Tarvo("Node_bonus", layout_).y;
  const float nameY = getChildByNamePosition_Tarvo("node_gift_name", layout_).y;

  Vec2 place = first->position();
  // Shifts the start so that the row stays centred on the four-place layout. Four cells shift by
  // 1.5 - 1.5 = 0 steps, two by 1.5 - 0.5 = 1 step, and five by -0.5 steps.
  place.x += step * (kRowCentre - static_cast<float>(cells_.size() - 1) / 2);
  for (size_t index = 0; index < cells_.size(); ++index, place.x += step) {
    Node* cell = cells_[index];
    cell->setPosition(place);
    cell->setScale(first->scaleX());
    // The cells stand smaller than cards do elsewhere, and a card's level would label itself too small to read.
    if (auto* label = cell->find<Text>("level_label"); label && first->scaleX() > 0)
      label->setScale(1 / first->scaleX());
    if (Node* back = setAddNodeSpriteFrame("ui_board_card_back.png", cell, false)) back->setName(kCardBack);
    names_.push_back(addCardName(*cell, {place.x, nameY}));
    // The caption is added before this check because plain amounts need an entry in names_ too,
    // even if it is null.
    if (index < firstBonus) continue;
    if (Node* mark = setAddNodeSpriteFrame("GameWin_bonus.png", rewards_, false)) {
      mark->setName("bonus_mark");
      mark->setPosition({std::trunc(place.x), bonusY});
    }
  }
}

// Joins modifier and name on two lines, or gives the name alone if the modifier is missing or
// empty. The texts are read before the cell's own labels are hidden. The caller stores a null
// result as well, which keeps names_ in step with cells_.
Node* GameStageClearUI::addCardName(Node& cell, Vec2 place) {
  const auto* name = cell.find<Text>("txt_name");
  if (!name) return nullptr;
  const auto* modifier = cell.find<Text>("txt_modifier");
  std::string words = modifier && !modifier->text().empty() ? modifier->text() + "\n" : std::string{};
  words += name->text();
  for (const std::string_view part : kCardNameParts) {
    if (Node* node = cell.findByName(part)) node->setVisible(false);
  }

  // The Ref holds the caption until rewards_ takes it as a child. The returned pointer is good
  // until rewards_ is emptied in onReward.
  Ref<Node> caption = getCSS("ui/InGame/Ingame_stage_clear_reward_name.csb");
  caption->setPosition(place);
  caption->setVisible(false);
  if (auto* text = caption->find<Text>("reward_name")) text->setText(words);
  Node* shown = caption.get();
  rewards_->addChild(shown);
  return shown;
}

void GameStageClearUI::onOpenReward(int cell) {
  // The tick number serves directly as the cell's index, so a tick beyond the last cell must be
  // dropped here.
  if (cell >= std::ssize(cells_)) return;
  Node* card = cells_[static_cast<size_t>(cell)];
  card->removeChild(card->childByName(kCardBack));
  if (Node* name = names_[static_cast<size_t>(cell)]) name->setVisible(true);
  NEffectMgr::getInstancePtr()->CreateUIEffectAuto("reward_item_effect", card);
}

void GameStageClearUI::onOpenEnd() {
  buttons_->setVisible(true);
  buttons_->EnableNext();
  // checkRoom() stands first so that a player with a full inventory is told even when nothing
  // repeats. The next round starts by itself only if there is room as well.
  if (buttons_->checkRoom() && repeats_) {
    runAction(TimerEventTo::create(kRepeatTick, kRepeatTick, nullptr, onAutoStart));
  }
}

void GameStageClearUI::onAutoStart() {
  NNetworkStage::getInstancePtr()->Stage_Start_Send(playedStage());
}

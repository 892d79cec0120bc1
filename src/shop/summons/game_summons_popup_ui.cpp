/*
 * Runs the presentation of a summon as steps kept in the static m_nSummonStep: opening, dealing,
 * face down, all open. setOpen starts the backdrop animation, whose end or a tap leads to
 * OpenComplete; that takes the cards from ItemManager's new card list and deals them out from the
 * last place. Once they have landed they can be turned over, and each turn reports back through a
 * callback until the end buttons appear. setButtonStep derives the visible buttons from the step,
 * so it has to follow a change of step.
 */
#include "shop/summons/game_summons_popup_ui.h"

#include <fmt/format.h>

#include <ranges>

#include "common/game_share.h"
#include "common/node_search.h"
#include "engine/actions/actions.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "management/list/game_management_list.h"
#include "management/popup/game_management_popup.h"
#include "net/requests/account/network_common.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "shop/summons/game_summons_card.h"
#include "shop/summons/summon_deal.h"
#include "shop/summons/summon_offer.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

constexpr float kDealStep = 0.1f;
constexpr float kDealMove = 0.2f;
constexpr float kSkipStep = 0.25f;

ItemManager& items() {
  return *ItemManager::getInstancePtr();
}

}  // namespace

GameSummonsPopupUI::~GameSummonsPopupUI() {
  removeCards();
}

bool GameSummonsPopupUI::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Summon/Summons_result.csb");
  // The places are numbered from 1 without gaps. The last one is the parent of the cards and the
  // start of the deal, so card positions are offsets from it.
  for (int place = 1;; ++place) {
    Node* node = getChildByName_Tarvo(fmt::format("node_card_{}", place), this);
    if (!node) break;
    places_.push_back(node);
  }
  spine_ = get("node_spine");
  again_ = addBtnFunc("button_again", &GameSummonsPopupUI::onClickAgain);
  skip_ = addBtnFunc("button_skip", &GameSummonsPopupUI::onAllOpenCard);
  itemManage_ = addBtnFunc("button_item_manage", &GameSummonsPopupUI::onGotoItem);
  charManage_ = addBtnFunc("button_char_manage", &GameSummonsPopupUI::onGotoChar);
  summons_ = addBtnFunc("button_summon", &GameSummonsPopupUI::onGotoSummons);
  return true;
}

void GameSummonsPopupUI::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible);
  if (!visible) {
    RemoveEffect(opening_);
    RemoveEffect(idle_);
    return;
  }
  createBackground();
  setButtonStep();
  setShown(idle_.get(), true);
}

void GameSummonsPopupUI::createBackground() {
  // Hiding the popup removes both effects, so showing it or starting a presentation makes them
  // anew; if only one is left, both are replaced.
  if (opening_ && idle_) return;
  const CGameShare& share = *CGameShare::getInstancePtr();
  spine_->setScale(share.GetLayerBackScale());
  const float uiScale = share.GetLayerUIScale();
  // A UI scale other than 1 is cancelled by its inverse, so 1.25 gives 0.8; at 1 the effects take
  // the backdrop's own scale.
  const float scale = uiScale != 1 ? 1 / uiScale : share.GetLayerBackScale();
  for (auto [name, handle] : {std::pair{"ui_fx_gachabg_action", &opening_}, std::pair{"ui_fx_gachabg_idle", &idle_}}) {
    RemoveEffect(*handle);
    *handle = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(name, spine_);
    if (!*handle) continue;
    (*handle)->setVisible(false);
    (*handle)->setScale(scale);
  }
}

// A presentation

void GameSummonsPopupUI::setOpen() {
  NNetworkCommon::getInstancePtr()->summonPending = false;
  m_nSummonStep = kOpening;
  removeCards();
  createBackground();
  if (ReSkeletonAnimation* opening = opening_.get()) {
    opening->setVisible(true);
    opening->clearTrack(0);
    opening->setToSetupPose();
    opening->setKeep(true);
    opening->setCompleteListener([this](const TrackEntry&) { OpenComplete(); });
    opening->setAnimation(0, "ui_fx_gachabg_action", false);
  }
  setShown(idle_.get(), false);
  setButtonStep();
  if (!opening_) OpenComplete();
}

void GameSummonsPopupUI::OpenComplete() {
  if (ReSkeletonAnimation* opening = opening_.get()) {
    // A tap can end the opening early. If the listener stayed, the animation's end would call this
    // again, find the list already emptied, forget the dealt cards and jump to all open.
    opening->setCompleteListener(nullptr);
    opening->setVisible(false);
  }
  setShown(idle_.get(), true);
  if (items().m_NewCardList.empty()) {
    // Nothing to deal: the end, with the kind of the summon before.
    cards_.clear();
    m_nSummonStep = kAllOpen;
    return setButtonStep();
  }
  m_nSummonStep = kDealing;
  layOutCards();
  onDirectionEffect();
  setButtonStep();
}

void GameSummonsPopupUI::removeCards() {
  for (const auto& card : std::ranges::reverse_view(cards_)) {
    if (card) card->removeFromParent();
  }
  cards_.clear();
}

void GameSummonsPopupUI::layOutCards() {
  // One entry per place, so a result of 5 cards on 11 places leaves 6 entries empty, and the loops
  // over cards_ have to skip them.
  cards_.assign(places_.size(), {});
  CardList& result = items().m_NewCardList;
  if (result.empty() || places_.empty()) return;
  characters_ = result.front()->isCharacter();
  single_ = result.size() == 1;
  if (single_) {
    addCard(result.front(), 0, 0);
  } else {
    moveBestToEnd(result);
    // Cards past the places stay out of the presentation, and the best one still takes the last place.
    CardList shown(result.begin(),
                   result.begin() + static_cast<std::ptrdiff_t>(std::min(result.size(), places_.size()) - 1));
    shown.push_back(result.back());
    // The z order falls along the deal: of 11 cards the first gets 11 and the last 1, so the first
    // card to leave the pile lies on top.
    for (size_t index = 0; index < shown.size(); ++index) {
      addCard(shown[index], index, static_cast<int>(shown.size() - index));
    }
  }
  result.clear();
}

GameSummonsCard* GameSummonsPopupUI::addCard(GameItem* card, size_t entry, int zOrder) {
  const Ref<GameSummonsCard> widget = CreateUI<GameSummonsCard>(ownerLayer());
  if (!widget) return nullptr;
  widget->setCard(card);
  widget->setOpenCallback([this] { onOpenCard(); });
  if (card->m_pData->rarity >= 2) widget->setSpecialSprite();
  places_.back()->addChild(widget, zOrder);
  cards_[entry] = widget.get();
  return widget;
}

// The deal

void GameSummonsPopupUI::onDirectionEffect() {
  // A single card already lies on the last place and has nowhere to go, so it skips the wait for
  // moves.
  if (single_) {
    m_nSummonStep = kFaceDown;
    setButtonStep();
    return onDirectionMoveEnd();
  }
  movedCount_ = 0;
  const Vec2 origin = places_.back()->position();
  // The last entry stays put. Empty entries count as arrived at once, or the count would not reach
  // its end. Starts are 0.1 apart: the tenth card waits 1.0, moves for 0.2 and lands at 1.2.
  for (size_t index = 0; index + 1 < cards_.size(); ++index) {
    GameSummonsCard* card = cards_[index].get();
    if (!card) {
      ++movedCount_;
      continue;
    }
    const Vec2 target = places_[index]->position() - origin;
    card->runAction(act::sequence({act::delay(static_cast<float>(index + 1) * kDealStep),
                                   act::moveTo(kDealMove, target), act::call([this, card] { onCardMoveEnd(*card); })}));
  }
  if (movedCount_ + 1 >= static_cast<int>(cards_.size())) onCardMoveEnd(*cards_.back());
}

void GameSummonsPopupUI::onCardMoveEnd(GameSummonsCard& card) {
  card.setEliteEffect();
  if (++movedCount_ < static_cast<int>(cards_.size()) - 1) return;
  m_nSummonStep = kFaceDown;
  setButtonStep();
  onDirectionMoveEnd();
}

void GameSummonsPopupUI::onDirectionMoveEnd() {
  const Vec2 origin = places_.back()->position();
  for (size_t index = 0; index < cards_.size(); ++index) {
    GameSummonsCard* card = cards_[index].get();
    if (!card) continue;
    // A tap may cut the deal short, so running moves are stopped and the cards put where they were
    // going. A single card is left out, since its entry 0 stands for the first place and would
    // move it there.
    if (!single_) {
      card->stopAllActions();
      card->setPosition(places_[index]->position() - origin);
    }
    card->setEliteEffect();
  }
}

bool GameSummonsPopupUI::onTouchBegan(const Touch& /*touch*/) {
  // OpenComplete changes the step, so the test below reads it afresh: cards being dealt are put
  // down at once, while an empty result stays at all open.
  if (m_nSummonStep == kOpening) OpenComplete();
  if (m_nSummonStep == kOpening || m_nSummonStep == kDealing) {
    m_nSummonStep = kFaceDown;
    setButtonStep();
    onDirectionMoveEnd();
  }
  return true;
}

// Turning over

void GameSummonsPopupUI::onOpenCard() {
  // Empty entries count as open, or a short result would not finish.
  const bool allOpen =
      std::ranges::all_of(cards_, [](const Weak<GameSummonsCard>& card) { return !card || card->isOpened(); });
  if (single_ || allOpen) m_nSummonStep = kAllOpen;
  setButtonStep();
}

void GameSummonsPopupUI::onAllOpenCard() {
  setShown(skip_, false);
  // Set before the turns, so that taps on the cards are ignored from here on and the first turn's
  // callback already shows the end buttons.
  m_nSummonStep = kAllOpen;
  int waiting = 0;
  for (const Weak<GameSummonsCard>& entry : cards_) {
    GameSummonsCard* card = entry.get();
    if (!card || card->isOpened()) continue;
    // Only cards still closed take up a delay: the first of them turns at 0, the third at 0.5.
    card->runAction(act::sequence(
        {act::delay(static_cast<float>(waiting++) * kSkipStep), act::call([card] { card->setOpenEffect(); })}));
  }
}

void GameSummonsPopupUI::setButtonStep() {
  const bool done = m_nSummonStep == kAllOpen;
  setShown(again_, done);
  setShown(skip_, m_nSummonStep == kFaceDown);
  setShown(itemManage_, done && !characters_);
  setShown(charManage_, done && characters_);
  setShown(summons_, done);
  setNodeVisible("text_hint", m_nSummonStep == kFaceDown);
  if (done) setButton();
}

void GameSummonsPopupUI::setButton() {
  // The two flags still describe the cards just shown, which is how the again button finds its
  // offer.
  const SummonOffer& offer = summonOffer(summonKind(characters_, single_));
  const int64_t tickets = items().GetCash(offer.ticket);
  setNodeVisible("node_ticket", tickets != 0, again_);
  setNodeVisible("node_gem", tickets == 0, again_);
  if (tickets != 0) {
    setText("num", std::to_string(tickets), get("node_ticket", again_));
    return;
  }
  Node* gem = get("node_gem", again_);
  setTextMoney("num", offer.gemPrice(), gem);
  setTextColor("num", items().IsUsedCash(eCashType::Gem, offer.gemPrice()) ? kWhite : kRed, gem);
}

// The end buttons

void GameSummonsPopupUI::onClickAgain() {
  BaseLayer* layer = ownerLayer();
  const SummonKind kind = summonKind(characters_, single_);
  if (!layer || !hasRoomFor(*layer, kind)) return;
  const SummonOffer& offer = summonOffer(kind);
  // The gem check runs only when no ticket is held, since a ticket pays for the summon first.
  if (items().GetCash(offer.ticket) == 0 && !layer->UsedGemCheck(offer.gemPrice())) return;
  sendPaidSummon(kind);
}

void GameSummonsPopupUI::onGotoChar() {
  gotoCards(0);
}

void GameSummonsPopupUI::onGotoItem() {
  gotoCards(1);
}

// Mode 0 is for characters and 1 for equipment. The mode is set only once the popup is shown and
// really visible.
void GameSummonsPopupUI::gotoCards(int listMode) {
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  layer->ALLHideUI();
  // As from the school's Cards button: the list opens at its top, the new cards among the first, and not on the
  // row of a card that was picked before the summon.
  if (auto* lobby = dynamic_cast<LobbyLayer*>(layer)) {
    if (auto* built = dynamic_cast<GameManagementPopup*>(lobby->CreateAndFindPopupUI(PopupId::Management))) {
      if (GameManagementList* list = built->list()) list->setFirstOpen();
    }
  }
  auto* management = dynamic_cast<GameManagementPopup*>(layer->ShowLayerPopupUI(PopupId::Management));
  // The characters are the tab that opens; building them again would lose the order of the first opening.
  if (management && management->isVisible() && listMode != 0) management->setManagementListMode(listMode);
}

void GameSummonsPopupUI::onGotoSummons() {
  if (BaseLayer* layer = ownerLayer()) layer->BackClinkUI();
}

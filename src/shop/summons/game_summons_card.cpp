/*
 * Holds one summoned card face down and turns it over. Turning marks the card opened, starts the
 * effect, hides the back, tells the popup through the callback and then builds the face, still
 * hidden, for the effect's event to reveal. A tap turns the card only while the popup's shared
 * step is face down, whereas the popup itself can ask for the turn directly. The item is held
 * weakly, so the methods that read it first check that it is still there.
 */
#include "shop/summons/game_summons_card.h"

#include "common/node_search.h"
#include "engine/render/sprite.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "player/cards/game_item.h"
#include "shop/summons/game_summons_popup_ui.h"
#include "shop/summons/summons_face_cards.h"

using namespace engine;

namespace {

constexpr float kCardScale = 0.85f;
constexpr int kEliteGrade = 4;
constexpr int kRareBack = 2;

// The popup gives the special back from the same rarity of 2, so the back and the opening effect
// agree.
bool isRare(const GameItem& card) {
  return card.m_pData->rarity >= kRareBack;
}

/// The event's name up to its first comma.
bool isDrawEvent(const std::string& event) {
  // Without a comma find gives npos and the whole name is compared, so both "carddraw" and
  // "carddraw,1" match.
  return event.substr(0, event.find(',')) == "carddraw";
}

}  // namespace

bool GameSummonsCard::init() {
  root_ = addCSS("ui/Popup/Lobby_popup/Summon/Summon_card_back.csb");
  back_ = get<Sprite>("card_back_img");
  addBtnFunc("button_card_select", &GameSummonsCard::onCardClick);
  setScale(kCardScale);
  return true;
}

void GameSummonsCard::onCardClick() {
  if (GameSummonsPopupUI::m_nSummonStep == GameSummonsPopupUI::kFaceDown) setOpenEffect();
}

void GameSummonsCard::setCard(GameItem* card) {
  card_ = card;
}

GameItem* GameSummonsCard::card() const {
  return card_.get();
}

void GameSummonsCard::setSpecialSprite() {
  changeSpriteFrame("ui_board_card_back_special.png", back_);
}

void GameSummonsCard::setEliteEffect() {
  // The popup calls this again when the deal has ended, and the handle keeps a second shimmer from
  // being added.
  if (!card_ || card_->m_nGrade < kEliteGrade || highGrade_) return;
  highGrade_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto("ui_fx_gacha_card_high_idle", root_);
}

void GameSummonsCard::setOpenEffect() {
  if (turnOver_ || opened_ || !card_) return;
  // Set before the callback, because the popup counts the opened cards there and must find this
  // one among them.
  opened_ = true;
  const char* effect = isRare(*card_) ? "ui_fx_cardopen_special" : "ui_fx_cardopen_normal";
  turnOver_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(effect, root_);
  setShown(back_, false);
  if (turnOver_) {
    turnOver_->setEventListener([this](const TrackEntry&, const SkeletonEvent& event) { openEffectEvent(event.name); });
  }
  if (onOpen_) onOpen_();
  makeFace();
  // Without its effect the card still turns, at once, so that what counts as open is seen open.
  if (!turnOver_ && face_) face_->setVisible(true);
}

void GameSummonsCard::makeFace() {
  GameItem* card = card_.get();
  if (!card) return;
  Ref<CGameUI> face;
  if (card->isCharacter()) {
    const Ref<GameSummonsCharCard> widget = CreateUI<GameSummonsCharCard>(ownerLayer());
    if (widget) {
      widget->SetItem(card);
      widget->NewShow(false);
    }
    face = widget;
  } else {
    const Ref<GameSummonsItemCard> widget = CreateUI<GameSummonsItemCard>(ownerLayer());
    if (widget) {
      widget->setCard(card);
      widget->SetNew(false);
    }
    face = widget;
  }
  if (!face) return;
  face->setVisible(false);
  root_->addChild(face);
  face_ = face.get();
}

void GameSummonsCard::openEffectEvent(const std::string& event) {
  if (isDrawEvent(event) && face_) face_->setVisible(true);
}

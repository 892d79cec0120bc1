/*
 * Carries what the march popups share: the target tile, the deck slots and the figures that follow
 * from the deck. Start creates the slot cells, and every change of the deck, by hand, by id,
 * automatic or to empty, ends in settingDeckInfo. That rewrites the cells, march_.vecCard and the
 * two totals together, then calls deckChanged to refresh the text and the soldier list. Change a
 * slot by another way and these fall out of step.
 */
#include "world/popups/commands/world_march_popup.h"

#include <fmt/format.h>

#include <algorithm>

#include "cards/decks/game_deck_popup.h"
#include "cards/widgets/square/game_deck_setting_cell.h"
#include "common/util/numbers.h"
#include "engine/widgets/text.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/world_affect.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/tutorial/game_tuto_tile_map.h"
#include "world/popups/commands/game_world_soldier_ready.h"
#include "world/popups/commands/march_numbers.h"

bool WorldMarchPopup::init() {
  // GamePopup::init runs only for a shape that darkens; the others go straight to their layout.
  if (shape_.darkens && !GamePopup::init()) return false;
  addCSS(shape_.layout);
  DontTouch(get(shape_.blocker), false);
  return true;
}

void WorldMarchPopup::UiEvent() {
  // The ids that arrive with this event replace the whole deck.
  onEvent(shape_.deckPicked, &WorldMarchPopup::CharCardDeckSetting);
}

void WorldMarchPopup::Start() {
  for (int slot = 1; slot <= shape_.slots; ++slot) {
    auto* cell = addUI<GameDeckSettingCell>(get(fmt::format(fmt::runtime(shape_.deckNode), slot)));
    // cells_ can thus end up shorter than shape_.slots, which is why later code takes its bounds
    // from cells_.
    if (!cell) continue;
    cell->setSwallowTouches(false);
    cell->setDontClickMove(true);
    cell->setGameItem(nullptr);
    cell->setState(GameDeckSettingCell::eCellParent::Deck);
    cells_.push_back(cell);
  }
  // 0 stands for an empty slot.
  march_.vecCard.assign(static_cast<size_t>(shape_.slots), 0);
}

void WorldMarchPopup::setVisible(bool visible) {
  WorldMapGamePopup::setVisible(visible);
  TouchInit(visible);
}

// The target

WorldObject* WorldMarchPopup::targetOf(std::initializer_list<WorldObjectType> kinds) {
  WorldObject* object = NWorldObjMgr::getInstancePtr()->FindWorldObject(tile_);
  // The object may have left the tile or given way to another kind since the popup opened. The
  // popup then dismisses itself, and a caller that gets null must stop.
  if (object && std::ranges::count(kinds, object->GetObjectType()) > 0) return object;
  dismiss();
  return nullptr;
}

void WorldMarchPopup::dismiss() {
  if (!isVisible()) return;
  // The lobby tags each popup with its id. Only the top of the history is closed by a step back.
  const bool onTop = ownerLayer() && ownerLayer()->GetLastHistory() == toEnum<PopupId>(tag());
  // A popup that is not on top, or whose closePopup returns false, is only hidden, so that a step
  // back does not close another screen in its place.
  if (!onTop || !closePopup()) setVisible(false);
}

// The deck

void WorldMarchPopup::settingDeckInfo(std::span<GameItem* const> cards) {
  grades_ = 0;
  battlePoint_ = 0;
  // Everything starts again from zero, so slots past the end of `cards` become empty: two cards
  // for four slots leave two ids of 0.
  march_.vecCard.assign(static_cast<size_t>(shape_.slots), 0);
  for (size_t slot = 0; slot < cells_.size(); ++slot) {
    GameItem* card = slot < cards.size() ? cards[slot] : nullptr;
    cells_[slot]->setGameItem(card);
    if (!card) continue;
    march_.vecCard[slot] = card->m_nSvIndex;
    grades_ += card->m_nGrade;
    // Truncated card by card, not at the end: two cards of 10.6 points give 20 in whole points and
    // 21.2 otherwise.
    battlePoint_ += shape_.wholeCardPoints ? std::trunc(card->m_fBattlePoint) : double{card->m_fBattlePoint};
  }
  deckChanged();
}

void WorldMarchPopup::setDeckIds(std::span<const CardId> ids) {
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  CardList cards;
  // first() must not be asked for more than the span holds, hence the smaller of the two sizes.
  for (const CardId id : ids.first(std::min(ids.size(), cells_.size()))) {
    // An id of 0 keeps its place as a null card, so the cards after it do not move up a slot.
    cards.push_back(id == 0 ? nullptr : inventory.GetInvenCharSvIndex(id));
  }
  settingDeckInfo(cards);
}

void WorldMarchPopup::emptyDeck() {
  settingDeckInfo({});
}

CardList WorldMarchPopup::makeAutoDeckList() const {
  return ItemManager::getInstancePtr()->GetAutoDeckList(shape_.slots, true);
}

bool WorldMarchPopup::setAutoDeck() {
  const CardList cards = makeAutoDeckList();
  // Without a card to offer, the present deck stays as it was and the player gets a message.
  if (cards.empty()) {
    refuse(MessageId::NoCardForAutoDeck);
    return false;
  }
  settingDeckInfo(cards);
  return true;
}

void WorldMarchPopup::openDeckPopup(eDeckSettingType mode) {
  if (!ownerLayer()) return;
  auto* deck = GameDeckPopup::open(*ownerLayer(), mode, true);
  if (!deck) return;
  deck->setTargetTile(tile_);
  // Hands over the present ids, so the deck popup starts from what the slots hold, empty ones
  // included.
  deck->setSlotDeck(march_.vecCard);
}

bool WorldMarchPopup::hasCards() const {
  return std::ranges::any_of(march_.vecCard, [](CardId id) { return id != 0; });
}

void WorldMarchPopup::deckChanged() {
  setText(shape_.battlePointText, commify(battlePoint_));
  // soldiers_ is set only by setSoldierReady; a popup that has no soldier list refreshes just the
  // text.
  if (soldiers_) soldiers_->SetParentInfo(grades_, battlePoint_, WorldAffectType::SoldierMoveNumPlus);
}

void WorldMarchPopup::CharCardDeckSetting(std::vector<CardId> ids) {
  setDeckIds(ids);
}

// Parts of the layout

void WorldMarchPopup::setSoldierReady(std::string_view battlePointText) {
  engine::Node* placeholder = get("listview_soldier");
  // A layout without this node has no soldier list, and soldiers_ keeps its former value.
  if (!placeholder) return;
  soldiers_ = addUI<GameWorldSoldierReady>();
  soldiers_->SetListView(get<engine::Text>("num_soldier"), get<engine::Text>(battlePointText),
                         get("notice_text_no_soldier"), *placeholder);
}

void WorldMarchPopup::showTravelTime(engine::Vec2 target, std::string_view timeText, std::string_view bonusText) {
  setText(timeText, travelTimeText(travelSecondsFromHome(target)));
  setText(bonusText, speedBonusText());
}

void WorldMarchPopup::refuse(MessageId message) {
  if (ownerLayer()) ownerLayer()->SetMsgPopup(message);
}

bool WorldMarchPopup::marchOnTutorialMap(eWorld_Move kind) {
  if (BaseLayer::m_LayerState != LobbyView::TutoWorld) return false;
  auto* lobby = LobbyLayer::of(*this);
  if (auto* tutorial = lobby ? dynamic_cast<GameTutoTileMap*>(lobby->GetLobbyLayerUI()) : nullptr) {
    tutorial->CreateWorldArrow(kind, tile_);
  }
  // True says that the tutorial map is showing, even where no map was found to draw the arrow on.
  return true;
}

void WorldMarchPopup::finishSending() {
  if (ownerLayer()) ownerLayer()->ALLHideUI();
}

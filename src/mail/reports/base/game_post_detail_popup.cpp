/*
 * Gives the mail report popups their common course and the helpers that fill cards, experience
 * rows, faces, figures and texts. A screen calls loadReport to load its layout and wire its
 * buttons. After that, each showing empties the tree and then calls fill, and each hiding takes
 * the skeleton figures out. Pictures made by showPicture carry a tag by which the emptying finds
 * them again. The card, deck-row, face and figure helpers accept null widgets, so a layout may
 * lack some of them.
 */
#include "mail/reports/base/game_post_detail_popup.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "battle/actors/model/character_table.h"
#include "battle/flow/model/battle_replay.h"
#include "cards/widgets/square/game_square_char_card.h"
#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/string_table.h"
#include "engine/render/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "fx/spine_cache.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_detail.h"
#include "net/requests/account/network_msg.h"
#include "ui/framework/layer/base_layer.h"
#include "world/map/objects/parts_skeleton_animation.h"

namespace {

/// The texts that the code fills, by the start of their names.
bool isFilledText(std::string_view name) {
  return name.starts_with("text_") || name.starts_with("num_") || name.starts_with("title");
}

// Clears a node and what lies below it. Figures are removed whole, and a card resets itself, so
// neither is searched further. Texts are emptied only if their name marks them as filled by code,
// which keeps the fixed labels of the layout.
void emptyTree(engine::Node& node) {
  if (dynamic_cast<PartsSkeletonAnimation*>(&node)) {
    node.removeFromParent();
    return;
  }
  if (auto* card = dynamic_cast<GameSquareCharCard*>(&node)) {
    card->setReset();
    return;
  }
  if (auto* text = dynamic_cast<engine::Text*>(&node); text && isFilledText(node.name())) text->setText("");
  if (auto* bar = dynamic_cast<engine::LoadingBar*>(&node)) bar->setPercent(0);
  // A copy, because the loop removes children from the list.
  const auto children = node.children();
  for (const auto& child : children) {
    // Only the pictures that a report put there go; those of the layout stay.
    if (child->tag() == GamePostDetailPopup::kReportPicture) {
      child->removeFromParent();
    } else {
      emptyTree(*child);
    }
  }
}

}  // namespace

bool GamePostDetailPopup::init() {
  GamePopup::init();
  return true;
}

// The emptying must come before fill, or it would wipe the new values; it also keeps a field that
// this report does not set from showing the last one's. The window is moved only after it has been
// filled.
void GamePostDetailPopup::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  TouchInit(visible);
  if (!visible) return removeFigures(*this);
  showEmpty();
  fill();
  if (window_) keepBelowTopBar(*window_);
}

engine::Node* GamePostDetailPopup::loadReport(std::string_view layout, std::initializer_list<PostDetailType> replays) {
  engine::Node* root = addCSS(layout);
  window_ = root;
  // The report types whose replay may be started; with an empty list onReplay does nothing.
  replays_.assign(replays.begin(), replays.end());
  addBtnClosePopup("button_exit");
  // Not each report has these two buttons, so they are wired only where the layout names them.
  if (find<engine::Button>("button_delete")) addBtnFunc("button_delete", &GamePostDetailPopup::onDelete);
  if (find<engine::Button>("button_replay")) addBtnFunc("button_replay", &GamePostDetailPopup::onReplay);
  return root;
}

void GamePostDetailPopup::showEmpty() {
  emptyReport(*this);
}

void GamePostDetailPopup::emptyReport(engine::Node& root) {
  emptyTree(root);
}

std::shared_ptr<const PostDetail> GamePostDetailPopup::currentDetail() {
  return GamePostManager::getInstancePtr()->cachedDetail(GamePostManager::kCurrentPost);
}

void GamePostDetailPopup::onDelete(engine::Widget* sender) {
  if (!sender) return;
  // The server goes by the id alone.
  NNetworkMsg::Msg_Remove_Send(GamePostManager::getInstancePtr()->m_nCurrentPost, ePostTabType::Notice);
  // The popup closes at once and does not wait here for an answer to the removal.
  if (BaseLayer* layer = ownerLayer()) layer->BackClinkUI();
}

void GamePostDetailPopup::onReplay(engine::Widget* sender) {
  const auto report = currentDetail();
  if (!sender || !report || std::ranges::find(replays_, report->type) == replays_.end()) return;
  BattleReplay& replay = *BattleReplay::getInstancePtr();
  // The flags are set before the event runs, so that they are in place when the replay opens.
  replay.isFiveOnFive = report->type == PostDetailType::Battle || report->type == PostDetailType::CollectBattle;
  replay.fromMailBox = true;
  LayerEventMgr::RunLayerEvent(EventId::GoToBattleReplay);
}

std::vector<GamePostDetailPopup::sDeckCharResultInfo> GamePostDetailPopup::makeDeckRows(CGameUI& screen, int count,
                                                                                        engine::Node* parent) {
  std::vector<sDeckCharResultInfo> rows;
  for (int i = 1; i <= count; ++i) {
    // The reference is good for this pass only, since the next emplace_back may move the rows.
    sDeckCharResultInfo& row = rows.emplace_back();
    row.holder = screen.get(fmt::format("node_char_{}", i), parent);
    row.bar = screen.get<engine::LoadingBar>(fmt::format("exp_progress_{}", i), parent);
    row.text = screen.get<engine::Text>(fmt::format("num_exp_{}", i), parent);
    // Without a holder the card stays null, but the row is kept, so row i still belongs to the
    // widgets numbered i + 1.
    if (row.holder) row.card = screen.addUI<GameSquareCharCard>(row.holder);
    if (row.card) row.card->ButtonEnable(false);
  }
  clearDeckRows(rows);
  return rows;
}

void GamePostDetailPopup::clearDeckRows(std::span<sDeckCharResultInfo> rows) {
  for (sDeckCharResultInfo& row : rows) {
    if (row.card) {
      row.card->setReset();
      row.card->SetCardState(CardState::Ready);
    }
    if (row.bar) row.bar->setPercent(0);
    if (row.text) row.text->setText("");
  }
}

void GamePostDetailPopup::showDeckRow(sDeckCharResultInfo& row, bool visible) {
  if (row.card) row.card->setVisible(visible);
  if (row.text) row.text->setVisible(visible);
  if (row.bar) row.bar->setVisible(visible);
  // The bar's parent is switched too, so that what surrounds the bar does not stay behind without
  // it.
  if (row.bar && row.bar->parent()) row.bar->parent()->setVisible(visible);
}

// Fills row i from entry i, up to the shorter of the two lists; rows left over stay cleared. The
// entries must not be null, and injured cards are matched by card id, not by position.
void GamePostDetailPopup::fillDeckRows(std::span<sDeckCharResultInfo> rows, std::span<const sPostCard* const> entries,
                                       std::string_view expText, std::span<const CardId> injured) {
  clearDeckRows(rows);
  for (size_t i = 0; i < std::min(rows.size(), entries.size()); ++i) {
    const sPostCard& entry = *entries[i];
    sDeckCharResultInfo& row = rows[i];
    showCard(row.card, entry, true);
    if (row.card && std::ranges::find(injured, entry.cardId) != injured.end()) {
      row.card->SetCardState(CardState::Injured);
    }
    if (row.bar) row.bar->setPercent(expPercent(entry));
    if (row.text) row.text->setText(expText);
  }
}

std::vector<GameSquareCharCard*> GamePostDetailPopup::makeCards(CGameUI& screen, std::string_view prefix, int count,
                                                                bool friendly, engine::Node* parent) {
  std::vector<GameSquareCharCard*> cards;
  for (int i = 1; i <= count; ++i) {
    engine::Node* holder = screen.get(fmt::format("{}{}", prefix, i), parent);
    GameSquareCharCard* card = holder ? screen.addUI<GameSquareCharCard>(holder) : nullptr;
    if (card) {
      card->ButtonEnable(false);
      card->setFriendly(friendly);
      card->setReset();
    }
    // A null is pushed as well, so that index i always means holder i + 1.
    cards.push_back(card);
  }
  return cards;
}

void GamePostDetailPopup::showCard(GameSquareCharCard* card, const sPostCard& entry, bool friendly) {
  if (!card) return;
  // The reset comes first, as it would otherwise undo the values set below.
  card->setReset();
  card->setFriendly(friendly);
  card->setCharType(entry.charType);
  card->SetGrade(entry.grade);
  card->SetAttribute(entry.attribute);
  card->SetLevel(entry.level);
  card->SetReinforce(entry.reinforce);
}

void GamePostDetailPopup::showCards(std::span<GameSquareCharCard* const> cards,
                                    std::span<const sPostCard* const> entries, bool friendly) {
  // All slots are reset first, so those beyond the last entry end up empty. Unlike the cards, the
  // entries must not be null.
  for (GameSquareCharCard* card : cards) {
    if (card) card->setReset();
  }
  for (size_t i = 0; i < std::min(cards.size(), entries.size()); ++i) showCard(cards[i], *entries[i], friendly);
}

// The share of the grade's total experience in percent: 150 of 600 gives 25. A total of zero or
// less gives 0 and avoids the division.
float GamePostDetailPopup::expPercent(const sPostCard& entry) {
  const int32_t total = gameTables().gradeLevels(entry.grade).totalExp;
  if (total <= 0) return 0;
  return static_cast<float>(entry.exp) / static_cast<float>(total) * 100.0F;
}

void GamePostDetailPopup::showFace(engine::Node* holder, DataId character) {
  if (!holder) return;
  // The old face goes first, so faces do not pile up, and an unknown character leaves the holder
  // empty.
  holder->removeAllChildren();
  if (const auto* row = CharacterTable::getInstancePtr()->GetData(static_cast<uint32_t>(character))) {
    showPicture(row->icon + ".png", holder);
  }
}

engine::Sprite* GamePostDetailPopup::showPicture(std::string_view picture, engine::Node* holder) {
  engine::Sprite* sprite = setAddNodeSpriteFrame(picture, holder);
  // The tag lets emptyTree tell this picture from those of the layout.
  if (sprite) sprite->setTag(kReportPicture);
  return sprite;
}

// Puts a looping figure into the holder in place of an earlier one. Null is returned when the
// holder, the skeleton data or the animation is missing; in the last two cases the old figure is
// already gone.
PartsSkeletonAnimation* GamePostDetailPopup::showFigure(engine::Node* holder, std::string_view skeleton,
                                                        std::string_view animation) {
  if (!holder) return nullptr;
  removeFigures(*holder);
  const auto data = NSpineCache::getInstancePtr()->getData(skeleton);
  const auto figure = data ? PartsSkeletonAnimation::createWithData(data) : nullptr;
  if (!figure || !figure->hasAnimation(animation)) return nullptr;
  figure->setAnimation(0, animation, true);
  figure->setPosition({0, 0});
  holder->addChild(figure);
  return figure.get();
}

// Removes the figures at any depth below root, but not root itself.
void GamePostDetailPopup::removeFigures(engine::Node& root) {
  // A copy on purpose: the loop takes children out of the list it would otherwise walk.
  const auto children = root.children();  // NOLINT(performance-unnecessary-copy-initialization)
  for (const auto& child : children) {
    if (dynamic_cast<PartsSkeletonAnimation*>(child.get())) {
      child->removeFromParent();
    } else {
      removeFigures(*child);
    }
  }
}

std::string GamePostDetailPopup::tileText(engine::Vec2 tile) {
  // The casts cut off the fraction: a tile at 12.7 and 8.0 gives "(X:12/Y:8)".
  return fmt::format("(X:{}/Y:{})", static_cast<int>(tile.x), static_cast<int>(tile.y));
}

std::string GamePostDetailPopup::battlePointText(int64_t battlePoint) {
  return fmt::format("{} : {}", localText("STRING_MANAGEMENT_SORT_BATTLEPOINT"), commify(battlePoint));
}

std::string GamePostDetailPopup::plusAmount(int64_t amount) {
  return "+" + commify(amount);
}

std::string GamePostDetailPopup::minusAmount(int64_t amount) {
  // The amount is passed without a sign, which is added here; zero stays a plain "0".
  return amount == 0 ? std::string{"0"} : "-" + commify(amount);
}

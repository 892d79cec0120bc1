/*
 * Fills one defender's card from a scouted deck entry. init() looks up the holders once, and
 * SetInfo() then drives the single setters, drawing the face and level from the entry itself and
 * the attribute and rarity from the item row of its charType. The icon setters empty their holder
 * first, so a card can be filled again with another defender.
 */
#include "mail/reports/recon/game_post_detail_recon_card.h"

#include <fmt/format.h>

#include <array>

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "mail/reports/base/game_post_detail_popup.h"

namespace {

// The position is the attribute's number, so the order must stay as it is: 1 picks
// ui_icon_sci.png.
constexpr std::array<const char*, 3> kAttributeIcons{"ui_icon_roc.png", "ui_icon_sci.png", "ui_icon_pap.png"};
constexpr std::array<const char*, 4> kRarityIcons{"ui_icon_cardgrade_n.png", "ui_icon_cardgrade_r.png",
                                                  "ui_icon_cardgrade_sr.png", "ui_icon_cardgrade_ssr.png"};

/// Empties the holder, then shows the picture from the table when the index has one.
template <size_t N>
void showIcon(engine::Node* holder, const std::array<const char*, N>& icons, int index) {
  if (!holder) return;
  holder->removeAllChildren();
  // The holder is already empty here, so an index outside the table, such as the -1 that SetInfo()
  // passes without an item row, leaves no icon behind.
  if (index >= 0 && index < static_cast<int>(N)) GamePostDetailPopup::showPicture(icons[index], holder);
}

}  // namespace

bool GamePostDetailReconCard::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_6_list_card.csb")->setPosition({0, 0});
  face_ = get("node_char");
  levelPanel_ = get("node_hacking_lv2");
  attributeIcon_ = get("node_type_icon");
  rarityIcon_ = get("node_rare_grade");
  enchantIcon_ = get("node_icon_reinforce");
  for (int star = 0; star < kMostStars; ++star) stars_[star] = get(fmt::format("star_{}", star + 1));
  return true;
}

void GamePostDetailReconCard::SetInfo(const PostDetailRecon::sDefenceDeck& card) {
  // Level 0 hides the whole panel; SetLevel() below still writes the number into it.
  if (levelPanel_) levelPanel_->setVisible(card.level != 0);
  setCharType(card.charType);
  SetLevel(card.level);
  const auto* item = gameTables().probe<DataItem>(card.charType);
  SetAttribute(item ? toInt(item->attribute) : -1);
  SetRareGrade(item ? item->rarity : -1);
  setStar(item ? card.grade : 0);
  // SetReinforce() has no value for "no icon", so without a row the holder is emptied here;
  // otherwise a refilled card would keep the last defender's icon.
  if (item) {
    SetReinforce(card.reinforce);
  } else if (enchantIcon_) {
    enchantIcon_->removeAllChildren();
  }
}

void GamePostDetailReconCard::setStar(int stars) {
  for (int star = 0; star < kMostStars; ++star) {
    // With 4 stars, indices 0 to 3 show and 4 and 5 are hidden.
    if (stars_[star]) stars_[star]->setVisible(star < stars);
  }
}

void GamePostDetailReconCard::SetAttribute(int attribute) {
  showIcon(attributeIcon_, kAttributeIcons, attribute);
}

void GamePostDetailReconCard::SetRareGrade(int rarity) {
  showIcon(rarityIcon_, kRarityIcons, rarity);
}

void GamePostDetailReconCard::SetReinforce(int enchantLevel) {
  if (!enchantIcon_) return;
  enchantIcon_->removeAllChildren();
  GamePostDetailPopup::showPicture(fmt::format("ui_icon_enchant_lv{}.png", enchantLevel), enchantIcon_);
}

void GamePostDetailReconCard::SetLevel(int level) {
  setText("number", level, levelPanel_);
}

void GamePostDetailReconCard::setCharType(DataId character) {
  GamePostDetailPopup::showFace(face_, character);
}

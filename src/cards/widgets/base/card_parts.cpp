/*
 * Finds the named nodes of a card layout once and keeps plain pointers to them, so the widget can
 * change a part without searching again. Layouts differ in what they contain and in what they call
 * it, which is why several names are tried and a missing part stays null. The pointers do not own
 * the nodes, so they are good only while the layout lives.
 */
#include "cards/widgets/base/card_parts.h"

#include <fmt/format.h>

#include <initializer_list>

#include "engine/widgets/button.h"
#include "fx/effect_mgr.h"
#include "registry/shader_index.h"
#include "ui/framework/base/game_ui.h"

using namespace engine;

namespace {

/// The layouts name one part differently by what they show.
template <class T = Node>
T* findAny(const Node& root, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    // The first name that is found wins, so the order of the names decides when a layout has two
    // of them.
    if (T* node = root.find<T>(name)) return node;
  }
  return nullptr;
}

}  // namespace

void showPart(Node* part, bool shown) {
  if (part) part->setVisible(shown);
}

void sCardBaseFrame::Init(Node& root) {
  button = findAny<Button>(root, {"character_base_frame", "item_base_frame", "card_base_frame", "bg_research_card"});
  image = findAny<Sprite>(root, {"character_image", "item_image"});
  // The holder is looked up only when there is no sprite, so at most one of the two is set.
  if (!image) imageHolder = findAny(root, {"character_img_node", "item_img_node", "card_img_node", "char_img_node"});
  modifier = root.find<Text>("txt_modifier");
  name = root.find<Text>("txt_name");
}

void sCardBaseFrame::setDeckImg(std::string_view picture, bool grey) const {
  // Normal is applied as explicitly as Gray, so a card that is used again loses its grey look.
  const ShaderStatePtr look =
      NEffectMgr::getInstancePtr()->GetShaderState(grey ? ShaderIndex::Gray : ShaderIndex::Normal);
  if (image) {
    // With an empty name the sprite is hidden rather than given a picture, and a later name shows
    // it again.
    image->setVisible(!picture.empty());
    if (!picture.empty()) image->setPicture(picture);
    image->setShader(look);
  } else {
    CGameUI::setAddNodeSpriteFrame(picture, imageHolder);
  }
  if (button) button->normalImage().setShader(look);
}

void sCardStar::Init(Node& root) {
  frame = root.findByName("star_bg");
  emptyStrip = root.findByName("star_off");
  // Drops the stars of an earlier layout. The search below numbers on from the count found so far
  // and ends at the first missing number: with "star_1", "star_2" and "star_4", only two are kept.
  stars.clear();
  const Node& holder = frame ? *frame : root;
  while (Node* star = holder.findByName(fmt::format("star_{}", stars.size() + 1))) stars.push_back(star);
  hide();
}

void sCardStar::show(int grade) const {
  showPart(frame, true);
  showPart(emptyStrip, true);
  // Grade 3 shows the stars at indexes 0, 1 and 2. A grade above their number shows them all, and
  // 0 leaves just the empty strip.
  for (int index = 0; Node * star : stars) star->setVisible(index++ < grade);
}

void sCardStar::hide() const {
  showPart(frame, false);
  showPart(emptyStrip, false);
  for (Node* star : stars) star->setVisible(false);
}

CardParts::CardParts(Node& layout)
    : root(&layout),
      levelBadge(layout.findByName("level")),
      levelNumber(layout.find<Text>("number")),
      rarityPlate(layout.findByName("rarity_plate")),
      rarityHolder(layout.findByName("node_rare_grade")),
      attributeHolder(layout.findByName("node_type_icon")),
      stateHolder(findAny(layout, {"node_char_state", "Node_choice_effect"})),
      enchantHolder(layout.findByName("node_icon_reinforce")),
      choiceFrame(findAny(
          layout, {"character_chioce", "character_choice_frame", "item_chioce", "item_choice_frame", "card_chioce"})),
      blackLayer(findAny(layout, {"black_layer", "node_black_layer"})),
      newMark(layout.findByName("new_tap")),
      lockIcon(layout.findByName("icon_lock")),
      wornMark(layout.findByName("icon_equip")),
      zodiacMark(layout.findByName("icon_zodiac_buff")) {
  frame.Init(layout);
  stars.Init(layout);
  // These start hidden because each waits for a call that shows it. The holders are left alone, as
  // they only carry icons that are added later.
  for (Node* part : {levelBadge, choiceFrame, blackLayer, newMark, lockIcon, wornMark, zodiacMark}) {
    showPart(part, false);
  }
}

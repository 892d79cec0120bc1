/*
 * Loads a reward frame that holds two alternative nodes, and fills the one that suits the row's
 * kind with a picture and the rarity's colour.
 */
#include "cards/widgets/square/game_state_reward_btn.h"

#include "cards/widgets/base/card_icons.h"
#include "data/records/cards.h"

bool GameStateRewardBtn::init() {
  addCSS("ui/Public/Card/Reward_deck_frame.csb");
  return true;
}

void GameStateRewardBtn::setCard(const DataItem* row) {
  if (!row) return;
  const bool isCharacter = row->kind == CardKind::Character;
  // For another kind the two nodes keep their visibility, while the picture goes to `node_etc`.
  if (isCharacter || row->kind == CardKind::Equipment) {
    setNodeVisible("node_char", isCharacter);
    setNodeVisible("node_etc", !isCharacter);
  }
  engine::Node* frame = get(isCharacter ? "node_char" : "node_etc");
  const std::string picture = isCharacter ? characterFace(static_cast<DataId>(row->id)) : row->picture;
  setAddNodeSpriteFrame(picture, get("node_reward_img", frame));
  get("rarity_plate", frame)->setColor(rarityColour(row->rarity));
}

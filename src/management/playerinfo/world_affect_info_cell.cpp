/*
 * Holds a title node and a text node from one layout, both hidden at first; `SetTitle` or
 * `SetAffectTitle` reveals its own. Value and icon are looked up below the text node, so they
 * belong to bonus rows.
 */
#include "management/playerinfo/world_affect_info_cell.h"

bool WorldAffectInfoCell::init() {
  root_ = addCSS("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_left_list.csb");
  titleNode_ = get("node_title_worldaffect");
  textNode_ = get("node_text_worldaffect");
  if (titleNode_) titleNode_->setVisible(false);
  if (textNode_) textNode_->setVisible(false);
  // Title and bonus rows both take this size, which `cellSize` later returns.
  if (const engine::Node* size = get("size_title_worldaffect")) setContentSize(size->contentSize());
  return true;
}

engine::Size WorldAffectInfoCell::cellSize() const {
  return contentSize();
}

void WorldAffectInfoCell::SetTitle(std::string_view text) {
  if (titleNode_) titleNode_->setVisible(true);
  setText("title_worldaffect", text, titleNode_);
}

void WorldAffectInfoCell::SetAffectTitle(std::string_view text) {
  if (textNode_) textNode_->setVisible(true);
  setText("text_worldaffect", text, textNode_);
}

void WorldAffectInfoCell::SetAffectData(std::string_view value) {
  setText("num_worldaffect", value, textNode_);
}

void WorldAffectInfoCell::SetAffectIcon(std::string_view picture) {
  setAddNodeSpriteFrame(picture, get("icon_worldaffect", textNode_));
}

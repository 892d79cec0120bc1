/*
 * Drives bonus icons whose nodes belong to a slot's layout, not to the icon objects. A group
 * creates up to three icons and binds each to its numbered nodes; they stay hidden until data
 * arrives. The last kind and value set are kept, because the tooltip is built from them when the
 * icon is touched.
 */
#include "management/playerinfo/game_world_affect_icon.h"

#include <fmt/format.h>

#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "engine/input/touch.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "management/world_affect_kinds.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

void GameWorldAffectIcon::bind(Node* slot, int number) {
  button_ = addBtnFunc(fmt::format("slot_effect_icon_{}", number), {this, &GameWorldAffectIcon::onSelect}, slot);
  holder_ = get(fmt::format("node_effect_icon_{}", number), slot);
  value_text_ = get<Text>(fmt::format("num_worldaffect_{}", number), slot);
  show(false);
}

void GameWorldAffectIcon::show(bool shown) const {
  // The casts give the list one element type. Any of the nodes may be missing from the layout.
  for (Node* node : {static_cast<Node*>(button_), holder_, static_cast<Node*>(value_text_)}) {
    if (node) node->setVisible(shown);
  }
}

void GameWorldAffectIcon::SetAffectData(WorldAffectType kind, float value) {
  kind_ = kind;
  value_ = value;
  const auto* icon = gameTables().probe<DataWorldAffectIcon>(toInt(kind));
  const sWorldAffectKind* row = worldAffectKind(kind);
  // Both the picture and the text row are needed; lacking either, the whole icon is hidden rather
  // than left with old data.
  if (!icon || !row) {
    show(false);
    return;
  }
  setAddNodeSpriteFrame(icon->affectIcon, holder_);
  if (value_text_) value_text_->setText(row->text(value));
  show(true);
}

void GameWorldAffectIcon::onSelect(Widget* sender, TouchPhase phase) {
  BaseLayer* layer = ownerLayer();
  if (!layer || !sender) return;
  if (phase == TouchPhase::Began) {
    layer->SetWorldAffectToolTip(kind_, value_, sender->touchBeganPosition());
  } else if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    // A cancelled touch hides the tooltip too; otherwise it would stay open when the touch is
    // interrupted.
    layer->HideToolTip();
  }
}

void GameAvatarWorldAffect::SetParentNode(Node* slot) {
  icons_.clear();
  // Layout numbers start at 1 and indexes at 0: with all three created, index 2 reaches
  // "slot_effect_icon_3".
  for (int number = 1; number <= kIconCount; ++number) {
    const Ref<GameWorldAffectIcon> icon = CreateUI<GameWorldAffectIcon>(ownerLayer());
    if (!icon) continue;
    static_cast<CGameUI&>(*icon).Start();
    icon->bind(slot, number);
    addChild(icon);
    icons_.push_back(icon);
  }
}

void GameAvatarWorldAffect::AllHide() const {
  for (const GameWorldAffectIcon* icon : icons_) icon->show(false);
}

void GameAvatarWorldAffect::SetBuffIcon(int index, WorldAffectType kind, float value) const {
  // The range check lets callers pass every bonus they have; those beyond the icons are dropped.
  if (index >= 0 && index < std::ssize(icons_)) icons_[index]->SetAffectData(kind, value);
}

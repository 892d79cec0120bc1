/*
 * Shows a player's school: a skeleton for its character, effects for its state and shield, and a
 * name tag. `ChangeObjectData` compares the new record with the old one and redoes only what
 * differs. The tag is a picture: one name bar, shared through the object manager, is filled in and
 * captured into each school's own texture.
 */
#include "world/map/objects/world_char.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "battle/actors/manager/character_manager.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "engine/render/render_texture.h"
#include "engine/render/surface_node.h"
#include "world/map/labels/game_avata_name_bar_ui.h"
#include "world/map/model/own_guild.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/parts_skeleton_animation.h"

namespace {

// Indexed by the card's rarity, so 0 is `n` and 3 is `ssr`; `CreateSpine` refuses a rarity outside
// this range.
constexpr std::array kRarityNames{"n", "r", "sr", "ssr"};
/// The skeleton stands a little in front of the tile's centre.
constexpr float kSkeletonY = -40;
constexpr engine::Vec2 kHomeRingOffset{0, 40};
constexpr engine::Vec2 kHomeArrowOffset{0, 140};

constexpr int kTagWidth = 387;
constexpr int kTagHeight = 155;
constexpr engine::Vec2 kTagCenter{193.75f, 77.5f};
// The texture of 387 by 155 appears on the map as 215 by about 86.
constexpr float kTagScale = 5.f / 9;

constexpr auto kOwnColor = engine::Color::rgb(0x31e32d);
constexpr auto kGuildMateColor = engine::Color::rgb(0x00ffdd);
constexpr auto kStrangerColor = engine::Color::rgb(0xff4343);

struct StateLook {
  std::string_view animation;
  std::string_view effect;
};

StateLook lookOf(AvataState state) {
  switch (state) {
    case AvataState::Won: return {"win", "avata_fx_win"};
    case AvataState::Lost: return {"lose", "avata_fx_lose"};
    default: return {"idle", {}};
  }
}

}  // namespace

void WorldChar::ChangeObjectData(const CAvataData& data) {
  // A school without a label is not attached yet, and even its record stays unchanged.
  if (!label()) return;
  const CAvataData old = data_;
  data_.SetData(data);
  // `SetData` leaves the flag alone, so it is cleared by hand; `old` still has it for the test of
  // the name tag below.
  data_.nameChanged = false;

  const bool stateChanged = old.state != data_.state;
  // The player's own record is a separate copy and has to follow the state shown on the map.
  if (stateChanged && isOwn()) ownAvata().state = data_.state;
  // `CreateSpine` sets state and shield itself, so they are updated singly only when the skeleton
  // stays.
  if (old.characterId != data_.characterId || old.parts != data_.parts || old.partValue != data_.partValue) {
    CreateSpine();
  } else {
    if (stateChanged) SetState();
    SetBuff();
  }
  if (old.nameChanged || old.level != data_.level || old.name != data_.name || old.guildName != data_.guildName) {
    NameBarUpdate();
  }
}

void WorldChar::CreateSpine() {
  // The old skeleton goes first, so a character without a usable card shows none instead of the
  // wrong one.
  removeSkeleton();
  const auto* card = gameTables().probe<DataItem>(data_.characterId);
  if (!card || card->rarity < 0 || card->rarity >= std::ssize(kRarityNames)) return;
  const bool male = NWorldObjMgr::getInstancePtr()->IsAvataMale(data_.characterId);
  const char* rarity = kRarityNames[static_cast<std::size_t>(card->rarity)];
  if (!setSkeleton(fmt::format("avata/avata_{}_{}", male ? "male" : "female", rarity))) return;
  skeleton()->setPositionY(kSkeletonY);
  // Must be set before `SetState`, which builds its animation's name from it: character 1234 in
  // idle state plays `1234_0_idle`.
  animationPrefix_ = fmt::format("{}_0_", data_.characterId);
  SetMyEffect();
  SetState();
  SetBuff();
}

void WorldChar::SetMyEffect() {
  if (!isOwn()) return;
  setEffect(homeRing_, "fx_my_position", kHomeRingOffset);
  setEffect(homeArrow_, "world_arrow_my_pos", kHomeArrowOffset);
}

void WorldChar::SetState() {
  SetAnimation(data_.state);
  SetWinLoseEffect(data_.state);
}

void WorldChar::SetAnimation(AvataState state) {
  play(fmt::format("{}{}", animationPrefix_, lookOf(state).animation));
}

void WorldChar::SetWinLoseEffect(AvataState state) {
  setEffect(outcomeEffect_, lookOf(state).effect);
}

void WorldChar::SetBuff() {
  setEffect(shieldEffect_, data_.shield == CAvataData::kShielded ? "world_fx_sheld_idle" : "");
}

void WorldChar::SetDmgAnimation() {
  if (CharacterManager::getInstancePtr()->GetData(data_.characterId)) playHit(animationPrefix_, 1);
}

bool WorldChar::isGuildMate() const {
  return own_guild::isNamed(data_.guildName);
}

void WorldChar::AttachChild(engine::TileMap& map, const WorldLayers& layers) {
  if (label()) return;
  const auto tag = engine::make<engine::RenderTexture>(kTagWidth, kTagHeight, engine::PixelFormat::Rgba4444);
  tag->setScale(kTagScale);
  setLabel(tag, layers.overlay);
  NameBarUpdate();
  if (isGuildMate()) AddButtomSprite(map);
}

void WorldChar::NameBarUpdate() {
  auto* tag = static_cast<engine::RenderTexture*>(label());
  if (!tag) return;
  // The bar still holds the last school's data, so every part of it has to be set again before the
  // capture.
  GameAvataNameBarUI& stamp = *NWorldObjMgr::getInstancePtr()->nameTagTemplate();
  stamp.SetNameBar(data_.name);
  stamp.SetLevel(data_.level);
  stamp.SetGuildNameBar(data_.guildName);
  stamp.setTextColor("name", isOwn() ? kOwnColor : isGuildMate() ? kGuildMateColor : kStrangerColor);
  stamp.SetGuildMark(isOwn() || isGuildMate());
  stamp.setPosition(kTagCenter);
  tag->capture(stamp);
  // The box the bar really drew, cut to the texture's edges, since nothing beyond them was
  // captured.
  tagInk_ =
      stamp.localTransform().bounds(engine::drawnBox(stamp)).intersection(engine::Rect::of({}, tag->contentSize()));
}

void WorldChar::onDetachChild() {
  removeAttachments();
  detach();
}

void WorldChar::visit(engine::DrawList& list, const engine::Transform& parentToWorld) {
  // The label stands on the overlay and not under this node, so its visibility has to be brought
  // up to date here on each visit.
  if (label()) label()->setVisible(labelWanted() && IsScreen());
  WorldObject::visit(list, parentToWorld);
}

/*
 * Plays effects by name: a request goes from the name to its table row, from there to a node, then
 * under a parent or onto a tier of the scene's layer, where animation and sound start. Pooled
 * effects draw their node from the channel of their skeleton file, so effects with the same file
 * share one pool, while a UI effect gets a new node each time. `LoadData` has to run before names
 * are found, and `setLayer` before an effect can show on a tier. The shader states are separate
 * and load on first request.
 */
#include "fx/effect_mgr.h"

#include <json/json.h>

#include "data/json_file.h"
#include "data/reply.h"
#include "engine/core/diagnostics.h"
#include "engine/core/random.h"
#include "fx/effect_tiers.h"
#include "fx/re_skeleton_animation.h"
#include "fx/sound_mgr.h"
#include "fx/spine_cache.h"

using namespace engine;

namespace {

constexpr std::string_view kEffectFile = "jsondata/EffectData.json";

/// By `ShaderIndex`. The second dark look is the first one's file again.
constexpr std::array kShaderFiles{
    "Shader/Normal.fsh",      "Shader/DarkNormal.fsh", "Shader/White.fsh",      "Shader/FireSh.fsh",
    "Shader/IceSh.fsh",       "Shader/Poison.fsh",     "Shader/Gray.fsh",       "Shader/DarkGray.fsh",
    "Shader/SkillAwaken.fsh", "Shader/OutLine.fsh",    "Shader/NonSelect.fsh",  "Shader/Berserker.fsh",
    "Shader/Danger.fsh",      "Shader/Alpha.fsh",      "Shader/DarkNormal.fsh", "Shader/Isometric.fsh"};

constexpr int kFrontZOrder = 4;
constexpr int kBackZOrder = -1;
constexpr int kOutLineFrontZOrder = 1;

constexpr float kHitScale = 0.7f;
constexpr float kHitMaxTurn = 100;

template <class Map>
auto* lookUp(Map& map, std::string_view name) {
  // The maps compare with `std::less<>`, so a view is looked up without building a string.
  const auto found = map.find(name);
  return found != map.end() ? &found->second : nullptr;
}

template <class Effect>
const Effect* reportIfMissing(const Effect* effect, std::string_view name) {
  if (!effect && !name.empty()) diagnostics::report(diagnostics::Kind::Animation, name, kEffectFile);
  return effect;
}

void addUnder(Node& parent, ReSkeletonAnimation& node, EffectLayer where) {
  // Under a parent only `Front` matters; even the `Ui` and `Char` layers end up below the other
  // children.
  parent.addChild(&node, where == EffectLayer::Front ? kFrontZOrder : kBackZOrder);
}

void start(ReSkeletonAnimation& node, const UIEffectData& effect, Vec2 point) {
  node.setPosition(point);
  node.setAnimation(0, effect.name, effect.loop);
  NSoundMgr::getInstancePtr()->battleSound(effect.sound);
}

void turnHit(ReSkeletonAnimation* hit, float share) {
  if (!hit) return;
  hit->setRotation(kHitMaxTurn * share);
  hit->setScale(kHitScale);
}

}  // namespace

NEffectMgr* NEffectMgr::getInstancePtr() {
  // Never deleted, so its destructor does not run when the process ends.
  static auto* const effects = new NEffectMgr;
  return effects;
}

void NEffectMgr::LoadData() {
  Clear();
  Json::Value json;
  // The old tables are gone by now, so a file that cannot be read leaves no effects at all.
  if (!NJsonParse(json, kEffectFile)) return;
  const Reply table{json};
  for (const Reply row : table["effectInfo"]) {
    DataEffectData effect;
    effect.Parsing(row);
    // The first row of a file settles the channel's name and pool size: after a row with 3, a row
    // with 8 for the same file changes nothing. For a repeated effect name, below, the last row
    // wins.
    channels_.try_emplace(effect.file, effect.name, effect.file, effect.poolSize);
    effects_[effect.name] = effect;
  }
  for (const Reply row : table["UIEffect"]) {
    UIEffectData effect;
    effect.Parsing(row);
    uiEffects_[effect.name] = effect;
  }
}

void NEffectMgr::Clear() {
  // Has to come before the rows are cleared: each channel looks up its own row to decide whether
  // its skeleton goes, and without the row it would stay.
  ChannelRemove();
  channels_.clear();
  effects_.clear();
  uiEffects_.clear();
}

void NEffectMgr::setLayer(Node* layer) {
  layer_ = layer;
}

EffectTiers* NEffectMgr::layer() const {
  // Null when the layer is gone, was never set, or is not an `EffectTiers`.
  return dynamic_cast<EffectTiers*>(layer_.get());
}

// Shaders

void NEffectMgr::CreateShader() {
  static_assert(kShaderFiles.size() == kShaderCount);
  for (size_t index = 0; index < kShaderCount; ++index) shaders_[index] = ShaderState::load(kShaderFiles[index]);
}

NEffectMgr::ShaderStatePtr NEffectMgr::GetCharShaderState(ShaderIndex shader) {
  const auto index = static_cast<size_t>(shader);
  // A negative value becomes a huge index in the cast, so this one check covers both ends.
  if (index >= kShaderCount) return nullptr;
  // One empty slot loads the whole table, not just its own shader.
  if (!shaders_[index]) CreateShader();
  return shaders_[index];
}

NEffectMgr::ShaderStatePtr NEffectMgr::GetShaderState(ShaderIndex shader) {
  const ShaderStatePtr shared = GetCharShaderState(shader);
  return shared ? shared->copy() : nullptr;
}

// Pooled effects

const DataEffectData* NEffectMgr::EffectInfo(std::string_view name) const {
  return lookUp(effects_, name);
}

const DataEffectData* NEffectMgr::effectOrReport(std::string_view name) const {
  return reportIfMissing(EffectInfo(name), name);
}

Effect_Channel& NEffectMgr::channelOf(const DataEffectData& effect) {
  // The name and size count only when the file has no channel yet, as for a record that did not
  // come from the table.
  return channels_.try_emplace(effect.file, effect.name, effect.file, DataEffectData::kDefaultPoolSize).first->second;
}

ReSkeletonAnimation* NEffectMgr::FindEffect(const DataEffectData& effect) {
  return channelOf(effect).GetChannel();
}

ReSkeletonAnimation* NEffectMgr::RunEffect(std::string_view name, Vec2 point) {
  return RunEffect(name, nullptr, point, true);
}

ReSkeletonAnimation* NEffectMgr::RunEffect(std::string_view name, Node* parent, Vec2 point, bool onLayer) {
  const DataEffectData* effect = effectOrReport(name);
  if (!effect || (!onLayer && !parent)) return nullptr;
  ReSkeletonAnimation* node = play(*effect, onLayer ? nullptr : parent, point);
  // A looping effect is kept, and one that ends leaves its parent, which frees the node for the
  // pool.
  if (node) node->setKeep(effect->loop);
  return node;
}

ReSkeletonAnimation* NEffectMgr::RunEffect(std::string_view name, const SkeletonNode* skeleton, Node* owner,
                                           bool onLayer) {
  const DataEffectData* effect = effectOrReport(name);
  if (!effect || !owner) return nullptr;
  // Without a skeleton, or when it lacks the bone, the effect sits at the owner's origin.
  const Vec2 bone = skeleton ? skeleton->bonePosition(effect->bone).value_or(Vec2{}) : Vec2{};
  // As a child the node follows the owner's transform, so the bone's position is used as it is.
  if (!onLayer) return RunEffect(name, owner, bone);

  // On the tier the owner's transform has to be applied by hand. An owner at (100, 50) that is
  // mirrored with scale (-1, 1) puts a bone at (20, 30) to (80, 80). Its rotation is not carried
  // over.
  ReSkeletonAnimation* node =
      RunEffect(name, owner->position() + Vec2{bone.x * owner->scaleX(), bone.y * owner->scaleY()});
  if (node) node->setScale(owner->scaleX(), owner->scaleY());
  return node;
}

ReSkeletonAnimation* NEffectMgr::CreateSkillEffect(std::string_view name, Vec2 point) {
  const DataEffectData* effect = effectOrReport(name);
  return effect ? play(*effect, nullptr, point) : nullptr;
}

ReSkeletonAnimation* NEffectMgr::play(const DataEffectData& effect, Node* parent, Vec2 point) {
  ReSkeletonAnimation* node = FindEffect(effect);
  if (!node) return nullptr;
  if (parent) {
    addUnder(*parent, *node, effect.layer);
  } else {
    // Without a layer, or with a row whose layer is `None`, the node is still started and returned
    // but has no parent. The channel then counts it as free and may hand it out again.
    addToLayer(*node, effect.layer);
  }
  start(*node, effect, point);
  return node;
}

void NEffectMgr::addToLayer(ReSkeletonAnimation& node, EffectLayer where) const {
  EffectTiers* tiers = layer();
  if (!tiers) return;
  switch (where) {
    case EffectLayer::None: return;
    case EffectLayer::Back: return tiers->AddEffect(&node, false);
    case EffectLayer::Front: return tiers->AddEffect(&node, true);
    case EffectLayer::Char: return tiers->AddEffectGame(&node);
    case EffectLayer::Ui: return tiers->AddEffectUI(&node);
    case EffectLayer::UiLayer: return tiers->AddUI(&node);
    case EffectLayer::OutLineBack:
    case EffectLayer::OutLineFront:
      if (Node* outLine = tiers->outLineTier()) {
        outLine->addChild(&node, where == EffectLayer::OutLineFront ? kOutLineFrontZOrder : kBackZOrder);
      }
  }
}

void NEffectMgr::HitEffect(const Node& fighter, float height) {
  constexpr float kScatterFrom = -30;
  constexpr float kScatterWidth = 60.2f;
  constexpr float kChestShare = 0.7f;
  // Always three draws, in this order: replays depend on it.
  Random& random = Random::instance();
  // With a height of 100, draws of 0.5 give an offset of (0.1, 70.1) and a turn of 50.
  const float x = kScatterFrom + kScatterWidth * random.unit();
  const float y = kScatterFrom + kScatterWidth * random.unit() + kChestShare * height;
  const float turn = random.unit();
  // The turn is drawn before the effect is requested, so the number of draws is the same when
  // nothing can be played.
  turnHit(RunEffect(kHitEffect, fighter.position() + Vec2{x, y}), turn);
}

void NEffectMgr::HitAddEffect(Vec2 point) {
  const float turn = Random::instance().unit();
  turnHit(RunEffect(kHitAddEffect, point), turn);
}

void NEffectMgr::SetTimeScale(float scale) {
  // Reaches the nodes that are in the pools now. One handed out later starts at speed 1 again,
  // because the channel resets it.
  for (auto& [file, channel] : channels_) channel.setTimeScale(scale);
}

std::string NEffectMgr::ChannelEffectCache(std::string_view name) {
  const DataEffectData* effect = EffectInfo(name);
  return effect ? channelOf(*effect).EffectCache() : std::string{};
}

void NEffectMgr::ClearChannelEffect(std::string_view name) {
  // Goes by the file, so other effects that share the skeleton stop too.
  if (const DataEffectData* effect = EffectInfo(name)) ClearChannelEffectPath(effect->file);
}

void NEffectMgr::ClearChannelEffectPath(std::string_view file) {
  if (Effect_Channel* channel = lookUp(channels_, file)) channel->ChannelClear();
}

void NEffectMgr::ChannelRemove() {
  // The channels themselves stay in the map with empty pools, and fill again on the next request.
  for (auto& [file, channel] : channels_) channel.ChannelRemove();
}

// UI effects

const UIEffectData* NEffectMgr::uiEffectInfo(std::string_view name) const {
  return lookUp(uiEffects_, name);
}

Ref<ReSkeletonAnimation> NEffectMgr::CreateUIEffect(std::string_view name, Node* parent, Vec2 point) {
  const UIEffectData* effect = reportIfMissing(uiEffectInfo(name), name);
  if (!effect || !parent) return nullptr;
  auto node = ReSkeletonAnimation::createWithData(NSpineCache::getInstancePtr()->getData(effect->file));
  if (!node) return nullptr;
  // Kept even when it does not loop, so it stays under its parent after its end.
  node->setKeep(true);
  addUnder(*parent, *node, effect->layer);
  start(*node, *effect, point);
  return node;
}

ReSkeletonAnimation* NEffectMgr::CreateUIEffectAuto(std::string_view name, Node* parent, Vec2 point) {
  // The returned reference ends with this statement; from here on the parent keeps the node alive,
  // and the pointer is good only as long as it does.
  ReSkeletonAnimation* node = CreateUIEffect(name, parent, point);
  if (node) node->setEffectName(name);
  return node;
}

void NEffectMgr::UiEffectCache(std::string_view name) {
  // Called only to have the skeleton loaded; the result is not needed.
  if (const UIEffectData* effect = uiEffectInfo(name)) NSpineCache::getInstancePtr()->getData(effect->file);
}

void NEffectMgr::RemoveUiEffectCache(std::string_view name) {
  if (const UIEffectData* effect = uiEffectInfo(name)) NSpineCache::getInstancePtr()->Remove(effect->file);
}

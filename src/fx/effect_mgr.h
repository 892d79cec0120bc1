#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "fx/effect_channel.h"
#include "fx/effect_data.h"
#include "registry/shader_index.h"

namespace engine {
class Node;
class ShaderState;
class SkeletonNode;
}  // namespace engine
class EffectTiers;

/// Plays effects by name, and hands out the character shaders. Game thread only.
///
/// Whatever plays gives null for a name that has no row, which is reported to the diagnostics unless it is empty.
/// Include "re_skeleton_animation.h" to use the node. A pooled node goes on to play other effects once it has left
/// its parent, so do not hold on to one that ends by itself.
class NEffectMgr {
 public:
  using ShaderStatePtr = std::shared_ptr<engine::ShaderState>;

  static NEffectMgr* getInstancePtr();

  /// Reads "jsondata/EffectData.json" in place of what was read before.
  void LoadData();
  void Clear();
  /// The layer on whose tiers effects are placed, which is an `EffectTiers`.
  void setLayer(engine::Node* layer);
  [[nodiscard]] EffectTiers* layer() const;

  // Shaders. An index out of range gives null, which is the plain look.

  /// Reads the shaders; the getters do so when it has not been done.
  void CreateShader();
  /// The state that all fighters share, and a copy of it for one node.
  [[nodiscard]] ShaderStatePtr GetCharShaderState(ShaderIndex shader);
  [[nodiscard]] ShaderStatePtr GetShaderState(ShaderIndex shader);

  // Pooled effects. One that does not loop leaves its parent when it ends.

  /// Null, and silent, when there is no such effect.
  [[nodiscard]] const DataEffectData* EffectInfo(std::string_view name) const;
  /// A node for the effect, not yet playing.
  [[nodiscard]] ReSkeletonAnimation* FindEffect(const DataEffectData& effect);

  /// Plays on the tier that the effect's row names.
  ReSkeletonAnimation* RunEffect(std::string_view name, engine::Vec2 point);
  /// Plays there with `onLayer`, else under the parent.
  ReSkeletonAnimation* RunEffect(std::string_view name, engine::Node* parent, engine::Vec2 point, bool onLayer = false);
  /// Plays at the row's bone of the skeleton: on the tier, placed and scaled as `owner` is, or else under `owner`.
  ReSkeletonAnimation* RunEffect(std::string_view name, const engine::SkeletonNode* skeleton, engine::Node* owner,
                                 bool onLayer);
  /// Plays on the tier, and leaves it to the caller whether the node is kept.
  ReSkeletonAnimation* CreateSkillEffect(std::string_view name, engine::Vec2 point);

  /// What `HitEffect` and `HitAddEffect` play.
  static constexpr std::string_view kHitEffect = "hit_skill", kHitAddEffect = "cover_hit";

  /// The spark of a hit, somewhere on the chest of a fighter that tall.
  void HitEffect(const engine::Node& fighter, float height);
  void HitAddEffect(engine::Vec2 point);
  /// Sets the speed of the pooled effects that are playing.
  void SetTimeScale(float scale);

  /// Loads the effect's skeleton ahead, and gives the name of its picture, which is decoded meanwhile; empty when there
  /// is no such effect or skeleton.
  std::string ChannelEffectCache(std::string_view name);
  /// Stops all effects of one skeleton, given by one of its effects or by its key.
  void ClearChannelEffect(std::string_view name);
  void ClearChannelEffectPath(std::string_view file);
  /// Stops all pooled effects, and drops the skeletons that are not marked to stay.
  void ChannelRemove();

  // UI effects. These stay under their parent when they end.

  /// Null, and silent, when there is no such effect.
  [[nodiscard]] const UIEffectData* uiEffectInfo(std::string_view name) const;
  engine::Ref<ReSkeletonAnimation> CreateUIEffect(std::string_view name, engine::Node* parent, engine::Vec2 point = {});
  /// The same for a caller that leaves the node to its parent. The node knows its effect's name.
  ReSkeletonAnimation* CreateUIEffectAuto(std::string_view name, engine::Node* parent, engine::Vec2 point = {});
  void UiEffectCache(std::string_view name);
  void RemoveUiEffectCache(std::string_view name);

 private:
  static constexpr size_t kShaderCount = static_cast<size_t>(ShaderIndex::Isometric) + 1;

  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  Effect_Channel& channelOf(const DataEffectData& effect);
  [[nodiscard]] const DataEffectData* effectOrReport(std::string_view name) const;
  /// Starts the effect under the parent or, without one, on its tier.
  ReSkeletonAnimation* play(const DataEffectData& effect, engine::Node* parent, engine::Vec2 point);
  void addToLayer(ReSkeletonAnimation& node, EffectLayer where) const;

  engine::Weak<engine::Node> layer_;
  std::array<ShaderStatePtr, kShaderCount> shaders_;
  ByName<DataEffectData> effects_;
  ByName<UIEffectData> uiEffects_;
  ByName<Effect_Channel> channels_;
};

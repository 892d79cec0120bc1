#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton/skeleton_node.h"

/// The skeleton node of effects. Unless it is kept, it leaves its parent as soon as an animation completes.
class ReSkeletonAnimation : public engine::SkeletonNode {
 public:
  using SkeletonNode::SkeletonNode;

  /// Each gives null when there is no data.
  [[nodiscard]] static engine::Ref<ReSkeletonAnimation> createWithData(engine::SkeletonDataPtr data);
  [[nodiscard]] static engine::Ref<ReSkeletonAnimation> createWithFile(std::string_view skeletonFile,
                                                                       engine::AtlasPtr atlas, float scale = 1);
  [[nodiscard]] static engine::Ref<ReSkeletonAnimation> createWithFile(std::string_view skeletonFile,
                                                                       std::string_view atlasFile, float scale = 1);

  /// A loop completes with every pass, so it has to be kept.
  void setKeep(bool keep) { keep_ = keep; }
  [[nodiscard]] bool isKept() const { return keep_; }

  /// Set on the UI effects that only their parent holds.
  void setEffectName(std::string_view name) { effectName_ = name; }
  [[nodiscard]] const std::string& effectName() const { return effectName_; }

  /// With a fixed step it advances by 1/60 s each update, also while game time stands still.
  void setFixedStep(bool fixed) { fixedStep_ = fixed; }

  void update(float dt) override;
  void visit(engine::DrawList& list, const engine::Transform& parentToWorld) override;

 protected:
  void onAnimationStateEvent(const engine::TrackEntry& entry, engine::TrackNotice notice,
                             const engine::SkeletonEvent* event) override;

 private:
  std::string effectName_;
  bool keep_ = false;
  bool fixedStep_ = false;
};

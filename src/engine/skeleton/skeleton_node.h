#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/surface_node.h"
#include "engine/skeleton/pose.h"

namespace engine {

/// One playing of an animation.
struct TrackEntry {
  int track = 0;
  const SkeletonAnimation* animation = nullptr;  ///< Never null; lives as long as the node.
  bool loop = false;
  float time = 0;  ///< Seconds into the present pass.

  [[nodiscard]] const std::string& name() const { return animation->name; }
};

enum class TrackNotice {
  Start,      ///< The entry has become the current one of its track.
  Interrupt,  ///< Another entry takes its place; `End` follows.
  End,        ///< It has been replaced or cleared; `Dispose` follows.
  Complete,   ///< It has reached its end: once, or after every pass of a loop.
  Dispose,    ///< It is forgotten. A queued entry that never started hears only this.
  Event,      ///< It has passed one of its events.
};

/// Shows and animates a skeleton, whose origin is the node's. It steps itself while it is in the running scene, drawn
/// or not. Higher tracks are applied over lower ones.
///
/// A listener may do anything: replace itself, start or clear animations, remove the node. Listeners never nest: what
/// one of them causes is announced after it returns. An entry that has been replaced or cleared sends no more events
/// and does not complete, and a node that is torn down tells nobody anything.
class SkeletonNode : public SurfaceNode {
 public:
  using Listener = std::function<void(const TrackEntry&)>;
  using EventListener = std::function<void(const TrackEntry&, const SkeletonEvent&)>;

  /// `data` must not be null. The node shares it, so a cache may drop it at any time.
  explicit SkeletonNode(SkeletonDataPtr data);
  /// Null for null data.
  [[nodiscard]] static Ref<SkeletonNode> create(SkeletonDataPtr data);

  [[nodiscard]] const SkeletonDataPtr& data() const { return data_; }

  /// Replaces the track's entry and queue, and shows the first frame. An unknown name is reported to the diagnostics,
  /// changes nothing and gives false: where that is expected, ask `hasAnimation` first.
  bool setAnimation(int track, std::string_view name, bool loop);
  /// Plays after the track's last entry completes (a loop, its present pass), or at once on an empty track.
  bool addAnimation(int track, std::string_view name, bool loop);
  [[nodiscard]] bool hasAnimation(std::string_view name) const { return data_->findAnimation(name) != nullptr; }
  /// The pose stays as it is.
  void clearTrack(int track);
  void clearTracks();
  /// An animation that has completed stays current, holding its last frame.
  [[nodiscard]] std::optional<TrackEntry> current(int track = 0) const;

  /// Multiplies the time that `update` is given; at 0 the skeleton stands still.
  void setTimeScale(float scale) { timeScale_ = scale; }
  [[nodiscard]] float timeScale() const { return timeScale_; }

  void setToSetupPose() { pose_.reset(); }
  /// Takes effect with the next step, for the channels that no animation keys.
  void setToSetupPose(BoneId bone) { pose_.reset(bone); }
  [[nodiscard]] std::optional<BoneId> findBone(std::string_view name) const { return data_->findBone(name); }
  /// In the node's own space, where its children stand too.
  [[nodiscard]] Vec2 bonePosition(BoneId bone) const { return pose_.position(bone); }
  /// What the skeleton covers in its present pose, in the node's own space; empty when nothing is on show.
  [[nodiscard]] Rect drawnBox() const { return pose_.drawnBox(); }
  /// Nothing when the skeleton has no such bone.
  [[nodiscard]] std::optional<Vec2> bonePosition(std::string_view name) const;

  /// Null removes a listener.
  void setStartListener(Listener listener) { onStart_ = std::move(listener); }
  void setInterruptListener(Listener listener) { onInterrupt_ = std::move(listener); }
  void setEndListener(Listener listener) { onEnd_ = std::move(listener); }
  void setCompleteListener(Listener listener) { onComplete_ = std::move(listener); }
  void setDisposeListener(Listener listener) { onDispose_ = std::move(listener); }
  void setEventListener(EventListener listener) { onEvent_ = std::move(listener); }

  /// May also be called by hand, to move the animations on.
  void update(float dt) override;
  void draw(DrawList& list, const Transform& toWorld) override;

 protected:
  /// Every notice passes through here on its way to its listener. `event` is set for `TrackNotice::Event` alone.
  virtual void onAnimationStateEvent(const TrackEntry& entry, TrackNotice notice, const SkeletonEvent* event);
  void onEnter() override;

 private:
  struct Track {
    std::optional<TrackEntry> entry;
    std::vector<TrackEntry> queue;
    size_t nextEvent = 0;
    bool finished = false;
    /// Changes with the entry, so that a step can tell when a listener has taken the track over.
    uint32_t revision = 0;
  };
  struct PendingNotice {
    TrackEntry entry;
    TrackNotice notice;
    const SkeletonEvent* event = nullptr;
  };

  [[nodiscard]] const SkeletonAnimation* animationOrReport(std::string_view name) const;
  void start(Track& track, const TrackEntry& entry);
  void startQueued(Track& track);
  void retire(Track& track);
  void dropQueue(Track& track);
  void advance(Track& track, float seconds);
  /// Announces a notice of the track's entry. False when the entry should not be stepped any further.
  bool announce(Track& track, TrackNotice notice, const SkeletonEvent* event = nullptr);
  void deliverNotices();

  SkeletonDataPtr data_;
  Pose pose_;
  std::map<int, Track> tracks_;
  float timeScale_ = 1;
  std::vector<PendingNotice> notices_;
  bool delivering_ = false;
  Listener onStart_;
  Listener onInterrupt_;
  Listener onEnd_;
  Listener onComplete_;
  Listener onDispose_;
  EventListener onEvent_;
};

}  // namespace engine

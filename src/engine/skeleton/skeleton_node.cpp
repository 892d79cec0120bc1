/*
 * Plays animations on numbered tracks over one shared pose and tells listeners what happens. Each
 * track has a current entry and a queue; update() advances the tracks, which write their channels
 * into the pose in turn, so a later one overrides an earlier one where both key a channel. State
 * changes first record notices, and deliverNotices() then hands them out in order. A listener may
 * change tracks meanwhile, so code that has announced something must check that its entry still
 * stands.
 */
#include "engine/skeleton/skeleton_node.h"

#include <algorithm>

#include "engine/core/diagnostics.h"

namespace engine {
namespace {

/// Steps of 1/60 s that should add up to a key's time may fall just short of it.
constexpr float kTimeTolerance = 1e-4f;
/// Keeps a very long step over a very short loop from stalling the frame.
constexpr int kMaxPassesPerStep = 64;

/// Calls a copy, since a listener may replace itself.
template <class Listener, class... Args>
void call(Listener listener, const Args&... args) {
  if (listener) listener(args...);
}

}  // namespace

// Dereferences the data at once, so null must not get this far; create() filters it out.
SkeletonNode::SkeletonNode(SkeletonDataPtr data) : data_(std::move(data)), pose_(*data_) {}

Ref<SkeletonNode> SkeletonNode::create(SkeletonDataPtr data) {
  return data ? make<SkeletonNode>(std::move(data)) : nullptr;
}

bool SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
  // Resolved first, so an unknown name leaves the track and its queue as they were.
  const SkeletonAnimation* animation = animationOrReport(name);
  if (!animation) return false;
  dropQueue(tracks_[track]);
  start(tracks_[track], {track, animation, loop});
  deliverNotices();
  return true;
}

bool SkeletonNode::addAnimation(int track, std::string_view name, bool loop) {
  // An idle track starts the animation at once. An entry that has finished without looping still
  // counts as current, so the new one is queued and starts on the next update.
  if (!current(track)) return setAnimation(track, name, loop);
  const SkeletonAnimation* animation = animationOrReport(name);
  if (animation) tracks_[track].queue.push_back({track, animation, loop});
  return animation != nullptr;
}

void SkeletonNode::clearTrack(int track) {
  retire(tracks_[track]);
  dropQueue(tracks_[track]);
  deliverNotices();
}

void SkeletonNode::clearTracks() {
  for (auto& [index, track] : tracks_) {
    retire(track);
    dropQueue(track);
  }
  deliverNotices();
}

std::optional<TrackEntry> SkeletonNode::current(int track) const {
  // Uses find() because indexing would add the track.
  const auto found = tracks_.find(track);
  return found == tracks_.end() ? std::nullopt : found->second.entry;
}

std::optional<Vec2> SkeletonNode::bonePosition(std::string_view name) const {
  const auto bone = findBone(name);
  if (!bone) return std::nullopt;
  return bonePosition(*bone);
}

void SkeletonNode::update(float dt) {
  const float seconds = dt * timeScale_;
  // Written this way round so that a NaN is turned away along with zero and negative steps.
  // Playback does not run backwards.
  if (!(seconds > 0)) return;
  for (auto& [index, track] : tracks_) advance(track, seconds);
}

void SkeletonNode::draw(DrawList& list, const Transform& toWorld) {
  pose_.draw(list, materialOf(data_->atlas->texture.get()), toWorld, displayedColor());
}

void SkeletonNode::onAnimationStateEvent(const TrackEntry& entry, TrackNotice notice, const SkeletonEvent* event) {
  switch (notice) {
    case TrackNotice::Start: return call(onStart_, entry);
    case TrackNotice::Interrupt: return call(onInterrupt_, entry);
    case TrackNotice::End: return call(onEnd_, entry);
    case TrackNotice::Complete: return call(onComplete_, entry);
    case TrackNotice::Dispose: return call(onDispose_, entry);
    case TrackNotice::Event: return call(onEvent_, entry, *event);
  }
}

void SkeletonNode::onEnter() {
  scheduleUpdate();
}

const SkeletonAnimation* SkeletonNode::animationOrReport(std::string_view name) const {
  const SkeletonAnimation* animation = data_->findAnimation(name);
  if (!animation) diagnostics::report(diagnostics::Kind::Animation, name, data_->file);
  return animation;
}

void SkeletonNode::start(Track& track, const TrackEntry& entry) {
  // Recorded before retire() clears the entry. Listeners get Interrupt, End and Dispose for the
  // old entry, then Start for the new one, even if the old one had already finished.
  if (track.entry) notices_.push_back({*track.entry, TrackNotice::Interrupt});
  retire(track);
  track.entry = entry;
  track.nextEvent = 0;
  track.finished = false;
  // Resets the whole pose, including channels that other tracks have written; those tracks write
  // theirs again when they next advance.
  if (entry.animation->fromSetup) pose_.reset();
  // Shows the first frame right away instead of at the next update.
  pose_.apply(*entry.animation, 0);
  notices_.push_back({entry, TrackNotice::Start});
}

void SkeletonNode::startQueued(Track& track) {
  // A copy, because the erase below destroys the queued original.
  const TrackEntry next = track.queue.front();
  track.queue.erase(track.queue.begin());
  start(track, next);
  deliverNotices();
}

void SkeletonNode::retire(Track& track) {
  // Counts even when the track is idle. announce() compares this number to learn whether a
  // listener replaced or cleared the entry.
  ++track.revision;
  if (!track.entry) return;
  notices_.push_back({*track.entry, TrackNotice::End});
  notices_.push_back({*track.entry, TrackNotice::Dispose});
  track.entry.reset();
}

void SkeletonNode::dropQueue(Track& track) {
  for (const TrackEntry& entry : track.queue) notices_.push_back({entry, TrackNotice::Dispose});
  track.queue.clear();
}

// Each pass runs to the end of the animation at most and hands the surplus to the next. A loop of
// length 1 at 0.9 with a step of 0.3 reaches 1, completes, restarts at 0 and moves on to 0.2. The
// surplus goes to a queued animation in the same way. Time left after the last allowed pass is
// dropped.
void SkeletonNode::advance(Track& track, float seconds) {
  for (int pass = 0; pass < kMaxPassesPerStep && track.entry && seconds > 0; ++pass) {
    if (track.finished && !track.queue.empty()) {
      startQueued(track);
      // The new entry receives the whole step, since the finished one used none of it.
      continue;
    }
    TrackEntry& entry = *track.entry;
    const SkeletonAnimation& animation = *entry.animation;
    const float surplus = entry.time + seconds - animation.duration;
    const bool reachesEnd = surplus >= -kTimeTolerance;
    entry.time = reachesEnd ? animation.duration : entry.time + seconds;
    pose_.apply(animation, entry.time);
    // A finished entry keeps writing its last pose, but its events and completion have already
    // been announced.
    if (track.finished) return;

    const auto& events = animation.events;
    while (track.nextEvent < events.size() && events[track.nextEvent].time <= entry.time + kTimeTolerance) {
      // The index moves on before the listener runs. If the entry is gone afterwards, `entry` must
      // not be touched again, hence the return.
      if (!announce(track, TrackNotice::Event, &events[track.nextEvent++])) return;
    }
    if (!reachesEnd) return;

    // The state for the next round is set before the announcement, so a listener that asks for the
    // current entry of a loop sees time 0.
    track.finished = !entry.loop;
    if (entry.loop) {
      entry.time = 0;
      track.nextEvent = 0;
    }
    if (!announce(track, TrackNotice::Complete)) return;
    if (!track.queue.empty()) startQueued(track);
    // An animation with no length completes once a step.
    seconds = animation.duration > 0 && surplus > kTimeTolerance ? surplus : 0;
  }
}

bool SkeletonNode::announce(Track& track, TrackNotice notice, const SkeletonEvent* event) {
  // Remembered before delivery. The result is false if a listener changed the entry or the node
  // was torn down, and the caller must then stop.
  const uint32_t revision = track.revision;
  notices_.push_back({*track.entry, notice, event});
  deliverNotices();
  return track.revision == revision && !isTornDown();
}

void SkeletonNode::deliverNotices() {
  // A listener that changes a track ends up here again. Its notices just join the list, and the
  // outer loop delivers them after the current one, so listeners do not nest.
  if (delivering_) return;
  delivering_ = true;
  for (size_t next = 0; next < notices_.size() && !isTornDown(); ++next) {
    // Copied because an added notice may reallocate the list.
    const PendingNotice pending = notices_[next];  // A listener may add more.
    onAnimationStateEvent(pending.entry, pending.notice, pending.event);
  }
  notices_.clear();
  delivering_ = false;
}

}  // namespace engine

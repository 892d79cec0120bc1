#pragma once

/// A main view of the lobby that may scroll after the player by itself: `GameLobbySchool`. The guide's overlay stops
/// it, so that its target stays under the finger.
class FollowingView {
 public:
  virtual void stopFollowing() = 0;

 protected:
  ~FollowingView() = default;
};

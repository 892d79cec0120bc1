#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "ui/framework/popups/game_popup.h"

class ReSkeletonAnimation;

/// A character's card illustration, animated, on a dark ground and turned for a device held upright. A touch anywhere
/// closes it.
class GameSpineIllustratePopup : public GamePopup {
 public:
  ~GameSpineIllustratePopup() override;

  bool init() override;
  /// Hiding lets the illustration go.
  void setVisible(bool visible) override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

  /// Shows "character/card/" + the name, playing its animation of that name; the same name again loads nothing.
  void SetSpine(std::string_view illustration);
  /// Upright (true) or turned by 90 degrees.
  void SpineAccelRotate(bool upright);
  void ClearSpine();

  /// Empty while none is shown.
  [[nodiscard]] const std::string& spinePath() const { return path_; }
  [[nodiscard]] ReSkeletonAnimation* spine() const;

 private:
  void releaseSpine();

  std::string path_;
  engine::Weak<ReSkeletonAnimation> spine_;
};

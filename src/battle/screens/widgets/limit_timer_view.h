#pragma once

class CGameUI;
namespace engine {
class Node;
class Text;
}  // namespace engine

/// The countdown in seconds and hundredths on a layout's "limit_time_node". Its last ten seconds are red and pulse.
class LimitTimerView {
 public:
  /// Finds the nodes, and hides them. False when one is missing, and the view must then not be used.
  [[nodiscard]] bool bind(CGameUI& screen);
  void reveal() const;
  void LimitTimeUpdate(float secondsLeft);

 private:
  engine::Node* node_ = nullptr;
  engine::Text* seconds_ = nullptr;
  engine::Text* comma_ = nullptr;
  engine::Text* hundredths_ = nullptr;
  float shownSecond_ = 0;
};

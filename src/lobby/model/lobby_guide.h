#pragma once

/// What `GuideManager`, the `LayerGuide` of `layerHooks()`, also tells the lobby.
class LobbyGuide {
 public:
  /// Whether the first step of the first guide is still to be done.
  [[nodiscard]] virtual bool isNewPlayer() const = 0;
  /// Looks at the present step again.
  virtual void checkProcess() = 0;
  /// From 1.
  [[nodiscard]] virtual int currentGuide() const = 0;
  /// Whether the present guide asks for that stage to be cleared, and it is.
  [[nodiscard]] virtual bool IsStageClearGuide(int stage) const = 0;

 protected:
  ~LobbyGuide() = default;
};

#pragma once

#include <cstdint>
#include <string_view>

#include "ui/framework/base/game_ui.h"

/// The tag over the player, or a visitor, at the school: a level and a name, on a plate that grows with the name.
class GameLobbyNameBarUI : public CGameUI {
 public:
  [[nodiscard]] static engine::Ref<GameLobbyNameBarUI> create();
  bool init() override;

  virtual void SetNameBar(std::string_view name);
  /// The name that it shows already changes nothing, not even the colour.
  void SetNameBar(std::string_view name, engine::Color color);
  virtual void SetLevel(int level);
  virtual void SetInfo(std::string_view info);
  virtual void SetIcon(std::string_view /*picture*/) {}

  /// Drawn after every figure of the school, where there is a `NameBarOverlay`, and in place elsewhere.
  void visit(engine::DrawList& list, const engine::Transform& parentToWorld) override;
  /// For the overlay: draws the bar where its figure placed it this frame, or where the overlay moved it to.
  void drawDeferred(engine::DrawList& list, const engine::Transform& parentToWorld);
  /// The box around what the bar shows, in its own space; empty when it shows nothing.
  [[nodiscard]] engine::Rect contentBox() const;
  /// Counts the bars in the order they were made: where two figures stand level, the older bar stays lower.
  [[nodiscard]] uint64_t serial() const { return m_nSerial; }

 protected:
  engine::Node* m_pRoot = nullptr;
  engine::Text* m_pName = nullptr;
  engine::Text* m_pInfo = nullptr;

 private:
  bool m_bDrawingDeferred = false;
  uint64_t m_nSerial = nextSerial();
  [[nodiscard]] static uint64_t nextSerial();

  float m_fNameWidth = 0;
  engine::Size m_BgSize;
  engine::Node* m_pBg = nullptr;
};

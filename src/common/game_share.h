#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

/// The frame on which everything is laid out. Its origin is the centre of the screen.
inline constexpr engine::Size kDesignSize{1280, 720};

/// How the window relates to the design frame, and the lists of forbidden words. Game thread only.
class CGameShare {
 public:
  static CGameShare* getInstancePtr();

  /// Computes every metric from the window's size in pixels. An empty size is ignored.
  void GetScreenInfo(engine::Size frameSize);

  /// What scene layers scale themselves by.
  [[nodiscard]] float GetWidthScale() const { return m_DesignScale.width; }
  [[nodiscard]] float GetUIBackXScale() const { return m_DesignScale.width / m_fLayerBackScale; }
  [[nodiscard]] float GetUIBackYScale() const { return 1; }
  /// 1 up to 16:9, and less on wider screens.
  [[nodiscard]] float GetLayerUIScale() const { return m_fLayerUIScale; }
  /// For full-screen backgrounds; never below 1.
  [[nodiscard]] float GetLayerBackScale() const;

  /// The insets of a layer shrunk by the UI scale. The forms with a factor are not multiples of those without.
  [[nodiscard]] float GetLayerUIAdd_X_Position() const;
  [[nodiscard]] float GetLayerUIAdd_Y_Position() const;
  [[nodiscard]] float GetLayerUIAdd_X_Position(float factor) const;
  [[nodiscard]] float GetLayerUIAdd_Y_Position(float factor) const;

  /// The text as the word checks see it: ASCII in lower case, without blanks.
  [[nodiscard]] static std::string TransformString(std::string_view text);
  [[nodiscard]] bool HaveSlang(std::string_view text) const;
  [[nodiscard]] bool HaveSlangNickName(std::string_view text) const;
  [[nodiscard]] bool HaveSlangGuildMake(std::string_view text) const;
  /// The text with each forbidden word, spelt exactly as listed, replaced by "***".
  [[nodiscard]] std::string ConvertSlang(std::string text) const;

  engine::Size m_FrameSize = kDesignSize;
  /// Pixels for each design unit.
  engine::Size m_DesignScale{1, 1};
  float m_fLayerBackScale = 1;
  float m_fLayerUIScale = 1;
  /// The design frame always spans the window's width.
  static constexpr bool m_bFitWidth = true;
  /// Whether the window is narrower than 16:9, and the extra pixels of height that it then offers.
  bool m_bLetterBox = false;
  float m_fLetterBoxHeight = 0;

  /// Forbidden everywhere, in nicknames and in guild names; in lower case, without blanks. The game leaves these
  /// empty: chat and naming screens use `ChatSlangFilter`.
  std::vector<std::string> m_listSlang;
  std::vector<std::string> m_listSlangNick;
  std::vector<std::string> m_listSlangGuild;
};

/*
 * Relates the window to the 1280x720 design frame and checks text against word lists.
 * `GetScreenInfo` stores the scales, and the inset getters derive their results from them on each
 * call, so it has to run again when the window's size changes. The word checks all go through
 * `containsAny`, which normalises the text first.
 */
#include "common/game_share.h"

#include <algorithm>

#include "common/util/text.h"

namespace {

constexpr float kDesignAspect = kDesignSize.width / kDesignSize.height;
constexpr float kLetterBoxShare = 1 - kDesignSize.height / kDesignSize.width;

bool containsAny(std::string_view text, const std::vector<std::string>& words) {
  // Only the text is normalised, not the words: a listed word with a capital or a blank could
  // never match.
  const std::string plain = CGameShare::TransformString(text);
  return std::ranges::any_of(words, [&](const std::string& word) { return plain.find(word) != std::string::npos; });
}

}  // namespace

CGameShare* CGameShare::getInstancePtr() {
  static auto* const instance = new CGameShare;
  return instance;
}

void CGameShare::GetScreenInfo(engine::Size frameSize) {
  // Keeps the earlier metrics, and keeps a zero height out of the division below.
  if (frameSize.empty()) return;
  m_FrameSize = frameSize;
  m_DesignScale = {frameSize.width / kDesignSize.width, frameSize.height / kDesignSize.height};

  const float aspect = frameSize.width / frameSize.height;
  m_bLetterBox = aspect < kDesignAspect;
  m_fLetterBoxHeight = m_bLetterBox ? kLetterBoxShare * frameSize.height : 0;
  // A 2400x1080 window has an aspect of 2.22, so the scale is 1.78 / 2.22 = 0.8 and the inset in x
  // is (1280 - 1024) / 2 = 128.
  m_fLayerUIScale = m_bLetterBox ? 1 : kDesignAspect / aspect;
  m_fLayerBackScale = m_fLayerUIScale;
}

float CGameShare::GetLayerBackScale() const {
  return std::max(m_fLayerBackScale, 1.0f);
}

float CGameShare::GetLayerUIAdd_X_Position() const {
  return (kDesignSize.width - kDesignSize.width * m_fLayerUIScale) / 2;
}

float CGameShare::GetLayerUIAdd_Y_Position() const {
  return GetLayerUIAdd_Y_Position(m_fLayerUIScale);
}

float CGameShare::GetLayerUIAdd_X_Position(float factor) const {
  // Divides by the scale where the form without a factor multiplies: at 0.8 and factor 1 this
  // gives 160, not 128.
  return (kDesignSize.width / m_fLayerUIScale - kDesignSize.width) / 2 * factor;
}

float CGameShare::GetLayerUIAdd_Y_Position(float factor) const {
  return (kDesignSize.height - kDesignSize.height * m_fLayerUIScale) / 2 * factor;
}

std::string CGameShare::TransformString(std::string_view text) {
  std::string plain = StrSkip(text, " ");
  for (char& byte : plain) {
    // Bytes outside A to Z stay untouched, so UTF-8 sequences survive.
    if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
  }
  return plain;
}

bool CGameShare::HaveSlang(std::string_view text) const {
  return containsAny(text, m_listSlang);
}

bool CGameShare::HaveSlangNickName(std::string_view text) const {
  return HaveSlang(text) || containsAny(text, m_listSlangNick);
}

bool CGameShare::HaveSlangGuildMake(std::string_view text) const {
  return HaveSlang(text) || containsAny(text, m_listSlangGuild);
}

std::string CGameShare::ConvertSlang(std::string text) const {
  for (const auto& word : m_listSlang) replaceStr(text, word, "***");
  return text;
}

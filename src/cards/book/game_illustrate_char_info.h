#pragma once

#include <string>
#include <vector>

#include "cards/book/preview_steps.h"
#include "engine/scene/ref.h"
#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class Character;
struct DataAffect;

/// The collection book's page about a character type: its figure (or its card picture), name, rarity, attribute,
/// zodiac, stars, reach, skills and stats, with arrows that preview the stats at another level and enchant level, and
/// a button that tries the character out in a test battle.
class GameIllustrateCharInfo : public CGameUI {
 public:
  /// The node's own name; the private `setName` writes the name that is shown.
  using CGameUI::setName;
  static constexpr int kStatCount = 8;

  ~GameIllustrateCharInfo() override;

  bool init() override;
  /// Hiding lets the figure and the card picture go.
  void setVisible(bool visible) override;
  void clear() override;

  /// Shows the type at the grade, at level 1 and no enchant.
  void setInitUI(DataId character, int grade);

  [[nodiscard]] DataId characterId() const { return character_; }
  [[nodiscard]] int grade() const { return preview_.grade; }
  [[nodiscard]] const PreviewSteps& preview() const { return preview_; }
  /// The texts of the eight stats, as `setStatus` writes them; empty without a grade row.
  [[nodiscard]] static std::vector<std::string> statTexts(const DataAffect& affect);

 private:
  void setRainforce();
  void setLevel();
  void setName();
  void setStar();
  void setIcon();
  void setZodiac();
  void setAttribute();
  void setStatus();
  void setSkillUI();
  void setSpineChar();
  void setCardImg();
  void showActiveSkill();
  void showPassive();
  void removeFigure();
  void dropCardPicture();

  void stepEnchant(int step);
  void stepLevel(int step);
  void onShowCard();
  void onPreview();

  engine::Node* cardFront_ = nullptr;
  std::string cardPicture_;
  DataId character_ = 0;
  PreviewSteps preview_;
  engine::Weak<Character> figure_;
};

/// Writes a description split at "<br>" into two lines: one part shows only the first, and more than two show the
/// first two. An empty description empties both.
void showTwoLines(CGameUI& screen, std::string_view description, std::string_view first, std::string_view second);

#pragma once

#include <vector>

#include "registry/attribute.h"
#include "ui/framework/base/game_ui.h"

struct DataSkillBuff;

/// The gauge over a player's fighter: HP, attribute, grade, level and a row of buff icons.
class GamePlayerHPGaugeUI : public CGameUI {
 public:
  [[nodiscard]] static engine::Ref<GamePlayerHPGaugeUI> create();

  bool init() override;

  /// The warning bar comes below 30 % and goes above it.
  virtual void setPercent(float percent);
  void setAttribute(Attribute attribute);
  void setGrade(int grade);
  void setCharLevel(int level);

  /// Icons stand oldest first; those beyond the last slot wait for a free one. A buff that is there moves to the end.
  void AddBuff(const DataSkillBuff& buff);
  void RemoveBuff(uint32_t buffId);
  /// An icon blinks only once.
  void Blink(uint32_t buffId);

 protected:
  void load(std::string_view layout);

  engine::LoadingBar* bar_ = nullptr;

 private:
  struct BuffIcon {
    uint32_t buffId = 0;
    engine::Ref<engine::Node> picture;
    bool hasBlinked = false;
  };

  void eraseIcon(uint32_t buffId);
  void placeIcons();

  engine::LoadingBar* warningBar_ = nullptr;
  std::vector<engine::Node*> buffSlots_;
  std::vector<BuffIcon> buffIcons_;
};

/// The gauge over an enemy. It has no warning bar, and does not fade with its fighter.
class GameEnemyHPGaugeUI : public GamePlayerHPGaugeUI {
 public:
  [[nodiscard]] static engine::Ref<GameEnemyHPGaugeUI> create();

  bool init() override;
  void setPercent(float percent) override;
  void setOpacity(uint8_t /*opacity*/) override {}
};

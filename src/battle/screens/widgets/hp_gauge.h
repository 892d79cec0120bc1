#pragma once

#include <vector>

#include "registry/attribute.h"
#include "ui/framework/base/game_ui.h"

struct DataSkillBuff;

/// The gauge over a player's fighter: HP, attribute, grade, level and a row of buff icons.
///
/// The gauge shrinks with its fighter's row and the field's zoom, but its texts never draw smaller than they are set.
class GamePlayerHPGaugeUI : public CGameUI {
 public:
  [[nodiscard]] static engine::Ref<GamePlayerHPGaugeUI> create();

  bool init() override;
  void visit(engine::DrawList& list, const engine::Transform& parentToWorld) override;
  /// What it shows, on the screen: the bar with its icon and star, and the level above it.
  [[nodiscard]] engine::Rect shownBounds() const;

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
  /// Those that keep their size on the screen.
  std::vector<engine::Node*> texts_;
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

#pragma once

#include <array>

#include "engine/scene/ref.h"
#include "management/widgets/card_figure.h"
#include "ui/framework/base/game_ui.h"

class GameAvatarWorldAffect;

/// The right half of the player information: the representative character standing, the texts of its two world
/// skills, and six slots under two tabs, the world-skill deck (0) and the jewel deck (1), each with a button to edit
/// it.
class GamePlayerInfoAvatarUI : public CGameUI {
 public:
  static constexpr int kWorldSkillTab = 0;
  static constexpr int kJewelTab = 1;
  static constexpr int kSlotCount = 6;

  bool init() override;
  void Start() override;
  void clear() override;
  void setVisible(bool visible) override;

  /// Rebuilds the panel on that tab; any other number does nothing.
  void SelectTab(int tab);
  [[nodiscard]] int selectedTab() const { return tab_; }

 private:
  void setSpineCharacter();
  void setReaderSkill();
  void setWorldSkillSlot();
  void setJewelSlot();
  void clearSlot(int slot);
  void showTabButtons(int tab);

  void onSelectTab(engine::Widget* sender);
  void onChange();

  int tab_ = kWorldSkillTab;
  engine::Node* figureHolder_ = nullptr;
  CardFigure figure_;
  std::array<engine::Button*, 2> tabs_{};
  std::array<engine::Button*, 2> changeButtons_{};
  std::array<engine::Node*, kSlotCount> slots_{};
  std::array<GameAvatarWorldAffect*, kSlotCount> bonuses_{};
  std::array<engine::Weak<engine::Node>, kSlotCount> slotContent_{};
};

#pragma once

#include <array>
#include <memory>

#include "guild/entry/guild_donation_slider.h"
#include "ui/framework/popups/game_popup.h"

/// A member gives guild materials toward a guild skill's next level, a row for each material that the level needs.
class GameGuildDonationPopup : public GamePopup {
 public:
  static constexpr int kRows = 3;
  using Materials = std::array<int, 5>;

  bool init() override;
  void setVisible(bool visible) override;

  /// Fills the rows for the skill's next level. A skill without its job or its level's row shows no row.
  void setGuildSkillUID(int skill);
  /// What a donation sends now: the rows' amounts by material.
  [[nodiscard]] Materials chosenMaterials() const;
  [[nodiscard]] const GuildDonationSlider& row(int index) const { return *rows_.at(static_cast<std::size_t>(index)); }

 private:
  void onDonation();

  int skill_ = 0;
  std::array<std::unique_ptr<GuildDonationSlider>, kRows> rows_;
};

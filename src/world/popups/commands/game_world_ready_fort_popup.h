#pragma once

#include "world/popups/commands/wait_choice.h"
#include "world/popups/commands/world_march_popup.h"

struct DataOccupation;

/// A march on the fort: at once (attack), or after a muster time in which the guild joins. It shows the fort and who
/// holds it, five cards and the soldiers.
class GameWorldReadyFortPopup : public WorldMarchPopup {
 public:
  GameWorldReadyFortPopup();

  bool init() override;
  void Start() override;
  /// Only a tile that holds the fort opens it; then `SetUI` fills it.
  void setWorldPos(engine::Vec2 tile) override;
  void setVisible(bool visible) override;
  void clear() override;

  void SetUI(bool muster);
  [[nodiscard]] bool isMuster() const { return muster_; }
  [[nodiscard]] int waitSeconds() const { return wait_.seconds(); }

 protected:
  explicit GameWorldReadyFortPopup(const MarchPopupShape& shape);

  virtual void onDeck();
  virtual void onAutoDeck();
  virtual void onGethering();
  virtual void onAttack();
  void CharCardDeckSetting(std::vector<CardId> ids) override;
  void onFortAttack(int musterSeconds);

 private:
  void showFort(const DataOccupation& row);
  void removeFort();

  bool muster_ = false;
  WaitChoice wait_;
  const DataOccupation* shownRow_ = nullptr;
  engine::Weak<engine::Node> fort_;
};

/// The same popup for cards that go to hold a fort of the guild. The lobby makes it on request; no command opens it.
class GameWorldReadySupportFortPopup : public GameWorldReadyFortPopup {
 public:
  GameWorldReadySupportFortPopup();

  /// The free places of the fort's garrison; none as made.
  int supportSlots = 0;

 protected:
  void onDeck() override;
  void onAutoDeck() override;
  void onGethering() override {}
  void onAttack() override;
  void CharCardDeckSetting(std::vector<CardId> ids) override;
  [[nodiscard]] CardList makeAutoDeckList() const override;
};

#pragma once

#include <array>
#include <vector>

#include "registry/deck_type.h"
#include "registry/ids.h"
#include "ui/framework/popups/world_map_game_popup.h"

namespace engine {
class Button;
class LoadingBar;
class Text;
}  // namespace engine
class GameCardCharFrameSquare;
class GameTableViewUI;
class MusterPlayerEvent;
class WorldOccupyEvent;
struct DataOccupation;

/// One of the player's occupations: the fort, where it is and how long the hold lasts.
class GameWorldFortOccupation : public CGameUI {
 public:
  bool init() override;
  void Start() override {}

  void SetOccupationID(int id);
  void SetSelect(bool selected);

 private:
  void onSelect();

  int id_ = 0;
  engine::Text* remaining_ = nullptr;
  engine::LoadingBar* gauge_ = nullptr;
  engine::Node* selected_ = nullptr;
};

/// A player who holds a fort: their name and up to five cards. The leader can send anyone home, a member themselves.
class GameWorldFortSupportPlayer : public CGameUI {
 public:
  static constexpr int kCards = 5;

  bool init() override;
  /// Makes the card frames.
  void Start() override;

  void SetPlayerData(int occupationId, UserId leader, const MusterPlayerEvent& member);

 private:
  void onReturn();

  int occupationId_ = 0;
  UserId leaderId_ = 0;
  UserId memberId_ = 0;
  engine::Button* return_ = nullptr;
  std::array<GameCardCharFrameSquare*, kCards> cards_{};
};

/// The forts that the player helps to hold and, for the one chosen, who holds it with them. From here the player jumps
/// to the fort, calls the hold off or sends more cards.
class GameWorldFortSupportPopup : public WorldMapGamePopup {
 public:
  /// Cards that one player may keep in a fort, and in all.
  static constexpr int kOwnCards = 5;
  static constexpr int kAllCards = 30;

  struct Occupation {
    int id = 0;
    UserId leader = 0;
  };

  /// The deck that sends more cards to a fort: its mode counts the free slots, and the cards it may take.
  struct SupportDeck {
    eDeckSettingType mode;
    int limit;
  };
  /// Both count down from five free slots by the player's own cards in the fort, so that five of them give the
  /// fort gathering mode and no room.
  [[nodiscard]] static SupportDeck supportDeck(int ownCards);

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void clear() override {}
  /// Each showing starts from the first occupation.
  void setVisible(bool visible) override;

  /// Chooses another occupation; one that is chosen already or unknown changes nothing.
  void SelectOccpyList(int id);

  [[nodiscard]] int selectedId() const { return selectedId_; }
  [[nodiscard]] int ownCards() const { return ownCards_; }
  [[nodiscard]] std::vector<const MusterPlayerEvent*> supporters() const;

 private:
  /// Both lists again, where they stand; the selection stays.
  void reloadInPlace();
  void LoadOccupation();
  void LoadMusterPlayer();
  void SetSelectInfo(const WorldOccupyEvent* job);
  void FortSupportReflash();
  void showNotice();
  void onLink();
  void onReturn();
  void onGethering();

  engine::Node* root_ = nullptr;
  std::vector<Occupation> occupations_;
  int selectedId_ = 0;
  UserId selectedLeader_ = 0;
  const DataOccupation* selectedRow_ = nullptr;
  std::vector<engine::Weak<MusterPlayerEvent>> supporters_;
  int ownCards_ = 0;
  GameTableViewUI* occupationList_ = nullptr;
  GameTableViewUI* playerList_ = nullptr;
};

#pragma once

#include <array>
#include <string>
#include <vector>

#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"
#include "world/map/screen/world_tile_ring.h"
#include "world/popups/commands/tile_ring.h"

namespace engine {
class ProgressSprite;
}
class GameWorldTargetPopupButton;
class GameWorldTileMap;
class WorldBoss;
class WorldChar;
class WorldMainFort;
class WorldMonster;
class WorldObject;
class WorldResource;

/// The ring of command buttons on a tapped tile of the world map, with a panel that says what stands there. It is not
/// a popup of the lobby: the map screen makes one through `LobbyScreens::tileRing`, keeps it hidden on its overlay,
/// and shows it on a tapped tile (world_tile_ring.h). Every button closes the ring, whatever its command did.
class GameWorldTargetPopup : public CGameUI, public WorldTileRing {
 public:
  GameWorldTargetPopup();
  ~GameWorldTargetPopup() override;

  bool init() override;
  void UiEvent() override;
  void Start() override;

  /// Without a map the ring does not open on an empty tile.
  void SetTileMap(GameWorldTileMap* map) override;

  /// Opens the ring on a tile of the player's world, or of another server's.
  void SetWorldTilePos(engine::Vec2 tile) override;
  void SetOtherWorldTilePos(engine::Vec2 tile);
  /// Points the guide's finger at the button of a command's number; other numbers are ignored.
  void SetGuideSelectButton(int command) override;
  /// Hiding lets the guide look at its step again, and shows the labels that the ring hid.
  void setVisible(bool visible) override;
  /// The ring keeps its own size on the screen, whatever the zoom of the map. The buttons, each with its title, stay
  /// where they can be tapped: when the HUD, a band of a narrow window or an edge of the screen would cover one, the
  /// map scrolls the tile towards the middle of the screen, and where even the middle leaves one under the HUD's
  /// buttons, on from there past them; where the map can go no further the ring moves off the tile's centre. The title
  /// panel stays on the screen and off the ring: below the ring when the top bar would cover it above, and moved in
  /// from the left and right edges. The label of what the ring stands over, which its panel names, hides while it is
  /// open, and so does any label nearby that a button would sit on.
  void setPosition(engine::Vec2 position) override;
  /// Takes the buttons away.
  void removeButtons();

  /// The tapped tile, or the fort's own.
  [[nodiscard]] engine::Vec2 tile() const { return tile_; }
  [[nodiscard]] RingType ringType() const { return type_; }
  [[nodiscard]] const std::string& titleText() const { return title_; }
  [[nodiscard]] UserId targetUser() const { return targetUser_; }
  [[nodiscard]] GameWorldTargetPopupButton* button(RingCommand command) const;

 private:
  enum class Panel { Empty = 0, Player, Boss, Resource, Monster, Fort, Alley };
  static constexpr int kPanels = 7;
  static constexpr int kLayouts = 6;
  /// How far above the tile the buttons and the title panel stand.
  static constexpr float kPanelY = 25;

  void MakeCommandButton();
  /// Where the shown buttons lie on the screen, each with its title.
  [[nodiscard]] std::vector<engine::Rect> buttonAreas() const;
  void keepButtonsTappable();
  /// Moves the ring on the screen by `shift`, the map under it first.
  void moveOnScreen(engine::Vec2 shift);
  /// False when a title panel found no place clear of the HUD's buttons.
  bool keepPanelInView();
  /// Where the ring leaves its title panel no place clear of the HUD, it moves aside, its buttons kept clear.
  void makeRoomForPanel();
  void open(engine::Vec2 tile, bool ownWorld);
  /// False when the ring has closed instead.
  bool MakePopup(WorldObject* object);
  void MakeOtherPopup(WorldObject* object);
  void MakeButton();
  engine::Node* showPanel(Panel panel);
  /// Shows the panel of what stands on the tile, and takes its title, recipient and owner. On another server's map
  /// every name has the same colour.
  void showObject(const WorldObject& object, bool ownWorld);
  void showSchool(const WorldChar& school, bool ownWorld);
  void showBoss(const WorldBoss& boss, bool ownWorld);
  void showField(const WorldResource& field, bool ownWorld);
  void showMonster(const WorldMonster& monster, bool ownWorld);
  /// The commands go to the fort's own tile.
  void showFort(const WorldMainFort& fort, bool ownWorld);
  void onReconCoolDown();

  void run(RingCommand command);
  void Command_Button_Book_Mark();
  void Command_Button_Chat_Pos();
  void Command_Button_Move();
  void Command_Button_Goto_Lobby();
  void Command_Button_Profile();
  void Command_Button_Post();
  void Command_Button_Rss_Surport();
  void Command_Button_Attack();
  void Command_Button_Gether_Attack();
  void Command_Button_Recon();
  void Command_Button_Collect();
  void Command_Button_Return();
  void Command_Button_FortInfo();
  bool WorldMoveItemCheck();
  void BossAttack();
  void onWorldMove();
  void onGotoBag();
  void openFortReady(bool muster);

  [[nodiscard]] WorldObject* objectHere() const;
  /// The label of what stands on the tile, unless it is a march.
  [[nodiscard]] WorldObject* labelledObjectHere() const;
  /// Shows the labels hidden before, and hides those of the objects.
  void hideLabelsOf(const std::vector<WorldObject*>& objects);
  /// Hides the label of the object on the tile and the labels near it that a shown button meets.
  void hideCoveredLabels();

  engine::Vec2 tile_;
  UserId targetUser_ = 0;
  std::string title_;
  /// Who a letter goes to: the school's name, or whoever gathers on the field.
  std::string recipient_;
  RingType type_ = RingType::Empty;
  bool ownWorld_ = true;
  engine::Weak<GameWorldTileMap> map_;
  /// What the ring hides the labels of.
  std::vector<engine::Weak<WorldObject>> unlabelled_;
  std::array<engine::Node*, kLayouts> layouts_{};
  std::array<engine::Node*, kPanels> panels_{};
  std::array<engine::Ref<GameWorldTargetPopupButton>, kRingCommandCount> buttons_{};
  engine::ProgressSprite* coolDown_ = nullptr;
};

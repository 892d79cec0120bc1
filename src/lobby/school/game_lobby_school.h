#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "registry/popup_id.h"
#include "registry/school_npc.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/guide/following_view.h"
#include "ui/framework/lobby/lobby_roles.h"

class Character;
class LobbyLayer;
enum class NpcState;
struct NpcData;

/// The lobby's main view: the school, wider than the screen, with the player, the staff and visitors from the guild.
///
/// The figures stand in the layer's game tier, in screen positions. Scrolling moves no tier: it moves the school's
/// picture, and shifts everything that stands on it by as much. Their name bars are drawn in the effect tier in front.
class GameLobbySchool : public CGameUI, public LobbyMainView, public FollowingView {
 public:
  bool init() override;
  void UiEvent() override;
  void Start() override;
  void update(float dt) override;
  void draw(engine::DrawList& list, const engine::Transform& toWorld) override;
  void clear() override;

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

  [[nodiscard]] bool isOpeningFacility() const override { return m_bOpenEffect; }
  void stopFollowing() override { m_bAutoScroll = false; }

  /// Null for a figure that could not be made, and for a number that is no member of the staff.
  [[nodiscard]] Character* player() const;
  [[nodiscard]] Character* staff(SchoolNpc npc) const;
  /// Shows the name bars of all the staff but one.
  void NpcNameBarOnOff(std::optional<SchoolNpc> hidden);

 protected:
  void teardown() override;

 private:
  [[nodiscard]] LobbyLayer& lobby() const;

  // The scene and its scrolling
  void SchoolMoveInfo();
  void LoadSchool();
  void LoadScene();
  /// Where the school's picture stands; 0 when its middle is in view.
  [[nodiscard]] float schoolX() const;
  [[nodiscard]] engine::Vec2 withinBounds(engine::Vec2 position) const;
  /// Moves all that goes with the school's picture to the left.
  void LobbyXPosUpdate(float dx);
  void AutoLobbyPosUpdate(float dt);
  void LobbySetYPos();

  // The player and the visitors
  [[nodiscard]] Character* createFigure(uint32_t characterId, engine::Vec2 position) const;
  Character* addWalker(uint32_t characterId, engine::Vec2 position);
  void LoadPlayer();
  void ChangeRepresentChar() { LoadPlayer(); }
  void ChangePlayerInfo();
  void LoadGuildMember();
  void CreateGuildMember() { LoadGuildMember(); }
  void RemoveGuildMember();
  void GuildMemberMove();
  void sendTo(Character* walker, SchoolNpc npc) const;
  void LobbyMoveEnd(const Character& walker);

  // The staff
  Character* placeNpc(SchoolNpc npc);
  [[nodiscard]] Character* CreateNpc(SchoolNpc npc);
  void setUpSilhouette(Character& figure, const NpcData& row);
  void setUpMetNpc(Character& figure, const NpcData& row);
  [[nodiscard]] static NpcState UnKnownCharAni(SchoolNpc npc);
  void listenForTaps(Character& figure, SchoolNpc npc, void (GameLobbySchool::*onTap)(SchoolNpc));
  void onTouch_Npc(SchoolNpc npc);
  void onTouch_UnKnowNpc(SchoolNpc npc);
  void onShowNpcButtonUI(SchoolNpc npc);
  void onShowNpcUI(SchoolNpc npc, bool popIn);
  void onOpenNpc(SchoolNpc npc);
  void OpenEffect(const Character& figure);
  void EffectEvent();
  void EffectComplete();

  // UI events
  void onUpdateNpcInfo(SchoolNpc npc);
  void OpenNpc(SchoolNpc npc) { onOpenNpc(npc); }
  void GotoNpc(SchoolNpc npc, bool popIn);
  void GotoNpcNextPopup(SchoolNpc npc, bool open);
  void eventNpcFocusing(SchoolNpc npc);
  void ShowPopupUI(PopupId popup);
  void ByeNpc(SchoolNpc npc);

  /// Whose screen opens when the player's walk ends.
  std::optional<SchoolNpc> m_nNextPopupNpc;
  /// Where the school's picture stood when the drag began.
  engine::Vec2 m_vTouchStartPos;
  engine::Weak<engine::Node> m_pBackSprite;
  engine::Weak<engine::Node> m_pSchoolSprite;
  engine::Weak<engine::Node> m_pSunlightNode;
  engine::Weak<engine::Node> m_pNearSprite;
  /// Where the name bars are drawn, in front of every figure.
  engine::Weak<engine::Node> m_pNameBars;

  engine::Weak<Character> m_pPlayer;
  /// Those who walk: the player and the visitors.
  std::vector<engine::Weak<Character>> m_vecLobbyChars;
  std::vector<engine::Weak<Character>> m_vecGuildMembers;
  std::array<engine::Weak<Character>, kSchoolNpcCount> m_vecNpcs;
  /// The view follows the player.
  bool m_bAutoScroll = false;

  // LobbySchoolData.json explains these.
  float m_fLobbyScale = 0;
  float m_fSchoolSize = 0;
  float m_fDontMoveHigh = 0;
  float m_fDontMoveLow = -std::numeric_limits<float>::infinity();
  float m_fMapScale = 0;
  float m_fHighMovePos = 0;
  float m_fFirstY = 0;
  float m_fScrollSpeedX = 0.25f;
  float m_fScrollSpeedY = 0.5f;
  engine::Vec2 m_vNearPos;
  /// How much larger a figure is at the bottom of the screen than in its middle.
  static constexpr float m_fDepthFactor = 0.15f;

  // The bounds of the school picture's position.
  static constexpr float m_fMaxY = 0;
  static constexpr float m_fMinY = 0;
  float m_fMaxX = 0;
  float m_fMinX = 0;

  /// While someone who has just been met is revealed, the staff take no taps.
  bool m_bOpenEffect = false;
  SchoolNpc m_nOpenNpc{};
  EffectHandle m_pOpenEffect;
};

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "battle/actors/fighter/char_node.h"
#include "engine/scene/node.h"

class GameLobbyNameBarUI;
struct NpcData;

/// What a member of the staff has to show. The first four are the values of `FacilityBadge`.
enum class NpcState { Idle = 0, Available = 1, Running = 2, Finished = 3, Unmet = 5, ReadyToMeet = 6 };

/// The component of every figure at the school: its name bar, and what follows the end of its walk.
///
/// For the staff it also turns the facility's state into an animation, a badge and a level-up mark. It looks again
/// whenever a pass of an animation ends, so nothing is polled each frame.
class LobbyController : public CharNode {
 public:
  using CharNode::CharNode;
  void Start() override;
  void update(float /*dt*/) override {}

  /// The figure has arrived at the point that it was sent to.
  void CallBackMovePosEnd();

  // The staff

  /// Makes it a member of the staff. The row must outlive the figure.
  void SetNpcData(const NpcData& row);
  /// Whether this is the silhouette that stands in for someone not yet met.
  [[nodiscard]] bool isSilhouette() const;
  [[nodiscard]] NpcState state() const { return m_nState; }
  /// Asks for the state, and shows it.
  void LobbyNpcUpdate();
  /// Asks for the state, and renews only the level-up mark.
  void UpdateState();

  void CmdIdleAni();
  void CmdUnKnownIdle();
  void CmdUnKnownReady();
  void CmdByeAni(bool loop);
  /// Whether one of the row's idle animations is playing.
  [[nodiscard]] bool IsIdle() const;

  // Name bars. These three replace the one that is there.

  void SetNameBar(int level, std::string_view name, std::string_view info, engine::Color color);
  void SetNpcNameBar(int level, std::string_view name, std::string_view info, std::string_view icon);
  void SetNpcUnKnowNameBar(std::string_view info);
  /// These two do nothing without a bar.
  void SetNameBarRe(int level, std::string_view name, std::string_view info, engine::Color color);
  void SetShowNameBar(bool show);

  std::function<void(Character&)> m_fnMoveEnd;
  std::function<NpcState(Character&)> m_fnStateCheck;

 private:
  enum class LevelUpMark { None = 0, Ready = 1, Complete = 2 };

  void CompleteSpineAnimation() { LobbyNpcUpdate(); }
  void LobbyNpcAniUpdate();
  void LobbyNpcEffectUpdate();
  void LobbyNpcLvUpComplete();
  void LobbyNpcLvUpEffectUpdate(LevelUpMark mark);
  [[nodiscard]] std::string_view badgeEffect() const;
  /// Replaces the effect in `node`, unless it is the one `shown` already. An empty name shows none.
  void showEffect(std::string_view name, engine::Vec2 point, std::string& shown, engine::Weak<engine::Node>& node);
  void attachNameBar(GameLobbyNameBarUI& bar, float scale);

  NpcState m_nState = NpcState::Idle;
  std::string m_strIconEffect;
  engine::Weak<engine::Node> m_pIconEffect;
  std::string m_strLvUpEffect;
  engine::Weak<engine::Node> m_pLvUpEffect;
  engine::Weak<GameLobbyNameBarUI> m_pNameBar;
  const NpcData* m_pNpcData = nullptr;
};

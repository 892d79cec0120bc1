#pragma once

#include <array>
#include <vector>

#include "registry/school_npc.h"
#include "school/facilities/ring/school_npc_button.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/lobby/lobby_roles.h"

/// The ring of three or four buttons over a member of staff whom the player touched in the school. The school view
/// opens and places it, and then calls `SetNpcType`.
class GameSchoolNpcButtonPopup : public CGameUI, public LobbyNpcRing {
 public:
  static constexpr int kWidgets = 4;
  static constexpr const char* kDataFile = "jsondata/UIDATA/LobbySchoolNpcUI.json";

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;
  void clear() override;

  /// Rebuilds the ring for the member and moves the widgets into the places of the layout that fits it.
  void SetNpcType(SchoolNpc npc) override;

  [[nodiscard]] const std::vector<const School_Npc_Button*>& ring() const { return ring_; }
  [[nodiscard]] GameSchoolNpcButton* widget(int index) const;

 private:
  void LoadJson();
  void LoadButtonData(Reply json, std::vector<School_Npc_Button>& list);
  void LoadButtonInfo();
  void SettingButton();
  void AttachButton(engine::Node* layout);
  /// Points the guide's finger at the ring's button at that position, from 1.
  void GuideNpcButtonSelect(int position);

  engine::Node* threeLayout_ = nullptr;
  engine::Node* fourLayout_ = nullptr;
  std::vector<School_Npc_Button> defaults_;
  std::array<std::vector<School_Npc_Button>, kSchoolNpcCount> own_;
  SchoolNpc npc_{-1};
  std::vector<const School_Npc_Button*> ring_;
  std::vector<engine::Ref<GameSchoolNpcButton>> widgets_;
};

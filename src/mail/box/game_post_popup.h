#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "mail/model/game_post_manager.h"
#include "ui/framework/base/game_ui.h"

class GameTableViewUI;
class ReSkeletonAnimation;

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The mail box: notices, battle reports, gifts and letters, a tab each.
class GamePostPopup : public CGameUI {
 public:
  static constexpr std::string_view kNoticeReadKey = "POST_NOTI_READ";

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;
  void clear() override;

  void setButtonTap(ePostTabType tab);
  /// Adds the ids of the notices that this box has shown to the settings, once for each build of the box.
  static void settingNotiRead();

 private:
  struct sTabPostButton {
    engine::Button* button = nullptr;
    engine::Node* textOff = nullptr;
    engine::Node* textOn = nullptr;
    engine::Node* content = nullptr;
    /// Deletes or takes the whole tab at once; greyed while the tab holds nothing.
    engine::Button* all = nullptr;
  };

  void loadList(ePostTabType tab);
  void newAlarm();
  void setSpineIllust();
  void removeSpineIllust();
  void postListRefresh();
  void onButtonTap(engine::Widget* button);
  void onBattleDeleteAll();
  void onMailDeleteAll();
  void onGiftReceiveAll(engine::Widget* button);
  void onMsgSend();

  std::array<sTabPostButton, kPostTabCount> tabs_{};
  std::array<engine::Button*, kPostTabCount> tabButtons_{};
  engine::Text* numNow_ = nullptr;
  engine::Node* emptyText_ = nullptr;
  engine::Node* illustHolder_ = nullptr;
  engine::Ref<ReSkeletonAnimation> illust_;
  GameTableViewUI* list_ = nullptr;
  ePostTabType tab_ = ePostTabType::Notice;
  std::vector<sNoti> notices_;
  GamePostManager::Posts posts_;
};

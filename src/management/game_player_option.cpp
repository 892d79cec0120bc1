/*
 * Ties two volume sliders and a run of check boxes to the stored options and saves them on
 * request. Showing the popup, like an OptionsChanged event, fills the widgets again from the
 * stored values, so switches moved but not saved fall back. A slider writes straight into the
 * option manager's value, while a switch lives only in its box until GameOptionSave collects the
 * boxes through shownOptions.
 */
#include "management/game_player_option.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "net/connection/net_user_info.h"
#include "net/connection/network_login.h"
#include "platform/google_service.h"
#include "player/game_db_mgr.h"
#include "player/options/game_option_mgr.h"
#include "player/options/push_mgr.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr int kResetMusicPercent = 30;
constexpr int kResetEffectsPercent = 100;

}  // namespace

void GamePlayerOption::Volume::show(int percent) const {
  slider->setPercent(percent);
  number->setText(fmt::format("{}%", percent));
}

// The value is written before OnVolumeSetting, which takes no argument and so has to find it in
// place. 30 per cent is stored as 0.3.
void GamePlayerOption::Volume::apply(int percent) const {
  show(percent);
  *value = static_cast<float>(percent) / 100;
  NGameOptionMgr::getInstancePtr()->OnVolumeSetting();
}

void GamePlayerOption::Switch::show(bool on) const {
  box->setSelected(on);
  onText->setVisible(on);
}

bool GamePlayerOption::init() {
  TouchLock();
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_game_option.csb");

  NGameOptionMgr& options = *NGameOptionMgr::getInstancePtr();
  music_ = bindVolume("bgm_slidebar", "num_bgm", options.backgroundVolume);
  effects_ = bindVolume("sound_slidebar", "num_sound", options.effectVolume);
  bindSwitches();

  addBtnFunc("button_acount_1", &GamePlayerOption::onGoogleLink);
  addBtnFunc("button_logout", &GamePlayerOption::onLogOut);
  addBtnFunc("button_return", &GamePlayerOption::onReset);
  addBtnFunc("button_complete", &GamePlayerOption::onComplete);
  addBtnClosePopup("button_exit");
  return true;
}

GamePlayerOption::Volume GamePlayerOption::bindVolume(std::string_view slider, std::string_view number, float& value) {
  const Volume volume{get<Slider>(slider), get<Text>(number), &value};
  // The callback holds its own copy of the three pointers, so it does not depend on music_ or
  // effects_ being assigned yet.
  volume.slider->setCallback([volume](Slider* sender, SliderEvent event) {
    if (event == SliderEvent::PercentChanged) volume.apply(sender->percent());
  });
  return volume;
}

void GamePlayerOption::bindSwitches() {
  // Boxes must be numbered from 1 without a gap, since the first missing number ends the loop. The
  // order found here is also the order of the stored option list.
  for (int number = 1; auto* box = find<CheckBox>(fmt::format("checkbox_{}", number)); ++number) {
    const Switch option{box, get(fmt::format("text_checkbox_on_{}", number))};
    box->setChangeCallback([option](CheckBox*, bool on) { option.show(on); });
    switches_.push_back(option);
  }
}

void GamePlayerOption::UiEvent() {
  onEvent(EventId::OptionsChanged, &GamePlayerOption::refresh);
}

void GamePlayerOption::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  if (visible) refresh();
}

void GamePlayerOption::refresh() {
  SetVolume();
  SetCheckBox();
  SetAccountInfo();
}

void GamePlayerOption::SetVolume() {
  // Rounded rather than cut, because a fraction held as a float can come out just below the whole
  // per cent and would then show one less.
  for (const Volume& volume : {music_, effects_}) volume.show(static_cast<int>(std::lround(*volume.value * 100)));
}

void GamePlayerOption::SetCheckBox() {
  const std::vector<int>& stored = NPushMgr::getInstancePtr()->GetPushOption();
  for (size_t index = 0; index < switches_.size(); ++index) {
    // A switch beyond the end of the stored list shows as off, and so does one whose stored value
    // is not 1.
    switches_[index].show(index < stored.size() && stored[index] == 1);
  }
}

void GamePlayerOption::SetAccountInfo() {
  setText("num_user_number", userInfo().userId);
  setText("num_user_start_date", Clock::instance().format(userInfo().accountStartDate, "%Y.%m.%d"));
  setNodeVisible("button_acount_1", !CGoogleService::getInstancePtr()->isSignedIn());
}

void GamePlayerOption::onReset() {
  music_.apply(kResetMusicPercent);
  effects_.apply(kResetEffectsPercent);
  // The switches are only shown as on and wait for GameOptionSave, while the two volumes above
  // have already taken effect.
  for (const Switch& option : switches_) option.show(true);
}

// The account

void GamePlayerOption::onGoogleLink() {
  ownerLayer()->SetMsgPopup(MessageId::AskLinkAccount, &GamePlayerOption::onGameGoogleLink);
}

void GamePlayerOption::onGameGoogleLink() {
  NNetworkLogin& login = *NNetworkLogin::getInstancePtr();
  login.setLinkMode(true);
  login.LoginGoogleAndroid();
}

void GamePlayerOption::onLogOut() {
  ownerLayer()->SetMsgPopup(MessageId::AskLogOut, &GamePlayerOption::onGameLogOut);
}

void GamePlayerOption::onGameLogOut() {
  NGameDbMgr::getInstancePtr()->RemoveUserDefault();
  // Both branches lead to LobbyLogoutCallback: with a Google sign-in it is handed to Logout,
  // without one it is called directly.
  if (CGoogleService::getInstancePtr()->isSignedIn()) {
    NNetworkLogin::getInstancePtr()->Logout(&NNetworkLogin::LobbyLogoutCallback);
  } else {
    NNetworkLogin::LobbyLogoutCallback();
  }
}

// Saving and leaving

std::vector<int> GamePlayerOption::shownOptions() const {
  // Gives 1 or 0 for each switch in the order of switches_, the same layout that SetCheckBox reads
  // back.
  std::vector<int> options;
  for (const Switch& option : switches_) options.push_back(option.box->isSelected() ? 1 : 0);
  return options;
}

void GamePlayerOption::GameOptionSave() {
  NPushMgr::getInstancePtr()->PushOptionUpdate(shownOptions());
  NGameOptionMgr::getInstancePtr()->OnSave();
}

void GamePlayerOption::onComplete(Widget* sender) {
  GameOptionSave();
  onClosePopup(sender, TouchPhase::Ended);
}

// True means that a question was put up, and either answer then closes through BackHistoryClose.
// False means that nothing has changed and nothing was asked.
bool GamePlayerOption::BackClinkQuestion() {
  if (!NGameOptionMgr::getInstancePtr()->IsChangeOption(shownOptions())) return false;
  ownerLayer()->SetMsgPopup(MessageId::AskSaveOptions, {}, {this, &GamePlayerOption::SavePopupClose},
                            {this, &GamePlayerOption::DontSavePopupClose});
  return true;
}

void GamePlayerOption::SavePopupClose() {
  GameOptionSave();
  ownerLayer()->BackHistoryClose();
}

void GamePlayerOption::DontSavePopupClose() {
  ownerLayer()->BackHistoryClose();
}

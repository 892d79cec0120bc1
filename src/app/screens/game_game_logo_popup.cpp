/*
 * Plays the opening as a chain of timers: the store's video, then the maker's logo, then a step
 * that wakes the title scene. The caller starts it with onLogoPlay, and each stage schedules the
 * next.
 */
#include "app/screens/game_game_logo_popup.h"

#include "common/game_share.h"
#include "common/scene_control.h"
#include "engine/render/color_layer.h"
#include "engine/widgets/video_player.h"
#include "net/connection/network_login.h"

using namespace engine;

namespace {

struct Video {
  std::string_view file;
  float seconds;
};

constexpr Video kDefaultVideo{"Ready/Logo/Google play logo_width.mp4", 4};
constexpr Video kOneStoreVideo{"Ready/Logo/ONE store logo_width.mp4", 3};
constexpr std::string_view kMakersLogo = "Ready/Logo/Tarvo.png";
constexpr float kMakersLogoSeconds = 1;

}  // namespace

void GameGameLogoPopup::Start() {
  const CGameShare& screen = *CGameShare::getInstancePtr();
  const float uiScale = screen.GetLayerUIScale();
  auto* white = add<ColorLayer>(kWhite, Size{kDesignSize.width, kDesignSize.height + screen.m_fLetterBoxHeight});
  white->setAnchor({0.5f, 0.5f});
  // The inverse undoes the UI scale: at 0.8 the layer is scaled by 1 / 0.8 = 1.25. At exactly 1
  // the background scale is used instead.
  white->setScale(uiScale != 1 ? 1 / uiScale : screen.GetLayerBackScale());
  white->setZOrder(-1);
}

void GameGameLogoPopup::onLogoPlay() {
  removeVideo();
  const bool fromOneStore = NNetworkLogin::getInstancePtr()->storeCode() == StoreCode::OneStore;
  const Video& video = fromOneStore ? kOneStoreVideo : kDefaultVideo;
  auto* player = add<VideoPlayer>(kDesignSize);
  player->play(video.file);
  video_ = player;
  // The timer ends this stage, not the player, so a video that fails to play cannot hold up the
  // start.
  scheduleOnce("video", video.seconds, [this](float) { onTarvoLogo(); });
}

void GameGameLogoPopup::onTarvoLogo() {
  removeVideo();
  setAddNodeSprite(kMakersLogo, this, false);
  scheduleOnce("logo", kMakersLogoSeconds, [this](float) { onGotoAgreePopup(); });
}

void GameGameLogoPopup::onGotoAgreePopup() {
  setVisible(false);
  SceneControl::setStep(TitleStep::AwaitAnalyticsUser);
}

void GameGameLogoPopup::removeVideo() {
  if (video_) video_->removeFromParent();
}

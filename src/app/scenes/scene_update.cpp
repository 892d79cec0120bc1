/*
 * Takes the player from the title to the login scene by way of the patcher. A phase, advanced in
 * runStep, drops the loaded packages, starts the updater and then polls it each time for progress
 * and one event. An event may change the text, ask the player a question, stop the phases or leave
 * the scene. The updater is a shared object, so it is cleared both before a start and when the
 * scene is cleared.
 */
#include "app/scenes/scene_update.h"

#include <fmt/format.h>

#include "app/screens/update_layer.h"
#include "common/scene_control.h"
#include "common/util/text.h"
#include "data/packer.h"
#include "data/string_table.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "net/connection/app_version.h"
#include "net/connection/updater.h"

namespace {

constexpr uint32_t kBytesPerMegabyte = 1'000'000;

Updater& updater() {
  return *Updater::getInstancePtr();
}

}  // namespace

bool SceneUpdate::init() {
  engine::log::debug("SceneUpdate::init");
  layer_ = addLayer<UpdateLayer>();
  return layer_ != nullptr;
}

void SceneUpdate::Start() {
  layer_->Start();
  layer_->onUpdateScene();
  layer_->SetLoadingInfo("Checking Patch File...", 0);
}

void SceneUpdate::Clear() {
  // In DropPackage this scene has not yet started the updater, so there is nothing of its own to
  // clear.
  if (phase_ != Phase::DropPackage) updater().clear();
  LayerScene::Clear();
}

void SceneUpdate::runStep() {
  switch (phase_) {
    case Phase::DropPackage:
      NPackerMgr::getInstancePtr()->clearPackages();  // The patch may replace it.
      phase_ = Phase::StartDownload;
      break;
    case Phase::StartDownload:
      startUpdate();
      phase_ = Phase::Downloading;
      break;
    case Phase::Downloading:
      UpdateProgress();
      // The event comes after the progress, so when both write the loading text in one step, the
      // event's text stands.
      UpdateEvent();
      break;
    case Phase::Stopped: break;
  }
}

void SceneUpdate::startUpdate() {
  const CAppVersion::File& file = CAppVersion::getInstancePtr()->file();
  updater().setAutoDownloadSize(static_cast<uint32_t>(file.autoDownloadSize));
  // A retry comes through here too, so what the failed run left in the updater is cleared before
  // the new one starts.
  updater().clear();
  updater().startUpdate(file.patchBase, false);
  layer_->SetLoadingInfo("checking file", 0);
}

// Counts the finished files plus the part done of the current one. With file 3 of 4 at 50 percent,
// that is 0.5 + 2 = 2.5 files, or 62.5 percent. Before the first file starts, or while the sum is
// 0, the last percentage is kept.
void SceneUpdate::UpdateProgress() {
  const int total = updater().fileTotal();
  const int current = updater().filesStarted();
  if (current > 0 && total > 0) {
    const float filesDone = updater().filePercent() / 100 + static_cast<float>(current - 1);
    if (filesDone != 0) percent_ = filesDone * 100 / static_cast<float>(total);
  }
  layer_->SetLoadingInfo(fmt::format("files ({}/{})", current, total), percent_);
}

void SceneUpdate::UpdateEvent() {
  switch (updater().popEvent()) {
    case ::UpdateEvent::None: return;
    case ::UpdateEvent::Error: return UpdateError();
    case ::UpdateEvent::ConfirmationNeeded: return askForDownload();
    case ::UpdateEvent::Started: return layer_->SetLoadingInfo("Connecting to update server...", 0);
    case ::UpdateEvent::ListRead: return layer_->SetLoadingInfo("downloading...", 0);
    case ::UpdateEvent::Finished:
      layer_->SetLoadingInfo("down complete", 100);
      return SceneControl::NextChangeScene(SceneType::Login);
  }
}

// The phase stays Downloading while the question is open, so polling goes on. Accepting lets the
// updater begin, and declining ends the app.
void SceneUpdate::askForDownload() {
  // Whole megabytes of a million bytes, with the rest dropped: 25,900,000 bytes are shown as 25.
  const uint64_t megabytes = updater().getDownloadSize() / kBytesPerMegabyte;
  const std::string question = fillText(localText("STRING_ASK_DOWN_LOAD"), megabytes);
  layer_->SetMsgPopup(MessageId::Question, question, {}, &onBeginDownload, &onGameEnd);
}

void SceneUpdate::UpdateError() {
  // Stopped keeps runStep from polling while the popup is open. A retry sets StartDownload, not
  // DropPackage, since the packages are already cleared.
  phase_ = Phase::Stopped;
  layer_->SetLoadingInfo(fmt::format("{} / {}", updater().currentFile(), updater().getLastErrorString()), percent_);
  layer_->SetMsgPopup(MessageId::AskRetryDownload, {}, {this, &SceneUpdate::onRetryDownload}, &onGameEnd);
}

void SceneUpdate::onBeginDownload() {
  updater().beginDownload();
}

void SceneUpdate::onGameEnd() {
  engine::Director::instance().end();
}

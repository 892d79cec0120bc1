/*
 * Runs the loading and relogin scenes as step machines that take one step a frame. Both wait a few
 * frames, send the start-up waves and leave for the lobby; the loading scene first puts shaders,
 * sprite sheets and heavy managers in front of the waves. Its worker thread and the game thread
 * meet in two atomics: a flag for the managers and a count of sheets still to come.
 */
#include "app/scenes/scene_loading.h"

#include "app/scenes/game_data.h"
#include "app/screens/title_layer.h"
#include "common/scene_control.h"
#include "data/json_file.h"
#include "data/reply.h"
#include "engine/core/game_thread.h"
#include "engine/render/sprite_frame_cache.h"
#include "fx/effect_mgr.h"
#include "fx/spine_cache.h"

using namespace engine;

namespace {

constexpr int kSettleFrames = 4;
constexpr std::string_view kSheetList = "jsondata/sprite.json";

std::vector<std::string> listedSheets() {
  Json::Value json;
  NJsonParse(json, kSheetList);
  return Reply{json}.list<std::string>();
}

}  // namespace

bool WaveSceneBase::init() {
  layer_ = addLayer<TitleLayer>();
  return layer_ != nullptr;
}

void WaveSceneBase::Start() {
  layer_->Start();
  layer_->SetTitleBackGround();
}

void WaveSceneBase::runSharedStep(WaveScene scene, LoadingStep first) {
  const auto step = toEnum<LoadingStep>(GetSceneStep());
  if (step == LoadingStep::Settle) {
    // The old count is compared: four frames see 0 to 3 and wait, the fifth sees 4 and moves on.
    if (settledFrames_++ >= kSettleFrames) SetSceneStep(first);
  } else if (step >= LoadingStep::FirstWave && step <= LoadingStep::FourthWave) {
    // Idle is set before the send, so that the wave goes out once and a step chosen during the
    // send is not overwritten.
    SetSceneStep(LoadingStep::Idle);
    sendStartUpWave(step, scene);
  } else if (step == LoadingStep::Leave) {
    if (leaveFrames_++ >= kSettleFrames) SceneControl::NextChangeScene(SceneType::Lobby);
  }
}

void SceneLoading::LodingImg() {
  for (const std::string& sheet : listedSheets()) {
    if (!sheet.empty()) SpriteFrameCache::instance().addSheet(sheet);
  }
}

void SceneLoading::Start() {
  WaveSceneBase::Start();
  layer_->onLoadingScene();
}

void SceneLoading::Clear() {
  // The worker uses this scene's members, so it has to end before the scene goes. It is not
  // joinable if it never started or `FinishLoading` has joined it already.
  if (worker_.joinable()) worker_.join();
  WaveSceneBase::Clear();
}

void SceneLoading::runStep() {
  switch (toEnum<LoadingStep>(GetSceneStep())) {
    case LoadingStep::CreateShaders:
      NEffectMgr::getInstancePtr()->CreateShader();
      return SetSceneStep(LoadingStep::StartWorker);
    case LoadingStep::StartWorker: SetSceneStep(LoadingStep::AwaitWorker); return startWorker();
    case LoadingStep::AwaitWorker:
      // Both are needed. The count is 0 before the worker has set it, and the worker can be done
      // while textures are still on their way.
      if (workerDone_ && sheetsOutstanding_ == 0) SetSceneStep(LoadingStep::FinishLoading);
      return;
    case LoadingStep::FinishLoading:
      SetSceneStep(LoadingStep::Loaded);
      worker_.join();
      return loadRemainingManagers();
    case LoadingStep::Loaded: return SetSceneStep(LoadingStep::FirstWave);
    default: return runSharedStep(WaveScene::Loading, LoadingStep::CreateShaders);
  }
}

void SceneLoading::startWorker() {
  worker_ = std::jthread{[this, self = Weak{this}, pending = game_thread::PendingWork{}] { LodingMethod(self); }};
}

void SceneLoading::LodingMethod(Weak<SceneLoading> self) {
  LodingImgAsync(self);
  loadHeavyManagers();
  workerDone_ = true;
}

void SceneLoading::LodingImgAsync(Weak<SceneLoading> self) {
  const std::vector<std::string> sheets = listedSheets();
  // Set before the first request, so that a sheet that finishes early cannot bring the count to 0
  // too soon.
  sheetsOutstanding_ = static_cast<int>(sheets.size());
  for (const std::string& sheet : sheets) {
    const auto onLoaded = [self, sheet](const TexturePtr& texture) {
      if (self) self->LoadedCallback(texture, sheet);
    };
    // A sheet that will get no callback is taken off at once. Of three sheets with one empty name,
    // the count drops from 3 to 2 here, and the two callbacks bring it to 0.
    if (sheet.empty() || !NSpineCache::AddSpriteWithFile(sheet, onLoaded)) --sheetsOutstanding_;
  }
}

void SceneLoading::LoadedCallback(const TexturePtr& texture, const std::string& sheet) {
  auto& frames = SpriteFrameCache::instance();
  frames.setSheetFlag(true);
  NSpineCache::LoadedCallback(texture, sheet);
  frames.setSheetFlag(false);
  // Counted last, so loading cannot finish before this sheet's frames have been handled.
  --sheetsOutstanding_;
}

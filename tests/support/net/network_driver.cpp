/*
 * Runs the game's network managers on a bare scene that pumps the command queue and then the layer
 * events in each frame. Events, error codes and scene steps gather in three lists of the driver,
 * which the take functions hand over and empty. The constructor sets up the scene and the error
 * handler.
 */
#include "support/net/network_driver.h"

#include <utility>

#include "app/scene_base.h"
#include "app/scenes/scene_login.h"
#include "data/normal_data_mgr.h"
#include "net/connection/network_mgr.h"
#include "net/connection/socket_io_mgr.h"
#include "player/game_db_mgr.h"
#include "world/map/screens.h"

class NetworkDriver::RootLayer : public SceneBase {
 public:
  explicit RootLayer(std::vector<SceneStep>& steps) : steps_{steps} { setTag(kRootLayerTag); }

  void Start() override {}
  // Recording a step without acting on it keeps this scene running, and with it the pump that
  // `settle` waits on.
  void SetSceneStep(SceneStep step) override { steps_.push_back(step); }
  void update(float dt) override {
    NNetworkMgr::getInstancePtr()->Update(dt);
    LayerEventMgr::LayerEventUpdate();
  }

 private:
  std::vector<SceneStep>& steps_;
};

NetworkDriver::NetworkDriver() {
  registerWorldMapObjects();
  add<RootLayer>(steps_);
  onEvent(EventId::ErrorMessage, [this](ResultCode code) { errors_.push_back(code); });
}

NetworkDriver::~NetworkDriver() {
  // The handlers added by this class capture the driver, so the clearing runs here, while the
  // lists they write to still exist.
  NSocketIoMgr::getInstancePtr()->Clear();
  LayerEventMgr::Clear();
}

void NetworkDriver::loadGame() {
  NNormalDataMgr::getInstancePtr()->LoadData();
  NGameDbMgr::getInstancePtr()->LoadData();
  SceneLogin::CreateCommonMgr();
}

void NetworkDriver::settle() {
  waitUntil([] { return NNetworkMgr::getInstancePtr()->isIdle(); }, kPatience, "an idle command queue");
}

void NetworkDriver::watch(std::initializer_list<EventId> ids) {
  for (const EventId id : ids) onEvent(id, [this, id] { events_.push_back(id); });
}

std::vector<EventId> NetworkDriver::takeEvents() {
  // The exchange leaves an empty list behind, so a second call with nothing in between gives
  // nothing.
  return std::exchange(events_, {});
}

std::vector<ResultCode> NetworkDriver::takeErrors() {
  return std::exchange(errors_, {});
}

std::vector<SceneStep> NetworkDriver::takeSteps() {
  return std::exchange(steps_, {});
}

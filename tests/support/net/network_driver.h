#pragma once

#include <initializer_list>
#include <vector>

#include "common/scene_steps.h"
#include "events/layer_event_mgr.h"
#include "registry/event_id.h"
#include "support/engine/driver.h"

/// Runs the network layer without any screens. Its scene pumps the queue and the UI events, records the steps that it
/// is given, and never changes. The managers are singletons, so each test needs a process of its own.
class NetworkDriver : public Driver {
 public:
  NetworkDriver();
  ~NetworkDriver() override;

  /// Loads the tables and makes the managers that replies write to.
  void loadGame();
  /// Runs frames until no command is pending.
  void settle();

  /// Makes these events show in `takeEvents`.
  void watch(std::initializer_list<EventId> ids);
  template <class Function>
  void onEvent(EventId id, Function handler) {
    LayerEventMgr::AddLayerEventFun(nullptr, id, eventHandler(std::move(handler)));
  }

  // Each gives what has come since it was last called.
  std::vector<EventId> takeEvents();
  std::vector<ResultCode> takeErrors();
  std::vector<SceneStep> takeSteps();

 private:
  class RootLayer;

  std::vector<EventId> events_;
  std::vector<ResultCode> errors_;
  std::vector<SceneStep> steps_;
};

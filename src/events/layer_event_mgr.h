#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/ref.h"
#include "events/event_handler.h"
#include "registry/event_id.h"
#include "registry/message_id.h"
#include "registry/result_code.h"

namespace engine {
class Node;
}

/// What becomes of an event whose screen is not ready for it.
enum class Delivery {
  Plain,      ///< Dropped when there is no handler or its screen is hidden.
  Force,      ///< Reaches a hidden screen too.
  Wait,       ///< Held until the screen is there and visible, and no popup is still opening.
  WaitForce,  ///< Held until the screen is there and visible.
};

/// The UI event bus: how managers, replies and screens tell screens that something happened. Game thread only.
///
/// Events queue up until the scene's layer has them delivered, once a frame, each to the one handler of its id.
/// The values after the id are the payload:
///
///     LayerEventMgr::RunLayerEvent(EventId::NpcChanged, npc);
///     LayerEventMgr::RunLayerEvent(Delivery::Wait, EventId::ShowPopup, popup);
class LayerEventMgr {
 public:
  static LayerEventMgr* getInstancePtr();

  // Raising

  template <class... Values>
  static void RunLayerEvent(EventId id, const Values&... values) {
    raise(Delivery::Plain, id, simple::mem_ostream::of(values...));
  }
  template <class... Values>
  static void RunLayerEvent(Delivery delivery, EventId id, const Values&... values) {
    raise(delivery, id, simple::mem_ostream::of(values...));
  }
  /// Raises the event unless one of its id is in the queue already, and says whether it did.
  template <class... Values>
  static bool RunLayerEventUnit(EventId id, const Values&... values) {
    return raiseOnce(id, simple::mem_ostream::of(values...));
  }
  /// Keeps the event until the next scene's layer starts.
  template <class... Values>
  static void NextSceneLayerEvent(Delivery delivery, EventId id, const Values&... values) {
    raiseInNextScene(delivery, id, simple::mem_ostream::of(values...));
  }
  /// Calls the handler now, also that of a hidden screen.
  template <class... Values>
  static void DirectEvent(EventId id, const Values&... values) {
    call(id, simple::mem_ostream::of(values...));
  }

  static void RunErrorMsg(ResultCode code);
  static void RunPopupMsg(MessageId message);
  /// The message's box with this text in place of its own.
  static void RunPopupMsg(MessageId message, std::string_view text);
  static void RunSystemMsg(std::string_view text);
  static void RunSystemMsgStatus(std::string_view text);
  static void RunSoundEvent(std::string_view sound);
  static void RunBgm(std::string_view music);

  // Handling

  /// Replaces the handler of the id. The owner may be null; a handler whose owner is gone is never called.
  static void AddLayerEventFun(engine::Node* owner, EventId id, EventHandler handler);
  static void RemoveLayerEvent(const engine::Node* owner);
  /// Null when the id has no handler that could be called.
  [[nodiscard]] static std::shared_ptr<const EventHandler> FindUiEventFun(EventId id);

  /// Watches a popup while it opens: until its actions end, events that wait are held and buttons are ignored.
  static void AddCheckActionNode(engine::Node* node);
  /// Watches a node whose actions hold events that wait, but no touch: a tier of the lobby as it zooms in after a
  /// change of view, which goes on after that change has let go of the screen.
  static void AddHoldEventNode(engine::Node* node);
  /// Whether a watched popup is still opening.
  [[nodiscard]] static bool IsCheckRunningAction();
  /// Whether events that wait are held: a popup is opening, or another watched node still moves.
  [[nodiscard]] static bool IsHoldingEvents();
  static void clearCheckActionNodes();

  // For the scene's layer

  /// Delivers the queue, including what the handlers raise meanwhile.
  static void LayerEventUpdate();
  /// Queues the events that were kept for this scene.
  static void SceneStart();
  /// Gives what the running pass has held back another look in the same pass, for a handler that has just shown the
  /// screen that those events wait for.
  static void PushWaitEvent();
  static void ClearEvent();
  static void ClearEventContiner();
  /// Drops the queue and the handlers, but not what is kept for the next scene.
  static void Clear();

 private:
  struct Event {
    Delivery delivery;
    EventId id;
    simple::mem_ostream payload;
    /// Delivered or held in the pass that is running.
    bool taken = false;
  };

  struct Registration {
    /// Only compared: `liveOwner` says whether it is still there.
    const engine::Node* owner = nullptr;
    engine::Weak<engine::Node> liveOwner;
    /// Shared, so that a handler may replace or remove itself.
    std::shared_ptr<const EventHandler> handler;
  };

  static void raise(Delivery delivery, EventId id, simple::mem_ostream payload);
  static bool raiseOnce(EventId id, simple::mem_ostream payload);
  static void raiseInNextScene(Delivery delivery, EventId id, simple::mem_ostream payload);
  static void call(EventId id, simple::mem_ostream payload);
  /// Forgets the nodes at the front that have come to rest, and says whether one still moves.
  static bool stillMoves(std::deque<engine::Weak<engine::Node>>& watched);

  [[nodiscard]] const Registration* find(EventId id) const;
  [[nodiscard]] bool canDeliver(const Event& event) const;

  std::unordered_map<EventId, Registration> handlers_;
  std::vector<Event> queue_;
  /// What the running pass holds back for the next frame.
  std::vector<Event> waiting_;
  std::vector<Event> nextScene_;
  std::deque<engine::Weak<engine::Node>> watched_;
  std::deque<engine::Weak<engine::Node>> holdingEvents_;
  bool queueCleared_ = false;
};

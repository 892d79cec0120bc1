/*
 * Carries events to one handler per event id, through a bus shared by the whole process. Raised
 * events sit in queue_ with their payload written out, and LayerEventUpdate hands them over in
 * order. Those that cannot be delivered yet move to waiting_ and return for the next update if
 * their delivery kind allows it; otherwise they are dropped. Events for the next scene stay in
 * nextScene_ until SceneStart queues them. A handler's owner node decides by its life and
 * visibility whether an event gets through, and nodes with running actions can hold some events
 * back.
 */
#include "events/layer_event_mgr.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/node.h"

LayerEventMgr* LayerEventMgr::getInstancePtr() {
  // Never deleted, so it can still be used while other static objects are destroyed at exit.
  static auto* const bus = new LayerEventMgr;
  return bus;
}

void LayerEventMgr::RunErrorMsg(ResultCode code) {
  RunLayerEvent(EventId::ErrorMessage, code);
}

void LayerEventMgr::RunPopupMsg(MessageId message) {
  RunLayerEvent(EventId::PopupMessage, message);
}

void LayerEventMgr::RunPopupMsg(MessageId message, std::string_view text) {
  RunLayerEvent(EventId::PopupMessage, message, std::string{text});
}

void LayerEventMgr::RunSystemMsg(std::string_view text) {
  RunLayerEvent(EventId::SystemMessage, text);
}

void LayerEventMgr::RunSystemMsgStatus(std::string_view text) {
  RunLayerEvent(EventId::StatusMessage, text);
}

void LayerEventMgr::RunSoundEvent(std::string_view sound) {
  RunLayerEvent(EventId::PlaySound, sound);
}

void LayerEventMgr::RunBgm(std::string_view music) {
  RunLayerEvent(EventId::PlayMusic, music);
}

void LayerEventMgr::AddLayerEventFun(engine::Node* owner, EventId id, EventHandler handler) {
  // Replaces any earlier handler of the id, whoever owned it. The owner is kept twice: as an
  // identity to remove by, and as a live reference that tells when the node is gone.
  getInstancePtr()->handlers_[id] = {owner, owner, std::make_shared<const EventHandler>(std::move(handler))};
}

void LayerEventMgr::RemoveLayerEvent(const engine::Node* owner) {
  // A null owner removes the handlers that were registered without one.
  std::erase_if(getInstancePtr()->handlers_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

std::shared_ptr<const EventHandler> LayerEventMgr::FindUiEventFun(EventId id) {
  const Registration* registration = getInstancePtr()->find(id);
  return registration ? registration->handler : nullptr;
}

void LayerEventMgr::AddCheckActionNode(engine::Node* node) {
  getInstancePtr()->watched_.emplace_back(node);
}

void LayerEventMgr::AddHoldEventNode(engine::Node* node) {
  getInstancePtr()->holdingEvents_.emplace_back(node);
}

bool LayerEventMgr::IsCheckRunningAction() {
  return stillMoves(getInstancePtr()->watched_);
}

bool LayerEventMgr::IsHoldingEvents() {
  // Both lists are looked at, so that each forgets the nodes that have come to rest.
  const bool opening = IsCheckRunningAction();
  return stillMoves(getInstancePtr()->holdingEvents_) || opening;
}

void LayerEventMgr::clearCheckActionNodes() {
  getInstancePtr()->watched_.clear();
  getInstancePtr()->holdingEvents_.clear();
}

// Drops nodes from the front up to the first that is alive and has an action running. Those behind
// it are not looked at: of resting, moving, resting, the first goes and two stay. A dropped node
// does not hold events again unless it is added anew.
bool LayerEventMgr::stillMoves(std::deque<engine::Weak<engine::Node>>& watched) {
  while (!watched.empty() && !(watched.front() && watched.front()->runningActionCount() > 0)) watched.pop_front();
  return !watched.empty();
}

void LayerEventMgr::LayerEventUpdate() {
  auto& bus = *getInstancePtr();
  bus.queueCleared_ = false;
  // By index, since handlers append to the queue.
  for (size_t index = 0; index < bus.queue_.size(); ++index) {
    Event& event = bus.queue_[index];
    if (bus.canDeliver(event)) {
      call(event.id, std::move(event.payload));
      // The handler has called ClearEvent, so index no longer fits the queue. Events it raised
      // after that stay for the next update.
      if (bus.queueCleared_) return;
      // The handler may have appended to the queue, so the event is looked up again. As the mark
      // is set after the call, raiseOnce for the same id inside the handler still finds a twin and
      // returns false.
      bus.queue_[index].taken = true;
    } else if (event.delivery == Delivery::Wait || event.delivery == Delivery::WaitForce) {
      // Set aside rather than appended to the queue, where this same loop would meet it again and
      // might never end.
      bus.waiting_.push_back({event.delivery, event.id, std::move(event.payload)});
      event.taken = true;
    }
  }
  bus.queue_.clear();
  // Comes after the queue is emptied, so waiting events stand ahead of those raised before the
  // next update.
  PushWaitEvent();
}

void LayerEventMgr::SceneStart() {
  auto& bus = *getInstancePtr();
  std::ranges::move(bus.nextScene_, std::back_inserter(bus.queue_));
  bus.nextScene_.clear();
}

void LayerEventMgr::PushWaitEvent() {
  auto& bus = *getInstancePtr();
  std::ranges::move(bus.waiting_, std::back_inserter(bus.queue_));
  bus.waiting_.clear();
}

// Events kept for the next scene survive this. The flag stops an update that is under way.
void LayerEventMgr::ClearEvent() {
  auto& bus = *getInstancePtr();
  bus.queue_.clear();
  bus.waiting_.clear();
  bus.queueCleared_ = true;
}

void LayerEventMgr::ClearEventContiner() {
  getInstancePtr()->handlers_.clear();
}

void LayerEventMgr::Clear() {
  ClearEvent();
  ClearEventContiner();
}

void LayerEventMgr::raise(Delivery delivery, EventId id, simple::mem_ostream payload) {
  getInstancePtr()->queue_.push_back({delivery, id, std::move(payload)});
}

bool LayerEventMgr::raiseOnce(EventId id, simple::mem_ostream payload) {
  // Compares the id alone: a second event is refused even if its payload differs, and the first
  // payload stays.
  const auto isTwin = [id](const Event& event) { return event.id == id && !event.taken; };
  if (std::ranges::any_of(getInstancePtr()->queue_, isTwin)) return false;
  raise(Delivery::Plain, id, std::move(payload));
  return true;
}

void LayerEventMgr::raiseInNextScene(Delivery delivery, EventId id, simple::mem_ostream payload) {
  getInstancePtr()->nextScene_.push_back({delivery, id, std::move(payload)});
}

void LayerEventMgr::call(EventId id, simple::mem_ostream payload) {
  // Holds a share of the handler, which thus outlives the call even if it removes or replaces
  // itself.
  const auto handler = FindUiEventFun(id);
  if (!handler) return;
  simple::mem_istream reader{std::move(payload)};
  (*handler)(reader);
}

const LayerEventMgr::Registration* LayerEventMgr::find(EventId id) const {
  const auto found = handlers_.find(id);
  if (found == handlers_.end()) return nullptr;
  const Registration& registration = found->second;
  const bool ownerIsGone = registration.owner && !registration.liveOwner;
  // An empty function counts as no handler, as does one whose owner is gone. A handler without an
  // owner stays valid until it is removed.
  return *registration.handler && !ownerIsGone ? &registration : nullptr;
}

bool LayerEventMgr::canDeliver(const Event& event) const {
  const Registration* registration = find(event.id);
  if (!registration) return false;
  if (!registration->owner || event.delivery == Delivery::Force) return true;
  // Every kind that gets here needs a visible owner. Wait also needs all holding nodes to be at
  // rest, while WaitForce and Plain ignore them.
  return registration->owner->isVisible() && !(event.delivery == Delivery::Wait && IsHoldingEvents());
}

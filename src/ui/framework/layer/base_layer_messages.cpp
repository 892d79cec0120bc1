// The scene layer's message boxes and locks.

#include "data/common_error.h"
#include "engine/core/clock.h"
#include "registry/result_code.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/messages/game_msg_popup.h"
#include "ui/framework/popups/game_invisible_popup.h"

using namespace engine;

namespace {

constexpr int kMessageBoxZOrder = 1000;
/// By the clock rather than the game's speed, which a paused battle holds at 0.
constexpr int64_t kShortLockMilliseconds = 300;

// Returns the first match among the tier's direct children. Hidden boxes are offered to the
// predicate too, so a caller that wants only visible ones has to say so.
template <class Predicate>
GameMsgPopup* findBox(const Node* tier, Predicate matches) {
  if (!tier) return nullptr;
  for (Node* child : tier->children()) {
    auto* box = dynamic_cast<GameMsgPopup*>(child);
    if (box && matches(*box)) return box;
  }
  return nullptr;
}

}  // namespace

// The common way in for the `SetMsgPopup` overloads. It returns null for `MessageId::None`,
// without a message tier, or while a box of the id is still in the tier, so callers have to test
// the result before they use it.
GameMsgPopup* BaseLayer::openBox(MessageId id, simple::mem_ostream payload, MessageCallback onOk,
                                 std::optional<MessageCallback> onCancel) {
  if (id == MessageId::None || !tier(LayerTier::MsgPopup) || IsOpenMsgPopup(id)) return nullptr;
  const auto box = CGameUI::CreateUI<GameMsgPopup>(this);
  // The box joins the tier only after it has accepted its message; one that refuses is never put
  // on screen.
  if (!box || !box->SetMsgPopup(id, std::move(payload), std::move(onOk), std::move(onCancel))) return nullptr;
  box->setZOrder(kMessageBoxZOrder);
  AddUIMsgPopup(box);
  // Runs after the box is added, so that the new box is counted too, both as one that may ask for
  // an answer and as one that may have to wait.
  holdPassing();
  return box;
}

GameMsgPopup* BaseLayer::SetMsgPopup(MessageId id, MessageCallback onOk) {
  // `std::nullopt` means that no cancel callback was given at all, which the box can tell from an
  // empty callback passed by the longer overloads.
  return openBox(id, {}, std::move(onOk), std::nullopt);
}

GameMsgPopup* BaseLayer::SetMsgPopup(MessageId id, simple::mem_ostream payload, MessageCallback onOk) {
  return openBox(id, std::move(payload), std::move(onOk), std::nullopt);
}

GameMsgPopup* BaseLayer::SetMsgPopup(MessageId id, simple::mem_ostream payload, MessageCallback onOk,
                                     MessageCallback onCancel) {
  return openBox(id, std::move(payload), std::move(onOk), std::move(onCancel));
}

GameMsgPopup* BaseLayer::SetMsgPopup(MessageId id, std::string_view text, simple::mem_ostream payload,
                                     MessageCallback onOk, MessageCallback onCancel) {
  GameMsgPopup* box = openBox(id, std::move(payload), std::move(onOk), std::move(onCancel));
  if (box) box->SetMsgText(text);
  return box;
}

GameMsgPopup* BaseLayer::SetMsgPopupError(ResultCode code) {
  return SetMsgPopup(NCommonError::getInstancePtr()->popupOf(code));
}

GameMsgPopup* BaseLayer::SetSystemMsg(MessageId id, std::string_view text) {
  // Id 0 falls back to the system box; any other id is used as given.
  GameMsgPopup* box = SetMsgPopup(id == MessageId{0} ? MessageId::System : id);
  if (box) box->SetMsgText(text);
  return box;
}

GameMsgPopup* BaseLayer::IsOpenMsgPopup(MessageId id) const {
  // Finds hidden boxes as well, so a box blocks a second one of its id until it has left the tier.
  return findBox(tier(LayerTier::MsgPopup), [id](const GameMsgPopup& box) { return box.messageId() == id; });
}

bool BaseLayer::celebrates() const {
  const CGameUI* celebration = FindPopupUI(PopupId::ActionAlarm);
  return celebration && celebration->isVisibleInTree();
}

// Works in two passes. The screen that asks for an answer may be the last child, so all are looked
// at before the first is told what to wait for.
void BaseLayer::holdPassing() {
  Node* messages = tier(LayerTier::MsgPopup);
  if (!messages) return;
  PassingWaits waits{.celebration = celebrates()};
  for (const Node* child : messages->children()) {
    const auto* screen = dynamic_cast<const CGameUI*>(child);
    if (screen && screen->isVisible() && screen->asksTheAnswer()) waits.answer = true;
  }
  for (Node* child : messages->children()) {
    if (auto* screen = dynamic_cast<CGameUI*>(child)) screen->waitFor(waits);
  }
}

bool BaseLayer::CloseMsgPopup() {
  // Takes the first visible box in child order. The result tells the caller whether there was one
  // to close.
  GameMsgPopup* open = findBox(tier(LayerTier::MsgPopup), [](const GameMsgPopup& box) { return box.isVisible(); });
  if (!open) return false;
  open->setVisible(false);
  open->removeFromParent();
  // It is gone already, and the next box of its id must not go in its place.
  std::erase(closingBoxes_, open->messageId());
  return true;
}

void BaseLayer::PendingRemoveMsgPopup(MessageId id) {
  // Only notes the id. The box stays in the tier, and counts as open, until `RemoveMsgPopup` runs.
  closingBoxes_.push_back(id);
}

void BaseLayer::RemoveMsgPopup() {
  // The queue is emptied before the loop, so an id queued during a removal waits for the next call
  // instead of changing the list being walked. An id queued twice does no harm: the second lookup
  // finds no box.
  for (const MessageId id : std::exchange(closingBoxes_, {})) {
    if (GameMsgPopup* box = IsOpenMsgPopup(id)) box->removeFromParent();
  }
}

// Locks

void BaseLayer::CreateInvisiblePopup() {
  for (Weak<CGameUI>* popup : {&lockPopup_, &shortLockPopup_}) {
    // A blocker that exists is kept, so the method can be called again and makes only what is
    // lacking.
    if (*popup) continue;
    const auto blocker = CGameUI::CreateUI<GameInvisiblePopup>(this);
    blocker->Start();
    blocker->setVisible(false);
    addTo(LayerTier::Lock, blocker);
    *popup = blocker;
  }
}

// Each reason to lock has its own bit, and all share one blocker. With the network and UI locks
// both on, releasing the network leaves the UI bit set and the blocker visible.
void BaseLayer::setLock(Lock lock, bool on) {
  const auto bit = static_cast<uint8_t>(lock);
  const uint8_t locks = on ? locks_ | bit : locks_ & ~bit;
  // The exchange comes first in the condition, so `locks_` is updated even when there is no
  // blocker to show.
  if (std::exchange(locks_, locks) != locks && lockPopup_) lockPopup_->setVisible(locks != 0);
}

void BaseLayer::ShowLockPopupNet(bool on) {
  setLock(Lock::Network, on);
}

void BaseLayer::ShowLockPopupUI(bool on) {
  setLock(Lock::Ui, on);
}

void BaseLayer::ShowLockPopupTuto(bool on) {
  setLock(Lock::Tutorial, on);
}

void BaseLayer::onPacketTimeLock() {
  CGameUI* blocker = shortLockPopup_;
  if (!blocker) return;
  blocker->setVisible(true);
  // Each call counts anew from the present: a lock set at 1000 ends at 1300, but a second call at
  // 1200 moves the end to 1500.
  shortLockEnds_ = Clock::instance().nowMilliseconds() + kShortLockMilliseconds;
}

// Has to be called repeatedly, since `onPacketTimeLock` only records when the lock ends and starts
// no timer of its own.
void BaseLayer::liftShortLock() {
  CGameUI* blocker = shortLockPopup_;
  if (blocker && blocker->isVisible() && Clock::instance().nowMilliseconds() >= shortLockEnds_) {
    blocker->TimelineAniEnd();
  }
}

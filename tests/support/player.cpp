/*
 * Runs the game and its embedded server in one process and walks a test from the title to the
 * lobby and beyond. The constructor builds server, host and application in that order; the actions
 * then advance frames through the `Driver`, and `settle` decides when replies and pushes have been
 * worked off. The server's observer fills a command log that `settle` and the tests read, so a
 * mutex guards it. Waiting is counted in game time, except where other threads do the work and a
 * real deadline applies.
 */
#include "support/player.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "app/application.h"
#include "app/scene_base.h"
#include "common/game_static.h"
#include "common/scene_control.h"
#include "engine/scene/director.h"
#include "engine/storage/key_value_store.h"
#include "events/layer_event_mgr.h"
#include "host/desktop_activity.h"
#include "host/store_sheet.h"
#include "net/connection/network_login.h"
#include "net/connection/network_mgr.h"
#include "net/connection/socket_io_mgr.h"
#include "player/item_manager.h"
#include "server/rules.h"
#include "support/one_process_each.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/messages/game_msg_popup.h"

using namespace engine;

namespace {

constexpr uint32_t kServerSeed = 1;
/// A little more than the touch lock that follows each reply.
constexpr Driver::Seconds kReplyLock{0.34};
/// A little more than the beat on which the layer completes timed jobs.
constexpr Driver::Seconds kJobCheck{0.52};
/// How many frames the check waits at most for pushes to stop coming.
constexpr int kPushFrames = 3;
/// The game refuses a login sooner than this after the last.
constexpr auto kLoginPause = 5s;
/// The frames of the way in are long, to get past the logos in few.
constexpr auto kHurriedFrame = 250ms;
constexpr auto kRealTimeLimit = 60s;

[[maybe_unused]] const bool kIsolated = runEachTestInItsOwnProcess();

// Searches depth first, a node before its children, and gives the first layer found, or null when
// the tree has none.
BaseLayer* findLayer(Node& node) {
  if (auto* layer = dynamic_cast<BaseLayer*>(&node)) return layer;
  for (Node* child : node.children()) {
    if (BaseLayer* layer = findLayer(*child)) return layer;
  }
  return nullptr;
}

}  // namespace

class Player::Host : public DesktopActivity {
 public:
  std::vector<HostCall> calls;
  // The transparent comparison lets `onCall` look up a `string_view` without building a string.
  std::set<std::string, std::less<>> muted;

 private:
  void onCall(std::string_view method, const Arguments& arguments) override {
    // The call is recorded before the mute is looked up, so muted methods still show in
    // `hostCalls`.
    calls.push_back({std::string{method}, arguments});
    if (!muted.contains(method)) DesktopActivity::onCall(method, arguments);
  }
};

struct Player::CommandLog {
  std::mutex mutex;
  std::vector<std::string> names;
  /// Every command so far, whether its name has been taken or not.
  size_t count = 0;
};

// The account must be on the server and in the store before the first frame. The last step drops
// the commands of the way in, so a test's first `takeCommands` starts from the lobby.
Player::Player(const Account& account, Size frameSize) : Player{Launch{.frameSize = frameSize}} {
  GameStatic::m_bShowShop = false;  // It would cover the school.
  install(account);
  goToLobby();
  takeCommands();
}

Player::Player(const Launch& launch) : Driver{launch.frameSize}, commands_{std::make_unique<CommandLog>()} {
  static bool started = false;
  // The flag is never lowered, so a second Player throws even after the first is destroyed.
  if (std::exchange(started, true)) throw DriverError{"a process has room for only one Player"};
  // The copy comes before the server is made, because the server's own folder lies inside this
  // one. The store is then opened on the copied file.
  if (!launch.savedData.empty()) {
    std::filesystem::copy(launch.savedData, dataDir().path(), std::filesystem::copy_options::recursive);
    KeyValueStore::instance().open(dataDir().file(KeyValueStore::kFileName));
  }
  server_ = std::make_unique<server::LocalServer>(
      server::ServerOptions{.dataDir = dataDir().path() / "server", .seed = kServerSeed, .givesMemoryBack = false});
  // The observer holds a bare pointer to the log. `commands_` is declared before `server_` and so
  // is destroyed after it; keep that order.
  server_->observeCommands([log = commands_.get()](std::string_view name, const Json::Value&) {
    const std::lock_guard lock{log->mutex};
    log->names.emplace_back(name);
    ++log->count;
    return true;
  });
  host_ = std::make_unique<Host>();
  game_ = std::make_unique<Application>(server_->versionBase());
}

Player::~Player() = default;

// The way in

void Player::install(const Account& account) {
  const std::string device = DesktopActivity::deviceId();
  server_->edit([&](server::Game& game) { account.createIn(game, device); });
  KeyValueStore::instance().setString("AgreePopup", "1");
  KeyValueStore::instance().setString("Login_DB_ID", device);
}

void Player::goToTouchToStart() {
  for (int frames = 0; sceneType() == SceneType::Title; ++frames) {
    // Each pass counts as 250 ms here, even one whose frame took 0 ms, so a title that stands
    // still also reaches the limit.
    if (frames * kHurriedFrame > kPatience * 10) fail("the title scene does not end");
    frame(sees("logos") ? kHurriedFrame : 0ms);
  }
  waitForScene(SceneType::Login);
  waitFor("text_touch");
}

void Player::goToStartButton() {
  if (sceneType() != SceneType::Login) goToTouchToStart();
  waitUntil([&] { return sees("text_touch") || sees("button_start"); }, kPatience, "the login screen");
  // The login screen may already show the start button; the tap is made only while the touch text
  // is there.
  if (sees("text_touch")) tapAt(Director::instance().frameSize().center());
  waitFor("button_start");
  waitUntilTouchable();
}

void Player::goToLobby() {
  clockJumped_ = false;
  goToStartButton();
  tap("button_start");
  waitForScene(SceneType::Lobby);
  settle();
}

void Player::relogin() {
  settle();
  // This jump leaves `clockJumped_` alone, since the login that follows clears it anyway.
  moveClock(kLoginPause);
  clockJumped_ = false;
  NNetworkLogin::LobbyLogoutCallback();
  waitForScene(SceneType::Login);
  goToLobby();
}

void Player::stayAway(Seconds duration) {
  game_->enterBackground();
  moveClock(duration);
  game_->enterForeground();
}

// Waiting

void Player::settle() {
  const NNetworkMgr& network = *NNetworkMgr::getInstancePtr();
  // The frames run while waiting for touches can send a new command, so idleness is tested again
  // afterwards.
  do {
    waitUntil([&] { return network.isIdle(); }, kPatience, "the server's replies");
    waitUntilTouchable();
  } while (!network.isIdle());
  // The check may itself call `settle`; `checking_` keeps that inner call from starting the check
  // again.
  if (!restedCheck_ || checking_) return;
  size_t answered = 0;
  {
    // The lock is held just for the read: the frames below may bring commands, and the observer
    // needs the mutex to log them.
    const std::lock_guard lock{commands_->mutex};
    answered = commands_->count;
  }
  // A push changes the screen in the frame after it is handled, and more may come meanwhile.
  const NSocketIoMgr& channel = *NSocketIoMgr::getInstancePtr();
  // If 5 pushes were known and 7 are handled, the first pass notes 7 and runs a frame; if the
  // number is still 7, the loop ends.
  for (int frames = 0; frames < kPushFrames && channel.pushesHandled() != checkedPushes_; ++frames) {
    checkedPushes_ = channel.pushesHandled();
    pushed_ = true;
    step();
  }
  // The new count is stored before the check runs, so a check that throws is not repeated for the
  // same answers.
  const bool answers = std::exchange(checkedCommands_, answered) != answered;
  if (!answers && !std::exchange(pushed_, false)) return;
  checking_ = true;
  try {
    restedCheck_();
  } catch (...) {
    // Without this, one failed check would silence all later ones.
    checking_ = false;
    throw;
  }
  checking_ = false;
}

void Player::waitUntilTouchable() {
  step();
  frame(kReplyLock);
  step();
  waitUntil([] { return !LayerEventMgr::IsHoldingEvents(); }, kPatience, "the screen to come to rest");
}

void Player::waitUntilUnlocked() {
  // Hidden blockers may stay in the lock tier; only visible ones count.
  const auto unlocked = [this] {
    return std::ranges::none_of(layer().tier(LayerTier::Lock)->children(),
                                [](const Ref<Node>& blocker) { return blocker->isVisible(); });
  };
  waitUntil(unlocked, kPatience, "the lock to lift");
}

void Player::skip(Seconds duration) {
  // Set before settling, so that a check run by `settle` already sees the jump.
  clockJumped_ = true;
  moveClock(duration);
  frame(kJobCheck);
  settle();
}

void Player::waitForScene(SceneType type, Seconds limit) {
  // Frames of 0 s pass no game time, so the loop in `arrived` needs a deadline in real time.
  const auto deadline = std::chrono::steady_clock::now() + kRealTimeLimit;
  // How many frames these two scenes take is up to other threads, and must not show in the clock.
  const auto runsInBackground = [&] {
    const SceneBase* root = SceneControl::currentScene();
    // Once the update scene shows its OK button it waits for a tap, not for a thread, so frames
    // take time again.
    if (sceneType() == SceneType::Update) return !sees("Button_ok");
    return sceneType() == SceneType::Loading && root && root->GetSceneStep() == toInt(LoadingStep::AwaitWorker);
  };
  const auto arrived = [&] {
    while (sceneType() != type && runsInBackground() && std::chrono::steady_clock::now() < deadline) frame(0s);
    // A scene with another change already queued does not count as reached.
    return sceneType() == type && SceneControl::m_NextSceneType == SceneType::None;
  };
  waitUntil(arrived, limit, fmt::format("scene {}", toInt(type)));
}

// The game

SceneType Player::sceneType() const {
  return SceneControl::m_CurrSceneType;
}

bool Player::hasQuit() const {
  return Director::instance().hasEnded();
}

BaseLayer& Player::layer() const {
  BaseLayer* layer = findLayer(scene());
  if (!layer) fail("the scene has no layer");
  return *layer;
}

Node& Player::open(PopupId popup) {
  // Held weakly because `settle` runs frames in which the popup may go away; it then reads as null
  // and the test fails with a message.
  const Weak<CGameUI> screen = layer().GetPopupUI(popup);
  settle();
  if (!screen) fail(fmt::format("popup {} did not open", toInt(popup)));
  return *screen;
}

UserId Player::id() const {
  return userInfo().userId;
}

int64_t Player::cash(eCashType type) const {
  return ItemManager::getInstancePtr()->GetCash(type);
}

// Message boxes

bool Player::seesMessage(MessageId message) const {
  const GameMsgPopup* box = layer().IsOpenMsgPopup(message);
  return box && box->isVisible();
}

void Player::waitForMessage(MessageId message, Seconds limit) {
  waitUntil([&] { return seesMessage(message); }, limit, fmt::format("message {}", toInt(message)));
}

void Player::confirm() {
  // The order is the preference: when several of these are visible, the first in the list is
  // tapped.
  tapFirstOf({"message_box > Button_ok", "Button_ok_center", "Button_buy"});
}

void Player::cancel() {
  tapFirstOf({"Button_close"});
}

void Player::tapFirstOf(std::initializer_list<const char*> buttons) {
  const auto shown = [&] { return std::ranges::find_if(buttons, [&](const char* name) { return sees(name); }); };
  waitUntil([&] { return shown() != buttons.end(); }, kPatience, "a message box");
  // The button is picked before the wait, so the tap goes to this node whatever else appears
  // meanwhile.
  const Ref<Node> button = find(*shown());
  waitUntilTouchable();
  tap(button);
}

// The store

void Player::buy(const Target& storeButton) {
  tap(storeButton);
  answerStore(true);
}

void Player::answerStore(bool buy) {
  waitFor(StoreSheet::kName);
  tap(fmt::format("{} > {}", StoreSheet::kName, buy ? "button_store_buy" : "button_store_cancel"));
  // The sheet must be gone before settling, so that `settle` covers what its answer sets off.
  waitUntilGone(StoreSheet::kName);
  settle();
}

// The server

void Player::edit(const Account::Edit& work) {
  // The id comes from the client's data, so it is read here, before the server runs the work.
  server_->edit([&, user = id()](server::Game& game) { work(game.user(user)); });
}

std::vector<std::string> Player::takeCommands() {
  const std::lock_guard lock{commands_->mutex};
  // Only the names are taken. `count` goes on rising, so emptying the list does not hide answered
  // commands from `settle`.
  return std::exchange(commands_->names, {});
}

// The host

size_t Player::hostCallCount() const {
  return host_->calls.size();
}

std::vector<Activity::Arguments> Player::hostCalls(std::string_view method) const {
  std::vector<Activity::Arguments> found;
  for (const HostCall& call : host_->calls) {
    if (call.method == method) found.push_back(call.arguments);
  }
  return found;
}

void Player::muteHost(std::string method) {
  host_->muted.insert(std::move(method));
}

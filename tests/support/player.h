#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/activity.h"
#include "registry/message_id.h"
#include "registry/popup_id.h"
#include "registry/scene_type.h"
#include "server/local_server.h"
#include "support/account.h"
#include "support/engine/driver.h"
#include "support/other_player.h"

using namespace std::chrono_literals;

class Application;
class BaseLayer;
class GameMsgPopup;

/// The real game on the real embedded server, played through a `Driver`.
///
///     Player player{Account::afterTutorial()};   // in the lobby, with everything loaded
///     player.tap("button_shop");
///     player.settle();
///
/// The managers are singletons, so a process has room for one player. A test program that is asked for several tests
/// runs each in a process of its own.
class Player : public Driver {
 public:
  /// How the game is started when the test walks in by itself.
  struct Launch {
    /// A folder to which an earlier process has copied its `dataDir()`.
    std::filesystem::path savedData = {};
    engine::Size frameSize{1280, 720};
  };

  struct HostCall {
    std::string method;
    Activity::Arguments arguments;
  };

  /// Creates the account as this device's guest, starts the game and goes in as far as the lobby.
  explicit Player(const Account& account, engine::Size frameSize = {1280, 720});
  /// Starts the game and leaves it before the title's first frame, so there is time to prepare the server.
  explicit Player(const Launch& launch);
  ~Player() override;

  // The way in

  /// Makes this device a known one: the terms are accepted, and its guest has the account.
  void install(const Account& account);
  /// From the title, or any later screen of a known device, up to "touch to start", the start button or the lobby.
  void goToTouchToStart();
  void goToStartButton();
  void goToLobby();
  /// Goes back to the login scene and in again, so that all that the game knows comes anew from the server.
  void relogin();
  /// Minimises the game for that long.
  void stayAway(Seconds duration);

  // Waiting

  /// Until no command is pending, what the replies raised is delivered, and the touch lock after a reply has lifted.
  /// Then, when commands were answered or pushes handled since the last time, the check given to `whenRested` runs.
  void settle();
  /// A check for each time that the game comes to rest after replies; an empty one ends it.
  void whenRested(std::function<void()> check) { restedCheck_ = std::move(check); }
  /// Moves the clock, and lets the game and the server notice.
  void skip(Seconds duration);
  /// Whether `skip` has moved the clock since the last login. The game counts a refill a point at a time from the
  /// moment that it looks, so after a jump its energies trail the server's until the next login.
  [[nodiscard]] bool clockJumped() const { return clockJumped_; }
  /// Until no lock covers the screen, whatever may still move on it: the moment a player can touch it again.
  void waitUntilUnlocked();
  /// Until that scene runs. The update and loading scenes take no game time.
  void waitForScene(SceneType type, Seconds limit = kPatience);

  // The game

  [[nodiscard]] SceneType sceneType() const;
  [[nodiscard]] bool hasQuit() const;
  /// The layer of the running scene.
  [[nodiscard]] BaseLayer& layer() const;
  /// Opens a popup of the lobby without the taps that lead there, and waits until it takes touches.
  engine::Node& open(PopupId popup);
  [[nodiscard]] UserId id() const;
  /// As the client has it.
  [[nodiscard]] int64_t cash(eCashType type) const;

  // Message boxes

  [[nodiscard]] bool seesMessage(MessageId message) const;
  void waitForMessage(MessageId message, Seconds limit = kPatience);
  /// These wait for a box with buttons and tap its OK (or buy) button, or its cancel button.
  void confirm();
  void cancel();

  // The store

  /// Taps the button that asks the store for goods, then "Buy" on the store's sheet, and settles.
  void buy(const Target& storeButton);
  /// On the store's sheet that shows or is about to, "Buy" or "Cancel", and settles.
  void answerStore(bool buy);

  // The server

  [[nodiscard]] server::LocalServer& server() { return *server_; }
  /// Changes or inspects this account on the server. The game learns of a change at the next `relogin`.
  void edit(const Account::Edit& work);
  /// Give it a nickname of its own.
  [[nodiscard]] OtherPlayer addPlayer(const Account& account) { return {*server_, account}; }
  /// The names of the commands that the server has run since the last call, whoever sent them. A test that sets its
  /// own observer on the server ends this record.
  std::vector<std::string> takeCommands();

  // The host

  /// The calls of one of the activity's methods so far.
  [[nodiscard]] std::vector<Activity::Arguments> hostCalls(std::string_view method) const;
  /// The calls of all its methods so far.
  [[nodiscard]] size_t hostCallCount() const;
  /// From now on the host leaves that method unanswered; a test can answer through native_entries.h.
  void muteHost(std::string method);

 private:
  class Host;
  struct CommandLog;

  void tapFirstOf(std::initializer_list<const char*> buttons);
  void waitUntilTouchable();

  std::unique_ptr<CommandLog> commands_;
  std::unique_ptr<server::LocalServer> server_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<Application> game_;
  std::function<void()> restedCheck_;
  size_t checkedCommands_ = 0;
  uint64_t checkedPushes_ = 0;
  /// Whether pushes have been handled since the check last ran.
  bool pushed_ = false;
  bool clockJumped_ = false;
  bool checking_ = false;
};

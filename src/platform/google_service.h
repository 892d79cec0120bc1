#pragma once

#include <functional>
#include <string>

/// The platform's sign-in, with the push token, achievements and the leaderboard. Game thread only.
class CGoogleService {
 public:
  using LoginCallback = std::function<void(bool signedIn)>;
  using LogoutCallback = std::function<void()>;

  static CGoogleService* getInstancePtr();

  [[nodiscard]] bool isSignedIn() const { return signedIn_; }
  /// The two texts of the last successful sign-in; they outlast a sign-out.
  [[nodiscard]] const std::string& accountId() const { return accountId_; }
  [[nodiscard]] const std::string& accountName() const { return accountName_; }
  [[nodiscard]] const std::string& pushToken() const { return pushToken_; }

  void initialize() { requestPushToken(); }
  void requestPushToken();

  /// Signs in, with or without asking the player. One callback is kept at a time; when the player is signed in already
  /// it is called at once.
  void login(bool interactive);
  void login(bool interactive, LoginCallback callback);
  /// Signs out. When the player is not signed in, the callback is called at once.
  void logout();
  void logout(LogoutCallback callback);

  /// These two ask for a sign-in instead when there is none.
  void showAchievements();
  void showLeaderboard();
  void unlockAchievement(const std::string& id);
  void submitLeaderboard(int score);

  // The host's answers.
  void responseLogin(bool success, const std::string& accountId, const std::string& accountName);
  void responseLogout();
  void setPushToken(const std::string& token) { pushToken_ = token; }

 private:
  bool signedIn_ = false;
  std::string accountId_;
  std::string accountName_;
  std::string pushToken_;
  LoginCallback loginCallback_;
  LogoutCallback logoutCallback_;
};

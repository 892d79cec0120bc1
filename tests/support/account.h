#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "registry/cash_type.h"

namespace server {
class Game;
class User;
}  // namespace server

/// A recipe for a player on the server. Edits run in order, before the first login:
///
///     Account::afterTutorial().withCash(eCashType::Gem, 5).with([](server::User& user) { user.cards.add(11401); })
class Account {
 public:
  using Edit = std::function<void(server::User&)>;

  /// As a join leaves it: the starter cards and purse, with the guide at its first step.
  [[nodiscard]] static Account fresh();
  /// The same with every guide done, so that nothing points at or covers the screens.
  [[nodiscard]] static Account afterTutorial();

  [[nodiscard]] Account named(std::string nickname) const;
  [[nodiscard]] Account atLevel(int level) const;
  [[nodiscard]] Account withCash(eCashType type, int64_t amount) const;
  [[nodiscard]] Account with(Edit edit) const;

  [[nodiscard]] const std::string& nickname() const { return nickname_; }
  server::User& createIn(server::Game& game, const std::string& accountId) const;

 private:
  Account() = default;

  std::string nickname_ = "Ann";
  std::vector<Edit> edits_;
};

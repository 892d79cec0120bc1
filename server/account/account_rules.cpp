#include "server/account/account_rules.h"

#include <charconv>
#include <limits>
#include <random>
#include <utility>

#include "server/account/login_reply.h"
#include "server/account/new_user.h"
#include "server/account/sign_in.h"
#include "server/frame/allowance.h"
#include "server/frame/given_text.h"
#include "server/frame/session.h"
#include "server/frame/ticket.h"
#include "server/rules.h"

namespace server {
namespace {

/// There is one world.
constexpr int kNotBusy = 0;
constexpr int kMaxTextLength = 200;
/// A linked account's number signs in as well as the platform's id, so one that the server chooses is drawn at random
/// from the numbers of nineteen digits.
constexpr int64_t kFirstLinkNumber = 1'000'000'000'000'000'000;

std::string accountIdOf(const Args& args) {
  std::string id = args.text("id", kMaxTextLength);
  require(!id.empty(), ResultCode::InvalidParameter);
  return id;
}

void requirePlayer(const User& user) {
  require(!user.profile.rival, ResultCode::NotFound);
}

Json::Value signIn(Game& game, const Args& args, const Addresses& addresses) {
  const Json::Value servers = row(row(kServerId, addresses.commands, addresses.pushChannel, kNotBusy));
  const SignIn* known = game.store.find<SignIn>(accountIdOf(args));
  if (!known) refuse(ResultCode::NotFoundAccount, Status::Quiet, row("", servers));
  game.caller.issued = issueTicket(game.store, known->user, game.now);
  return row("", servers, row(row(kServerId, known->user, 0)));
}

/// At a bounded rate for the whole server, so that a flood of new accounts cannot crowd out those who play, and in
/// turns by the caller's address, so that one who asks without pause cannot keep the others out.
Json::Value join(Game& game, const Args& args) {
  spendAllowanceInTurn(game, "joins", game.caller.address, game.rate("account.joinRate"));
  require(args.integer("serveruid") == kServerId, ResultCode::NotFound);
  const UserId joined = createPlayer(game, accountIdOf(args), args.text("nick", kMaxTextLength)).id;
  game.caller.issued = issueTicket(game.store, joined, game.now);
  return row(joined);
}

/// The id signs in as the user from now on; false when it did already.
bool admit(User& user, const std::string& accountId) {
  SignIn& signIn = user.store.get<SignIn>(accountId);
  require(signIn.user == 0 || signIn.user == user.id, ResultCode::LinkedToAnother);
  return std::exchange(signIn.user, user.id) == 0;
}

int64_t freeLinkNumber(Store& store) {
  std::random_device entropy;
  std::uniform_int_distribution<int64_t> numbers{kFirstLinkNumber, std::numeric_limits<int64_t>::max()};
  int64_t number = numbers(entropy);
  while (store.find<SignIn>(std::to_string(number))) number = numbers(entropy);
  return number;
}

/// The platform's id itself where that is a number, or else one drawn at random.
int64_t linkNumberFor(Store& store, const std::string& accountId) {
  int64_t number = 0;
  std::from_chars(accountId.data(), accountId.data() + accountId.size(), number);
  return number > 0 && std::to_string(number) == accountId ? number : freeLinkNumber(store);
}

/// The client goes on with the reply's number as its account id, so that must sign in too. A user holds a few
/// sign-in ids at most, so that no caller can grow the world by linking ids without end: a link that would take her
/// past the bound, with the id or with its number, is refused, while the ids that she holds, also past it in an older
/// world, go on signing in and are linked again with the number that they had. One that has no number kept (her
/// join's, or one that an older world linked) gets one the first time, within the bound.
Json::Value linkAccount(User& user, const Args& args) {
  requirePlayer(user);
  const std::string accountId = accountIdOf(args);
  const bool newId = admit(user, accountId);
  SignIn& linked = user.store.get<SignIn>(accountId);
  if (linked.linkNumber == 0) linked.linkNumber = linkNumberFor(user.store, accountId);
  const bool newNumber = admit(user, std::to_string(linked.linkNumber));
  if (newId || newNumber) {
    const int most = user.game.balance("account.signInIdsPerPlayer").as<int>();
    require(user.store.count<SignIn>("user = ?", user.id) <= most, ResultCode::TooManyLinks);
  }
  return row(row(args.integer("platform"), linked.linkNumber, user.id));
}

Json::Value logIn(User& user, const Args&) {
  requirePlayer(user);
  Game& game = user.game;
  renewTicket(game.store, game.caller.ticket, game.now);
  game.notify(LoggedIn{user});
  user.profile.lastLogin = game.now;
  return loginReply(user, openSession(game.store, user.id));
}

Json::Value changeLeader(User& user, const Args& args) {
  user.setLeader(user.cards.character(args.id("index")));
  return row(row(user.profile.leader, user.profile.leaderDataId));
}

Json::Value savePushSwitches(User& user, const Args& args) {
  const std::vector<int> switches = args.integers("options");
  require(switches.size() <= user.profile.pushSwitches.size(), ResultCode::InvalidParameter);
  std::ranges::transform(switches, user.profile.pushSwitches.begin(), [](int on) { return on != 0; });
  return row();
}

Json::Value listServers(User& user, const Args&) {
  constexpr int kOpenToMoves = 1;
  return row(row(row(kServerId, "", kOpenToMoves, user.game.balance("account.serverName").as<std::string>())));
}

/// With one world, a transfer is a new place in it. Server 0 leaves the choice to us.
Json::Value transfer(User& user, const Args& args) {
  const int server = args.integer("serverid");
  require(server == 0 || server == kServerId, ResultCode::NotFound);
  user.game.notify(SchoolTransferred{user, args.integer("posx"), args.integer("posy")});
  return row(row(user.id));
}

}  // namespace

void addAccountRules(RuleBook& rules, const Addresses& addresses) {
  rules.openCommand(
      CommandId::AccountLogin, [=](Game& game, const Args& args) { return signIn(game, args, addresses); },
      Access::SignIn);
  // A join by an id that has an account says so, and so is paced as a sign-in by that id is, taken or not.
  rules.openCommand(CommandId::Join, join, Access::SignIn);
  rules.command(CommandId::AccountLink, linkAccount, Access::Link);
  rules.command(CommandId::Login, logIn, Access::Ticket);
  rules.command(CommandId::UserRepresentChr, changeLeader);
  rules.command(CommandId::PushOptionsSave, savePushSwitches);
  // A mere notice, from which nothing follows here.
  rules.command(
      CommandId::LobbyEnter, [](User&, const Args&) { return row(); }, Access::UserIdOnly);
  rules.command(CommandId::ServerList, listServers, Access::UserIdOnly);
  rules.command(CommandId::UserServerTransfer, transfer);
  rules.command(CommandId::UserinfoRefresh, [](User& user, const Args&) { return refreshReply(user); });
  rules.command(CommandId::UserEnergyRefresh, [](User& user, const Args&) { return energyReply(user); });

  rules.on<ServerStarted>([](Game& game, ServerStarted&) {
    renewNameKeys<Profile>(game.store);
    keepAllowancesFromBefore(game, "joins", game.rate("account.joinRate"));
    seedRivals(game);
  });
  rules.on<CardRemoved>([](Game&, CardRemoved& removed) {
    require(removed.card.id != removed.user.profile.leader, ResultCode::RepresentChrCard);
  });
}

}  // namespace server

#include "server/local_server.h"

#include <fmt/format.h>

#include <sqlite3.h>

#include <random>

#include "engine/net/json_text.h"
#include "server/families.h"
#include "server/frame/args.h"
#include "server/frame/realm.h"
#include "server/frame/refusal.h"
#include "server/push_channel.h"
#include "server/store/database.h"
#include "server/store/folder_lock.h"

namespace server {
namespace {

constexpr const char* kVersionPath = "/static/";
constexpr const char* kPatchPath = "/patch/";
constexpr const char* kCommandPath = "/ls/";
constexpr std::string_view kBodyStart = "json=";
constexpr std::string_view kTicketCookie = "corvane_ticket";

std::string originOf(uint16_t port, std::string_view scheme = "http") {
  return fmt::format("{}://127.0.0.1:{}", scheme, port);
}

/// What stands between `start` and `end`, if the text has both.
std::optional<std::string_view> between(std::string_view text, std::string_view start, std::string_view end = {}) {
  if (text.size() < start.size() + end.size() || !text.starts_with(start) || !text.ends_with(end)) return std::nullopt;
  return text.substr(start.size(), text.size() - start.size() - end.size());
}

/// The value of one cookie in a "Cookie" header; empty when it is not there.
std::string cookieNamed(std::string_view cookies, std::string_view name) {
  while (!cookies.empty()) {
    const size_t end = std::min(cookies.find(';'), cookies.size());
    std::string_view pair = cookies.substr(0, end);
    cookies.remove_prefix(std::min(end + 1, cookies.size()));
    while (pair.starts_with(' ')) pair.remove_prefix(1);
    if (pair.starts_with(name) && pair.substr(name.size()).starts_with('=')) {
      return std::string{pair.substr(name.size() + 1)};
    }
  }
  return {};
}

/// What a failure to open the world means for the player.
std::string worldFailure(const DatabaseError& error, const std::filesystem::path& folder) {
  if (error.isDiskFull()) {
    return fmt::format(
        "The disk is full, so Corvane cannot save its world in {}. Free some space on it, then start "
        "again.",
        folder.string());
  }
  if (error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB) {
    return fmt::format("The world in {} is damaged and cannot be read ({}).", folder.string(), error.what());
  }
  return fmt::format(
      "Corvane cannot write its world in {} ({}). Choose another folder with --data-dir, or one that "
      "you may write to.",
      folder.string(), error.what());
}

/// Removes what a failed first start has made: the whole folder if it was new, or else the new world's files.
class FirstStart {
 public:
  FirstStart(std::filesystem::path folder, std::filesystem::path world)
      : folder_{std::move(folder)},
        world_{std::move(world)},
        folderIsNew_{!std::filesystem::exists(folder_)},
        worldIsNew_{!std::filesystem::exists(world_)} {}

  /// The world's files only when it was they that failed.
  void undo(bool worldFailed) const {
    std::error_code ignored;
    if (folderIsNew_) {
      std::filesystem::remove_all(folder_, ignored);
    } else if (worldIsNew_ && worldFailed) {
      for (const char* end : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(world_.string() + end, ignored);
    }
  }

 private:
  std::filesystem::path folder_;
  std::filesystem::path world_;
  bool folderIsNew_;
  bool worldIsNew_;
};

}  // namespace

/// Everything that exists only while the server runs.
class LocalServer::Service final : public WebServer::Handler {
 public:
  explicit Service(const LocalServer& owner)
      : owner_{owner},
        lock_{owner.options_.dataDir},
        web_{owner.options_.port, owner.options_.pushBacklog, owner.options_.givesMemoryBack},
        channel_{web_, realm_, owner.options_.heartbeat},
        realm_{owner.options_.dataDir / "server.db", *owner.data_,
               allRules({originOf(web_.port()) + kCommandPath, originOf(web_.port(), "ws")}),
               owner.options_.seed.value_or(std::random_device{}()),
               [this](const Push& push) { channel_.deliver(push); }} {
    realm_.setPresence([this](UserId user) { return channel_.isOnline(user); });
    web_.start(*this);
  }

  ~Service() { web_.stop(); }

  WebServer& web() { return web_; }
  Realm& realm() { return realm_; }

 private:
  using Request = WebServer::Request;
  using Response = WebServer::Response;
  using Pacing = WebServer::Pacing;
  using SocketId = WebServer::SocketId;

  /// Only the game on this machine may call: a web page would send an "Origin", and one that reaches the port through
  /// a name of its own sends that name as the "Host".
  bool isForeign(const Request& request) const {
    const auto port = std::to_string(web_.port());
    return request.hasOrigin || (request.host != "127.0.0.1:" + port && request.host != "localhost:" + port);
  }

  std::optional<Response> onRequest(const Request& request) override {
    if (isForeign(request)) return Response{403, "Forbidden", "text/plain"};
    if (request.isPost) {
      if (const auto name = between(request.path, kCommandPath, ".php")) return command(*name, request);
    } else if (between(request.path, kVersionPath, ".aos")) {
      const std::string origin = originOf(web_.port());
      return Response{200, owner_.versionFile_.text(origin + kCommandPath, origin + kPatchPath)};
    } else if (const auto path = between(request.path, kPatchPath)) {
      if (auto file = owner_.patches().read(*path)) return Response{200, std::move(*file), "application/octet-stream"};
    }
    return Response{404, "Not Found", "text/plain"};
  }

  // The body only looks like a form: what follows "json=" is not encoded.
  static std::string_view bodyOf(const Request& request) { return between(request.body, kBodyStart).value_or(""); }

  static Caller callerOf(const Request& request) {
    return {.ticket = cookieNamed(request.cookies, kTicketCookie), .address = request.peer};
  }

  // The sign-in ticket travels as a cookie, so that no body changes. An answer that rests on a guess, at a session or
  // a sign-in id, waits its turn among the guesses at the same thing and at the whole server: one by a sign-in id
  // before the command runs (`pacingOf`), one that the command finds while it runs after it.
  std::optional<Response> command(std::string_view name, const Request& request) {
    Caller caller = callerOf(request);
    const std::string_view body = bodyOf(request);
    const Json::Value reply = realm_.execute(name, body, caller);
    if (name == CommandId::Login.name && reply[0] == toInt(Status::Ok)) {
      const Json::Value named = engine::parseJsonText(body).value_or(Json::Value{});
      channel_.onSessionOpened(Args::fromJson(named).id("uid"), reply[2][0].asUInt());
    }
    if (owner_.observer_ && !owner_.observer_(name, reply)) return std::nullopt;
    Response response{200, engine::toJsonText(reply)};
    response.guessed = caller.guessed;
    // For the whole origin, as the push channel's login asks for it too.
    if (!caller.issued.empty()) {
      response.cookie = fmt::format("{}={}; Path=/; HttpOnly; SameSite=Strict", kTicketCookie, caller.issued);
    }
    return response;
  }

  // A new account is the heaviest command, and one that a newcomer waits for once: other players' commands go first.
  Pacing pacingOf(const Request& request) override {
    const auto name = between(request.path, kCommandPath, ".php");
    if (!request.isPost || !name || isForeign(request)) return {};
    return {.guessed = realm_.guessBefore(*name, bodyOf(request), callerOf(request)),
            .heavy = *name == CommandId::Join.name};
  }

  bool acceptsSocket(const Request& request) override {
    return !isForeign(request) && SocketIoServer::isHandshake(request);
  }
  void onSocketOpen(SocketId socket, const Request& upgrade) override {
    channel_.onOpen(socket, cookieNamed(upgrade.cookies, kTicketCookie));
  }
  void onSocketMessage(SocketId socket, std::string_view text) override { channel_.sockets().onMessage(socket, text); }
  void onSocketClose(SocketId socket) override { channel_.sockets().onClose(socket); }

  void onTick() override {
    channel_.sockets().onTick();
    realm_.runDueEvents();
  }

  const LocalServer& owner_;
  FolderLock lock_;
  WebServer web_;
  PushChannel channel_;
  Realm realm_;
};

LocalServer::LocalServer(ServerOptions options) : options_{std::move(options)}, data_{std::make_unique<GameData>()} {
  start();
}

LocalServer::~LocalServer() = default;

void LocalServer::stop() {
  service_.reset();
}

void LocalServer::start() {
  if (service_) return;
  const FirstStart first{options_.dataDir, options_.dataDir / "server.db"};
  try {
    service_ = std::make_unique<Service>(*this);
  } catch (const DatabaseError& error) {
    first.undo(true);
    throw std::runtime_error{worldFailure(error, options_.dataDir)};
  } catch (...) {
    first.undo(false);
    throw;
  }
  options_.port = service_->web().port();
}

std::string LocalServer::origin() const {
  return originOf(port());
}

std::string LocalServer::versionBase() const {
  return origin() + kVersionPath;
}

void LocalServer::setVersionFile(VersionFile file) {
  apply([&] { versionFile_ = std::move(file); });
}

void LocalServer::observeCommands(CommandObserver observer) {
  apply([&] { observer_ = std::move(observer); });
}

void LocalServer::edit(const std::function<void(Game&)>& work) {
  if (!service_) throw std::logic_error{"The server is stopped"};
  apply([&] { service_->realm().transact(work); });
}

void LocalServer::apply(const std::function<void()>& change) {
  if (!service_) return change();
  service_->web().run(change);
}

}  // namespace server

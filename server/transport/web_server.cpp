#include "server/transport/web_server.h"

#include "server/transport/free_memory.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <charconv>
#include <deque>
#include <future>
#include <map>
#include <thread>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using boost::system::error_code;
using Message = http::request<http::string_body>;

/// For an answer to be taken.
constexpr std::chrono::seconds kIdleLimit{60};

/// Each connection takes a file descriptor, and the limit that a process starts with is often far below what it may
/// have. Where the system refuses, the server does with what it has. Returns the limit then.
rlim_t raiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return RLIM_INFINITY;
  if (limit.rlim_cur < limit.rlim_max) {
    const rlim_t before = limit.rlim_cur;
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return before;
  }
  return limit.rlim_cur;
}

/// A quarter of the descriptors at most, so that those who have sent their requests, and the push sockets, still find
/// some.
size_t mostAwaitingRequest(rlim_t descriptors) {
  return static_cast<size_t>(std::clamp<rlim_t>(descriptors / 4, 1, WebServer::kMostAwaitingRequest));
}

std::string percentDecoded(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    unsigned char byte = 0;
    const bool escaped =
        text.size() >= 3 && text[0] == '%' && std::from_chars(&text[1], &text[1] + 2, byte, 16).ptr == &text[1] + 2;
    decoded += escaped ? static_cast<char>(byte) : text[0];
    text.remove_prefix(escaped ? 3 : 1);
  }
  return decoded;
}

WebServer::Request toRequest(const Message& message) {
  const std::string_view target = message.target();
  const size_t mark = target.find('?');
  return {message.method() == http::verb::post,
          percentDecoded(target.substr(0, mark)),
          std::string{mark == std::string_view::npos ? "" : target.substr(mark + 1)},
          message.body(),
          std::string{message[http::field::host]},
          message.find(http::field::origin) != message.end(),
          std::string{message[http::field::cookie]}};
}

std::string peerOf(const tcp::socket& socket) {
  error_code error;
  const tcp::endpoint peer = socket.remote_endpoint(error);
  return error ? std::string{} : peer.address().to_string();
}

awaitable<void> respond(beast::tcp_stream& stream, WebServer::Response response, bool keepAlive) {
  http::response<http::string_body> message;
  message.result(static_cast<unsigned>(response.status));
  message.set(http::field::content_type, response.contentType);
  if (!response.cookie.empty()) message.set(http::field::set_cookie, response.cookie);
  message.keep_alive(keepAlive);
  message.body() = std::move(response.body);
  message.prepare_payload();
  co_await http::async_write(stream, message, use_awaitable);
}

/// The last answer of the connection, which then sends nothing more.
awaitable<void> reject(beast::tcp_stream& stream, http::status status) {
  WebServer::Response response{static_cast<int>(status), std::string{http::obsolete_reason(status)}, "text/plain"};
  co_await respond(stream, std::move(response), false);
  stream.socket().shutdown(tcp::socket::shutdown_send);
}

/// An accepted WebSocket with its queue of messages to write. A peer that lets too much pile up, or does not take
/// what is being written to it, is not reading, and is cut. What waits is also counted in a total that all peers share.
class Peer : public std::enable_shared_from_this<Peer> {
 public:
  Peer(tcp::socket socket, size_t limit, std::shared_ptr<size_t> total)
      : stream{std::move(socket)}, limit_{limit}, total_{std::move(total)} {
    stream.read_message_max(WebServer::kMaxMessageSize);
  }
  ~Peer() { *total_ -= backlog_; }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  void send(std::string text) {
    if (closing_) return;
    account(static_cast<std::ptrdiff_t>(text.size()));
    outbox_.push_back(std::move(text));
    if (backlog_ > limit_) return cut();
    if (outbox_.size() == 1 && !held_) writeNext();
  }

  /// Writes nothing more until `time`, and is not read meanwhile either: the answer to a guess waits its turn.
  void holdUntil(std::chrono::steady_clock::time_point time) {
    if (time <= std::chrono::steady_clock::now() || closing_) return;
    held_ = true;
    heldUntil_ = time;
    auto timer = std::make_shared<asio::steady_timer>(stream.get_executor(), time);
    timer->async_wait([self = shared_from_this(), timer](error_code) {
      self->held_ = false;
      if (!self->writing_ && !self->outbox_.empty()) self->writeNext();
    });
  }

  [[nodiscard]] std::chrono::steady_clock::time_point heldUntil() const { return heldUntil_; }

  void close() {
    closing_ = true;
    if (outbox_.empty()) cut();
  }

  /// Cuts a peer whose write has made no progress for too long.
  void check(std::chrono::steady_clock::time_point now) {
    if (!outbox_.empty() && !held_ && now - writeStart_ > WebServer::kStallLimit) cut();
  }

  /// Stops writing, and lets go of what waits but for the message being written.
  void cut() {
    closing_ = true;
    error_code ignored;
    stream.next_layer().close(ignored);
    while (outbox_.size() > (writing_ ? 1 : 0)) {
      account(-static_cast<std::ptrdiff_t>(outbox_.back().size()));
      outbox_.pop_back();
    }
  }

  [[nodiscard]] size_t backlog() const { return backlog_; }
  [[nodiscard]] bool isOpen() const { return stream.next_layer().is_open(); }

  beast::websocket::stream<tcp::socket, false> stream;

 private:
  void account(std::ptrdiff_t change) {
    backlog_ += change;
    *total_ += change;
  }

  void writeNext() {
    writeStart_ = std::chrono::steady_clock::now();
    writing_ = true;
    stream.async_write(asio::buffer(outbox_.front()), [self = shared_from_this()](error_code error, size_t) {
      self->writing_ = false;
      self->account(-static_cast<std::ptrdiff_t>(self->outbox_.front().size()));
      self->outbox_.pop_front();
      if (error || (self->closing_ && self->outbox_.empty())) return self->cut();
      if (!self->outbox_.empty() && !self->held_) self->writeNext();
    });
  }

  std::deque<std::string> outbox_;
  size_t backlog_ = 0;
  size_t limit_;
  /// Outlives the server's loop, as a peer may.
  std::shared_ptr<size_t> total_;
  bool writing_ = false;
  bool held_ = false;
  std::chrono::steady_clock::time_point heldUntil_;
  std::chrono::steady_clock::time_point writeStart_;
  bool closing_ = false;
};

}  // namespace

/// Each connection is a coroutine, which a failed read or write ends by throwing.
class WebServer::Loop {
 public:
  Loop(uint16_t port, BacklogBounds backlog, bool givesMemoryBack)
      : mostAwaiting_{mostAwaitingRequest(raiseDescriptorLimit())},
        backlog_{backlog},
        givesMemoryBack_{givesMemoryBack} {
    try {
      acceptor_ = tcp::acceptor{io_, {asio::ip::address_v4::loopback(), port}};
    } catch (const boost::system::system_error& error) {
      throw std::runtime_error{fmt::format("The server cannot listen on port {}: {}.", port, error.code().message())};
    }
    fcntl(acceptor_.native_handle(), F_SETFD, FD_CLOEXEC);
    port_ = acceptor_.local_endpoint().port();
  }

  ~Loop() { stop(); }

  uint16_t port() const { return port_; }

  void start(Handler& handler) {
    handler_ = &handler;
    asio::co_spawn(io_, accept(), asio::detached);
    asio::co_spawn(io_, tick(), asio::detached);
    thread_ = std::thread{[this] { io_.run(); }};
  }

  void stop() {
    io_.stop();
    if (thread_.joinable()) thread_.join();
    stopped_ = true;
  }

  void run(const std::function<void()>& work) {
    std::packaged_task<void()> task{work};
    auto done = task.get_future();
    asio::post(io_, [task = std::move(task)]() mutable { task(); });
    done.get();
  }

  Peer* find(SocketId id) {
    const auto found = peers_.find(id);
    return found == peers_.end() ? nullptr : found->second.get();
  }

  void send(SocketId id, std::string text) {
    Peer* peer = find(id);
    if (!peer) return;
    peer->send(std::move(text));
    // A socket that is cut already keeps the message that was being written to it, which cutting it again would not
    // let go of; so only those still open are counted.
    const auto cuttable = [](const auto& entry) { return entry.second->isOpen() ? entry.second->backlog() : 0; };
    while (*totalBacklog_ > backlog_.allSockets) {
      const auto largest = std::ranges::max_element(peers_, {}, cuttable);
      if (largest == peers_.end() || cuttable(*largest) == 0) return;
      largest->second->cut();
    }
  }

  /// As for a connection of commands: the socket's answer is held until its turn, or the socket is cut.
  void holdGuess(SocketId id, GuessPace::Target target) {
    Peer* peer = find(id);
    if (!peer) return;
    const auto due = guesses_.answerTime(target, std::chrono::steady_clock::now());
    due ? peer->holdUntil(*due) : peer->cut();
  }

 private:
  awaitable<void> accept() {
    while (true) {
      error_code error;
      tcp::socket socket = co_await acceptor_.async_accept(asio::redirect_error(use_awaitable, error));
      ++moves_;
      if (!error) {
        asio::co_spawn(io_, serve(std::move(socket)), asio::detached);
      } else {
        co_await pause();  // Out of file descriptors, most likely.
      }
    }
  }

  awaitable<void> tick() {
    while (true) {
      co_await pause();
      const auto now = std::chrono::steady_clock::now();
      for (const auto& [id, peer] : peers_) peer->check(now);
      // What closed sockets held goes back to the system, not only to the heap.
      if (std::exchange(closedSinceTrim_, false) && givesMemoryBack_) releaseFreeMemory();
      handler_->onTick();
    }
  }

  awaitable<void> pause() { co_await wait(kTickInterval); }

  awaitable<void> wait(std::chrono::milliseconds time) {
    asio::steady_timer timer{io_, time};
    co_await timer.async_wait(use_awaitable);
  }

  /// Waits until an answer to a guess at `target` may go out; false, at once, when that is too far off.
  awaitable<bool> paceGuess(GuessPace::Target target) {
    const auto due = guesses_.answerTime(target, std::chrono::steady_clock::now());
    if (!due) co_return false;
    asio::steady_timer timer{io_, *due};
    co_await timer.async_wait(use_awaitable);
    co_return true;
  }

  /// Holds the one turn for heavy requests, and hands it on when it ends.
  class Turn {
   public:
    explicit Turn(Loop& loop) : loop_{&loop} {}
    Turn(Turn&& other) noexcept : loop_{std::exchange(other.loop_, nullptr)} {}
    Turn& operator=(Turn&&) = delete;
    ~Turn() {
      if (loop_) loop_->handOnTurn();
    }

   private:
    Loop* loop_;
  };

  /// A place in the line for the turn, which a connection that ends with the loop, still waiting, gives up.
  class PlaceInLine {
   public:
    PlaceInLine(Loop& loop, asio::steady_timer& call) : loop_{loop}, call_{call} {
      loop_.waitingForTurn_.push_back(&call_);
    }
    ~PlaceInLine() { std::erase(loop_.waitingForTurn_, &call_); }
    PlaceInLine(const PlaceInLine&) = delete;
    PlaceInLine& operator=(const PlaceInLine&) = delete;

   private:
    Loop& loop_;
    asio::steady_timer& call_;
  };

  awaitable<Turn> takeTurn() {
    if (turnTaken_) {
      asio::steady_timer call{io_, asio::steady_timer::time_point::max()};
      const PlaceInLine place{*this, call};
      error_code called;
      co_await call.async_wait(asio::redirect_error(use_awaitable, called));
    }
    turnTaken_ = true;
    Turn turn{*this};
    co_await letOthersGoFirst();
    co_return turn;
  }

  /// To the first in line, whose wait is called off. Once the loop has stopped, nobody is called.
  void handOnTurn() {
    turnTaken_ = !stopped_ && !waitingForTurn_.empty();
    if (!turnTaken_) return;
    waitingForTurn_.front()->cancel();
    waitingForTurn_.pop_front();
  }

  /// Steps back behind the work that is ready, again and again, until the loop has twice gone round without any other
  /// connection moving on: what one poll of the sockets finds runs in the round after it, and a request on a new
  /// connection is accepted, started and read in steps of their own. A loop that never quietens down is let go after
  /// a while, so that the heavy request is still served.
  awaitable<void> letOthersGoFirst() {
    constexpr int kMostRounds = 32;
    for (int round = 0, quiet = 0; round < kMostRounds && quiet < 2; ++round) {
      const uint64_t before = moves_;
      co_await asio::post(io_, use_awaitable);
      quiet = moves_ == before ? quiet + 1 : 0;
    }
  }

  /// A place among the connections that wait for a whole request. Past the most that may, the one that has waited
  /// longest is closed.
  class AwaitingRequest {
   public:
    AwaitingRequest(Loop& loop, beast::tcp_stream& stream) : loop_{loop}, place_{++loop.lastAwaiting_} {
      loop_.awaiting_.emplace(place_, &stream);
      if (loop_.awaiting_.size() > loop_.mostAwaiting_) {
        loop_.awaiting_.begin()->second->close();
        loop_.awaiting_.erase(loop_.awaiting_.begin());
      }
    }
    ~AwaitingRequest() { loop_.awaiting_.erase(place_); }
    AwaitingRequest(const AwaitingRequest&) = delete;
    AwaitingRequest& operator=(const AwaitingRequest&) = delete;

   private:
    Loop& loop_;
    uint64_t place_;
  };

  /// Reads on after a refusal: closing with unread input would reset the connection before the peer has read the
  /// answer. What is read is never a whole request, so the connection waits as those that have not sent one do.
  awaitable<void> readToTheEnd(beast::tcp_stream& stream) {
    stream.expires_after(kRequestLimit);
    const AwaitingRequest awaiting{*this, stream};
    std::array<char, 4096> ignored{};
    while (true) co_await stream.async_read_some(asio::buffer(ignored), use_awaitable);
  }

  awaitable<void> serve(tcp::socket socket) {
    ++moves_;
    fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
    socket.set_option(tcp::no_delay{true});
    const std::string peer = peerOf(socket);
    beast::tcp_stream stream{std::move(socket)};
    beast::flat_buffer buffer;
    for (bool keepAlive = true; keepAlive;) {
      http::request_parser<http::string_body> parser;
      parser.body_limit(kMaxMessageSize);
      stream.expires_after(kRequestLimit);
      error_code error;
      {
        const AwaitingRequest awaiting{*this, stream};
        co_await http::async_read(stream, buffer, parser, asio::redirect_error(use_awaitable, error));
      }
      ++moves_;
      if (error == http::error::end_of_stream || error == beast::error::timeout || !stream.socket().is_open()) {
        co_return;
      }
      stream.expires_after(kIdleLimit);
      if (error) {
        co_await reject(stream,
                        error == http::error::body_limit ? http::status::payload_too_large : http::status::bad_request);
        co_return co_await readToTheEnd(stream);
      }

      Request request = toRequest(parser.get());
      request.peer = peer;
      if (beast::websocket::is_upgrade(parser.get()) && handler_->acceptsSocket(request)) {
        co_return co_await converse(stream.release_socket(), parser.get());
      }
      // Whatever the answer rests on is waited for before it runs, so that a request cut for a turn too far off
      // leaves nothing behind.
      const Pacing pacing = handler_->pacingOf(request);
      if (pacing.guessed) {
        if (!co_await paceGuess(*pacing.guessed)) co_return;
        stream.expires_after(kIdleLimit);
      }
      std::optional<Turn> turn;
      if (pacing.heavy) turn.emplace(co_await takeTurn());
      auto response = handler_->onRequest(request);
      turn.reset();
      if (!response) co_return;
      // Paced once: what the command found while it ran changes nothing when it waited before.
      if (response->guessed && !pacing.guessed) {
        if (!co_await paceGuess(*response->guessed)) co_return;
        stream.expires_after(kIdleLimit);
      }
      keepAlive = parser.keep_alive();
      co_await respond(stream, std::move(*response), keepAlive);
    }
  }

  awaitable<void> converse(tcp::socket socket, const Message& upgrade) {
    const auto peer = std::make_shared<Peer>(std::move(socket), backlog_.perSocket, totalBacklog_);
    co_await peer->stream.async_accept(upgrade, use_awaitable);
    const SocketId id = ++lastId_;
    peers_[id] = peer;
    handler_->onSocketOpen(id, toRequest(upgrade));

    beast::flat_buffer buffer;
    for (error_code error; !error; buffer.clear()) {
      co_await peer->stream.async_read(buffer, asio::redirect_error(use_awaitable, error));
      ++moves_;
      if (error) break;
      handler_->onSocketMessage(id, {static_cast<const char*>(buffer.cdata().data()), buffer.size()});
      if (peer->heldUntil() > std::chrono::steady_clock::now()) {
        asio::steady_timer timer{io_, peer->heldUntil()};
        co_await timer.async_wait(use_awaitable);
      }
    }
    peers_.erase(id);
    closedSinceTrim_ = true;
    handler_->onSocketClose(id);
  }

  /// Counts the steps of the connections: accepted, started, a request or a message read.
  uint64_t moves_ = 0;
  // Declared before the loop's context, as the connections that it destroys leave this.
  /// The connections that wait for a whole request, the longest waiting first.
  std::map<uint64_t, beast::tcp_stream*> awaiting_;
  uint64_t lastAwaiting_ = 0;
  size_t mostAwaiting_;
  // The turn is declared before the loop's context so that it outlives it: destroying the context destroys the
  // connections that still wait for the turn or hold it, and they give it up as they go.
  /// The heavy requests' turn: whether one holds it, and those that wait for it, first come first.
  bool turnTaken_ = false;
  std::deque<asio::steady_timer*> waitingForTurn_;
  bool stopped_ = false;
  asio::io_context io_{1};
  tcp::acceptor acceptor_{io_};
  uint16_t port_ = 0;
  Handler* handler_ = nullptr;
  std::map<SocketId, std::shared_ptr<Peer>> peers_;
  /// What waits for all peers together.
  std::shared_ptr<size_t> totalBacklog_ = std::make_shared<size_t>(0);
  BacklogBounds backlog_;
  bool givesMemoryBack_;
  bool closedSinceTrim_ = false;
  SocketId lastId_ = 0;
  GuessPace guesses_;
  std::thread thread_;
};

WebServer::WebServer(uint16_t port, BacklogBounds backlog, bool givesMemoryBack)
    : loop_{std::make_unique<Loop>(port, backlog, givesMemoryBack)} {}

WebServer::~WebServer() = default;

uint16_t WebServer::port() const {
  return loop_->port();
}

void WebServer::start(Handler& handler) {
  loop_->start(handler);
}

void WebServer::stop() {
  loop_->stop();
}

void WebServer::run(const std::function<void()>& work) {
  loop_->run(work);
}

void WebServer::send(SocketId socket, std::string text) {
  loop_->send(socket, std::move(text));
}

void WebServer::close(SocketId socket) {
  if (Peer* peer = loop_->find(socket)) peer->close();
}

void WebServer::deny(SocketId socket, GuessPace::Target target) {
  loop_->holdGuess(socket, target);
}

}  // namespace server

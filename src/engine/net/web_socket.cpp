/*
 * Runs one WebSocket on an Asio loop with a single thread of its own. The public methods post
 * their work to that loop, so the state of `Link` needs no lock. A coroutine resolves, connects,
 * shakes hands and then reads until something fails, while writes pass one at a time through a
 * queue. Failures, timeouts and requested closes meet in `end`, which stops the loop and makes
 * `onEnd` the last call.
 */
#include "engine/net/web_socket.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <thread>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::use_awaitable;
using asio::ip::tcp;
using boost::system::error_code;

/// Without the compression extension, which is most of the library's code.
template <class Transport>
using Stream = websocket::stream<Transport, false>;

// The resolver and the certificate check want "::1", while the authority keeps "[::1]" to set the
// address apart from the port.
std::string withoutBrackets(const std::string& host) {
  return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

std::string describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const boost::system::system_error& error) {
    // A close by the peer reaches the reader as this error; the empty text marks it as orderly.
    return error.code() == websocket::error::closed ? "" : error.code().message();
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace

/// Everything but `post` and the destructor runs on the link's thread.
class WebSocket::Link {
 public:
  Link(Listener& listener, size_t maxMessageSize) : listener_{listener}, maxMessageSize_{maxMessageSize} {}
  // The work guard would otherwise keep `run` going, and joining the thread would never finish.
  ~Link() { io_.stop(); }

  void post(std::function<void()> work) { asio::post(io_, std::move(work)); }

  void open(Url url, std::string target, std::string cookie) {
    cookie_ = std::move(cookie);
    // The reading loop has no normal exit, so the coroutine finishes only by an exception, which
    // arrives here.
    asio::co_spawn(io_, connect(std::move(url), std::move(target)), [this](const std::exception_ptr& failure) {
      if (failure) end(describe(failure));
    });
  }

  void send(std::string text) {
    // Text sent before the handshake is over is dropped, not queued. After a close nothing may
    // join the queue, so that it can drain.
    if (!write_ || closeReason_) return;
    outbox_.push_back(std::move(text));
    // A size of 1 means that no write was running. With three quick sends the first starts
    // writing, and `onWritten` takes up the other two in turn, since Beast allows one write at a
    // time.
    if (outbox_.size() == 1) write_();
  }

  void close(std::string error) {
    // The first reason stands; with text still queued, `onWritten` ends the connection after the
    // last write.
    if (!closeReason_) closeReason_ = std::move(error);
    if (outbox_.empty()) end(*closeReason_);
  }

  void expireAfter(std::chrono::milliseconds time) {
    // A new time cancels the wait still pending, whose handler then gets an error and does
    // nothing.
    deadline_.expires_after(time);
    deadline_.async_wait([this](error_code cancelled) {
      if (!cancelled) end("Timed out");
    });
  }

 private:
  asio::awaitable<void> connect(Url url, std::string target) {
    const bool secure = url.scheme == "wss" || url.scheme == "https";
    const std::string host = withoutBrackets(url.host);
    if (url.port.empty()) url.port = secure ? "443" : "80";

    tcp::resolver resolver{io_};
    const auto endpoints = co_await resolver.async_resolve(host, url.port, use_awaitable);
    co_await asio::async_connect(socket_, endpoints, use_awaitable);
    socket_.set_option(tcp::no_delay{true});

    const std::string authority = url.host + ":" + url.port;
    if (secure) {
      prepareTls(host);
      co_await secure_->next_layer().async_handshake(asio::ssl::stream_base::client, use_awaitable);
      co_await converse(*secure_, authority, target);
    } else {
      co_await converse(plain_.emplace(socket_), authority, target);
    }
  }

  void prepareTls(const std::string& host) {
    asio::ssl::context context{asio::ssl::context::tls_client};
    context.set_default_verify_paths();
    // The context may go when this function returns, because OpenSSL's connection object keeps its
    // own reference to it.
    auto& tls = secure_.emplace(socket_, context).next_layer();
    tls.set_verify_mode(asio::ssl::verify_peer);
    tls.set_verify_callback(asio::ssl::host_name_verification{host});
    // Names the host in the TLS greeting, so that a server with several certificates can pick the
    // matching one.
    SSL_set_tlsext_host_name(tls.native_handle(), host.c_str());
  }

  template <class Transport>
  asio::awaitable<void> converse(Stream<Transport>& stream, const std::string& authority, const std::string& target) {
    // A longer message fails the read, and the exception ends the connection.
    stream.read_message_max(maxMessageSize_);
    if (!cookie_.empty()) {
      stream.set_option(websocket::stream_base::decorator([cookie = cookie_](websocket::request_type& request) {
        request.set(boost::beast::http::field::cookie, cookie);
      }));
    }
    co_await stream.async_handshake(authority, target, use_awaitable);
    // Hides the transport's type from `send`. The stream is a member of the link and outlives this
    // closure's use. The buffer points into the front of the queue, which appending to a deque
    // does not move and which stays until `onWritten` pops it.
    write_ = [this, &stream] {
      stream.async_write(asio::buffer(outbox_.front()), [this](error_code error, size_t) { onWritten(error); });
    };
    while (true) {
      inbox_.clear();
      co_await stream.async_read(inbox_, use_awaitable);
      // The view points into `inbox_` and holds only during the call, as the next pass clears it.
      if (!closeReason_) listener_.onMessage({static_cast<const char*>(inbox_.cdata().data()), inbox_.size()});
    }
  }

  void onWritten(error_code error) {
    if (error) return end(error.message());
    outbox_.pop_front();
    if (!outbox_.empty()) return write_();
    if (closeReason_) end(*closeReason_);
  }

  void end(const std::string& error) {
    error_code ignored;
    socket_.close(ignored);
    // Stopped before the listener hears of it, so that handlers still queued, such as the failed
    // read, cannot report a second end.
    io_.stop();
    listener_.onEnd(error);
  }

  Listener& listener_;
  size_t maxMessageSize_;
  asio::io_context io_{1};
  // Without it `run` would return at once, as there is no work before the first post.
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning_{io_.get_executor()};
  asio::steady_timer deadline_{io_};
  tcp::socket socket_{io_};
  std::optional<Stream<tcp::socket&>> plain_;
  std::optional<Stream<asio::ssl::stream<tcp::socket&>>> secure_;
  std::string cookie_;
  boost::beast::flat_buffer inbox_;
  std::deque<std::string> outbox_;
  /// Writes the front of the outbox; set once the handshake is over.
  std::function<void()> write_;
  std::optional<std::string> closeReason_;
  // Last, so that the thread starts after the other members exist and is joined before they are
  // destroyed.
  std::jthread thread_{[this] { io_.run(); }};
};

WebSocket::WebSocket(Listener& listener, size_t maxMessageSize)
    : link_{std::make_unique<Link>(listener, maxMessageSize)} {}

WebSocket::~WebSocket() = default;

void WebSocket::open(Url url, std::string target, std::string cookie) {
  // The plain pointer holds, since the link joins the thread that runs this work before it is
  // gone.
  link_->post([link = link_.get(), url = std::move(url), target = std::move(target), cookie = std::move(cookie)] {
    link->open(url, target, cookie);
  });
}

void WebSocket::send(std::string text) {
  link_->post([link = link_.get(), text = std::move(text)] { link->send(text); });
}

void WebSocket::close(std::string error) {
  link_->post([link = link_.get(), error = std::move(error)] { link->close(error); });
}

void WebSocket::expireAfter(std::chrono::milliseconds time) {
  link_->post([link = link_.get(), time] { link->expireAfter(time); });
}

}  // namespace engine

/*
 * Runs a loopback TCP server whose background thread takes one connection for each script, in
 * order. It reads the whole request, sends a WebSocket grant if the request carries a key, then
 * the script's bytes, and drains the connection until reading ends. The thread writes the list of
 * requests, and finish() joins it before reading that list, so no lock is needed.
 */
#include "tests/engine/net/scripted_peer.h"

#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace {

std::string header(const std::string& request, const std::string& name) {
  const size_t found = request.find(name + ": ");
  if (found == std::string::npos) return {};
  const size_t start = found + name.size() + 2;
  return request.substr(start, request.find('\r', start) - start);
}

std::string readRequest(int connection) {
  std::string request;
  char byte = 0;
  while (!request.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1) request += byte;
  // The leading zero makes a missing header count as no body: it gives "0", while a length of 12
  // gives "012", read in base ten as 12.
  int bodySize = std::stoi("0" + header(request, "Content-Length"));
  while (bodySize-- > 0 && read(connection, &byte, 1) == 1) request += byte;
  return request;
}

std::string grantOf(const std::string& request) {
  std::string key = header(request, "Sec-WebSocket-Key");
  if (key.empty()) return {};
  key += "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";  // Fixed by RFC 6455.
  unsigned char digest[SHA_DIGEST_LENGTH];
  // The 20 bytes of a digest become 28 characters and a terminating zero, which fit in these 40
  // bytes and let a string be built from the bare pointer.
  unsigned char base64[2 * SHA_DIGEST_LENGTH];
  EVP_EncodeBlock(base64, SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest), sizeof digest);
  return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Accept: " +
         std::string{reinterpret_cast<char*>(base64)} + "\r\n\r\n";
}

}  // namespace

ScriptedPeer::ScriptedPeer(std::vector<std::string> scripts, Afterwards afterwards)
    : listener_{socket(AF_INET, SOCK_STREAM, 0)} {
  sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_, generic, size) || listen(listener_, 8) || getsockname(listener_, generic, &size)) {
    throw std::runtime_error{"Cannot listen"};
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread{[this, scripts = std::move(scripts), afterwards] {
    for (const std::string& script : scripts) {
      const int connection = accept(listener_, nullptr, nullptr);
      // finish() shuts the listener down, which makes a waiting accept() fail and so ends the
      // thread.
      if (connection < 0) return;
      serve(connection, script, afterwards);
      close(connection);
    }
  }};
}

ScriptedPeer::~ScriptedPeer() {
  finish();
  close(listener_);
}

std::vector<std::string> ScriptedPeer::finish() {
  shutdown(listener_, SHUT_RDWR);
  // Joining waits for the connection being served, so a client that is still connected must close
  // before this returns.
  if (thread_.joinable()) thread_.join();
  return requests_;
}

std::string ScriptedPeer::frame(std::string_view text) {
  return std::string{'\x81', static_cast<char>(text.size())} + std::string{text};
}

void ScriptedPeer::serve(int connection, const std::string& script, Afterwards afterwards) {
  const std::string answer = grantOf(requests_.emplace_back(readRequest(connection))) + script;
  send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
  if (afterwards == Afterwards::HangUp) shutdown(connection, SHUT_WR);
  // Closing a socket with unread input would reset the connection, and the client could lose the
  // end of the answer.
  for (char ignored = 0; read(connection, &ignored, 1) == 1;) continue;
}

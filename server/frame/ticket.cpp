#include "server/frame/ticket.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

namespace server {
namespace {

/// Devices that one user may be signed in on at once.
constexpr int kTicketsPerUser = 8;
constexpr size_t kTicketBytes = 32;

struct Ticket {
  std::string hash;
  UserId user = 0;
  Time expires = 0;

  SERVER_TABLE("tickets", hash);
  SERVER_FIELDS(user, expires);
  SERVER_INDEXES("user");
};

std::string hexOf(const unsigned char* bytes, size_t size) {
  std::string text;
  for (size_t index = 0; index < size; ++index) text += fmt::format("{:02x}", bytes[index]);
  return text;
}

std::string hashOf(std::string_view ticket) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(ticket.data(), ticket.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error{"A ticket could not be hashed"};
  }
  return hexOf(digest.data(), size);
}

Ticket* keptTicket(Store& store, std::string_view ticket) {
  return ticket.size() == kTicketBytes * 2 ? store.find<Ticket>(hashOf(ticket)) : nullptr;
}

Ticket* validTicket(Store& store, std::string_view ticket, Time now) {
  Ticket* found = keptTicket(store, ticket);
  return found && found->expires > now ? found : nullptr;
}

bool isDigit(char character) {
  return character >= '0' && character <= '9';
}

bool isHexDigit(char character) {
  return isDigit(character) || (character >= 'a' && character <= 'f');
}

/// The forms of the ids that the desktop draws at random from more numbers than can be tried: a sign-in number of
/// nineteen digits, and a device id of 128 random bits, or of the 64 that older installs drew and keep. The other ids
/// that older installs and links had can be found: nine digits, a linked number of ten that counted up.
bool isDrawnFromTooManyToTry(std::string_view accountId) {
  constexpr size_t kNumberDigits = 19;
  constexpr std::string_view kDevicePrefix = "desktop-";
  constexpr size_t kDeviceDigits = 32;
  constexpr size_t kOlderDeviceDigits = 16;
  if (accountId.size() == kNumberDigits && accountId.front() != '0') return std::ranges::all_of(accountId, isDigit);
  if (!accountId.starts_with(kDevicePrefix)) return false;
  const std::string_view digits = accountId.substr(kDevicePrefix.size());
  return (digits.size() == kDeviceDigits || digits.size() == kOlderDeviceDigits) &&
         std::ranges::all_of(digits, isHexDigit);
}

}  // namespace

std::string issueTicket(Store& store, UserId user, Time now) {
  std::array<unsigned char, kTicketBytes> secret{};
  if (RAND_bytes(secret.data(), static_cast<int>(secret.size())) != 1) {
    throw std::runtime_error{"No randomness for a ticket"};
  }
  const auto kept = store.where<Ticket>("user = ? ORDER BY expires DESC", user);
  for (size_t index = 0; index < kept.size(); ++index) {
    if (kept[index]->expires <= now || index + 1 >= kTicketsPerUser) store.erase(*kept[index]);
  }
  std::string ticket = hexOf(secret.data(), secret.size());
  Ticket& stored = store.get<Ticket>(hashOf(ticket));
  stored.user = user;
  stored.expires = now + kTicketLifetime;
  return ticket;
}

std::optional<uint64_t> signInGuess(std::string_view accountId) {
  constexpr uint64_t kNoUser = uint64_t{1} << 63;
  if (isDrawnFromTooManyToTry(accountId)) return std::nullopt;
  return std::hash<std::string_view>{}(accountId) | kNoUser;
}

UserId ticketHolder(Store& store, std::string_view ticket, Time now) {
  const Ticket* found = validTicket(store, ticket, now);
  return found ? found->user : 0;
}

UserId ticketOwner(Store& store, std::string_view ticket) {
  const Ticket* found = keptTicket(store, ticket);
  return found ? found->user : 0;
}

void renewTicket(Store& store, std::string_view ticket, Time now) {
  if (Ticket* found = validTicket(store, ticket, now)) found->expires = now + kTicketLifetime;
}

}  // namespace server

#include "host/desktop_activity.h"

#include <fmt/format.h>

#include <map>
#include <random>

#include "engine/core/clock.h"
#include "engine/core/game_thread.h"
#include "engine/net/json_text.h"
#include "engine/platform/desktop.h"
#include "engine/storage/key_value_store.h"
#include "host/store_catalogue.h"
#include "host/store_sheet.h"
#include "platform/native_entries.h"

using engine::KeyValueStore;

namespace {

using Arguments = Activity::Arguments;

constexpr const char* kStoreLetter = "g";
constexpr int kYes = 1;
constexpr int kNo = 0;

constexpr std::string_view kDeviceIdKey = "Host_DeviceId";
constexpr std::string_view kSignInIdKey = "Host_SignInId";
constexpr std::string_view kSignedInKey = "Host_SignedIn";

/// Not the game's generator, which is seeded for replays.
uint64_t randomNumber(uint64_t low, uint64_t high) {
  std::random_device source;
  return std::uniform_int_distribution{low, high}(source);
}

std::string keptOrMade(std::string_view key, std::string (*make)()) {
  auto& settings = KeyValueStore::instance();
  if (settings.getString(key).empty()) settings.setString(key, make());
  return settings.getString(key);
}

std::string firstText(const Arguments& arguments) {
  const std::string* text = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
  return text ? *text : "";
}

void signInSilently(const Arguments&) {
  if (!KeyValueStore::instance().getBool(kSignedInKey)) return native::ResponseGoogleLogin(kNo, "", "");
  native::ResponseGoogleLogin(kYes, DesktopActivity::signInId(), "Local player");
}

void signIn(const Arguments& arguments) {
  KeyValueStore::instance().setBool(kSignedInKey, true);
  signInSilently(arguments);
}

void signOut(const Arguments&) {
  KeyValueStore::instance().setBool(kSignedInKey, false);
  native::ResponseGoogleLogout();
}

void approvePurchase(const std::string& productId) {
  Json::Value receipt;
  receipt["orderId"] = fmt::format("desktop.{:016x}", randomNumber(0, UINT64_MAX));
  receipt["productId"] = productId;
  receipt["purchaseTime"] = Json::Int64{engine::Clock::instance().nowMilliseconds()};
  native::ResponseInAppResult(kYes, "success", engine::toJsonText(receipt), "unsigned");
}

/// As a phone's store answers when the player backs out of its sheet: nothing paid, nothing to show.
void cancelPurchase() {
  native::ResponseInAppResult(kNo, "cancelled", "empty", "empty");
}

void openLink(const Arguments& arguments) {
  const std::string address = firstText(arguments);
  if (address.starts_with("http://") || address.starts_with("https://")) engine::desktop::openUrl(address);
}

/// Analytics, achievements, the leaderboard, promotions and notifications need no answer, and are dropped.
const std::map<std::string_view, void (*)(const Arguments&)> kMethods = {
    {"getAppVersion",
     [](const Arguments&) { native::CallbackGetAppVersion(CORVANE_VERSION, DesktopActivity::kDeviceAddress); }},
    {"checkPermissions", [](const Arguments&) { native::setPermissionResult(kYes); }},
    {"GetPlatformType", [](const Arguments&) { native::CallPlatform(kStoreLetter); }},
    {"GetUDID", [](const Arguments&) { native::CallbackGetUDID(DesktopActivity::deviceId(), kStoreLetter); }},
    {"getPushToken", [](const Arguments&) { native::setPushToken("desktop"); }},
    {"login", signIn},
    {"signInSilently", signInSilently},
    {"logout", signOut},
    {"openWebURL", openLink},
    {"IgawDeviceSetUser", [](const Arguments&) { native::CallbackIgawSetUser(); }},
    {"IgawGameInit", [](const Arguments&) { native::CallbackIgawGameInit(); }},
    {"RequestPopupResource", [](const Arguments&) { native::CallbackIgawRequestPopup(kYes); }},
};

}  // namespace

DesktopActivity::DesktopActivity() {
  later(native::CallbackStartSession);
  later([] { native::ResponseInAppReady(kYes); });
}

// Either id signs in to the whole account, so neither may be guessed: 128 random bits. One kept from an older
// version, however short, is kept.
std::string DesktopActivity::deviceId() {
  return keptOrMade(kDeviceIdKey, [] {
    return fmt::format("desktop-{:016x}{:016x}", randomNumber(0, UINT64_MAX), randomNumber(0, UINT64_MAX));
  });
}

// A number, because the server hands a linked account's id back as one, which takes the place of this id; so it has
// nineteen digits, the most that such a number holds, and as many random bits as fit there.
std::string DesktopActivity::signInId() {
  return keptOrMade(kSignInIdKey, [] {
    return std::to_string(randomNumber(1'000'000'000'000'000'000, static_cast<uint64_t>(INT64_MAX)));
  });
}

void DesktopActivity::onCall(std::string_view method, const Arguments& arguments) {
  if (method == "requestBilling") return later([this, productId = firstText(arguments)] { askToBuy(productId); });
  const auto found = kMethods.find(method);
  if (found != kMethods.end()) later([answer = found->second, arguments] { answer(arguments); });
}

void DesktopActivity::later(std::function<void()> answer) {
  engine::game_thread::post([alive = std::weak_ptr{alive_}, answer = std::move(answer)] {
    if (!alive.expired()) answer();
  });
}

void DesktopActivity::askToBuy(const std::string& productId) {
  // The sheet may outlive the activity, when the scene goes last.
  StoreSheet::Answer answer = [alive = std::weak_ptr{alive_}, productId](bool bought) {
    engine::game_thread::post([alive, productId, bought] {
      if (alive.expired()) return;
      bought ? approvePurchase(productId) : cancelPurchase();
    });
  };
  if (StoreSheet* shown = sheet_) return shown->refill(storeGoods(productId), std::move(answer));
  sheet_ = StoreSheet::show(storeGoods(productId), std::move(answer));
  // With no scene to show it in, nobody could answer it.
  if (!sheet_) cancelPurchase();
}

/*
 * Works out when each local notification is due and hands it to the device, and keeps the options
 * that allow or forbid it. ReadyPush walks the loaded texts, asks allows whether the kind is
 * switched on, gets the delay from the running jobs or the free summon times, and passes the
 * result to OnPushMessage for the last checks on delay and hour. Options come from two sides: the
 * local ones are set one by one from stored settings, the others are derived from the server's
 * switches. PushOptionUpdate takes changes to both and sends the switches back if any has changed.
 */
#include "player/options/push_mgr.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "common/scene_control.h"
#include "common/util/calendar.h"
#include "common/util/text.h"
#include "data/json_file.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "engine/core/clock.h"
#include "lobby/model/guide_manager.h"
#include "net/requests/account/network_common.h"
#include "platform/java_bridge.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/string_to_enum.h"

namespace {

using enum LocalPushType;

/// An option lists either the server's switches that it mirrors or the notifications that it allows.
struct Option {
  std::vector<int> switches;
  std::vector<LocalPushType> kinds;
};

// The place in this table is the option's index. The rows that list kinds must be exactly those in
// kLocalOptions, at 4, 5, 6, 7 and 11, because allows searches only there.
const std::array<Option, NPushMgr::kOptionCount> kOptions{{
    {{0}, {}},
    {{1, 6}, {}},
    {{2, 4}, {}},
    {{3}, {}},
    {{}, {ShieldBreak}},
    {{}, {WorldEnergy, Energy, ArenaTicket}},
    {{}, {SummonCharFree, SummonItemFree}},
    {{}, {Market}},
    {{8}, {}},
    {{5}, {}},
    {{7}, {}},
    {{}, {Research, NpcLvUp}},
    {{10}, {}},
}};

constexpr int kNightSwitch = 1;
constexpr int kFirstDayHour = 8;
// The whole of this hour still counts as day: 19:59 is day, 20:00 is night.
constexpr int kLastDayHour = 19;
constexpr int kShortestDelay = 60;
constexpr int kShieldWarningSeconds = 300;

/// When a notification is due, and the name that its text speaks of.
struct Moment {
  int64_t delay = 0;
  std::optional<std::string> name{};
};

std::optional<Moment> atEndOf(const GlobalEvent* job, int64_t shift = 0) {
  if (!job) return std::nullopt;
  return Moment{job->secondsLeft() + shift};
}

/// One point arrives at the job's end, and the others an interval apart.
std::optional<Moment> whenFull(const EnegyAddEvent* job) {
  // With 100 seconds left, a period of 300 and 3 points missing, the delay is 100 + 300 * 2 = 700
  // seconds.
  return job ? atEndOf(job, job->period * (job->missing() - 1)) : std::nullopt;
}

std::optional<Moment> whenTicketsFull(const ArenaTicketAddEvent* job) {
  const int64_t missing =
      ArenaTicketAddEvent::kMaximum - ItemManager::getInstancePtr()->GetCash(eCashType::ArenaTicket);
  // The running job brings the first missing ticket, so only the others add a full interval.
  return atEndOf(job, ArenaTicketAddEvent::kIntervalSeconds * (missing - 1));
}

std::optional<Moment> whenResearched(const ResearchEvent* job) {
  const DataResearch* row = job ? LobbyNpcManager::GetNpcResearch(job->researchId, 1) : nullptr;
  // Without a table row there is no name for the text, so nothing is scheduled.
  if (!row) return std::nullopt;
  return Moment{job->secondsLeft(), row->name};
}

std::optional<Moment> whenLevelled(const NpcUpEvent* job) {
  const NpcData* row = job ? gameTables().GetNormalData<NpcData>(job->npc) : nullptr;
  if (!row) return std::nullopt;
  return Moment{job->secondsLeft(), row->npcName};
}

std::optional<Moment> whenSummonFree(int64_t freeTime) {
  if (!guideManager().hasReached(GuideManager::Feature::Summons)) return std::nullopt;
  // A free time that has passed gives a delay of zero or less, which OnPushMessage turns away.
  return Moment{freeTime - getClock()};
}

std::optional<Moment> momentOf(LocalPushType kind) {
  const auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  switch (kind) {
    case WorldEnergy: return whenFull(jobs.worldEnergy.first());
    case Energy: return whenFull(jobs.energy.first());
    case ArenaTicket: return whenTicketsFull(jobs.arenaTicket.first());
    case Market: return atEndOf(jobs.market.first());
    case ShieldBreak:
      // The warning comes 300 seconds before the shield ends. With 400 seconds left the delay is
      // 100; with 350 it is 50, which is under the shortest delay, so no warning is sent.
      return atEndOf(jobs.buffs.find(&ConsumeBuffEvent::buffKind, ConsumeType::Shield), -kShieldWarningSeconds);
    case Research: return whenResearched(jobs.research.first());
    case NpcLvUp: return whenLevelled(jobs.npcLevelUps.first());
    case SummonCharFree: return whenSummonFree(NNetworkCommon::getInstancePtr()->freeCharSummonTime);
    case SummonItemFree: return whenSummonFree(NNetworkCommon::getInstancePtr()->freeItemSummonTime);
    case Test: break;
  }
  return std::nullopt;
}

}  // namespace

NPushMgr* NPushMgr::getInstancePtr() {
  static NPushMgr instance;
  return &instance;
}

void NPushMgr::Init() {
  LoadPushInfo();
  options_.assign(kOptionCount, 1);
}

bool NPushMgr::LoadPushInfo() {
  // Cleared before the file is read, so a failed load leaves no texts and ReadyPush has nothing to
  // schedule.
  texts_.clear();
  Json::Value file;
  if (!NJsonParse(file, "jsondata/PushList.json")) return false;
  LoadPushMsg(Reply{file}["LocalPush"]);
  return true;
}

void NPushMgr::LoadPushMsg(Reply rows) {
  for (const Reply row : rows) {
    const auto kind = enumNamed<LocalPushType>(row[0].as<std::string>());
    // Names that match no kind are skipped. If a kind is listed twice, the later text wins.
    if (toInt(kind) != NStringToEnum::kUnknown) texts_[kind] = row[1].as<std::string>();
  }
}

int NPushMgr::switchAt(int index) const {
  return entryOrZero(switches_, index);
}

void NPushMgr::LoadServerPush(Reply switches) {
  switches_ = switches.list<int>();
  for (std::size_t index = 0; index < kOptions.size(); ++index) {
    const auto& mirrored = kOptions[index].switches;
    if (mirrored.empty()) continue;
    // An option is on only if all its switches are: with switch 1 on and switch 6 off, option 1
    // becomes 0.
    options_[index] = std::ranges::all_of(mirrored, [this](int place) { return switchAt(place) != 0; });
  }
}

void NPushMgr::PushOptionUpdate(const std::vector<int>& options) {
  if (!IsGameOptionChange(options)) return;
  bool switchChanged = false;
  for (std::size_t index = 0; index < std::min(options.size(), kOptions.size()); ++index) {
    options_[index] = options[index];
    for (const int place : kOptions[index].switches) {
      // The size is checked first because the line below writes to that place, and the server may
      // have sent fewer switches.
      if (place >= std::ssize(switches_) || switchAt(place) == options[index]) continue;
      switches_[static_cast<std::size_t>(place)] = options[index];
      switchChanged = true;
      break;
    }
  }
  // One request after the loop carries all the switches. Changes to local options alone send
  // nothing.
  if (switchChanged) NNetworkCommon::Push_Option_Save_Send(switches_);
}

bool NPushMgr::allows(LocalPushType kind) const {
  for (const std::size_t option : kLocalOptions) {
    if (std::ranges::count(kOptions[option].kinds, kind) > 0) return options_[option] != 0;
  }
  // A kind that no local option lists, such as Test, is not allowed.
  return false;
}

void NPushMgr::ReadyPush() {
  if (SceneControl::m_CurrSceneType <= SceneType::Relogin) return;
  for (const auto& [kind, text] : texts_) {
    const auto moment = allows(kind) ? momentOf(kind) : std::nullopt;
    if (moment) OnPushMessage(moment->name ? fillText(text, *moment->name) : text, moment->delay, kind);
  }
}

void NPushMgr::OnPushMessage(const std::string& text, int64_t delaySeconds, LocalPushType kind) const {
  // The upper bound protects the cast below, as the Java call takes the delay as an int.
  if (delaySeconds < kShortestDelay || delaySeconds > std::numeric_limits<int>::max()) return;
  const auto& clock = engine::Clock::instance();
  // What counts is the local hour when the notification is due, not the present one: at 19:30 a
  // delay of 3600 seconds leads to hour 20, which is night. Such a notification is dropped, not
  // put off until morning.
  const int hour = clock.localTime(clock.now() + delaySeconds).tm_hour;
  const bool atNight = hour < kFirstDayHour || hour > kLastDayHour;
  if (atNight && switchAt(kNightSwitch) == 0) return;
  JavaBridge::CallStaticJavaFuncSII("IgawLocalPush", text, static_cast<int>(delaySeconds), toInt(kind));
}

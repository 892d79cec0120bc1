/*
 * Builds three maps from the enum lists of the registry headers and answers look-ups from them.
 * The constructor fills the maps through Init, so the instance that getInstance hands out is ready
 * at once. ENTRY turns a list row into a name and number pair, so a row added to a list reaches
 * its map without a change here. A name is sought in the byte map, then the int map, then the
 * popup map; the way back from number to name reads the popup map alone.
 */
#include "registry/string_to_enum.h"

#include "registry/ability_type.h"
#include "registry/affect_type.h"
#include "registry/alarm_style.h"
#include "registry/approach_type.h"
#include "registry/avatar_part.h"
#include "registry/consume_type.h"
#include "registry/guide_type.h"
#include "registry/local_push_type.h"
#include "registry/play_state.h"
#include "registry/popup_id.h"
#include "registry/push_type.h"
#include "registry/quest_type.h"
#include "registry/result_code.h"
#include "registry/school_npc.h"
#include "registry/shop_page.h"
#include "registry/stage_conditions.h"
#include "registry/world_affect.h"

NStringToEnum* NStringToEnum::getInstance() {
  // A function-local static is built once even when threads race here; it is never deleted, so
  // look-ups still work during shutdown.
  static auto* const instance = new NStringToEnum;
  return instance;
}

void NStringToEnum::Init() {
  // The embedded server may be reading its tables on its own thread, so the maps are never rebuilt.
  if (!byteNames_.empty()) return;
  InsertToByte();
  InsertToInt();
  InsertToIntUI();
}

// clang-format off
#define ENTRY(enumerator, value, name) {name, value},

void NStringToEnum::InsertToByte() {
  // Values here are stored as uint8_t, so a family with numbers above 255 belongs in the int map.
  byteNames_ = {
      CORVANE_AFFECT_TYPES(ENTRY)
      CORVANE_PLAY_STATES(ENTRY)
      CORVANE_WORLD_AFFECT_TYPES(ENTRY)
      CORVANE_APPROACH_TYPES(ENTRY)
      CORVANE_SCHOOL_NPCS(ENTRY)
      CORVANE_STAR_CONDITIONS(ENTRY)
      CORVANE_SPECIAL_CONDITIONS(ENTRY)
      CORVANE_AVATAR_PARTS(ENTRY)
      CORVANE_ALARM_STYLES(ENTRY)
      CORVANE_PUSH_TYPES(ENTRY)
      CORVANE_CONSUME_CATEGORIES(ENTRY)
      CORVANE_CONSUME_TYPES(ENTRY)
  };
}

void NStringToEnum::InsertToInt() {
  intNames_ = {
      CORVANE_RESULT_CODES(ENTRY)
      CORVANE_GUIDE_TYPES(ENTRY)
      CORVANE_QUEST_TYPES(ENTRY)
      CORVANE_GUIDE_SCREENS(ENTRY)
      CORVANE_ABILITY_TYPES(ENTRY)
      CORVANE_LOCAL_PUSH_TYPES(ENTRY)
  };
}

void NStringToEnum::InsertToIntUI() {
  popupNames_ = {
      CORVANE_LOBBY_VIEWS(ENTRY)
      CORVANE_POPUP_IDS(ENTRY)
      CORVANE_ATTEND_EVENT_TYPES(ENTRY)
      CORVANE_SHOP_PAGES(ENTRY)
  };
}

#undef ENTRY
// clang-format on

int NStringToEnum::GetStrToInt(std::string_view name) const {
  if (const auto found = byteNames_.find(name); found != byteNames_.end()) return found->second;
  if (const auto found = intNames_.find(name); found != intNames_.end()) return found->second;
  if (const auto found = popupNames_.find(name); found != popupNames_.end()) return found->second;
  return kUnknown;
}

std::string NStringToEnum::IntToStringUI(int id) const {
  // The map is sorted by name, not number, so this walks it; for 0, eAttend_Event_MonthAttend
  // comes before eGame_Shop_Child_Special.
  for (const auto& [name, value] : popupNames_) {
    if (value == id) return std::string{name};
  }
  return {};
}

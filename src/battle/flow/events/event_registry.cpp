/*
 * Ties the command names of scripts to the functions that create their events. A constant table
 * pairs each name with an instance of one template, and the first call of eventRegistry builds a
 * map from it that later calls share. GameActionManager::SetEvent looks a command's name up there,
 * calls the function it finds, and only then lets the new event read its arguments. Nothing here
 * depends on what arguments a command takes, so a change to those stays within the event's own
 * SetData.
 */
#include "battle/flow/events/event_registry.h"

#include <iterator>
#include <utility>

#include "battle/flow/events/control_events.h"
#include "battle/flow/events/damage_events.h"
#include "battle/flow/events/effect_events.h"
#include "battle/flow/events/guide_events.h"
#include "battle/flow/events/move_events.h"
#include "battle/flow/events/spawn_events.h"

namespace {

// Each instance is a plain function with the signature of EventFactory, which is what lets
// unrelated kinds share one table. A kind must derive from GameEvent, be constructible without
// arguments, and implement both Run and Clone, or its line in the table does not compile. Deriving
// from EventKind supplies Clone.
template <class Kind>
std::unique_ptr<GameEvent> EventCreate() {
  // The event starts with the default values of its fields, and these remain wherever a script
  // leaves out an optional argument. A "layerUiEffect" without a tier, for example, stays on
  // LayerTier::Ui.
  return std::make_unique<Kind>();
}

// To add a command, include the header of its kind and add a line here; the order of the lines has
// no effect, as the map sorts them by name. Each name may stand here only once, because the map
// keeps a single entry per key and drops the other without a word. The spelling is part of the
// script format: if "nuck_back" or "INVANTORY_LEVEL_FOCUSING" were corrected here alone, SetEvent
// would return null for the scripts that use them. The keys are views of string literals, which
// last as long as the program, so the map needs no copies of them.
constexpr std::pair<std::string_view, EventFactory> kCommands[]{
    {"spawn_hero", EventCreate<EventSpawnHero>},
    {"spawn_hero_lv", EventCreate<EventSpawnHeroLevel>},
    {"spawn_arena_hero", EventCreate<EventSpawnArenaHero>},
    {"spawn_soldier", EventCreate<EventSpawnSoldier>},
    {"spawn_vip", EventCreate<EventSpawnVip>},
    {"spawn_npc", EventCreate<EventSpawnNpc>},
    {"spawn_npc_lv", EventCreate<EventSpawnNpcLv>},
    {"spawn_npc_group", EventCreate<EventSpawnNpcGroup>},
    {"spawn_item", EventCreate<EventSpawnItem>},
    {"FadeOut", EventCreate<EventFadeOut>},
    {"ChangeMap", EventCreate<EventChangeMap>},
    {"arena_hero_ai_on", EventCreate<EventArenaAion>},
    {"RePosition", EventCreate<EventPlayerPosition>},
    {"text", EventCreate<EventText>},
    {"throw_obj", EventCreate<EventThrow>},
    {"skill_object", EventCreate<EventSkillObject>},
    {"nuck_back", EventCreate<EventNuckBack>},
    {"move", EventCreate<EventMove>},
    {"moveJump", EventCreate<EventJump>},
    {"moveTarget", EventCreate<EventMoveTarget>},
    {"movePosAttacker", EventCreate<EventMoveAttacker>},
    {"movePosTurn", EventCreate<EventMoveTurn>},
    {"moveIn", EventCreate<EventMoveIn>},
    {"moveOut", EventCreate<EventMoveOut>},
    {"moveAll", EventCreate<EventMoveAllPlayer>},
    {"gethering", EventCreate<EventGethering>},
    {"knock_down", EventCreate<EventKnockDown>},
    {"damage", EventCreate<EventDamage>},
    {"typeAttack", EventCreate<EventTypeAttack>},
    {"damagethru", EventCreate<EventDamageThru>},
    {"damageRect", EventCreate<EventDamageRect>},
    {"damageLongDistance", EventCreate<EventDamageLongDistance>},
    {"damageChaos", EventCreate<EventDamageChaos>},
    {"heal", EventCreate<EventHeal>},
    {"AniDamage", EventCreate<EventAniDamage>},
    {"Sound", EventCreate<EventSound>},
    {"Buff", EventCreate<EventBuff>},
    {"Shield", EventCreate<EventShield>},
    {"charEffect", EventCreate<EventCharEffect>},
    {"layerEffect", EventCreate<EventLayerEffect>},
    {"layerUiEffect", EventCreate<EventLayerUIEffect>},
    {"AiPause", EventCreate<EventAiPause>},
    {"UiNextWave", EventCreate<EventUiNextWave>},
    {"Berserker", EventCreate<EventBerserker>},
    {"Teleport", EventCreate<EventTeleport>},
    {"RunParticle", EventCreate<EventRunParticle>},
    {"Dead", EventCreate<EventDead>},
    {"CharErase", EventCreate<EventCharErase>},
    {"GameScenario", EventCreate<EventGameScenario>},
    {"GameTuto", EventCreate<EventGameTuto>},
    {"GameStateChange", EventCreate<EventGameStateChange>},
    {"GlobalGhost", EventCreate<EventGlobalGhost>},
    {"BattleStart", EventCreate<EventBattleStart>},
    {"BattleClear", EventCreate<EventBattleClear>},
    {"LimitTimer", EventCreate<EventLimitTimer>},
    {"FindTarget", EventCreate<EventFindTarget>},
    {"Ability", EventCreate<EventChangeAbility>},
    {"SetAggro", EventCreate<EventSetAggro>},
    {"ActionShake", EventCreate<EventActionShake>},
    {"OPEN_NPC", EventCreate<EventOpenNpc>},
    {"UI_CUT_IN", EventCreate<EventUICutIn>},
    {"UI_ACTION_ALARM", EventCreate<EventUIActionAlarm>},
    {"TUTO_WORLD", EventCreate<EventTutoWorld>},
    {"TUTO_GATHER_DEF", EventCreate<EventTutoGatherDef>},
    {"TUTO_STAGE_READY", EventCreate<EventTutoStageReady>},
    {"TUTO_SELECT_POS", EventCreate<EventTutoSelectPos>},
    {"UI_NPC_LEVELUP", EventCreate<EventUINpcLevelUp>},
    {"UI_STAGE_CLEAR", EventCreate<EventUIStageClear>},
    {"UI_SKILL_RESEARCH", EventCreate<EventUISkillResearch>},
    {"UI_GUILD_JOIN", EventCreate<EventUIGuildJoin>},
    {"UI_MANAGEMENT", EventCreate<EventUIManagement>},
    {"UI_WORLD_MAP", EventCreate<EventUIGotoWorld>},
    {"UI_GOTO_LOBBY", EventCreate<EventUIGotoLobby>},
    {"UI_BLIND_FOCUSING", EventCreate<EventUIBlindFocusing>},
    {"UI_STAGE_FOCUSING", EventCreate<EventUIStageFocusing>},
    {"UI_DECK_LIST_FOCUSING", EventCreate<EventGuideDeckListFocusing>},
    {"UI_DECK_SLOT_FOCUSING", EventCreate<EventGuideDeckSlotFocusing>},
    {"UI_MANAGEMENT_LIST_MATERIAL_FOCUSING_CARD", EventCreate<EventGuideManagementListMaterialFocusing>},
    {"UI_MANAGEMENT_LIST_FOCUSING_CARD", EventCreate<EventGuideManagementListFocusing>},
    {"LOBBY_NPC_FOCUSING", EventCreate<EventGuideLobbyNpcFocusing>},
    {"LOBBY_NPC_LEVELUP_FOCUSING", EventCreate<EventGuideNpcUiLevelUpFocusing>},
    {"LOBBY_NPC_ACC_FOCUSING", EventCreate<EventGuideNpcUiAccFocusing>},
    {"LOBBY_NPC_LEVELUP_COMPLITE_FOCUSING", EventCreate<EventGuideNpcUiLevelUpCompliteFocusing>},
    {"CONSUME_ITEM_ACC_FOCUSING", EventCreate<EventConsumeItemAccFocusing>},
    {"RESEARCH_FOCUSING", EventCreate<EventResearchFocusing>},
    {"INVANTORY_LEVEL_FOCUSING", EventCreate<EventInvantoryLevelFocusing>},
    {"UI_INJURY_LIST_FOCUSING", EventCreate<EventGuideInjuryListFocusing>},
    {"UI_GUILD_JOIN_LIST_FOCUSING", EventCreate<EventGuideGuildJoinListFocusing>},
    {"UI_TRANSPORT_LIST_FOCUSING", EventCreate<EventTransportListFocusing>},
    {"UI_RESEARCH_LIST_FOCUSING", EventCreate<EventResearchListFocusing>},
    {"UI_LEVEL_UP_LIST_FOCUSING", EventCreate<EventLevelUpListFocusing>},
    {"UI_WORLD_SELECT_FOCUSING", EventCreate<EventWorldSelectFocusing>},
    {"UI_SCHOOL_SELECT_FOCUSING", EventCreate<EventSchoolSelectFocusing>},
    {"UI_MERIN_CHAR_FOCUSING", EventCreate<EventMerinCharFocusing>},
    {"UI_TAMBUROND_ITEM_FOCUSING", EventCreate<EventTamBorundItemFocusing>},
    {"UI_OPEN_SUMMON_BTN", EventCreate<EventOpenSummonBtn>},
};

}  // namespace

// Callers get a const reference, so the set of commands is fixed while the program runs. A
// std::string can be looked up directly, since it converts to a view without being copied.
const std::map<std::string_view, EventFactory>& eventRegistry() {
  // Built once, on the first call, and the language makes that safe even when several threads call
  // at the same time. The table is a compile-time constant, so a call during the start-up of other
  // static objects finds it complete.
  static const std::map<std::string_view, EventFactory> registry(std::begin(kCommands), std::end(kCommands));
  return registry;
}

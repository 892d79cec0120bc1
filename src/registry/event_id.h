#pragma once

#include "registry/enums.h"

/// The events of the UI event bus. Each has at most one handler. The note gives the payload in the order that it is
/// written; an event without one carries nothing.
enum class EventId {
  // Handled by every scene layer.
  ServerTransferred = 100,  ///< int: 0 asks to restart
  ErrorMessage = 1001,      ///< ResultCode
  SystemMessage = 1002,     ///< string
  StatusMessage = 1003,     ///< string
  PopupMessage = 1004,      ///< MessageId
  LockUi = 1005,            ///< bool on
  LockNetwork = 1006,       ///< bool on
  ShowPopup = 1007,         ///< PopupId
  PurchaseCompleted = 1008,
  PlayMusic = 1009,  ///< string name
  PlaySound = 1010,  ///< string name
  ShortTouchLock = 1011,

  // The title and login screens.
  ShowTerms = 1012,
  RemoveTerms = 1013,
  ShowGameLogo = 1014,
  ShowTouchToStart = 1015,
  ShowFirstJoin = 1016,
  ShowNickname = 1017,
  ShowGameStart = 1018,
  ShowServerList = 1019,

  // Battles, scenarios and warnings, handled by every scene layer.
  StartStage = 1100,  ///< StageId
  StageRewarded = 1101,
  GoToBattleReplay = 1102,
  GoToRaidReplay = 1103,
  GoToArenaBattle = 1104,     ///< int match grade
  GoToTestBattle = 1105,      ///< optional unsigned character id
  GuideBlackLayer = 1106,     ///< bool on
  StartScenario = 1107,       ///< string file, bool also on a cleared stage
  StartStageTutorial = 1108,  ///< string file
  ArrivalWarning = 1109,      ///< int: 0 none, 1 transports only, 2 hostile
  RemoveBlackLayer = 1110,    ///< optional bool (true): also forget the guide's focus

  // Data that changed.
  CurrenciesChanged = 10001,
  NpcChanged = 10002,              ///< int NPC index
  NpcLevelUpCompleted = 10003,     ///< no handler
  CharLockChanged = 10005,         ///< unsigned local id; no handler
  RepresentCharConfirmed = 10006,  ///< bool; no handler
  CharCapacityChanged = 10008,     ///< no handler
  ItemCapacityChanged = 10009,     ///< no handler
  WorldObjectsChanged = 10010,     ///< optional int: 1 also rebuilds the avatars around the school
  MarchSelected = 10011,           ///< MarchId
  WorldBattleEffect = 10012,       ///< int outcome (-1 none, 0 or 1 won), point tile, int report id
  RepresentCharChanged = 10013,
  PlayerNameBarChanged = 10014,
  GuildListChanged = 10015,
  GuideFocusGuildList = 10016,  ///< int, unused
  GuildChanged = 10017,
  SchoolGuildMembersChanged = 10018,
  GuildRosterChanged = 10019,  ///< no handler
  GuildRewardsChanged = 10020,
  GuildMembersChanged = 10021,
  GuildSkillsChanged = 10022,
  GuildAttendanceChanged = 10023,
  GuildLevelChanged = 10024,
  GuildRewardBadgeChanged = 10025,
  GuildSupportChanged = 10026,
  AskGoToGuildMaster = 10027,
  ServerDisconnected = 10028,
  ConsumablesChanged = 10029,
  SelectConsumeTab = 10030,  ///< int main tab, int kind tab
  ArenaEnded = 10031,
  RankingLoaded = 10032,  ///< int list
  MarketChanged = 10033,
  GiftBoxChanged = 10034,  ///< optional int: 1 after a gift was received
  GiftBoxButtonChanged = 10035,
  OtherPlayerLoaded = 10036,
  OtherGuildLoaded = 10037,
  GuildExperienceChanged = 10038,

  // Card widgets and cards. No screen handles these, except the last two.
  EquipButtonCardTapped = 20003,    ///< unsigned local id
  ItemActiveChanged = 20007,        ///< unsigned local id
  ItemLockChanged = 20008,          ///< unsigned local id
  EquipMaterialTapped = 20019,      ///< CardId
  EquipButtonEmptyTapped = 20020,   ///< unsigned slot
  EquipButtonChosenTapped = 20021,  ///< unsigned local id
  EmptySlotTapped = 20027,          ///< two unsigned owner keys
  ChosenSlotTapped = 20028,         ///< two unsigned owner keys, unsigned local id
  CharActiveChanged = 20029,        ///< unsigned local id
  CapacityChanged = 20031,
  EquipButtonHalfOpenTapped = 20033,  ///< unsigned slot
  SimpleCardTapped = 20035,           ///< unsigned row id
  SynergyTapped = 20036,              ///< unsigned row id, unsigned synergy id
  TeamSkillTapped = 20037,            ///< unsigned row id, unsigned team skill id

  // The school view.
  OpenNpc = 20044,              ///< int NPC index
  GoToNpc = 20045,              ///< int NPC index, bool pop in
  GoToNpcThenPopup = 20046,     ///< int NPC index, bool open
  GuideFocusNpc = 20047,        ///< int NPC index
  GuideFocusNpcButton = 20048,  ///< int ring position, from 1
  SchoolShowPopup = 20049,      ///< PopupId
  NpcSaysBye = 20050,           ///< int NPC index

  // The shop, events and summons.
  ShopChanged = 20051,
  FirstPurchaseChanged = 20052,
  AttendanceChanged = 20056,
  SummonCompleted = 20057,

  // Stage selection.
  OpenStageEntry = 20059,   ///< StageId
  ShowChapter = 20060,      ///< int chapter
  StageSelected = 20061,    ///< int chapter, int stage index
  GuideFocusStage = 20062,  ///< int stage
  ChapterRewardsChanged = 20063,

  // The HUD's buttons and the tutorial map.
  TutorialWorldReady = 20064,  ///< int world button action
  TutorialStageReady = 20065,
  CheckLevelGoodsButton = 20066,
  ScreenTouched = 20067,  ///< point in world space
  TutorialMapStart = 20068,
  TutorialMusterAttack = 20069,
  TutorialSelectTile = 20070,  ///< point tile

  // The first numbers of four runs with one event for each member of staff: see `npcEvent`.
  NpcInfoChanged = 20071,
  GuideFocusNpcLevelUp = 20081,   ///< int NPC index
  GuideFocusNpcSpeedUp = 20092,   ///< int NPC index
  GuideFocusNpcComplete = 20103,  ///< int NPC index

  // Facilities, results and speed-ups.
  TrainingCardTapped = 20114,  ///< CardId
  TrainingChanged = 20115,
  GuideFocusTrainingCard = 20116,  ///< int, unused
  PracticeItemTapped = 20117,      ///< CardId
  PracticeChanged = 20118,
  GuideFocusPracticeItem = 20119,  ///< int, unused
  CardGradedUp = 20120,            ///< bool character, CardId
  CombineCompleted = 20121,        ///< bool food, unsigned id of what was made
  CheckLevelUp = 20122,
  RewardFlight = 20123,  ///< point start, int count, that many rewards
  InfirmaryChanged = 20124,
  GuideFocusInjuredCard = 20125,  ///< int, unused
  UseConsumeListChanged = 20126,
  JobSpedUp = 20127,          ///< int total seconds, int seconds left
  GuideFocusSpeedUp = 20128,  ///< int row
  MarchSpedUp = 20129,        ///< int total seconds, int seconds left
  WarehouseChanged = 20130,
  GuideFocusWarehouse = 20131,  ///< int warehouse kind
  ArbeitChanged = 20132,
  RecruitmentChanged = 20133,
  DefenceSoldiersChanged = 20134,
  ArrivalsChanged = 20135,
  StageDeckChanged = 20136,
  InjuredCardTapped = 20137,  ///< CardId
  LimitTimerStarted = 20138,

  // The player's world skills and jewels.
  PlayerInfoChanged = 20139,      ///< int tab
  WorldSkillSlotChanged = 20140,  ///< CardId, int slot (-1 leader)
  WorldSkillDeckSaved = 20141,
  WorldSkillSlotTapped = 20142,  ///< CardId, int slot (-1 leader)
  WorldSkillCardTapped = 20143,  ///< CardId
  JewelSlotChanged = 20144,      ///< unsigned jewel id, int slot
  JewelsChanged = 20145,
  JewelSlotTapped = 20146,  ///< unsigned jewel id, int slot
  JewelTapped = 20147,      ///< unsigned jewel id
  JewelCombineChanged = 20148,
  CookingChanged = 20149,
  QuestsChanged = 20150,
  CheckQuestBadge = 20151,
  OptionsChanged = 20152,

  // The world map.
  WorldGoToTile = 20153,     ///< point tile
  WorldSetPosition = 20154,  ///< point map position
  WorldReloadObjects = 20155,
  WorldTileEffect = 20156,  ///< point tile
  WorldToggleDayNight = 20157,
  SelectedMarchArrived = 20158,
  GuideFocusWorldRing = 20159,  ///< int ring button

  // Decks and mail.
  DeckSaved = 20162,
  MailChanged = 20163,
  MailSent = 20164,

  // Card management.
  CharInfoChanged = 20166,
  ShowCharInfo = 20167,          ///< CardId
  CharInfoIgnored = 20168,       ///< the handler does nothing
  ManagementCharTapped = 20169,  ///< CardId
  ManagementItemTapped = 20170,  ///< CardId
  EnchantCharTapped = 20171,     ///< CardId
  EnchantItemTapped = 20172,     ///< CardId
  ListLevelUpMaterials = 20173,  ///< CardId target, int data type
  ListEnchantMaterials = 20174,  ///< CardId target, int data type
  EnchantClosed = 20175,
  LevelUpFoodAdded = 20176,        ///< unsigned food id
  MaterialSlotTapped = 20177,      ///< unsigned food id or CardId, by the widget
  DeckSquareTapped = 20178,        ///< CardId; no handler
  EnchantMaterialAdded = 20179,    ///< CardId
  EnchantMaterialRemoved = 20180,  ///< CardId
  EnchantCompleted = 20181,
  EnchantRefused = 20182,       ///< direct; the screen lifts the lock that it took for the answer
  SelectManagementTab = 20183,  ///< int: 0 characters, 1 equipment
  SaleMarkSet = 20184,          ///< CardId
  SaleMarkCleared = 20185,      ///< CardId
  CardsSold = 20186,
  RepresentCharSet = 20187,  ///< bool
  CharLockAnswered = 20188,
  CardLevelledUp = 20189,
  GuideFocusLevelUpFood = 20190,  ///< int
  CharEquipmentChanged = 20191,
  EquipSlotShowTapped = 20192,    ///< CardId
  EquipSlotChangeTapped = 20193,  ///< CardId
  InventoryCountChanged = 20194,
  CardsChanged = 20195,
  ItemStateChanged = 20196,
  ItemStatsChanged = 20197,
  GuideFocusMaterial = 20199,        ///< int, unused
  GuideFocusManagementCard = 20200,  ///< int, unused
  GuideFocusManagementCardNext = 20201,
  AutoSelectForSale = 20202,  ///< four bools, then six bools

  // The guild popup and the battle HUD.
  ShowGuildPage = 20203,        ///< int page, bool
  SkillBlackLayerStep = 20204,  ///< int step; for step 0 also unsigned skill id

  // The deck popup.
  DeckCardTapped = 20205,  ///< CardId
  DeckStep = 20206,        ///< int: 0 previous, 1 next
  DeckChosen = 20207,      ///< int saved deck, 0 to 3
  DeckSlotFilled = 20208,
  DeckSlotTapped = 20209,         ///< CardId
  GuideFocusDeckList = 20210,     ///< int, unused
  GuideFocusDeckSlot = 20211,     ///< int slot
  AttackDeckPicked = 20212,       ///< list of CardId
  MusterDeckPicked = 20213,       ///< list of CardId
  SupportDeckPicked = 20214,      ///< list of CardId
  BossDeckPicked = 20215,         ///< list of CardId
  MonsterDeckPicked = 20216,      ///< list of CardId
  FortDeckPicked = 20217,         ///< list of CardId
  FortSupportDeckPicked = 20218,  ///< list of CardId

  // Marches and the arena deck.
  ReconCoolDownStarted = 20219,
  OccupationChanged = 20220,
  SoldiersReturned = 20221,
  ArenaInfoChanged = 20222,
  ArenaCardTapped = 20223,      ///< CardId
  ArenaSlotCardTapped = 20224,  ///< CardId
  ArenaSlotTapped = 20225,      ///< int slot, 0 to 14

  // The top bar and chat.
  PlayerStatsChanged = 20226,
  StepPopupRing = 20227,  ///< int: 0 previous, 1 next
  HudChatChanged = 20228,
  ChatChanged = 20229,
  OlderChatLoaded = 20230,
  GoToWorldLink = 20231,  ///< point tile, bool

  // Research and the station.
  ResearchDetailChanged = 20232,
  ResearchTreeChanged = 20233,
  ResearchCardChanged = 20234,
  GuideFocusResearch = 20235,  ///< int research id
  MustersChanged = 20236,
  SetTransportTarget = 20237,   ///< UserId, 0 for none
  TransportStarted = 20238,     ///< int, unused
  ShowUseConsumePopup = 20239,  ///< int consumable type, 64-bit amount held
  WorldEnergyChanged = 20240,

  // The guide and the lobby.
  GuideChanged = 20241,     ///< bool goal reached
  ShowGuideBanner = 20242,  ///< bool
  GuideStartEffect = 20243,
  RecommendChanged = 20244,
  ReportDetailLoaded = 20245,  ///< int detail type
  GuideRunNextStep = 20246,
  GuideRunAction = 20247,   ///< string event array
  GuideBlindFocus = 20248,  ///< int node tag, string event array
  GuideStepAdvanced = 20249,
  GuideFocusClear = 20250,
  TopBarIgnored = 20251,  ///< bool; the handler does nothing
  GuideGoToLobby = 20252,
  GuildPositionsLoaded = 20253,
  PlayerExpGained = 20254,            ///< int experience, int unused, int level
  PlayerLevelReached = 20291,         ///< The top bar has taken a new level.
  GuideFocusTransportTarget = 20255,  ///< int row
  GuideFocusSearchResult = 20256,     ///< int row

  // The arena.
  ArenaRankingLoaded = 20257,
  ArenaMatched = 20258,
  ArenaDeckSaved = 20259,
  ArenaOpponentLoaded = 20260,  ///< int user id
  OpenArena = 20261,
  ArenaMatchFailed = 20290,  ///< No opponent was found, or the fight could not start.

  // The collection book.
  ShowCollectionTab = 20262,   ///< int card kind, int category
  ShowCollectionChar = 20263,  ///< DataId, int grade, bool scroll
  ShowCollectionItem = 20264,  ///< DataId, int grade, bool scroll
  ReopenCollection = 20265,
  CollectionChanged = 20266,

  // Lists and badges of the lobby.
  MarchesChanged = 20267,
  SummonsUnlocked = 20268,
  LobbyScreenChanged = 20269,
  JobsChanged = 20270,
  BookmarksChanged = 20271,
  SearchResultsChanged = 20272,
  RefreshFacilityPopups = 20273,
  CheckBadges = 20274,
  BuffsChanged = 20275,
};

/// The event of one member of staff (a `SchoolNpc` or its index) in the run that starts at `first`.
/// The runs of `NpcInfoChanged` and `GuideFocusNpcLevelUp` overlap by one number.
[[nodiscard]] constexpr EventId npcEvent(EventId first, auto npc) {
  return toEnum<EventId>(toInt(first) + static_cast<int>(npc));
}

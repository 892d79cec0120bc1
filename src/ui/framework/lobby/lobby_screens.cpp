/*
 * Builds the lobby's screens from the factories in one shared table, and sorts popup ids into
 * kinds by where they lie in the id enum. A screen without a factory comes back as null, so
 * callers must check before using the result. The kind of an id rests on the range tables here
 * alone, not on what has been registered.
 */
#include "ui/framework/lobby/lobby_screens.h"

#include <algorithm>
#include <span>

namespace {

// Both ends are included, in the order of the enum, so moving or inserting an id in `PopupId` can
// change its kind.
struct PopupRun {
  PopupId first;
  PopupId last = first;
};

using enum PopupId;

constexpr PopupRun kMainPopups[] = {
    {Guild, GuildManager},
    {Management},
    {Post},
    {PostDetail, Summons},
    {ManagementLevelUp, PlayerJewel},
    {Recommend, ArenaDetail},
    {Illustrate},
    {Quest},
    {GameRank, LevelUpEvent},
    {AttendEvent, PackageEvent},
    {SchoolPresident, SchoolNpcInfo},
    {SchoolTransport},
};

constexpr PopupRun kWorldPopups[] = {{WorldRecon, WorldSearchFilter}};

/// Less the full-size ones among them.
constexpr PopupRun kSmallPopups[] = {
    {Guild, Management}, {Post, BuffList},          {PostDetailBattle, PostDetailSoldier},
    {SchoolNpcButton},   {ItemUse, InvenChainList},
};

bool contains(std::span<const PopupRun> runs, PopupId id) {
  return std::ranges::any_of(runs, [id](const PopupRun& run) { return run.first <= id && id <= run.last; });
}

}  // namespace

engine::Ref<CGameUI> LobbyScreens::makePopup(PopupId id, BaseLayer& layer) const {
  return popups.contains(id) ? make(popups.at(id), layer) : nullptr;
}

engine::Ref<CGameUI> LobbyScreens::makeView(LobbyView view, BaseLayer& layer) const {
  return views.contains(view) ? make(views.at(view), layer) : nullptr;
}

engine::Ref<CGameUI> LobbyScreens::make(const Factory& factory, BaseLayer& layer) {
  return factory ? factory(&layer) : nullptr;
}

LobbyScreens& lobbyScreens() {
  static LobbyScreens screens;
  return screens;
}

// The tables overlap and the first match wins: `Guild` begins a run in both the main and the small
// table, and comes out as `Main`.
PopupKind popupKind(PopupId id) {
  if (contains(kMainPopups, id)) return PopupKind::Main;
  if (contains(kWorldPopups, id)) return PopupKind::World;
  return contains(kSmallPopups, id) ? PopupKind::Small : PopupKind::Unknown;
}

/*
 * Answers views of a map area and searches in it, and announces a school whose nickname or guild
 * has changed. Both a view and a search restock the area before they read its sites, so that the
 * reply shows its state after that. One function builds the view for a user on its own map and for
 * a visitor, who is passed as a null viewer and so gets no additions of its own.
 */
#include <map>

#include "server/account/account_rules.h"
#include "server/guild/guild.h"
#include "server/items/items.h"
#include "server/world/battle.h"
#include "server/world/city.h"
#include "server/world/fort.h"
#include "server/world/march_rows.h"
#include "server/world/world_rules.h"

// Looking at the map and searching it.
namespace server {
namespace {

// Switches the category filter off. A field search that itself sends -1 therefore finds fields of
// every category.
constexpr int kAnyCategory = -1;

/// The viewer's own school and marches are part of every view, or the client would drop them.
Json::Value view(Game& game, const Area& area, const User* viewer) {
  restock(game, area);
  std::map<SiteKind, Json::Value> lists;
  // Makes an empty list the first time a kind is asked for and returns the same one afterwards.
  const auto list = [&](SiteKind kind) -> Json::Value& { return lists.try_emplace(kind, row()).first->second; };

  std::vector<Site> sites = sitesIn(game, area);
  // A school inside the area is left to sitesIn, since adding it here too could list it twice.
  if (viewer && !area.contains(homeOf(*viewer))) sites.push_back(siteAt(game, homeOf(*viewer), SiteKind::School));
  for (const Site& site : sites) list(site.kind).append(siteRow(game, site));
  for (const DataOccupation& fort : game.tables.all<DataOccupation>()) {
    if (groundsOf(fort).overlaps(area)) list(SiteKind::Fort).append(fortRow(game, fort));
  }

  Json::Value marches = row();
  for (const March& march : game.store.copies<March>("1 ORDER BY id")) {
    // A march counts by the area that spans both ends of its leg, not by where it is now: one from
    // (0, 0) to (10, 10) is in a view about (5, 5) before it gets there.
    const bool seen = march.isInSight() && Area::spanning(march.from, march.to).overlaps(area);
    if (seen || (viewer && march.owner == viewer->id)) marches.append(viewRow(game, march));
  }

  using enum SiteKind;
  // Kinds without a site still need their empty list, or the look-ups below would put a null in
  // that place of the reply.
  for (const SiteKind kind : {School, Boss, Field, Monster, BackStreet, Fort}) list(kind);
  return row(lists[School], lists[Boss], lists[Field], lists[Monster], lists[BackStreet], lists[Fort], marches);
}

Json::Value viewOwnWorld(User& user, const Args& args) {
  user.game.notify(MapViewed{user});
  return view(user.game, Area::from(args), &user);
}

Json::Value viewAsVisitor(Game& game, const Args& args) {
  require(args.integer("server_uid") == kServerId, ResultCode::NotFound);
  return view(game, Area::from(args), nullptr);
}

Json::Value searchRow(Game& game, const Site& site) {
  switch (site.kind) {
    case SiteKind::Boss: return row(site.x, site.y, site.dataId, site.amount, site.level, powerOf(game, site));
    case SiteKind::Field:
      return row(site.x, site.y, fieldData(game, site.dataId, site.level).id, site.dataId, site.level, site.amount);
    default: return row(site.x, site.y, site.dataId, site.level);
  }
}

/// The category is the kind of a field. One in which someone gathers is left out.
Json::Value search(User& user, const Args& args) {
  const SiteKind kind = args.choice("type", SiteKind::Boss, SiteKind::BackStreet);
  const int category = kind == SiteKind::Field ? args.integer("category") : kAnyCategory;
  const Area area = Area::from(args);
  restock(user.game, area);

  Json::Value found = row();
  for (const Site& site : sitesIn(user.game, area)) {
    // With type Field and category 3, a field with dataId 3 and user 0 is found; one with dataId
    // 2, or with user 8 in it, is not.
    if (site.kind != kind || site.user != 0 || (category != kAnyCategory && site.dataId != category)) continue;
    found.append(searchRow(user.game, site));
  }
  return row(found);
}

}  // namespace

void addMapRules(RuleBook& rules) {
  rules.command(CommandId::WorldLoadObject, viewOwnWorld, Access::UserIdOnly);
  rules.openCommand(CommandId::ServerWorldLoadObject, viewAsVisitor);
  rules.command(CommandId::WorldSearch, search);
  rules.on<NicknameChanged>([](Game&, const NicknameChanged& changed) {
    announceSchool(changed.user, SchoolChange::Renamed, 0, changed.user.profile.nickname);
  });
  rules.on<GuildLeft>([](Game&, const GuildLeft& left) { announceSchool(left.user, SchoolChange::GuildRenamed); });
  rules.on<ServerStarted>([](Game& game, ServerStarted&) { moveOffBlockedGround(game); });
}

}  // namespace server

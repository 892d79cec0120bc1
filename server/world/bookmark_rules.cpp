/*
 * Lists, adds and deletes a user's bookmarks of map tiles. Each is a row of its own under the
 * user's id, and the three commands share nothing but those rows.
 */
#include "server/frame/given_text.h"
#include "server/world/world_rules.h"

namespace server {
namespace {

constexpr int kLastKind = 2;
/// The client's "all kinds" tab, under which it files a bookmark as the first kind.
constexpr int kAnyKind = -1;

struct Bookmark {
  UserId user = 0;
  int id = 0;
  int kind = 0;
  std::string memo;
  Tile tile;

  SERVER_TABLE("bookmarks", user, id);
  SERVER_FIELDS(kind, memo, tile);
};

int bookmarkLimit(const Game& game) {
  return game.balance("world.maxBookmarks").as<int>();
}

Json::Value listBookmarks(User& user, const Args& /*args*/) {
  const auto bookmarks = user.store.all<Bookmark>(user.id);
  return row(bookmarks.size(), bookmarkLimit(user.game), rows(bookmarks, [](const Bookmark& bookmark) {
               return row(bookmark.id, bookmark.kind, bookmark.memo, bookmark.tile.x, bookmark.tile.y);
             }));
}

Json::Value addBookmark(User& user, const Args& args) {
  // Counted before the new row is added: at a limit of 50, a user with 49 may add one more and a
  // user with 50 is refused.
  require(user.store.count<Bookmark>("user = ?", user.id) < bookmarkLimit(user.game), ResultCode::AlreadyMaxSlotCount);
  const std::string memo = args.text("memo", Args::kMaxCount);
  require(isCleanName(memo, user.game.balance("world.maxMemoLength").as<int>()), ResultCode::BadWords);
  // A kind of -1 is stored as it came, and the list gives it back unchanged.
  const Bookmark bookmark{user.id, user.store.nextId<Bookmark>(), args.integer("type", kAnyKind, kLastKind), memo,
                          Tile::from(args, "pos_x", "pos_y")};
  return row(user.store.add(bookmark).id);
}

Json::Value deleteBookmark(User& user, const Args& args) {
  // `index` is the id that `addBookmark` returned, not a place in the list. The user's id is part
  // of the key, so another user's bookmark is not found.
  const Bookmark& bookmark = require(user.store.find<Bookmark>(user.id, args.integer("index")), ResultCode::NotFound);
  user.store.erase(bookmark);
  return row(bookmark.id);
}

}  // namespace

void addBookmarkRules(RuleBook& rules) {
  rules.command(CommandId::WorldBookmarkInfo, listBookmarks);
  rules.command(CommandId::WorldBookmarkRegister, addBookmark);
  rules.command(CommandId::WorldBookmarkDelete, deleteBookmark);
}

}  // namespace server

#include <utf8.h>

#include <map>
#include <set>

#include "engine/net/json_text.h"
#include "registry/post_tab.h"
#include "server/cards/card_growth.h"
#include "server/frame/allowance.h"
#include "server/frame/given_text.h"
#include "server/mail/mail.h"
#include "server/rules.h"

namespace server {
namespace {

constexpr std::array kPostTabs{ePostTabType::Battle, ePostTabType::Gift, ePostTabType::Mail};

/// A report, a gift or a letter.
struct Post {
  PostId id = 0;
  UserId owner = 0;
  ePostTabType tab{};
  int kind = 0;
  Json::Value body;
  Json::Value detail;
  std::vector<Reward> goods;
  std::string date;
  bool seen = false;
  /// Whose letter or doing it is; 0 for the game's own, and for posts kept from before senders were.
  UserId sender = 0;

  SERVER_TABLE("posts", id);
  SERVER_FIELDS(owner, tab, kind, body, detail, goods, date, seen, sender);
  SERVER_INDEXES("owner, tab");
};

/// The kinds of the reports that the game makes on the device, of the world tutorial's fights, that the server has
/// kept.
struct DeviceReports {
  UserId user = 0;
  std::set<int> kinds;
  /// The post that keeps each kind; none for a kind that was kept before the post was noted.
  std::map<int, PostId> posts;

  SERVER_TABLE("device_reports", user);
  SERVER_FIELDS(kinds, posts);
};

/// Makes room in a full tab for a post from `from`: the oldest post goes of whoever holds the most there, the new one
/// counted, so that no sender's flood pushes out the posts of others. Posts without a sender count each as one of their
/// own.
void makeRoom(User& to, UserId from, ePostTabType tab) {
  const int kept = to.game.balance("mail.postsKept").as<int>();
  while (to.store.count<Post>("owner = ? AND tab = ?", to.id, tab) >= kept) {
    const Post* oldest = to.store.first<Post>(
        "owner = ? AND tab = ? AND (CASE WHEN sender = 0 THEN -id ELSE sender END) = "
        "(SELECT CASE WHEN sender = 0 THEN -id ELSE sender END AS \"by\" FROM posts WHERE owner = ? AND tab = ? "
        "GROUP BY \"by\" ORDER BY COUNT(*) + (\"by\" = ?) DESC, MIN(id) LIMIT 1) ORDER BY id LIMIT 1",
        to.id, tab, to.id, tab, from);
    if (!oldest) return;
    to.store.erase(*oldest);
  }
}

Post& addPost(User& to, UserId from, ePostTabType tab, int kind, Json::Value body) {
  if (tab != ePostTabType::Gift) makeRoom(to, from, tab);
  return to.store.add(Post{.id = to.store.nextId<Post>(),
                           .owner = to.id,
                           .tab = tab,
                           .kind = kind,
                           .body = std::move(body),
                           .date = to.game.dateText(),
                           .sender = from});
}

const Post& addGift(User& to, Gift gift) {
  Post& post = addPost(to, 0, ePostTabType::Gift, toInt(gift.kind), row(0, gift.subject, gift.variant));
  post.goods = std::move(gift.goods);
  return post;
}

Json::Value pushRow(const Post& post) {
  return row(post.id, post.tab, post.kind, post.body);
}

const Post& postOf(User& user, const Args& args) {
  const Post* post = user.store.find<Post>(args.integer("index"));
  require(post && post->owner == user.id, ResultCode::NotFoundMsg);
  return *post;
}

/// [tab, unread]
Json::Value tabState(User& user, ePostTabType tab) {
  return row(tab, user.store.count<Post>("owner = ? AND tab = ? AND NOT seen", user.id, tab) > 0);
}

/// Goods as the gift's popup lists them: it counts by the second number, unless that names a table row.
Json::Value shownGoods(const Reward& reward) {
  using enum eReward;
  constexpr std::array kTableRows{Character, Item, ConsumeItem, Food, Jewel, FoodIngredients};
  if (std::ranges::count(kTableRows, reward.type) > 0) return row(reward.type, reward.kind, reward.amount);
  return row(reward.type, reward.amount, 0);
}

/// The letter's body may run over several lines; its title is one.
std::string letterText(User& user, const Args& args, std::string_view key, std::string_view limit) {
  const std::string text =
      withoutInvisibles(args.text(key, Args::kMaxCount), key == "msg" ? Lines::Several : Lines::One);
  require(!isBlank(text) && utf8::distance(text.begin(), text.end()) <= user.game.balance(limit).as<int>(),
          ResultCode::MsgLenght);
  return text;
}

Json::Value listPosts(User& user, const Args& /*args*/) {
  return row(user.game.balance("mail.notices").json(),
             rows(kPostTabs, [&](ePostTabType tab) { return tabState(user, tab); }),
             rows(user.store.copies<Post>("owner = ? ORDER BY id DESC", user.id),
                  [](const Post& post) { return joined(pushRow(post), row(post.date, post.seen)); }));
}

/// A gift leaves only by being taken. Index 0 empties the reports or the letters, as "type" says.
Json::Value removePost(User& user, const Args& args) {
  if (args.integer("index") == 0) {
    const auto tab = args.choice("type", ePostTabType::Battle, ePostTabType::Mail);
    require(tab != ePostTabType::Gift, ResultCode::InvalidParameter);
    Json::Value ids{Json::arrayValue};
    for (const Post* post : user.store.where<Post>("owner = ? AND tab = ?", user.id, tab)) {
      ids.append(post->id);
      user.store.erase(*post);
    }
    return row(ids);
  }
  const Post& post = postOf(user, args);
  require(post.tab != ePostTabType::Gift, ResultCode::InvalidParameter);
  user.store.erase(post);
  return row(row(post.id));
}

/// A few letters a minute from each sender; a full tab lets go of the flood's own letters first.
Json::Value sendLetter(User& user, const Args& args) {
  spendAllowance(user.game, "letters", user.id, user.game.rate("mail.letterRate"));
  const auto kind = args.choice("category", LetterKind::Person, LetterKind::Person);
  User& receiver = require(user.game.findUserNamed(args.text("nick", Args::kMaxCount)), ResultCode::NotFoundUserMsg);
  const std::string title = letterText(user, args, "title", "mail.maxTitleLength");
  const std::string text = letterText(user, args, "msg", "mail.maxTextLength");

  const Post& letter =
      addPost(receiver, user.id, ePostTabType::Mail, toInt(kind), row(title, text, user.profile.nickname));
  user.game.push(receiver.id, PushType::UserMsgSend, pushRow(letter));
  return row();
}

void requireRoomFor(User& user, const std::vector<Reward>& goods, eReward type, CardKind kind) {
  const auto cards = static_cast<int>(std::ranges::count(goods, type, &Reward::type));
  if (cards > 0) user.cards.requireRoom(kind, cards);
}

Json::Value takeGift(User& user, const Args& args) {
  using enum eCashType;
  const Post& gift = postOf(user, args);
  require(gift.tab == ePostTabType::Gift, ResultCode::NotFoundReward);
  requireRoomFor(user, gift.goods, eReward::Character, CardKind::Character);
  requireRoomFor(user, gift.goods, eReward::Item, CardKind::Equipment);

  user.store.erase(gift);
  const Json::Value entries = user.grantAll(gift.goods);
  Wallet& wallet = user.wallet;
  return row(
      row(wallet.amount(Gem), wallet.amount(Gold), wallet.amount(Energy), wallet.secondsToRefill(Energy),
          wallet.amount(RedStone), wallet.amount(BlueStone), wallet.amount(YellowStone), wallet.amount(WorldEnergy),
          wallet.secondsToRefill(WorldEnergy), user.bag.guildMaterials(), user.ability()),
      entries);
}

Json::Value showDetail(User& user, const Args& args) {
  const Post& post = postOf(user, args);
  if (post.tab == ePostTabType::Gift) return row(row(PostDetailType::Gift, 0, rows(post.goods, shownGoods)));
  require(!post.detail.empty(), ResultCode::NotFoundMsg);
  return row(post.detail);
}

/// The world tutorial fights on the device, and files its reports there; the server keeps each kind of them once, as
/// the player's own report, so that it stays in the box as long as any other. A repeat, as after a start halfway
/// through the tutorial, keeps the first, and answers its id while the player still has it, else 0.
Json::Value keepDeviceReport(User& user, const Args& args) {
  const auto kind = args.choice("kind", ReportKind::SingleBattle, ReportKind::GatheringBattle);
  const PostDetailType type = kind == ReportKind::SingleBattle ? PostDetailType::Battle : PostDetailType::Gathering;
  const Json::Value& body = args.raw("body").json();
  const Json::Value& detail = args.raw("detail").json();
  const auto length = static_cast<int64_t>(engine::toJsonText(body).size() + engine::toJsonText(detail).size());
  require(body.isArray() && detail.isArray() && Reply{detail}[0].get<PostDetailType>() == type &&
              length <= user.game.balance("mail.maxDeviceReportLength").as<int64_t>(),
          ResultCode::InvalidParameter);
  if (!user.store.get<DeviceReports>(user.id).kinds.insert(toInt(kind)).second) {
    const std::map<int, PostId>& posts = user.store.get<DeviceReports>(user.id).posts;
    const auto kept = posts.find(toInt(kind));
    const Post* post = kept == posts.end() ? nullptr : user.store.find<Post>(kept->second);
    return row(post && post->owner == user.id ? post->id : 0);
  }
  const Json::Value stored = storeReport(user, user.id, kind, body, detail);
  const auto id = Reply{stored}[0].as<PostId>();
  user.store.get<DeviceReports>(user.id).posts[toInt(kind)] = id;
  return row(id);
}

Json::Value markTabRead(User& user, const Args& args) {
  const auto tab = args.choice("type", ePostTabType::Notice, ePostTabType::Mail);
  for (Post* post : user.store.where<Post>("owner = ? AND tab = ? AND NOT seen", user.id, tab)) post->seen = true;
  return row(tabState(user, tab));
}

}  // namespace

Json::Value storeReport(User& to, UserId from, ReportKind kind, Json::Value body, Json::Value detail) {
  Post& post = addPost(to, from, ePostTabType::Battle, toInt(kind), std::move(body));
  post.detail = std::move(detail);
  return pushRow(post);
}

Json::Value storeGift(User& to, Gift gift) {
  const Post& post = addGift(to, std::move(gift));
  return row(post.id, post.body);
}

void sendGift(User& to, Gift gift) {
  to.game.push(to.id, PushType::GiftSend, pushRow(addGift(to, std::move(gift))));
}

void addMailRules(RuleBook& rules) {
  rules.command(CommandId::MsgList, listPosts);
  rules.command(CommandId::MsgRemove, removePost);
  rules.command(CommandId::MsgSend, sendLetter);
  rules.command(CommandId::MsgGiftRecv, takeGift);
  rules.command(CommandId::MsgDetail, showDetail, Access::UserIdOnly);
  rules.command(CommandId::MsgConfirm, markTabRead);
  rules.command(CommandId::MsgReportKeep, keepDeviceReport);

  rules.on<ServerStarted>(
      [](Game& game, ServerStarted&) { keepAllowancesFromBefore(game, "letters", game.rate("mail.letterRate")); });
  rules.on<CardScouted>([](Game&, CardScouted& scouted) {
    sendGift(scouted.user, {GiftKind::Event, {{eReward::Character, scouted.dataId, scouted.grade}}});
    scouted.delivered = true;
  });
}

}  // namespace server

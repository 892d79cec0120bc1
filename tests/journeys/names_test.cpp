#include <gtest/gtest.h>

#include "guild/model/chat_slang_filter.h"
#include "registry/command_id.h"
#include "server/account/bag.h"
#include "server/account/user.h"
#include "support/guild_journey.h"
#include "support/other_player.h"
#include "support/player.h"

namespace {

constexpr DataId kNameTag = 404;

/// A school and a guild tried under the name, straight at the server: the name tag's new name, and a new guild.
struct Tried {
  ResultCode school;
  ResultCode guild;
};

// The game's name check and the server agree: a name that one takes, the other takes too, and a name that the game
// refuses the server refuses for the same reason.
TEST(Names, TheGameAndTheServerTakeTheSameNames) {
  Player player{Account::afterTutorial()};
  const ChatSlangFilter& filter = *ChatSlangFilter::getInstancePtr();
  int tries = 0;
  const auto tryName = [&](const std::string& name) {
    const OtherPlayer probe = player.addPlayer(
        Account::afterTutorial().named(fmt::format("Probe{}", ++tries)).withCash(eCashType::Gold, 10'000));
    probe.edit([](server::User& user) { user.bag.add(server::Pocket::Consumable, kNameTag, 1); });
    const Tried tried{probe
                          .send(CommandId::ConsumeItemUse,
                                {{"consume_uid", kNameTag}, {"count", 1}, {"situation", -1}, {"data", name}})
                          .code(),
                      probe.send(CommandId::GuildCreate, foundingOf(name)).code()};
    return tried;
  };
  const char* const names[] = {"Sora",      "Sora2",  "학교짱",   "김민준7", "Ann Lee",   " Ann",      "Ann ",
                               "Ann_Lee",   "x-y",    "O'Neil",   "a.b",     "Zoë",       "Дмитрий",   "たなか",
                               "李Lee",     "夜学部", "ＡＮＮ",   "admin",   "Headadmin", "adminHead", "Ann\u200Bie",
                               "Ann\u3164", "ann!",   "<b>x</b>", "   "};
  for (const std::string name : names) {
    SCOPED_TRACE(name);
    const bool gameTakes = filter.IsNickSlang(name);
    const Tried tried = tryName(name);
    EXPECT_EQ(tried.school, gameTakes ? ResultCode::Ok : ResultCode::BadWords);
    EXPECT_EQ(tried.guild, gameTakes ? ResultCode::Ok : ResultCode::BadWords);
  }
}

}  // namespace

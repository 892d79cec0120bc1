/*
 * Keeps a user's counts as one stored record for each user, pocket and id. A missing record reads
 * as zero, so `add` makes one only for a positive amount and `take` erases one that it empties,
 * which keeps `rows` to what is held.
 */
#include "server/account/bag.h"

#include "server/account/user.h"
#include "server/frame/refusal.h"
#include "server/store/store.h"

namespace server {
namespace {

struct Stack {
  UserId user = 0;
  Pocket pocket{};
  DataId id = 0;
  int64_t count = 0;

  SERVER_TABLE("stacks", user, pocket, id);
  SERVER_FIELDS(count);
};

ResultCode shortageOf(Pocket pocket) {
  switch (pocket) {
    case Pocket::Consumable: return ResultCode::NotEnoughConsumeItem;
    case Pocket::GuildMaterial: return ResultCode::NotEnoughGuildSkillMaterial;
    default: return ResultCode::NotEnoughMatrials;
  }
}

}  // namespace

int64_t Bag::count(Pocket pocket, DataId id) {
  const Stack* stack = user_.store.find<Stack>(user_.id, pocket, id);
  return stack ? stack->count : 0;
}

int64_t Bag::add(Pocket pocket, DataId id, int64_t amount) {
  require(amount >= 0, ResultCode::InvalidParameter);
  if (amount == 0) return count(pocket, id);
  return user_.store.get<Stack>(user_.id, pocket, id).count += amount;
}

int64_t Bag::take(Pocket pocket, DataId id, int64_t amount) {
  require(amount >= 0, ResultCode::InvalidParameter);
  // Taking 0 of something not held passes the check, and the empty record that `get` makes is
  // erased again below.
  Stack& stack = user_.store.get<Stack>(user_.id, pocket, id);
  require(stack.count >= amount, shortageOf(pocket));
  stack.count -= amount;
  if (stack.count == 0) user_.store.erase(stack);
  return stack.count;
}

Json::Value Bag::rows(Pocket pocket) {
  return server::rows(user_.store.all<Stack>(user_.id, pocket),
                      [](const Stack& stack) { return row(stack.id, stack.count); });
}

Json::Value Bag::guildMaterials() {
  // Asks for each id in turn, so that one not held still fills its place: with only seven of id 2,
  // this gives 0, 0, 7, 0, 0.
  return server::rows(std::views::iota(0, kGuildMaterialCount),
                      [this](int id) { return count(Pocket::GuildMaterial, id); });
}

}  // namespace server

/*
 * Holds two fixed tables behind the ring: how each command looks, and which commands each
 * situation of a tile offers. A caller first gets the commands of a RingType from ringButtons,
 * then the picture, title and tutorial rule of each from lookOf.
 */
#include "world/popups/commands/tile_ring.h"

#include <map>
#include <vector>

namespace {

using enum RingCommand;

// Indexed by the value of RingCommand, so the rows must keep the enum's order: Attack, 7, reads
// the eighth row. If the count grows without a new row here, the code still compiles and the last
// command gets an empty picture and title.
constexpr std::array<RingCommandLook, kRingCommandCount> kLooks{{
    {"ui_ring_icon_savepoint.png", "STRING_BOOK_MARK", true},
    {"ui_ring_icon_sherepoint.png", "STRING_CHAT_SAVE", true},
    {"ui_ring_icon_move.png", "STRING_WORLD_MOVE", true},
    {"ui_ring_icon_golobby.png", "STRING_GOTO_LOBBY", false},
    {"ui_ring_icon_profile.png", "STRING_TARGET_PROFILE", false},
    {"ui_ring_icon_post.png", "STRING_TARGET_POST", true},
    {"ui_ring_icon_tranceport.png", "STRING_RSS_SURPORT", false},
    {"ui_ring_icon_attack.png", "STRING_TARGET_ATTACK", false},
    {"ui_ring_icon_assemble.png", "STRING_GATHER_ATTACK", true},
    {"ui_ring_icon_recon.png", "STRING_TARGET_RECON", true},
    {"ui_ring_icon_gather.png", "STRING_RSS_COLLECT", false},
    {"ui_ring_icon_return.png", "STRING_RSS_RETURN", true},
    {"ui_ring_icon_return.png", "STRING_FORT_INFO", false},
}};

const std::map<RingType, std::vector<RingCommand>>& buttonTable() {
  using enum RingType;
  // Built at the first call and kept until the program ends, so the spans that ringButtons hands
  // out stay valid. The order within a list is the order of places on the ring.
  static const std::map<RingType, std::vector<RingCommand>> kTable{
      {Empty, {BookMark, Move, ChatPos}},
      {EmptyNoMove, {BookMark, ChatPos}},
      {OwnSchool, {BookMark, ChatPos, GotoLobby, Profile}},
      {GuildSchool, {BookMark, ChatPos, Post, RssSurport}},
      {SchoolWithoutGuild, {BookMark, ChatPos, Attack, Post, Recon}},
      {EnemySchool, {BookMark, ChatPos, Attack, GetherAttack, Post, Recon}},
      {BossWithoutGuild, {BookMark, ChatPos}},
      {RingType::Boss, {BookMark, ChatPos, Attack}},
      {RingType::Monster, {BookMark, ChatPos, Attack}},
      {FreeField, {BookMark, ChatPos, Collect}},
      {OwnField, {BookMark, ChatPos, Return}},
      {GuildField, {BookMark, ChatPos, Post}},
      {EnemyField, {BookMark, ChatPos, Post, Attack, Recon}},
      {FortWithoutGuild, {BookMark, ChatPos, FortInfo}},
      {OwnGuildFort, {BookMark, ChatPos, FortInfo}},
      {EnemyFort, {BookMark, ChatPos, Attack, GetherAttack, Recon, FortInfo}},
      {AlleyWithoutGuild, {BookMark, ChatPos, Recon}},
      {RingType::Alley, {BookMark, ChatPos, GetherAttack, Recon}},
      {OtherWorld, {BookMark, ChatPos}},
  };
  return kTable;
}

}  // namespace

const RingCommandLook& lookOf(RingCommand command) {
  return kLooks[static_cast<size_t>(command)];
}

std::span<const RingCommand> ringButtons(RingType type) {
  const auto found = buttonTable().find(type);
  // RingType has gaps, so a number cast to it, such as 9, may have no entry; the caller then gets
  // an empty span.
  if (found == buttonTable().end()) return {};
  return found->second;
}

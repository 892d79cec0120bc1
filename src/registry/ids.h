#pragma once

#include <cstdint>

// Numbers that the server gives out.
using UserId = std::uint32_t;   ///< a player on one game server
using GuildId = std::uint32_t;  ///< 0 for no guild
using CardId = std::uint32_t;   ///< one character or equipment card that a player owns; 0 for an empty slot
using MarchId = std::uint32_t;
using MusterId = std::uint32_t;
using PostId = int;
using ServerId = int;

// Keys of the tables.
using DataId = int;   ///< the row that says what a card, consumable, jewel or soldier is
using StageId = int;  ///< from 10001 for normal stages and from 20001 for hard ones

#pragma once

class SockMsgPassing;

/// The guild's notices, which keep its model in step with what the other members do, and pushed gifts and letters.
void addGuildAndMailPushes(SockMsgPassing& dispatcher);
/// Armies that set out against the player, the outcomes of fights, and marches that come home.
void addBattlePushes(SockMsgPassing& dispatcher);
/// Musters, collecting, transports and forts.
void addMusterPushes(SockMsgPassing& dispatcher);
/// What appears, changes, moves or leaves on the world map.
void addWorldObjectPushes(SockMsgPassing& dispatcher);

#pragma once

class SockMsgPassing;

/// The guild's notices, which keep its model in step with what the other members do, and pushed gifts and letters.
void addGuildAndMailPushes(SockMsgPassing& dispatcher);

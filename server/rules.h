#pragma once

// All that a file of rules needs; docs/server.md shows how to write one.

#include "server/account/notices.h"
#include "server/account/user.h"
#include "server/frame/args.h"
#include "server/frame/game.h"
#include "server/frame/refusal.h"
#include "server/frame/rule_book.h"
#include "server/frame/wire.h"
#include "server/store/store.h"

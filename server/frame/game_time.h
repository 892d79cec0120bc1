#pragma once

#include <cstdint>

namespace server {

/// Seconds since 1970 on the engine's clock.
using Time = int64_t;

}  // namespace server

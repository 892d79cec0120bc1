#pragma once

namespace server {

/// Gives the memory that the heap holds free back to the system, where the C library can; elsewhere it does nothing.
void releaseFreeMemory();

}  // namespace server

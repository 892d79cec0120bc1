/*
 * Reads the process's memory from two sources, the kernel's page count and the allocator's
 * statistics, in units of 1024 * 1024 bytes.
 */
#include "support/engine/process_memory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr double kMegabyte = 1024 * 1024;

}  // namespace

double residentMegabytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* file = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(file);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double liveHeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks that the allocator maps directly are counted apart.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

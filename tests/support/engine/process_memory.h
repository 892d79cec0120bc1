#pragma once

// What the process holds, as the memory tests and benchmarks read it.

/// The pages resident in memory, in megabytes: the heap's free pages that the allocator keeps count too.
double residentMegabytes();

/// What the allocator has handed out and not had back, on every thread, in megabytes: what a leak raises. Unlike the
/// resident size, it does not count the pages that the allocator keeps free, which depend on how the threads happened
/// to interleave.
double liveHeapMegabytes();

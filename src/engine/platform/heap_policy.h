#pragma once

namespace engine {

/// Has every block of a megabyte or more mapped on its own and given back to the system when it is freed, and has the
/// heap keep no more than a megabyte free at its top.
///
/// A process that draws passes pictures through the heap in blocks of megabytes: decoded files, and the graphics
/// driver's copies of the textures, which a software renderer keeps in ordinary memory. Left to itself, the C library
/// raises the size that it maps on its own to the largest block freed so far, so that after the first big picture is
/// dropped the later ones come from the heap; there they leave holes that smaller blocks pin, and the resident size
/// climbs with every change of screen though nothing is kept. A fixed bound keeps the heap to small blocks. Calling
/// this again does nothing more; where the C library has no such setting it does nothing.
void keepLargeBlocksOffTheHeap();

}  // namespace engine

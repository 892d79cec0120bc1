#pragma once

namespace engine {

/// Hands the free pages that the heap keeps, on every thread's heap, back to the system, and logs what that took.
///
/// A process that draws passes pictures through the heap in blocks of megabytes: decoded files, and the graphics
/// driver's copies of the textures, which a software renderer keeps in ordinary memory. When many of them go at once,
/// as at a change of scene, the holes that they leave stay resident until the C library is asked to give them back.
/// The call walks the whole heap, so it belongs between scenes, never in a frame of play. Where the C library has no
/// such call it does nothing.
void giveFreeHeapBack();

}  // namespace engine

#pragma once

#include <cstddef>

namespace engine {

/// The size from which a block that the heap has no free memory for is mapped on its own, and given back to the system
/// as soon as it is freed.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{2} << 20;
/// How much free memory the heap keeps at its top before it gives the rest back to the system: twice the largest size
/// from which the C library would map blocks on its own, the most that it would keep by itself.
inline constexpr std::size_t kKeptTopBytes = std::size_t{64} << 20;

/// Has every block of `kLargeBlockBytes` or more mapped on its own, whatever was freed before, and keeps up to
/// `kKeptTopBytes` free at the heap's top. A block that free memory on the heap can hold, at its top or in a hole, the
/// C library still serves from there: the size decides only where the heap would have to grow.
///
/// A process that draws passes pictures through the heap in blocks of megabytes: decoded files, and the graphics
/// driver's copies of the textures, which a software renderer keeps in ordinary memory. Left to itself, the C library
/// raises the size that it maps on its own to the largest block freed so far, so that after the first big picture is
/// dropped the later ones come from the heap, where the holes that they leave stay resident. The bound sits above the
/// blocks of a megabyte or so that the renderer takes and frees while it draws a frame, which stay on the heap. Fixing
/// the one size also fixes, in the C library, how much it keeps free at the top, at 128 KB, where it would have raised
/// that along with the other, so that a software renderer that frees its ten megabytes or more of a frame's work at
/// the top would give them back at the end of every frame and fault them in again in the next. Calling this again does
/// nothing more; where the C library has no such setting it does nothing.
void keepLargeBlocksMapped();

/// Hands the free pages that the heap keeps, on every thread's heap, back to the system, logs what that took and
/// answers it in milliseconds.
///
/// When many pictures go at once, as at a change of scene, the holes that the smaller ones leave stay resident until
/// the C library is asked to give them back. The call walks the whole heap, so it belongs between scenes, never in a
/// frame of play. Where the C library has no such call it does nothing.
double giveFreeHeapBack();

/// Gives the free heap back once the graphics driver has let go of what was just dropped, as after a change of scene.
///
/// A renderer frees its copies of the pictures that have gone as it draws, and those copies leave holes in the heap
/// too. So while anything draws frames (`DrawsFrames`), the call comes after the next frame drawn (`frameDrawn`),
/// however many frames pass unseen before it; where nothing draws, it comes at the start of the next frame.
/// Game thread only.
void giveFreeHeapBackOnceDrawn();

/// Told by whatever draws, after each frame that it has drawn: gives the free heap back if that is due.
void frameDrawn();

/// Held by whatever draws frames, such as a window or an offscreen surface, for as long as it lives. Game thread only.
class DrawsFrames {
 public:
  DrawsFrames();
  ~DrawsFrames();
  DrawsFrames(const DrawsFrames&) = delete;
  DrawsFrames& operator=(const DrawsFrames&) = delete;
};

}  // namespace engine

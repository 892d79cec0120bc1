#pragma once

namespace engine {

/// How the renderer draws a call that has several textures. A software rasteriser samples every bound texture for
/// every pixel, so it is several times faster when such a call is split.
enum class Sampling { SuitDriver, AllAtOnce, OneByOne };

}  // namespace engine

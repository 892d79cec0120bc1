#pragma once

namespace engine {

/// How the renderer draws a call that has several textures. A software rasteriser samples every bound texture for
/// every pixel, so it is several times faster when such a call is split; drawn one by one, the surfaces that map their
/// pictures pixel for pixel are also sampled from the nearest pixel, and opaque ones are drawn without blending, which
/// a software rasteriser pays for in every pixel and a graphics card hardly at all.
enum class Sampling { SuitDriver, AllAtOnce, OneByOne };

}  // namespace engine

/*
 * Compares the engine's sprites with a hand-written GL loop that draws the same thing. Both sides
 * take their movement from the same seeded flights: SpriteScene runs them as nodes and fills a
 * draw list, while BareLoop writes them into one vertex array. The first benchmark walks the scene
 * without drawing and counts heap allocations through the replaced operator new. The second draws
 * both in turn and reports the ratio of their times. BareLoop needs a current GL context before it
 * is built.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/core/random.h"
#include "engine/platform/offscreen_surface.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"

namespace {
// One counter for each thread, so allocations made by background threads do not show up in the
// benchmark's figure.
thread_local size_t allocations = 0;
}

// Replaces the allocator for the whole program. The standard new[] forwards here and is counted
// too; the overloads for over-aligned types are not.
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc{};
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
  std::free(memory);
}

namespace engine {
namespace {

constexpr int kSpriteCount = 5000;
constexpr float kSide = 32;
constexpr PixelSize kSheetSize{256, 256};
constexpr PixelSize kFrameSize{1280, 720};

// The engine's texture and the bare loop's are both made from this, so they sample the same
// pixels.
Image sheetImage() {
  return {kSheetSize, {160, 120, 60, 200}};
}

/// One of the sheet's 64 pictures, bouncing about the frame.
struct Flight {
  // The cell is one of 8 by 8: column 7 starts at 224 and ends at 256, the edge of the sheet.
  explicit Flight(Random& random)
      : position{random.real(0, kFrameSize.width), random.real(0, kFrameSize.height)},
        velocity{random.real(-100, 100), random.real(-100, 100)},
        cell{kSide * random.integer(0, 7), kSide * random.integer(0, 7), kSide, kSide} {}

  // The position is not clamped: a flight passes the edge, turns, and comes back with the next
  // step. This relies on equal steps, since a shorter one after the crossing could leave it
  // outside and turn it outwards again.
  Vec2 advance(float dt) {
    position += velocity * dt;
    if (position.x < 0 || position.x > kFrameSize.width) velocity.x = -velocity.x;
    if (position.y < 0 || position.y > kFrameSize.height) velocity.y = -velocity.y;
    return position;
  }

  Vec2 position;
  Vec2 velocity;
  Rect cell;
};

// The fixed seed makes each call return the same flights, which keeps the two sides comparable.
std::vector<Flight> flights() {
  Random random{1};
  std::vector<Flight> all;
  all.reserve(kSpriteCount);
  for (int index = 0; index < kSpriteCount; ++index) all.emplace_back(random);
  return all;
}

// Moves its own copy of the flight, once for each update that the engine gives it.
class FlyingSprite : public Sprite {
 public:
  FlyingSprite(SpriteFramePtr frame, const Flight& flight) : Sprite(std::move(frame)), flight_(flight) {
    scheduleUpdate();
  }

  void update(float dt) override { setPosition(flight_.advance(dt)); }

 private:
  Flight flight_;
};

/// The flights as nodes of a running scene.
class SpriteScene {
 public:
  SpriteScene() {
    const auto sheet = std::make_shared<Texture>(kSheetSize, Texture::File{"", sheetImage()});
    std::map<std::pair<float, float>, SpriteFramePtr> frames;
    director_.runScene(make<Scene>());
    for (const Flight& flight : flights()) {
      // Sprites with the same cell share one frame, so at most 64 are kept. The keys are exact
      // multiples of 32, so comparing floats is reliable here.
      const auto entry = frames.try_emplace({flight.cell.x, flight.cell.y}, SpriteFrame::of(sheet, flight.cell)).first;
      director_.runningScene()->add<FlyingSprite>(entry->second, flight);
    }
    // The first frame runs here, so that what it sets up is not charged to the measured ones.
    stepAndWalk();
  }
  ~SpriteScene() { director_.reset(); }

  // The returned list is the scene's own and is filled anew by the next call.
  const DrawList& stepAndWalk() {
    director_.update(Director::kFixedStep);
    list_.begin(kFrameSize.toSize());
    director_.draw(list_);
    director_.endFrame();
    return list_;
  }

 private:
  Director& director_ = Director::instance();
  DrawList list_;
};

/// The same flights with no engine: one array, one upload, one call. Its GL objects go with the context.
class BareLoop {
 public:
  BareLoop() {
    // Maps the 1280 by 720 frame to clip space: (960, 180) becomes (0.5, -0.5). The locations 0, 1
    // and 2 must match those described in makeBuffers().
    attach(GL_VERTEX_SHADER, R"(#version 300 es
      layout(location = 0) in vec2 position; layout(location = 1) in vec4 color; layout(location = 2) in vec2 place;
      out vec4 tint; out vec2 uv;
      void main() { gl_Position = vec4(position / vec2(640, 360) - 1.0, 0, 1); tint = color; uv = place; })");
    attach(GL_FRAGMENT_SHADER, R"(#version 300 es
      precision highp float; uniform sampler2D sheet; in vec4 tint; in vec2 uv; out vec4 color;
      void main() { color = texture(sheet, uv) * tint; })");
    glLinkProgram(program_);

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Only level 0 is uploaded, and GL's default filter expects mipmaps; without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
      glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSheetSize.width, kSheetSize.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 sheetImage().data());
    makeBuffers();
  }

  void frame() {
    for (size_t index = 0; index < flights_.size(); ++index) {
      const Vec2 center = flights_[index].advance(Director::kFixedStep);
      const Rect& cell = flights_[index].cell;
      // The flight's position is the middle of its quad. Dividing by the width alone serves both
      // axes because the sheet is square: a cell at (224, 32) starts at (0.875, 0.125).
      quads_[index] = makeQuad(Rect::of(center - cell.size().center(), cell.size()),
                               Rect::of(cell.origin() / kSheetSize.width, cell.size() / kSheetSize.width));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    // The scissor test would also limit glClear, and the renderer shares this GL state.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vertexArray_);
    // The vertex array does not record this binding, so the upload below needs it set again.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, kSpriteCount * sizeof(Quad), quads_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, kSpriteCount * kQuadCorners.size(), GL_UNSIGNED_INT, nullptr);
    // Waits for the drawing to end; otherwise the clock would catch little more than the handing
    // over of commands.
    glFinish();
  }

 private:
  void attach(GLenum stage, const char* source) const {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
  }

  void makeBuffers() {
    std::vector<uint32_t> indices;
    // Each quad has four vertices of its own, so quad 2 uses 8 to 11. The pattern never changes,
    // and one upload serves all frames.
    for (uint32_t quad = 0; quad < kSpriteCount; ++quad) {
      for (const uint32_t corner : kQuadCorners) indices.push_back(4 * quad + corner);
    }
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(2, buffers_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    // This binding is stored in the vertex array, which must therefore be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span{indices}.size_bytes(), indices.data(), GL_STATIC_DRAW);
    const auto describe = [](GLuint location, GLint count, GLenum type, size_t offset) {
      glEnableVertexAttribArray(location);
      // The attribute keeps the buffer bound at this moment, though its storage only comes with
      // frame(). Types other than float are normalised, so a colour byte of 255 reaches the shader
      // as 1.0.
      glVertexAttribPointer(
          location, count, type, type != GL_FLOAT, sizeof(Vertex),
          reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr): GL takes the offset as a pointer.
    };
    describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe(2, 2, GL_FLOAT, offsetof(Vertex, uv));
  }

  std::vector<Flight> flights_ = flights();
  // Must hold as many quads as there are flights: frame() writes by index and uploads kSpriteCount
  // of them.
  std::vector<Quad> quads_{kSpriteCount};
  Framebuffer framebuffer_{kFrameSize};
  GLuint program_ = glCreateProgram();
  GLuint texture_ = 0;
  GLuint vertexArray_ = 0;
  GLuint buffers_[2] = {};
};

template <class Work>
double millisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void StepAndWalk5000Sprites(benchmark::State& state) {
  SpriteScene scene;
  size_t frameAllocations = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    const size_t before = allocations;
    benchmark::DoNotOptimize(scene.stepAndWalk());
    // Summed over all iterations and not averaged, so that a single allocation in any frame is
    // visible.
    frameAllocations += allocations - before;
  }
  state.counters["allocations"] = static_cast<double>(frameAllocations);
  state.counters["draw_calls"] = static_cast<double>(scene.stepAndWalk().drawCallCount());
  state.SetLabel("budget: 1 ms, 1 draw call, no allocation");
}
BENCHMARK(StepAndWalk5000Sprites)->Unit(benchmark::kMillisecond);

/// The two take turns, so that both meet the same load on the machine. Viewport and blending are the renderer's.
void Draw5000SpritesAgainstBareGl(benchmark::State& state) {
  // Built first and destroyed last, so the context outlives the GL objects of the bare loop.
  OffscreenSurface surface;
  SpriteScene scene;
  BareLoop bare;
  const auto engineFrame = [&] { surface.draw(scene.stepAndWalk()); };
  const auto bareFrame = [&] { bare.frame(); };
  // One untimed frame of each keeps first-use costs out of the sums.
  engineFrame();
  bareFrame();

  double engineTime = 0;
  double bareTime = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    engineTime += millisecondsOf(engineFrame);
    bareTime += millisecondsOf(bareFrame);
  }
  // The flag divides the sum by the iterations. The ratio needs no such step, as both sums cover
  // the same number of frames: 150 ms against 125 ms gives 1.2.
  state.counters["engine_ms"] = {engineTime, benchmark::Counter::kAvgIterations};
  state.counters["bare_ms"] = {bareTime, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = engineTime / bareTime;
  state.SetLabel("budget: ratio 1.25");
}
BENCHMARK(Draw5000SpritesAgainstBareGl)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace engine

#include "engine/render/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/diagnostics.h"
#include "engine/core/game_thread.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// A file may be named in several ways, but has one texture.
std::optional<std::string> keyOf(std::string_view name) {
  auto path = Files::instance().fullPath(name);
  if (path && path->find("./") != std::string::npos) return std::filesystem::path{*path}.lexically_normal().string();
  return path;
}

TexturePtr open(const std::string& path, bool decode) {
  auto image = decode ? Image::loadPremultiplied(path) : std::nullopt;
  const auto size = Image::readSize(path);
  if (!size || (decode && !image)) {
    diagnostics::report(diagnostics::Kind::Picture, path, "damaged, too large, or neither PNG nor JPEG");
    return nullptr;
  }
  return std::make_shared<Texture>(*size, Texture::File{path, std::move(image)});
}

}  // namespace

struct TextureCache::State {
  struct Job {
    std::optional<std::string> path;
    Callback callback;
    game_thread::PendingWork pending;
    bool onlyDecodes = false;  ///< For a texture that the cache holds already.
  };

  std::optional<Job> nextJob(const std::stop_token& stop) {
    std::unique_lock lock{mutex};
    wake.wait(lock, stop, [this] { return !jobs.empty(); });
    if (stop.stop_requested()) return std::nullopt;
    Job job = std::move(jobs.front());
    jobs.pop_front();
    return job;
  }

  void work(const std::stop_token& stop) {
    while (auto job = nextJob(stop)) {
      if (job->onlyDecodes) {
        decode(std::move(*job->path));
        continue;
      }
      TexturePtr texture = job->path ? open(*job->path, decodesAhead) : nullptr;
      game_thread::post([this, texture = std::move(texture), callback = std::move(job->callback)] {
        const TexturePtr cached = texture ? textures.try_emplace(texture->path(), texture).first->second : nullptr;
        if (callback) callback(cached);
      });
    }
  }

  void decode(std::string path) {
    auto image = Image::loadPremultiplied(path);
    game_thread::post([this, path = std::move(path), image = std::move(image)]() mutable {
      // One that was let go meanwhile is not wanted any more.
      if (decoding.erase(path) == 0) return;
      const auto cached = textures.find(path);
      if (!image || cached == textures.end()) return;
      // Once it has been drawn, its pixels have gone to the graphics driver.
      auto* file = std::get_if<Texture::File>(&cached->second->source());
      if (file && !file->decoded && !cached->second->alphaGrid()) file->decoded = std::move(image);
    });
  }

  /// Hands the decodes ahead of the frame to the worker.
  void handOverDecodes() {
    for (std::string& path : std::exchange(decodesOfFrame, {})) {
      if (decoding.contains(path)) push({.path = std::move(path), .onlyDecodes = true});
    }
  }

  void push(Job job) {
    const std::lock_guard lock{mutex};
    // A load is waited for; a decode ahead only spares a later frame, so loads go before it.
    const auto firstDecode = job.onlyDecodes ? jobs.end() : std::ranges::find_if(jobs, &Job::onlyDecodes);
    jobs.insert(firstDecode, std::move(job));
    if (!worker.joinable()) worker = std::jthread{[this](const std::stop_token& stop) { work(stop); }};
    wake.notify_one();
  }

  std::unordered_map<std::string, TexturePtr> textures;
  /// The paths whose decodes ahead are under way, so that one asked for twice is decoded once. Of the game thread.
  std::unordered_set<std::string> decoding;
  /// The decodes ahead asked for in this frame, which the worker has not been given yet. Of the game thread.
  std::vector<std::string> decodesOfFrame;
  std::atomic<bool> decodesAhead = false;
  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<Job> jobs;
  std::jthread worker;
};

TextureCache::TextureCache() : state_(std::make_unique<State>()) {}

TextureCache::~TextureCache() = default;

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

TexturePtr TextureCache::load(std::string_view name) {
  auto texture = tryLoad(name);
  if (!texture && !Files::instance().exists(name)) diagnostics::report(diagnostics::Kind::Picture, name);
  return texture;
}

TexturePtr TextureCache::tryLoad(std::string_view name) {
  const auto path = keyOf(name);
  if (!path) return nullptr;
  if (const auto cached = state_->textures.find(*path); cached != state_->textures.end()) return cached->second;
  auto texture = open(*path, false);
  if (texture) state_->textures.emplace(*path, texture);
  return texture;
}

void TextureCache::loadAsync(std::string_view name, Callback callback) {
  auto path = keyOf(name);
  if (!path) diagnostics::report(diagnostics::Kind::Picture, name);
  state_->push({std::move(path), std::move(callback)});
}

void TextureCache::decodeAhead(std::string_view name) {
  if (!state_->decodesAhead) return;
  auto path = keyOf(name);
  const auto cached = path ? state_->textures.find(*path) : state_->textures.end();
  if (cached == state_->textures.end() || cached->second->alphaGrid()) return;
  const auto* file = std::get_if<Texture::File>(&cached->second->source());
  if (!file || file->decoded || !state_->decoding.insert(*path).second) return;
  state_->decodesOfFrame.push_back(std::move(*path));
  // The first of these tasks hands all of them over; the rest find nothing left.
  game_thread::post([state = state_.get()] { state->handOverDecodes(); });
}

void TextureCache::forgetDecodedAhead(std::string_view name) {
  const auto path = keyOf(name);
  if (!path) return;
  state_->decoding.erase(*path);
  const auto cached = state_->textures.find(*path);
  if (cached == state_->textures.end()) return;
  if (auto* file = std::get_if<Texture::File>(&cached->second->source())) file->decoded.reset();
}

void TextureCache::setDecodesAhead(bool decodesAhead) {
  state_->decodesAhead = decodesAhead;
}

bool TextureCache::contains(std::string_view name) const {
  const auto path = keyOf(name);
  return path && state_->textures.contains(*path);
}

void TextureCache::remove(std::string_view name) {
  if (const auto path = keyOf(name)) state_->textures.erase(*path);
}

void TextureCache::removeUnused() {
  std::erase_if(state_->textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::clear() {
  std::jthread worker;
  {
    const std::lock_guard lock{state_->mutex};
    state_->jobs.clear();
    worker = std::move(state_->worker);
  }
  state_->textures.clear();
  state_->decoding.clear();
  state_->decodesOfFrame.clear();
}

}  // namespace engine

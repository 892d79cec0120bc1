/*
 * Times the draw walk over a staggered tile layer at two map sizes, with the view fixed at 1280 by
 * 720. The layer is built before the loop, so only beginning the list and visiting the layer are
 * timed.
 */
#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/tilemap/tile_layer.h"

namespace engine {
namespace {

void TileMapFrame(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  const StaggeredGrid grid{columns, 2 * columns, {256, 128}};
  const auto texture = std::make_shared<Texture>(PixelSize{256, 128}, Texture::Solid{});
  const auto pictures = std::make_shared<TilePictures>(TilePictures{{{}, *SpriteFrame::of(texture)}, grid.tileSize});
  // Each cell gets id 1, as entry 0 of the pictures is empty. At 512 columns that is 512 * 1024 =
  // 524,288 tiles.
  const auto layer =
      make<TileLayer>(grid, std::vector<TileId>(static_cast<size_t>(grid.columns) * grid.rows, 1), pictures);
  layer->setPosition(-grid.extent().center());

  DrawList list;
  for ([[maybe_unused]] auto frame : state) {
    list.begin({1280, 720});
    layer->visit(list, {});
  }
  state.SetLabel("budget: the same for both sizes");
}
BENCHMARK(TileMapFrame)->ArgName("columns")->Arg(16)->Arg(512)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

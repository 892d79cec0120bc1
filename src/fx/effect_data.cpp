/*
 * Fills effect records from table rows, whose values are read by place, so the order of the
 * arguments to `readInto` has to match the columns. The layer arrives as text and is mapped to its
 * enum, with `None` for an unknown name.
 */
#include "fx/effect_data.h"

#include <string_view>
#include <utility>

#include "data/reply.h"

namespace {

EffectLayer layerNamed(std::string_view name) {
  constexpr std::pair<std::string_view, EffectLayer> kLayers[] = {
      {"back", EffectLayer::Back},
      {"front", EffectLayer::Front},
      {"char", EffectLayer::Char},
      {"ui", EffectLayer::Ui},
      {"uifront", EffectLayer::Ui},
      {"uiLayer", EffectLayer::UiLayer},
      {"outLine_back", EffectLayer::OutLineBack},
      {"outLine_front", EffectLayer::OutLineFront},
  };
  for (const auto& [layerName, layer] : kLayers) {
    if (layerName == name) return layer;
  }
  return EffectLayer::None;
}

}  // namespace

void UIEffectData::Parsing(const Reply& row) {
  std::string layerName;
  row.readInto(name, file, loop, layerName, sound);
  layer = layerNamed(layerName);
}

void DataEffectData::Parsing(const Reply& row) {
  constexpr int kPoolSizePlace = 7;
  std::string layerName;
  // The base's `Parsing` does not fit here, since the bone comes before `loop`. These seven values
  // take places 0 to 6, which leaves 7 for the pool size.
  row.readInto(name, file, bone, loop, layerName, sound, keep);
  layer = layerNamed(layerName);
  poolSize = row[kPoolSizePlace].valueOr(kDefaultPoolSize);
}

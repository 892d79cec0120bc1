#pragma once

#include <string>

class Reply;

/// Where an effect is put. Under a parent of the caller's, `Front` is above the other children and all else below.
enum class EffectLayer { None, Back, Front, Char, Ui, UiLayer, OutLineBack, OutLineFront };

/// An effect that is made anew each time: a row of "UIEffect" in "jsondata/EffectData.json".
struct UIEffectData {
  void Parsing(const Reply& row);

  std::string name;  ///< Also that of its animation.
  std::string file;  ///< The skeleton's key.
  bool loop = false;
  EffectLayer layer = EffectLayer::None;
  std::string sound;
};

/// An effect whose nodes are pooled: a row of "effectInfo".
struct DataEffectData : UIEffectData {
  static constexpr int kDefaultPoolSize = 10;

  void Parsing(const Reply& row);

  std::string bone;   ///< Where it sits when it is played on a skeleton.
  bool keep = false;  ///< Whether its skeleton stays loaded when the pools are emptied.
  int poolSize = kDefaultPoolSize;
};

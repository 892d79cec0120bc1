#pragma once

#include <functional>
#include <string>

#include "engine/input/listeners.h"
#include "engine/scene/node.h"

/// The desktop's stand-in for the sheet in which a phone's store asks before it takes money: over a dimmed game it
/// names the goods and their price and waits for "Buy" or "Cancel". While it shows, nothing below it takes a touch, and
/// it holds the keys: the game hears none, and Back (or Backspace, which the game takes as Back) answers as "Cancel".
///
/// It answers once. Taken down without an answer, as when the scene under it is replaced, it answers as a cancel.
class StoreSheet : public engine::Node {
 public:
  /// What the store knows of a product.
  struct Goods {
    std::string name;
    /// Empty when the store has no price for it; the sheet then shows none.
    std::string price;
  };
  using Answer = std::function<void(bool bought)>;

  static constexpr const char* kLayout = "ui/Host/store_sheet.csb";
  static constexpr const char* kName = "store_sheet";

  /// Shows a sheet in the running scene, sized to the frame. Null when no scene runs.
  static StoreSheet* show(const Goods& goods, Answer answer);

  bool init() override;

  /// Shows these goods in place of the earlier ones; the earlier answer is dropped unheard.
  void refill(const Goods& goods, Answer answer);

 protected:
  void onEnter() override;
  void teardown() override;

 private:
  void answer(bool bought);

  Answer answer_;
  engine::TextListener* keys_ = nullptr;
};

#pragma once

#include "ui/framework/base/game_ui.h"

namespace engine {
class Text;
}

/// The label over a material's slot that tells what became of it: raised, failed, or returned unused.
class InchantResultUI : public CGameUI {
 public:
  enum Result { Failed = 0, Succeeded = 1, Returned = 2 };

  bool init() override;

  /// Shows the node of the result; any other number shows none.
  void setResult(int result);
  /// "+4" and "+5" for a success that reached level 5.
  void setSuccess(int level);
  /// The tenth of the material's chance that the next try gains, "+2%".
  void setfail(float chance);
  /// Empties the numbers, for a material whose card was not found.
  void clearNumbers();
  [[nodiscard]] int result() const { return result_; }

 private:
  int result_ = Failed;
  engine::Node* success_ = nullptr;
  engine::Node* fail_ = nullptr;
  engine::Node* return_ = nullptr;
  engine::Text* before_ = nullptr;
  engine::Text* after_ = nullptr;
  engine::Text* bonus_ = nullptr;
};

#pragma once

#include <string>
#include <string_view>

#include "ui/framework/popups/game_popup.h"

class CConsumeItem;
struct DataConsumeItem;

/// A consumable's picture, name, description and held count.
class GameItemInfoPopup : public GamePopup {
 public:
  bool init() override;
  void setVisible(bool visible) override;

  /// Also forgets the data of `SetData`, which therefore comes after. Null changes nothing.
  virtual void SetConsumeItem(CConsumeItem* item);
  /// What a use sends: the march of a recall, as a number.
  void SetData(bool numeric, std::string data);
  void SetDataConsume(const DataConsumeItem* row);

  void SetItemName(std::string_view name);
  void SetIcon(std::string_view picture);
  void SetCount(int count);
  /// Parts split at "<br>": the first two are shown.
  void SetInfo(std::string_view description);

  [[nodiscard]] CConsumeItem* consumeItem() const;
  [[nodiscard]] bool isNumeric() const { return numeric_; }
  [[nodiscard]] const std::string& data() const { return data_; }

  virtual void onClose();

 protected:
  bool build(std::string_view layout);

 private:
  engine::Node* icon_ = nullptr;
  engine::Weak<CConsumeItem> item_;
  bool numeric_ = false;
  std::string data_;
};

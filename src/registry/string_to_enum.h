#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "registry/enums.h"

/// Turns the enum names written in tables and scripts into numbers, and popup ids back into names.
///
/// Values repeat between families: a number means something only with the enum that its reader expects.
/// The contents are constant, so any thread may look names up.
class NStringToEnum {
 public:
  static constexpr int kUnknown = -1;

  static NStringToEnum* getInstance();

  /// Makes sure that the three maps are built. They never change, so a second call leaves them as they are.
  void Init();

  /// The value of a name, or `kUnknown`. Names are compared exactly.
  [[nodiscard]] int GetStrToInt(std::string_view name) const;

  /// The name of a popup or view, or the empty text. Of names that share the id, the one that sorts first.
  [[nodiscard]] std::string IntToStringUI(int id) const;
  [[nodiscard]] std::string IntToStringUI(Enum auto id) const { return IntToStringUI(toInt(id)); }

 private:
  template <class Value>
  using Names = std::map<std::string_view, Value, std::less<>>;

  NStringToEnum() { Init(); }

  void InsertToByte();
  void InsertToInt();
  void InsertToIntUI();

  Names<std::uint8_t> byteNames_;
  Names<int> intNames_;
  Names<int> popupNames_;
};

/// The enumerator that a data file names; the value -1 for an unknown name.
template <Enum E>
[[nodiscard]] E enumNamed(std::string_view name) {
  return toEnum<E>(NStringToEnum::getInstance()->GetStrToInt(name));
}

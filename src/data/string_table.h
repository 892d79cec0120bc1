#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

enum class ConsumeType;

/// The texts that the screens show, by key.
class NStringTable {
 public:
  static constexpr std::string_view kFile = "jsondata/StringTable.csv";

  static NStringTable* getInstance();

  /// Adds the entries of a file whose keys are new. False when there is no such file.
  bool LoadDataCsv(std::string_view path);
  /// Replaces all texts with those of `kFile`, for layouts too.
  void reload();

  /// The text of a key, good until the next `reload`. A missing key gives the empty text and goes to the diagnostics.
  [[nodiscard]] const std::string& FindString(std::string_view key) const;
  /// The text of a key that may well be missing; null when it is.
  [[nodiscard]] const std::string* probe(std::string_view key) const;

  /// The key under which the title of a consumable or food kind is stored; empty for the kinds that have none.
  [[nodiscard]] std::string_view kindName(ConsumeType kind) const;

 private:
  NStringTable() { InitEnum(); }
  void InitEnum();

  std::map<std::string, std::string, std::less<>> texts_;
  std::map<ConsumeType, std::string_view> kindNames_;
};

/// Short for `NStringTable::getInstance()->FindString(key)`.
[[nodiscard]] const std::string& localText(std::string_view key);

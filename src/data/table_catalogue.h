#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "data/data_files.h"
#include "data/table.h"
#include "data/table_kinds.h"

/// Where one table comes from.
struct TableSource {
  TableId table;
  std::string_view file;
  /// Of the two stage tables: the file whose rows join those of `file`. Otherwise empty.
  std::string_view hardFile;
  std::unique_ptr<Table> (*load)(const DataFileReader& files, std::string_view file, std::string_view hardFile);
};

/// Every table, at the index of its TableId.
[[nodiscard]] std::span<const TableSource, kTableCount> tableCatalogue();

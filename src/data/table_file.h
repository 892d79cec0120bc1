#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/csv_reader.h"
#include "data/data_files.h"

/// Calls `readRow` for each line of a table file after its three header lines. A row that throws a conversion error
/// loses only itself. Such a row, a missing file and rows cut off by a blank line go to the diagnostics.
/// False when there is no such file.
bool forEachRow(const DataFileReader& files, std::string_view path,
                const std::function<void(csv::istringstream&)>& readRow);

/// Appends a table file's records, in file order. False when there is no such file.
template <class Record, class Stored = Record>
bool readTable(const DataFileReader& files, std::string_view path, std::vector<Stored>& records) {
  return forEachRow(files, path, [&records](csv::istringstream& row) {
    Record record;
    if (record.ParsingStream(row)) records.push_back(std::move(record));
  });
}

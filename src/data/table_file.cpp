/*
 * Walks the lines of a table file and hands each data row to a callback, reporting what it cannot
 * read. Only conversion errors are caught; any other exception from the callback ends the walk and
 * reaches the caller.
 */
#include "data/table_file.h"

#include <fmt/format.h>

#include "engine/core/diagnostics.h"

namespace diagnostics = engine::diagnostics;

bool forEachRow(const DataFileReader& files, std::string_view path,
                const std::function<void(csv::istringstream&)>& readRow) {
  constexpr int kHeaderLines = 3;
  const auto text = files(path);
  if (!text) {
    diagnostics::report(diagnostics::Kind::File, path, "no such table");
    return false;
  }

  csv::istringstream reader{*text};
  while (reader.read_line()) {
    if (reader.lineNumber() <= kHeaderLines) continue;
    try {
      readRow(reader);
    } catch (const csv::ConversionError& error) {
      diagnostics::report(diagnostics::Kind::Data, path, error.what());
    }
  }
  // Reading can stop before the end of the text; the rows handed over until then are kept.
  if (!reader.exhausted()) {
    diagnostics::report(diagnostics::Kind::Data, path, fmt::format("ends early, at line {}", reader.lineNumber()));
  }
  return true;
}

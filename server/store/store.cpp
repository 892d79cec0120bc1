#include "server/store/store.h"

#include <fmt/format.h>

#include <stdexcept>

namespace server {
namespace {

struct Counter {
  std::string name;
  int last = 0;
  SERVER_TABLE("counters", name);
  SERVER_FIELDS(last);
};

}  // namespace

Store::Store(const std::filesystem::path& file) : database_{file} {
  // The folder's lock keeps other processes out, so the log's index can live in memory: a mapped file would end the
  // process with a signal when its disk fails or fills, where a write in memory fails with a message.
  database_.run("PRAGMA locking_mode = EXCLUSIVE");
  const int64_t version = database_.number("PRAGMA user_version");
  if (version != 0 && version != kSchemaVersion) {
    throw std::runtime_error{fmt::format("{} was saved by another version of Corvane (format {}; this one reads {}).",
                                         file.string(), version, kSchemaVersion)};
  }
  // A commit has reached the operating system when it returns, so killing the process cannot undo it.
  database_.run("PRAGMA journal_mode = WAL");
  database_.run("PRAGMA synchronous = NORMAL");
  database_.run(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
}

void Store::transaction(const std::function<void()>& work) {
  const bool outermost = !database_.inTransaction();
  forEachTable(&TableBase::flush);
  database_.run("SAVEPOINT work");
  try {
    work();
    forEachTable(&TableBase::flush);
    database_.run("RELEASE work");
  } catch (...) {
    rollBack(outermost);
    throw;
  }
  if (outermost) forEachTable(&TableBase::release);
}

void Store::rollBack(bool outermost) {
  forEachTable(&TableBase::doubtExistence);
  if (outermost) {
    forEachTable(&TableBase::release);
    // SQLite rolls back by itself after some failures, such as a full disk.
    if (database_.inTransaction()) database_.run("ROLLBACK");
    return;
  }
  database_.run("ROLLBACK TO work");
  database_.run("RELEASE work");
  forEachTable(&TableBase::reload);
}

TableBase& Store::adopt(std::type_index type, std::unique_ptr<TableBase> table) {
  for (const auto& [otherType, other] : tables_) {
    if (other->name() == table->name()) throw std::logic_error{"Two records share the table " + table->name()};
  }
  return *(tables_[type] = std::move(table));
}

int Store::nextId(std::string_view tableName) {
  return ++get<Counter>(tableName).last;
}

void Store::forEachTable(void (TableBase::*step)()) {
  for (const auto& [type, table] : tables_) std::invoke(step, *table);
}

}  // namespace server

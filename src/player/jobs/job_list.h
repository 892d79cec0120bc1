#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/ref.h"
#include "player/jobs/global_event.h"

/// Owns the jobs of one kind, in the order in which they were added.
class JobList {
 public:
  explicit JobList(JobKind kind) : kind_{kind} {}
  JobList(const JobList&) = delete;
  JobList& operator=(const JobList&) = delete;

  [[nodiscard]] JobKind kind() const { return kind_; }
  [[nodiscard]] bool empty() const { return jobs_.empty(); }
  [[nodiscard]] std::size_t size() const { return jobs_.size(); }
  [[nodiscard]] GlobalEvent* operator[](std::size_t index) const { return jobs_[index]; }

  /// Drops a job; null, or one of another list, does nothing.
  void remove(const GlobalEvent* job);
  void clear();
  /// Drops the completed jobs, then runs those that are due.
  void run(int64_t now);

 protected:
  ~JobList() = default;
  void insert(std::size_t index, engine::Ref<GlobalEvent> job);

 private:
  JobKind kind_;
  std::vector<engine::Ref<GlobalEvent>> jobs_;
};

/// A list that knows the class of its jobs: `for (const ArbeitEvent* job : jobs.arbeits)`.
template <class Job>
class JobListOf final : public JobList {
 public:
  class Iterator {
   public:
    using value_type = Job*;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const JobListOf& list, std::size_t index) : list_{&list}, index_{index} {}

    Job* operator*() const { return (*list_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) { return {*list_, index_++}; }
    bool operator==(const Iterator&) const = default;

   private:
    const JobListOf* list_ = nullptr;
    std::size_t index_ = 0;
  };

  using JobList::JobList;

  [[nodiscard]] Iterator begin() const { return {*this, 0}; }
  [[nodiscard]] Iterator end() const { return {*this, size()}; }
  [[nodiscard]] Job* operator[](std::size_t index) const { return static_cast<Job*>(JobList::operator[](index)); }

  /// Null when the list is empty.
  [[nodiscard]] Job* first() const { return empty() ? nullptr : (*this)[0]; }

  /// The first job with this key, or null: `find(&ArbeitEvent::slot, 2)`.
  template <class Key, class KeyOf>
  [[nodiscard]] Job* find(KeyOf keyOf, const Key& key) const {
    const auto found = std::ranges::find(*this, key, keyOf);
    return found == end() ? nullptr : *found;
  }

  /// A new job at the end, or at the front.
  Job& add() { return addAt(size()); }
  Job& addFirst() { return addAt(0); }
  Job& firstOrAdd() { return empty() ? add() : *first(); }

 private:
  Job& addAt(std::size_t index) {
    insert(index, engine::make<Job>());
    return *(*this)[index];
  }
};

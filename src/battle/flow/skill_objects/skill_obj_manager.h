#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/ref.h"

class GameMode;
class SkillObj;
struct DataSkillObj;
struct EventSkillObject;
struct EventThrow;
struct SkillLaunch;

/// Makes, steps and removes the skill objects of one mode.
class SkillObjManager {
 public:
  using ObjectMap = std::map<uint32_t, engine::Ref<SkillObj>>;

  /// The objects run their actions against the mode, which may be null.
  explicit SkillObjManager(GameMode* mode);
  ~SkillObjManager();
  SkillObjManager(const SkillObjManager&) = delete;
  SkillObjManager& operator=(const SkillObjManager&) = delete;

  // Each gives an object that is started and has all that the event says, for the caller to add to the field; or null
  // for an id without a usable row. `CreateThrowObj` makes only the thrown kinds.
  SkillObj* CreateSkillObject(const EventSkillObject& event);
  SkillObj* CreateThrowObj(const EventThrow& event);

  /// Removes the objects that have ended, then steps the others in the order of their making.
  void update(float dt);
  /// Slow motion; 0 freezes what `update` does.
  void setTimeScale(float scale) { timeScale_ = scale; }

  /// Has the object removed at the start of the next `update`.
  void RemoveSkillObj(uint32_t id) { pendingRemovals_.push_back(id); }
  void PendingRemoveSkillObj();
  /// Removes all at once, without their last blasts.
  void Clear();
  void Reset() { Clear(); }

  [[nodiscard]] GameMode* mode() const { return mode_; }
  /// By id, which counts up from 0 and is never used twice.
  [[nodiscard]] const ObjectMap& objects() const { return objects_; }

 private:
  SkillObj* create(const DataSkillObj& row, const SkillLaunch& launch);
  template <class Kind>
  Kind* enter(const DataSkillObj& row, const SkillLaunch& launch);
  template <class Kind>
  SkillObj* CreateThrowAttack(const DataSkillObj& row, const SkillLaunch& launch);
  template <class Kind>
  SkillObj* CreateMine(const DataSkillObj& row, const SkillLaunch& launch);
  SkillObj* CreateChainAttack(const DataSkillObj& row, const SkillLaunch& launch);

  GameMode* mode_;
  uint32_t nextId_ = 0;
  ObjectMap objects_;
  std::vector<uint32_t> pendingRemovals_;
  float timeScale_ = 1;
};

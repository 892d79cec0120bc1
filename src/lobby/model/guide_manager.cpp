/*
 * Keeps the player's place in the chain of guides and moves it on. Completing a guide saves its
 * number and marks it done but leaves it current; setNextGuide, called with the claimed number,
 * makes the following one current and checks it at once. Checks come either from the player's
 * state or from a reported action, and both end in guideComplete. Other code learns of the changes
 * through layer events. Init has to come first, because the locks and the saved number are read
 * there.
 */
#include "lobby/model/guide_manager.h"

#include "data/json_file.h"
#include "data/normal_data_mgr.h"
#include "data/records/quests.h"
#include "data/string_table.h"
#include "events/layer_event_mgr.h"
#include "lobby/model/alarm_mgr.h"
#include "lobby/model/guide_conditions.h"
#include "player/game_db_mgr.h"

GuideManager* GuideManager::getInstancePtr() {
  static GuideManager instance;
  return &instance;
}

void GuideManager::Init() {
  Json::Value locks;
  NJsonParse(locks, "jsondata/GuideLockInfo.json");
  locks_.Passing(locks);
  focusCleared_.clear();
  // Resets the steps before the script of the current guide is loaded.
  initGuideProcess();
  checkGuideProcessParser();
  LoadCompleteGuide();
}

int GuideManager::LoadCompleteGuide() {
  lastCompleted_ = NGameDbMgr::getIntegerForKey(NGameDbMgr::kGuideKey);
  return lastCompleted_;
}

void GuideManager::storeCompleted(int number) {
  // The member and the saved setting are written together, so LoadCompleteGuide reads back the
  // same number.
  lastCompleted_ = number;
  NGameDbMgr::setIntegerForKey(NGameDbMgr::kGuideKey, number);
}

// The chain

void GuideManager::initNowGuide(int number) {
  done_ = lastCompleted_ == number;
  // Guides before the current one count as completed. With 3 saved and a login at 7 this becomes
  // 6; a higher number is kept.
  lastCompleted_ = std::max(lastCompleted_, number - 1);
  current_ = number;
  checkGuideProcessParser();
}

void GuideManager::setNextGuide(int claimed) {
  storeCompleted(claimed);
  step_ = 0;
  current_ = claimed + 1;
  done_ = false;
  checkGuideProcessParser();
  // Comes after the new row and script are in place, since the new guide may already be met. After
  // a claim of 5, it is guide 6 that is checked here.
  nowCheckGuide();
  if (hasReached(locks_.world)) LayerEventMgr::RunLayerEvent(EventId::TutorialWorldReady, 0);
  if (lastCompleted_ == locks_.guildMaster) LayerEventMgr::RunLayerEvent(EventId::AskGoToGuildMaster);
}

const DataGuide* GuideManager::currentRow() const {
  return gameTables().probe<DataGuide>(current_);
}

void GuideManager::checkGuideProcessParser() {
  const DataGuide* row = currentRow();
  if (!row || row->guideScript.empty()) return;
  // A script that fails to load is replaced by null, so the guide has no steps rather than those
  // of the guide before.
  if (!NJsonParse(script_, "jsondata/Guide/" + row->guideScript + ".json")) script_ = Json::nullValue;
}

std::optional<GuideType> GuideManager::getNowGuideDataType() const {
  const DataGuide* row = currentRow();
  return row ? std::optional{row->conditionType} : std::nullopt;
}

bool GuideManager::IsStageClearGuide(StageId stage) const {
  const DataGuide* row = currentRow();
  // The right stage is not enough; it must also have been cleared.
  return row && row->conditionType == GuideType::ConditionStageClear && std::cmp_equal(row->conditionTarget, stage) &&
         isGuideConditionMet(*row, GuideCheck::State);
}

// Locks

bool GuideManager::hasReached(Feature feature) const {
  switch (feature) {
    case Feature::Summons: return hasReached(locks_.summon);
    case Feature::Stages: return hasReached(locks_.stage);
    case Feature::World: return hasReached(locks_.world);
  }
  return true;
}

bool GuideManager::isNpcOpen(SchoolNpc npc) const {
  // A lock of 5 opens once guide 4 is completed, since 4 + 1 >= 5. A lock of 0 is open from the
  // start.
  return lastCompleted_ + 1 >= locks_.npcGuide(npc);
}

// Completing

bool GuideManager::checkGuide() {
  // A finished guide is not completed again, so its notice is not repeated while the reward waits.
  if (done_) return true;
  const DataGuide* row = currentRow();
  if (!row) return false;
  // Sent before the condition is tested, so it goes out whether or not the guide is then
  // completed.
  LayerEventMgr::DirectEvent(EventId::GuideBlackLayer, row->blackLayer);
  if (isGuideConditionMet(*row, GuideCheck::State)) guideComplete();
  return done_;
}

void GuideManager::nowCheckGuide() {
  LayerEventMgr::RunLayerEvent(EventId::GuideChanged, checkGuide());
}

void GuideManager::runGuide(GuideType type) {
  const DataGuide* row = currentRow();
  if (!row || row->conditionType != type) return;
  const bool met = isGuideConditionMet(*row, GuideCheck::Action);
  if (met) guideComplete();
  LayerEventMgr::RunLayerEvent(EventId::GuideChanged, met);
}

void GuideManager::runGuide(std::initializer_list<GuideType> types) {
  // Completing does not move current_, so each type is compared with the same guide unless an
  // event's handler changes it.
  for (const GuideType type : types) runGuide(type);
}

void GuideManager::guideComplete() {
  done_ = true;
  // Saved before the reward is claimed; initNowGuide can then recognise a guide that is done but
  // unclaimed.
  storeCompleted(current_);
  NAlarmMgr::getInstancePtr()->MsgShow(NStringTable::getInstance()->FindString("STRING_GUIDE_COMPLETE"));
  // With steps still left, the focus is kept until the last of them has been clicked.
  if (IsProcessMax()) clearFocusOnce();
}

bool GuideManager::clearsFocus() const {
  const DataGuide* row = currentRow();
  return row && row->blackLayerOff && !focusCleared_.contains(current_);
}

void GuideManager::clearFocusOnce() {
  if (!clearsFocus()) return;
  // Noted before the event goes out, so a guide clears the focus once until Init empties the set.
  focusCleared_.insert(current_);
  LayerEventMgr::RunLayerEvent(EventId::GuideFocusClear);
}

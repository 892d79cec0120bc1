#include "lobby/alarms/game_alarm_action_ui.h"

#include <algorithm>

#include "common/game_share.h"
#include "data/normal_data_mgr.h"
#include "data/records/messages.h"
#include "engine/actions/actions.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "net/connection/net_user_info.h"
#include "player/shop/shop_manager.h"
#include "ui/framework/actions/motion_actions.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr float kPopInDegrees = 110;
constexpr float kGuideDelay = 0.1f;

}  // namespace

bool GameAlarmActionUI::init() {
  levelUp_ = addCSS("ui/Public/Alarm/alram_action_levelup.csb");
  result_ = addCSS("ui/Public/Alarm/alram_action_result.csb");
  if (const Node* line = get("text_result_info")) lineScale_ = line->scaleX();
  return true;
}

void GameAlarmActionUI::setVisible(bool visible) {
  const bool closes = isVisible() && !visible;
  CGameUI::setVisible(visible);
  TouchInit(visible);
  if (closes) AlarmClose();
  // What passes by itself waits while it shows.
  if (BaseLayer* layer = ownerLayer()) layer->holdPassing();
}

void GameAlarmActionUI::onTouchEnded(const Touch& /*touch*/) {
  if (hasLinesLeft()) {
    skipped_ = true;
    OnIdleEffect();
    while (hasLinesLeft()) OnNextAction();
  } else if (!waiting_.empty()) {
    const int alarm = waiting_.front();
    waiting_.pop_front();
    StartAction(alarm);
  } else {
    ownerLayer()->BackClinkUI();
  }
}

void GameAlarmActionUI::SetActionAlarm(int alarm) {
  if (hasLinesLeft()) {
    waiting_.push_back(alarm);
  } else {
    StartAction(alarm);
  }
}

bool GameAlarmActionUI::stacksLines() const {
  return row_->alarmLayout == 0;
}

Text* GameAlarmActionUI::levelUpLine(int index) {
  return get<Text>(fmt::format("text_levelup_info_{}", index + 1));
}

void GameAlarmActionUI::StartAction(int alarm) {
  const auto* row = gameTables().probe<DataActionAlarm>(alarm);
  if (!row) return setVisible(false);
  row_ = row;
  lineCount_ = std::min(static_cast<int>(row->lineTexts.size()), kMaxLines);
  nextLine_ = 0;
  skipped_ = false;

  levelUp_->setVisible(stacksLines());
  result_->setVisible(!stacksLines());
  const auto blank = [this](Text* line, std::string_view icon) {
    if (!line) return;
    line->stopAllActions();
    line->setScale(lineScale_);
    line->setText("");
    setAddNodeSpriteFrame("", get(icon, line));
  };
  for (int index = 0; index < kMaxLines; ++index) blank(levelUpLine(index), "node_levelup_icon");
  blank(get<Text>("text_result_info"), "node_result_icon");
  OnStartAction();
}

void GameAlarmActionUI::OnStartAction() {
  RemoveEffect(effect_);
  setText("text_levelup", row_->alarmCaption);
  Node* holder = get(stacksLines() ? "node_levelup_effect" : "node_result_bg");
  effect_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(row_->alarmEffect, holder);
  if (!effect_) return;
  effect_->setCompleteListener([this](const TrackEntry&) {
    OnIdleEffect();
    OnNextAction();
  });
}

void GameAlarmActionUI::OnIdleEffect() {
  if (!effect_) return;
  effect_->setCompleteListener(nullptr);
  effect_->setToSetupPose();
  effect_->setAnimation(0, row_->idleAnimation, true);
}

void GameAlarmActionUI::OnNextAction() {
  if (!hasLinesLeft()) return;
  const int index = nextLine_++;
  Text* line = stacksLines() ? levelUpLine(index) : get<Text>("text_result_info");
  if (!line) return;
  line->setText(row_->lineTexts[index]);
  const std::string& picture = row_->linePictures[index];
  setAddNodeSpriteFrame(picture.empty() ? "" : picture + ".png",
                        get(stacksLines() ? "node_levelup_icon" : "node_result_icon", line));
  if (skipped_) return;

  const float scale = CGameShare::getInstancePtr()->GetLayerUIScale() * lineScale_;
  line->runAction(act::sequence(
      {ScaleToSin::create(row_->lineSeconds, 0.f, kPopInDegrees, scale), act::call([this] { OnNextAction(); })}));
}

void GameAlarmActionUI::AlarmClose() {
  OnLevelShop();
  runAction(act::sequence(
      {act::delay(kGuideDelay), act::call([] { LayerEventMgr::RunLayerEvent(EventId::GuideStartEffect); })}));
  userInfo().acknowledgedLevel = userInfo().level;
}

void GameAlarmActionUI::OnLevelShop() {
  const int level = userInfo().level;
  auto& shop = *ShopManager::getInstancePtr();
  shop.EnableLevelTimeData(level);
  const sShopTimeData* offer = shop.FindTimeData(level);
  const sLevelShopInfo* goods = offer ? shop.GetLevelShopInfo(offer->id) : nullptr;
  if (!goods || goods->level != level) return;
  ownerLayer()->GetPopupUI(PopupId::LevelGoods);
  LayerEventMgr::RunLayerEvent(EventId::CheckLevelGoodsButton);
}

/*
 * Runs the scouting popup: two recommended figures slide in, one is scouted, and a chain of
 * effects shows the verdict. The RecommendChanged event drives it, either laying out new
 * recommendations or starting the verdict for a slot. moveTime_ is shared by the layout methods
 * and has to be set before them: 0 puts everything in place at once, a positive time animates it.
 * selected_, step_ and verdict_ carry the verdict from the scout's answer through its animations
 * to the tap that ends it.
 */
#include "shop/scouting/recommend_popup.h"

#include <fmt/format.h>
#include <json/value.h>

#include "data/normal_data_mgr.h"
#include "engine/actions/actions.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "net/connection/net_user_info.h"
#include "net/requests/items/network_item.h"
#include "player/jobs/account_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "shop/scouting/recommend_char.h"
#include "shop/scouting/recommend_info.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/messages/game_msg_popup.h"

using namespace engine;

namespace {

// Seconds that a figure walks on after its move has ended, and that its glow waits as well.
constexpr float kExtraTime = 0.3f;

// A move changes one coordinate of its node: y when vertical, x otherwise.
struct MoveNode {
  const char* node;
  bool vertical;
};

/// By move, as in `RecommendMoves::kKeys`.
constexpr std::array<MoveNode, RecommendMoves::kCount> kMoveNodes{{
    {"img_char_illust_1", false},
    {"node_char_1", false},
    {"node_recommend_char_1", true},
    {"img_char_illust_2", false},
    {"node_char_2", false},
    {"node_recommend_char_2", true},
    {"node_button_recommend", true},
    {"node_char_1", false},
    {"node_char_2", false},
}};

sNetUserInfo& user() {
  return userInfo();
}

// Out-of-range values are clamped before the cast, and fractions are cut off: 50 per cent gives
// 127.
uint8_t opacityOf(float percent) {
  return static_cast<uint8_t>(std::clamp(percent, 0.0f, 100.0f) * 0.01f * 255);
}

}  // namespace

bool RecommendPopup::init() {
  if (!BasePopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Recommend/Recommend.csb");
  progress_ = get<LoadingBar>("progress");
  display_ = get("node_display");
  // The points reward has nothing to give yet, and looks it.
  if (engine::Button* reward = addBtnFunc("button_reward", [] {})) reward->setEnabled(false);
  addBtnFunc("button_help", [] {});
  addBtnFunc("button_recommend", &RecommendPopup::onRecommendRefresh);
  return true;
}

void RecommendPopup::UiEvent() {
  onEvent(EventId::RecommendChanged, [this](simple::mem_istream& payload) {
    // An empty payload means that the recommendations are new; otherwise it holds the scouted
    // slot, counted from 0.
    if (payload.empty()) return recommendRefresh();
    recommendScouted(payload.read<int>());
  });
}

void RecommendPopup::Start() {
  LoadJson();
  for (int index = 0; index < 2; ++index) {
    const auto named = [&](const char* prefix) { return get(fmt::format("{}{}", prefix, index + 1)); };
    const Ref<RecommendChar> recommend = CreateUI<RecommendChar>(
        ownerLayer(), named("node_char_"), named("img_char_illust_"), named("node_recommend_char_"));
    if (!recommend) continue;
    static_cast<CGameUI&>(*recommend).Start();
    addChild(recommend);
    chars_[index] = recommend;
  }
  // The flip negates the scale that is there, so running it a second time would undo it.
  for (const char* mirrored : {"img_char_illust_1", "node_char_2"}) {
    if (Node* node = get(mirrored)) node->setScaleX(-node->scaleX());
  }
  for (size_t move = 0; move < kMoveNodes.size(); ++move)
    bound_[move] = {get(kMoveNodes[move].node), kMoveNodes[move].vertical};
}

void RecommendPopup::LoadJson() {
  Json::Value file;
  NNormalDataMgr::LoadJsonData("jsondata/UIDATA/RecommendUI.json", file);
  moves_ = RecommendMoves::read(file);
}

void RecommendPopup::setVisible(bool visible) {
  BasePopup::setVisible(visible);
  if (!visible) {
    for (RecommendChar* recommend : chars_) {
      if (recommend) recommend->dropCharacter();
    }
    // A verdict still waiting or playing ends with the popup, so its callbacks don't run on
    // figures that were just dropped.
    InitEffect();
    return;
  }
  moveTime_ = 0;
  setRecomendUI(false);
  refreshFooter();
}

// Laying out

void RecommendPopup::setRecomendUI(bool force) {
  const bool show = force || !user().cardRecommends.empty();
  for (int slot = 0; slot < 2; ++slot) moveCharAction(show, slot);
  // Move 6, the recommend button's node, comes in whether or not there are cards.
  moveAction(6, true);
}

// Lays out one slot. Without an entry its moves run unanimated, which leaves their nodes at the
// starting point with opacity 0.
void RecommendPopup::moveCharAction(bool show, int slot) {
  const auto& entries = user().cardRecommends;
  const bool present = show && slot < static_cast<int>(entries.size());
  RecommendChar* recommend = chars_.at(slot);
  if (present && recommend) {
    const sCardRecommend& entry = entries[slot];
    recommend->CreateCharacter(entry);
    // With a move time of 0.5 the figure walks for 0.8 seconds and the glow starts then; with 0 it
    // stands and glows at once. The walk goes first because it stops the figure's pending actions.
    recommend->walk(moveTime_ != 0 ? moveTime_ + kExtraTime : 0);
    recommend->CharacterEffect(moveTime_ == 0, moveTime_ + kExtraTime);
    if (recommend->info()) recommend->info()->setRecommendInfo(entry, slot);
    if (entry.state == sCardRecommend::kScouted) recommend->win();
  }
  // Each slot owns three consecutive moves, picture, figure and panel: 0 to 2 for the first, 3 to
  // 5 for the second.
  for (int move = slot * 3; move < slot * 3 + 3; ++move) moveAction(move, present);
}

void RecommendPopup::moveAction(int move, bool animated) {
  runMove(move, true, animated);
}

void RecommendPopup::moveActionSelect(int move) {
  runMove(move, false, true);
}

// A node that was not found, or a move that the file lacks, leaves the layout as it is.
void RecommendPopup::runMove(int move, bool entering, bool animated) {
  const Bound& bound = bound_.at(move);
  const std::optional<RecommendMove>& config = moves_.moves.at(move);
  if (!bound.node || !config) return;
  Node& node = *bound.node;
  // Two moves may share a node, such as 1 and 7, so the earlier one must stop before it pulls
  // against the new one.
  node.stopAllActions();
  const Vec2 from = node.position();
  const auto at = [&](float coordinate) {
    return bound.vertical ? Vec2{from.x, coordinate} : Vec2{coordinate, from.y};
  };
  // Entering runs from a, unseen, to b at the move's opacity; leaving runs back to a at the opposite opacity.
  const Vec2 start = at(entering ? config->a : config->b);
  const Vec2 end = at(entering ? config->b : config->a);
  // A move of 80 per cent enters up to 80 and leaves down to 20.
  const uint8_t endOpacity = opacityOf(entering ? config->percent : 100 - config->percent);
  node.setPosition(start);
  node.setOpacity(entering ? 0 : opacityOf(config->percent));
  // A move that is not animated stops here, and an entering node then stays at a, unseen.
  if (!animated) return;
  if (entering && moveTime_ <= 0) {
    node.setPosition(end);
    node.setOpacity(endOpacity);
    return;
  }
  const float time = std::max(moveTime_, 0.0f);
  node.runAction(act::together({act::fadeTo(time, endOpacity), act::moveTo(time, end)}));
}

void RecommendPopup::selectCharAction(int slot) {
  // The chosen figure takes its own select move, 7 or 8, in place of 1 or 4; the other figure
  // leaves by its usual one. Each pair drives the same node, so just one of the two may run.
  for (const int move : {0, slot == 0 ? 7 : 1, 2, 3, slot == 1 ? 8 : 4, 5, 5, 6}) moveActionSelect(move);
}

// The answers

void RecommendPopup::recommendRefresh() {
  // With no slot selected, onTouchPopup ignores taps.
  selected_ = kNoSlot;
  moveTime_ = moves_.inTime;
  setRecomendUI(true);
  InitEffect();
  refreshFooter();
}

void RecommendPopup::recommendScouted(int slot) {
  selected_ = slot;
  // A slot that has no card starts no animation.
  if (slot < 0 || slot >= static_cast<int>(user().cardRecommends.size()) || slot >= 2) return;
  moveTime_ = moves_.inTime;
  selectCharAction(slot);
  selectEffect();
  for (RecommendChar* recommend : chars_) {
    // The scouted labels stay hidden during the verdict; the layout after the closing tap sets
    // them again through setRecommendInfo.
    if (recommend && recommend->info()) recommend->info()->setNodeVisible("text_scout", false);
  }
  refreshFooter();
}

// The verdict

void RecommendPopup::selectEffect() {
  InitEffect();
  step_ = 0;
  // The verdict waits until the moves have run. The wait is an action of display_, so InitEffect
  // can still cancel it.
  display_->runAction(act::sequence({act::delay(moves_.inTime), act::call([this] {
                                       verdict_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(
                                           "ui_gacha_direct_start", display_);
                                       ReSkeletonAnimation* verdict = verdict_.get();
                                       if (!verdict) return;
                                       verdict->setKeep(true);
                                       if (RecommendChar* chosen = chars_.at(selected_)) chosen->stun();
                                       verdict->setCompleteListener([this](const TrackEntry&) { effectComplete(); });
                                     })}));
}

// Moves the verdict on by one animation each time the last one completes: the start effect leads
// to step 0, the action, then to 1, the result, and to 2, the looping idle. step_ ends at 3, where
// further calls do nothing.
void RecommendPopup::effectComplete() {
  ReSkeletonAnimation* verdict = verdict_.get();
  if (!verdict || selected_ < 0) return;
  const bool success = user().cardRecommends.at(selected_).state == sCardRecommend::kScouted;
  switch (step_) {
    case 0: verdict->setAnimation(0, "ui_gacha_direct_action", false); break;
    case 1: verdict->setAnimation(0, success ? "ui_gacha_direct_success" : "ui_gacha_direct_fail", false); break;
    case 2:
      // A looping animation completes on every round, so the listener goes before the loop starts.
      verdict->setCompleteListener(nullptr);
      verdict->setAnimation(0, success ? "ui_gacha_direct_success_idle" : "ui_gacha_direct_fail_idle", true);
      // A success replaces the stun from the start of the verdict; after a failure the figure
      // stays stunned.
      if (success && chars_.at(selected_)) chars_.at(selected_)->win();
      break;
    default: return;
  }
  ++step_;
}

void RecommendPopup::InitEffect() {
  display_->stopAllActions();
  // The listener is removed before the effect, so that it cannot call back into a verdict that is
  // being torn down.
  if (ReSkeletonAnimation* verdict = verdict_.get()) verdict->setCompleteListener(nullptr);
  display_->removeAllChildren();
  verdict_.reset();
}

void RecommendPopup::onTouchPopup(Widget* /*sender*/, TouchPhase phase) {
  if (phase != TouchPhase::Ended || selected_ < 0 || !verdict_) return;
  // While the start or the action plays, step_ is 0 or 1 and a tap skips to the final idle. From
  // the result on it is 2 or 3, and a tap clears the verdict and lays the cards out without
  // moving. Before the effect exists, taps do nothing.
  if (step_ > 1) {
    InitEffect();
    moveTime_ = 0;
    setRecomendUI(false);
    refreshFooter();
    return;
  }
  step_ = 2;
  effectComplete();
}

// Refreshing

void RecommendPopup::onRecommendRefresh() {
  // Both ways send the same request without saying how it is paid; with no refreshes left, the
  // player confirms the gem price first.
  if (user().recommendCount > 0) {
    NNetworkItem::CharCard_Recommend_Send();
    return;
  }
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  GameMsgPopup* box = layer->SetMsgPopup(MessageId::AskRefreshRecommend, simple::mem_ostream::of(kRefreshGems),
                                         {this, [] { NNetworkItem::CharCard_Recommend_Send(); }});
  if (box) box->SetPrice(kRefreshGems);
}

void RecommendPopup::refreshFooter() {
  setRecommendPoint();
  setRecommendCount();
  setRecommendTime();
}

void RecommendPopup::setRecommendPoint() {
  setText("num_summon_point", fmt::format("{}/{}", user().recommendPoints, kMaxPoints));
  // The cast comes before the division to keep the fraction: half of kMaxPoints gives 50.
  if (progress_) progress_->setPercent(static_cast<float>(user().recommendPoints) / kMaxPoints * 100);
}

void RecommendPopup::setRecommendCount() {
  setText("num_ticket_now", user().recommendCount);
}

void RecommendPopup::setRecommendTime() {
  // The loop leaves after its first entry, so later ones are not looked at. An end time of 1000 at
  // 940 leaves 60; once nothing is left, the text is not touched.
  for (const RecommendAddEvent* refill : GlobalGameEventMgr::getInstancePtr()->recommend) {
    const int64_t left = refill ? refill->endTime - Clock::instance().now() : 0;
    if (left > 0) RemainTimeAction(get<Text>("num_ticket_time"), left, false);
    return;
  }
}

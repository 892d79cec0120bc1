/*
 * Shows one looping card illustration and keeps the hold on the skeleton cache in step with it.
 * `SetSpine` records the path, loads the data and adds the figure lying on its side;
 * `SpineAccelRotate` can turn it afterwards. Hiding, changing the name or destroying the popup
 * gives the hold back, and a non-empty `path_` is the sign that there is one to give.
 */
#include "cards/book/game_spine_illustrate_popup.h"

#include "fx/re_skeleton_animation.h"
#include "fx/spine_cache.h"
#include "ui/framework/layer/base_layer.h"

namespace {

constexpr const char* kCardFolder = "character/card/";
constexpr float kTurned = 90;
/// The upright illustration fits the screen's height into its width.
constexpr float kUprightScale = 0.5625F;
/// An illustration stands on its origin and is about this tall; it is placed so that its middle is the screen's.
constexpr float kFigureHeight = 480;

// Steps back half the scaled height from the centre: turned at scale 1 gives (-240, 0), upright at
// 0.5625 gives (0, -135).
engine::Vec2 feetFor(bool upright, float scale) {
  return upright ? engine::Vec2{0, -kFigureHeight * scale / 2} : engine::Vec2{-kFigureHeight * scale / 2, 0};
}

}  // namespace

GameSpineIllustratePopup::~GameSpineIllustratePopup() {
  if (!path_.empty()) NSpineCache::getInstancePtr()->RemoveRetain(path_);
}

ReSkeletonAnimation* GameSpineIllustratePopup::spine() const {
  return spine_.get();
}

bool GameSpineIllustratePopup::init() {
  if (!GamePopup::init()) return false;
  if (Node* darkness = get("Image_1", background())) darkness->setOpacity(255);
  return true;
}

void GameSpineIllustratePopup::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible);
  if (!visible) releaseSpine();
}

bool GameSpineIllustratePopup::onTouchBegan(const engine::Touch& /*touch*/) {
  // Claims the touch, so that its end arrives and closes the popup.
  return true;
}

void GameSpineIllustratePopup::onTouchEnded(const engine::Touch& /*touch*/) {
  if (BaseLayer* layer = ownerLayer()) layer->BackClinkUI();
}

void GameSpineIllustratePopup::SetSpine(std::string_view illustration) {
  const std::string path = kCardFolder + std::string{illustration};
  if (path == path_) return;
  releaseSpine();
  path_ = path;
  const auto data = NSpineCache::getInstancePtr()->getData(path_);
  if (!data) return;
  const engine::Ref<ReSkeletonAnimation> spine = ReSkeletonAnimation::createWithData(data);
  spine->setRotation(kTurned);
  spine->setPosition(feetFor(false, 1));
  addChild(spine);
  spine->setAnimation(0, illustration, true);
  // The parent keeps the figure alive after `addChild`; this weak reference does not.
  spine_ = spine.get();
}

void GameSpineIllustratePopup::SpineAccelRotate(bool upright) {
  if (!spine_) return;
  spine_->setRotation(upright ? 0 : kTurned);
  spine_->setScale(upright ? kUprightScale : 1.0F);
  spine_->setPosition(feetFor(upright, upright ? kUprightScale : 1.0F));
}

void GameSpineIllustratePopup::ClearSpine() {
  if (spine_) spine_->removeFromParent();
  spine_.reset();
}

// The figure goes before the cache's hold, so that it does not outlive the data it draws; the path
// goes last because the cache is asked by it.
void GameSpineIllustratePopup::releaseSpine() {
  ClearSpine();
  if (!path_.empty()) NSpineCache::getInstancePtr()->RemoveRetain(path_);
  path_.clear();
}

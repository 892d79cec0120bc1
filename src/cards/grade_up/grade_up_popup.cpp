/*
 * Runs the sequence that the grade-up results share. A subclass loads its layout through
 * buildPage, and its SetItem calls openFor, which stores the grade and starts the timeline, and
 * then buildPresentation, which depends on that grade. The end of the first timeline starts the
 * second one together with the chain of effects, whose callbacks make OK visible. The chain is
 * held through a weak reference, so it is looked up again for each use.
 */
#include "cards/grade_up/grade_up_popup.h"

#include "data/records/cards.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "fx/effect_mgr.h"
#include "player/cards/game_item.h"
#include "ui/framework/presentation/ui_directtion.h"

using namespace engine;

namespace {

constexpr int kOpeningFirst = 1;
constexpr int kOpeningLast = 20;
constexpr int kSecondLast = 40;
constexpr int kOkZOrder = 10;
/// From this grade the card is enhanced rather than raised a level.
constexpr int kHighGrade = 7;
/// Room between a row's label and its first value.
constexpr float kLabelGap = 20;

}  // namespace

GradeUpPopup::~GradeUpPopup() = default;

UIDirecttion* GradeUpPopup::presentation() const {
  return presentation_.get();
}

void GradeUpPopup::buildPage(std::string_view layout) {
  page_ = addCSS(layout, SCREEN_RANGE::Center);
  setNodeVisible("title_amp", false);
  setNodeVisible("title_level", false);
  okButton_ = addBtnFunc("butom_ok", &GradeUpPopup::onClickOk);
  if (okButton_) {
    okButton_->setVisible(false);
    okButton_->setZOrder(kOkZOrder);
  }
}

void GradeUpPopup::Start() {
  TouchInit(true);
}

void GradeUpPopup::openFor(const GameItem& card) {
  grade_ = card.m_nGrade;
  setTimelineAni(page_, kOpeningFirst, kOpeningLast, false);
  setText("name_Character", card.m_pData->name);
  showStars();
  setNodeVisible("title_level", grade_ < kHighGrade);
  setNodeVisible("title_amp", grade_ >= kHighGrade);
}

// The new grade's star stays hidden, as its effect plays in that place: at grade 4, star_1 to
// star_3 show and star_4 does not. The loop ends at the first number without a star node.
void GradeUpPopup::showStars() {
  Node* stars = get("star_bg");
  if (!stars) return;
  for (int number = 1; Node* star = stars->findByName(fmt::format("star_{}", number)); ++number) {
    star->setVisible(number <= grade_ - 1);
  }
}

// Widths are read from the nodes, so the texts must be set first. With a label 100 wide, num_1
// goes to x 120; if num_1 is 60 wide the arrow goes to 180, and an arrow 40 wide at scale 0.5 puts
// num_2 at 200.
void GradeUpPopup::layRow(Node& label) {
  auto* text = dynamic_cast<Text*>(&label);
  Node* before = label.findByName("num_1");
  Node* arrow = label.findByName("arrow");
  Node* after = label.findByName("num_2");
  if (!before || !arrow || !after) return;
  const float width = text ? text->contentSize().width : label.contentSize().width;
  before->setPosition({width + kLabelGap, before->position().y});
  arrow->setPosition({before->position().x + before->contentSize().width, arrow->position().y});
  after->setPosition({arrow->position().x + arrow->contentSize().width * arrow->scaleX(), after->position().y});
}

void GradeUpPopup::addStep(std::string_view effect, Node* parent, Vec2 position, std::function<void()> onEnd) {
  UIDirecttion* chain = presentation_.get();
  // Read before the step is appended, so the count is this step's own index, which the callback
  // needs to find its effect.
  const int index = chain->stepCount();
  sUiDirect step;
  step.value = 1;
  step.parent = parent;
  step.position = position;
  step.effectName = effect;
  // Whatever ends the presentation early, or the last step, leaves the way out open.
  step.onEnd = [this, onEnd = std::move(onEnd), index] {
    if (onEnd) onEnd();
    // Compared when the step ends, not when it is added, so the count covers the whole chain.
    const UIDirecttion* steps = presentation_.get();
    if (steps && (!steps->effectOf(index) || index == steps->stepCount() - 1)) OnShowOkButton();
  };
  chain->addStep(std::move(step));
}

void GradeUpPopup::buildPresentation(const CardFlash& flash) {
  if (UIDirecttion* old = presentation_.get()) old->removeFromParent();
  UIDirecttion* chain = add<UIDirecttion>();
  chain->setAutoAdvance(true);
  presentation_ = chain;

  if (Node* start = find<Node>("Node_start_effect_bg")) addStep("promotion_effect_1", start, {}, {});
  if (flash.parent) addStep("promotion_effect_2", flash.parent, flash.position, flash.onEnd);
  Node* stars = find<Node>("star_bg");
  Node* newStar = stars ? stars->findByName(fmt::format("star_{}", grade_)) : nullptr;
  if (newStar) {
    addStep(grade_ < kHighGrade ? "promotion_star" : "promotion_star_high", stars, newStar->position(),
            [this] { OnShowOkButton(); });
  }
  addStep("promotion_effect_3", page_, {}, {});
}

void GradeUpPopup::TimelineAniEnd() {
  // The second timeline ends here too; the flag, set before it starts, keeps the effects from
  // running twice.
  if (opened_) return;
  opened_ = true;
  setTimelineAni(page_, kOpeningLast, kSecondLast, false);
  onOpened();
  if (Node* holder = find<Node>(backlightHolder())) {
    NEffectMgr::getInstancePtr()->CreateUIEffectAuto("char_intensify_backlight", holder);
  }
  if (UIDirecttion* chain = presentation_.get()) chain->Run();
}

void GradeUpPopup::OnShowOkButton() {
  if (okButton_) okButton_->setVisible(true);
}

void GradeUpPopup::onClickOk() {
  setVisible(false);
  removeFromParent();
}

void GradeUpPopup::clear() {
  // The steps' callbacks hold a plain this pointer, so the chain is reset and removed before the
  // base class clears.
  if (UIDirecttion* chain = presentation_.get()) {
    chain->Reset();
    chain->removeFromParent();
  }
  presentation_.reset();
  CGameUI::clear();
}

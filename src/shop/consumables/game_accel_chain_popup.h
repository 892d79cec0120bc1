#pragma once

#include <cstdint>
#include <string>

#include "registry/accel_situation.h"
#include "ui/framework/popups/game_popup.h"
#include "ui/framework/widgets/slider_count.h"

class CConsumeItem;

/// Uses many pieces of one held consumable in one command, chosen with a slider. The bag's chain button opens it with
/// `SetConsumeData`; the speed-up popup opens it for a job with
///
///     popup->SetAccelData(item, job.endTime);
///     popup->setSituation(situation);
///     popup->setJobText(slot);
///
/// and then it proposes the pieces that cover the job's time beyond its free window.
class GameAccelChainPopup : public GamePopup {
 public:
  bool init() override;
  void setVisible(bool visible) override;
  void update(float dt) override;

  /// Each changes nothing for an item of which none is held, and forgets the situation and the job.
  void SetConsumeData(CConsumeItem* item);
  void SetAccelData(CConsumeItem* item, int64_t endTime);
  void setSituation(AccelSituation situation) { situation_ = situation; }
  void setJobText(std::string text) { jobText_ = std::move(text); }

  [[nodiscard]] int useCount() const { return slider_.count(); }
  [[nodiscard]] int maximum() const { return slider_.maximum(); }

  void onUse(engine::Widget* sender);
  void onClose();

 private:
  /// Null when none is held.
  CConsumeItem* held() const;
  void take(CConsumeItem* item, bool speedUp);
  void SetSliderBar(int count);
  void SetUseNum(int count);
  void SetUpdateTime();

  SliderCountControl slider_;
  engine::Weak<CConsumeItem> item_;
  int64_t endTime_ = 0;
  AccelSituation situation_ = AccelSituation::None;
  std::string jobText_;
};

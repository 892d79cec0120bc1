#pragma once

#include "engine/widgets/list_view.h"
#include "engine/widgets/widget.h"
#include "mail/reports/base/game_post_detail_popup.h"

namespace recon {

/// The body of the scouting reports: one content of `Content` in the list, filled from a current report of `Detail`.
template <class Content, class Detail>
class ReportPopup : public GamePostDetailPopup {
 public:
  bool init() override {
    GamePostDetailPopup::init();
    loadReport("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_6.csb");
    list_ = get<engine::ListView>("listview_info");
    return true;
  }

  /// Makes and starts the content, and puts it into the list in a plain widget of the content's size.
  void Start() override {
    const engine::Ref<Content> content = CreateUI<Content>(ownerLayer());
    if (!content || !list_) return;
    static_cast<CGameUI&>(*content).Start();
    const auto item = engine::make<engine::Widget>(size_);
    item->addChild(content);
    list_->pushItem(item);
    content_ = content.get();
  }

  /// Refills the content from the current report.
  void setData() { fill(); }

 protected:
  explicit ReportPopup(engine::Size size) : size_(size) {}

  void fill() override {
    const auto* report = currentReport<Detail>();
    if (content_ && report) content_->setPostData(*report);
  }

  Content* content_ = nullptr;

 private:
  engine::Size size_;
  engine::ListView* list_ = nullptr;
};

}  // namespace recon

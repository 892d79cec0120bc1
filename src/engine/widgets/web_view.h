#pragma once

#include "engine/widgets/list_view.h"

namespace engine {

/// Shows the text of a local HTML page, scrollable: its headings, paragraphs and list items. Anchored at its middle.
class WebView : public ListView {
 public:
  using Callback = std::function<void(WebView* sender)>;

  explicit WebView(Size size = {});

  /// One of these runs, in the view's first step after `loadFile`.
  void setFinishedCallback(Callback callback) { finishedCallback_ = std::move(callback); }
  void setFailedCallback(Callback callback) { failedCallback_ = std::move(callback); }

  /// Starts to load a page from the game's files.
  void loadFile(std::string_view file);
  /// Drops a load that has not ended; neither callback runs.
  void stopLoading();

 private:
  void showPage(std::string_view html);

  Callback finishedCallback_;
  Callback failedCallback_;
};

}  // namespace engine

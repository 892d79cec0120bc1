#pragma once

#include <vector>

#include "mail/reports/base/game_post_detail_popup.h"

class PostDetailCollect;
struct DataCollectResource;
struct sPostDetailCollectInfo;
struct sPostDetailCollectResult;

/// The report of a gathering at a resource field: the field, the amount brought home, and the five cards that
/// gathered with their experience.
class GamePostDetailCollectingPopup : public GamePostDetailPopup {
 public:
  static constexpr int kDeckRows = 5;

  bool init() override;
  void Start() override;

  /// The icon of a resource kind; empty for a kind without one.
  [[nodiscard]] static std::string_view resourceIcon(int kind);
  /// The field of a resource kind: the row of the lowest id. Null when no row has that kind.
  [[nodiscard]] static const DataCollectResource* fieldOf(int kind);

 protected:
  void fill() override;

 private:
  void setSpine(const DataCollectResource* field);
  void setCollectInfo(const DataCollectResource* field, const sPostDetailCollectInfo& collector);
  void setDeckList(const PostDetailCollect& report);
  void setRewardInfo(const sPostDetailCollectResult& result);

  std::vector<sDeckCharResultInfo> deckRows_;
};

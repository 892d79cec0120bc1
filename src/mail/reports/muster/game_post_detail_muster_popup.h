#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "mail/reports/base/game_post_detail_popup.h"

namespace engine {
class ListView;
}  // namespace engine

class GameDetailMusterCard;
class GameDetailMusterExp;
class GameDetailMusterReward;
class GamePostMusterPlayer;
class PostDetailMassBattle;
struct sPostDetailInfo30;

/// The report of a rally's battle: the leaders, a row for each place of supporters, the experience of the viewer's
/// side and, for the attacking leader, the loot. The siege's report shares it.
class GamePostDetailMusterPopup : public GamePostDetailPopup {
 public:
  GamePostDetailMusterPopup();
  ~GamePostDetailMusterPopup() override;

  bool init() override;
  void Start() override;

  /// Rebuilds the list from the current report.
  void setData();
  /// False for a viewer who is the defending leader or one of the defending supporters.
  [[nodiscard]] static bool IsAttacker(const sPostDetailInfo30& sides);
  /// Appends a node to the list, in a plain widget of its size.
  void InsertWidget(engine::Node* node);
  /// Lets go of the list's parts.
  void dropRows();

  [[nodiscard]] bool viewerAttacks() const { return attacker_; }

 protected:
  /// How a report differs from the rally's.
  struct Form {
    std::string_view layout;
    PostDetailType type;
    /// The supporters before it have no row.
    size_t firstRow = 0;
    bool loot = true;
  };

  explicit GamePostDetailMusterPopup(const Form& form);

  void fill() override { setData(); }

 private:
  /// The current report when it is of the popup's form.
  [[nodiscard]] const PostDetailMassBattle* report() const;
  void emptyList();

  Form form_;
  bool attacker_ = true;
  engine::ListView* list_ = nullptr;
  engine::Ref<GamePostMusterPlayer> header_;
  std::vector<engine::Ref<GameDetailMusterCard>> rows_;
  engine::Ref<GameDetailMusterExp> exp_;
  engine::Ref<GameDetailMusterReward> reward_;
};

#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"
#include "registry/ids.h"
#include "registry/post_kind.h"
#include "ui/framework/popups/game_popup.h"

namespace engine {
class LoadingBar;
class Sprite;
class Text;
class Widget;
}  // namespace engine

class GameSquareCharCard;
class PartsSkeletonAnimation;
class PostDetail;
struct sPostCard;

/// The base of the report popups: each shows the mail's current report, refilled whenever it is shown.
///
/// The conventions that every report popup keeps:
/// - Its layout names "button_exit", and "button_delete" and "button_replay" where it has them; `loadReport` binds
/// them.
/// - When shown, it first empties everything (`showEmpty`) and then fills from the current detail, but only when that
///   detail is of the popup's class. A missing or mismatched detail leaves it empty, and its replay does nothing.
/// - A reused popup shows nothing of the report before: every card is reset, every bar is at 0 and every text
///   named "text_*", "num_*" or "title*" is emptied, the pictures that a report put in (`showPicture`, `showFace`)
///   and every figure are removed, also where a table row or a skeleton is missing. The layout's pictures stay.
class GamePostDetailPopup : public GamePopup {
 public:
  /// One side's widgets in a battle of five against five.
  struct sPlayerInfo {
    engine::Text* name = nullptr;
    engine::Text* guild = nullptr;
    engine::Text* position = nullptr;
    engine::Text* abilityPoint = nullptr;
    std::vector<engine::Node*> slots;
    std::vector<GameSquareCharCard*> cards;
    engine::Text* battlePoint = nullptr;
    engine::Text* soldierCount = nullptr;
    engine::Text* soldiersLost = nullptr;
  };

  /// One row of an experience list: "node_char_%d" holding the card, "exp_progress_%d" and "num_exp_%d".
  struct sDeckCharResultInfo {
    engine::Node* holder = nullptr;
    engine::LoadingBar* bar = nullptr;
    engine::Text* text = nullptr;
    GameSquareCharCard* card = nullptr;
  };

  bool init() override;
  /// Stops the touches behind it while shown, and refills it at every showing.
  void setVisible(bool visible) override;

  // Fillers that the report popups and their rows share.

  /// Empties a part of a report as the conventions say, figures too: also for rows that are not in the popup.
  static void emptyReport(engine::Node& root);

  /// The rows "node_char_%d", "exp_progress_%d" and "num_exp_%d" for 1 to `count`, each with a new own-side card.
  [[nodiscard]] static std::vector<sDeckCharResultInfo> makeDeckRows(CGameUI& screen, int count,
                                                                     engine::Node* parent = nullptr);
  /// Every card reset, every bar at 0 and every text empty.
  static void clearDeckRows(std::span<sDeckCharResultInfo> rows);
  /// Shows or hides the row's card, text and bar, the bar with the track that holds it.
  static void showDeckRow(sDeckCharResultInfo& row, bool visible);
  /// Row by row, one entry each: the card, the injured mark for `injured`, the bar at the entry's experience of its
  /// grade's total and `expText`. Entries beyond the rows are ignored.
  static void fillDeckRows(std::span<sDeckCharResultInfo> rows, std::span<const sPostCard* const> entries,
                           std::string_view expText, std::span<const CardId> injured = {});

  /// Makes `count` cards of that side in the holders "<prefix>1" to "<prefix><count>".
  [[nodiscard]] static std::vector<GameSquareCharCard*> makeCards(CGameUI& screen, std::string_view prefix, int count,
                                                                  bool friendly, engine::Node* parent = nullptr);
  /// The one filler of a square card: frame of that side, face, grade, attribute, level and reinforce.
  static void showCard(GameSquareCharCard* card, const sPostCard& entry, bool friendly);
  /// Resets the cards, then shows entry i in card i. Entries beyond the cards are ignored.
  static void showCards(std::span<GameSquareCharCard* const> cards, std::span<const sPostCard* const> entries,
                        bool friendly);
  /// The entries of a list, as the fillers take them.
  template <class Entry>
  [[nodiscard]] static std::vector<const sPostCard*> entriesOf(const std::vector<Entry>& list) {
    std::vector<const sPostCard*> entries;
    entries.reserve(list.size());
    for (const Entry& entry : list) entries.push_back(&entry);
    return entries;
  }
  /// The percent of its grade's total experience; 0 without a grade row or with a total of 0.
  [[nodiscard]] static float expPercent(const sPostCard& entry);

  /// The tag of the pictures that a report puts into a holder, which showing the next report removes.
  static constexpr int kReportPicture = 0x5e9047;

  /// Empties the holder and shows the picture, tagged as the report's.
  static engine::Sprite* showPicture(std::string_view picture, engine::Node* holder);
  /// Empties the holder and shows the character's face; a character without a row leaves it empty.
  static void showFace(engine::Node* holder, DataId character);
  /// Empties the holder and shows that animation of a cached skeleton, looped, at its origin. Without the skeleton
  /// or the animation there is no figure. `emptyReport` and hiding the popup remove it.
  static PartsSkeletonAnimation* showFigure(engine::Node* holder, std::string_view skeleton,
                                            std::string_view animation);
  /// Removes every figure below the node.
  static void removeFigures(engine::Node& root);

  /// "(X:%d/Y:%d)".
  [[nodiscard]] static std::string tileText(engine::Vec2 tile);
  /// The battle point label, " : " and the number with its groups of three.
  [[nodiscard]] static std::string battlePointText(int64_t battlePoint);
  /// "+" and the amount with its groups of three.
  [[nodiscard]] static std::string plusAmount(int64_t amount);
  /// "-" and the amount with its groups of three; "0" for nothing lost.
  [[nodiscard]] static std::string minusAmount(int64_t amount);

 protected:
  /// Loads the layout and binds the buttons that it has: "button_exit" closes, "button_delete" deletes, and
  /// "button_replay" replays reports of `replays` (none: the button does nothing).
  engine::Node* loadReport(std::string_view layout, std::initializer_list<PostDetailType> replays = {});

  /// Fills from the current report (`currentReport`), after `showEmpty`. A fill that finds no report of its class
  /// leaves the popup empty.
  virtual void fill() {}
  /// Empties the whole popup as the conventions say.
  virtual void showEmpty();

  /// The current report when it is a `Detail`, without asking the server for it; else null.
  template <class Detail>
  [[nodiscard]] static const Detail* currentReport() {
    return dynamic_cast<const Detail*>(currentDetail().get());
  }
  [[nodiscard]] static std::shared_ptr<const PostDetail> currentDetail();

  /// Removes the current report on the server and closes the popup. The row leaves with the reply.
  void onDelete(engine::Widget* sender);
  /// Replays the current report through the layer's replay start, when it is cached and of one of `replays`.
  void onReplay(engine::Widget* sender);

 private:
  std::vector<PostDetailType> replays_;
  /// The report's layout, which stands below the top bar.
  engine::Node* window_ = nullptr;
};

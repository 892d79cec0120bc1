#pragma once

#include "cards/widgets/full/game_card_btn.h"

class ResearchCardHost;
struct DataResearch;

/// One research of the tree, 176x136: picture, name, level and state. A tap opens its detail in the `ResearchCardHost`.
/// It is a character card only so that the guide can point at it, and has none of that card's parts.
class GameResearchCardBtn : public GameCardBtn {
 public:
  static constexpr engine::Size kSize{176, 136};

  bool init() override;
  /// An event has one handler, so only the card made last redraws itself; the tree page redraws the others.
  void UiEvent() override;

  /// Any row of the research will do: the card shows that of the player's level.
  void setResearch(const DataResearch* research);
  [[nodiscard]] const DataResearch* research() const { return research_; }
  void UIRefresh();
  /// For a card outside the tree: no touches, no line, and the state pictures hidden.
  void setResearchViewMode();

  [[nodiscard]] bool isCheckNpcLevelLimit() const;
  /// Whether every research that it needs has reached its level.
  [[nodiscard]] bool isCheckResearch() const;
  [[nodiscard]] bool isCheckResearchIng() const;
  /// Whether its time is up, and the result is still to be taken.
  [[nodiscard]] bool isCheckResearchComplite() const;

  // The steps of `UIRefresh`. All need a research.
  void setResearchData();
  void setCardUI();
  void setResearchName();
  void setResearchImg();
  void setResearchProgress();
  void setResearchCondition();
  void setResearchLine();

  void setResearchClose(bool shown);
  void setResearchImpossible(bool shown);
  void setResearchComplite(bool shown);
  /// The running look, or else the completed one.
  void setResearchAction(bool running);

 protected:
  void onButtonEnd(engine::Widget* button) override;

 private:
  [[nodiscard]] int playerLevel() const;
  [[nodiscard]] ResearchCardHost* host() const;

  const DataResearch* research_ = nullptr;
  bool inTree_ = true;
};

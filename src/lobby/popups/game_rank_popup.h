#pragma once

#include <array>

#include "lobby/popups/standing_figure.h"
#include "ui/framework/base/game_ui.h"

class GameTableViewUI;
struct sGuildRank;
struct sPlayerRank;

/// A row of either ranking.
class GameRankCell : public CGameUI {
 public:
  bool init() override;
  void SetPlayerRank(int index, const sPlayerRank& row);
  void SetGuildRank(int index, const sGuildRank& row);

 private:
  /// Shows one of the two layouts, with the row's place on it.
  void SetRank(int index, engine::Node* layout);
  void onPlayerInfo();
  void onGuildInfo();

  size_t index_ = 0;
  engine::Node* playerRow_ = nullptr;
  engine::Node* guildRow_ = nullptr;
};

/// The rankings of players and of guilds. Whoever opens it calls `SetRankType` next.
class GameRankPopup : public CGameUI {
 public:
  enum class Tab { Players = 0, Guilds = 1 };

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

  /// Shows a list, and asks for it if it is more than ten minutes old.
  void SetRankType(Tab tab);
  void SetRankButtonType(Tab tab);

 private:
  void onSelectType(engine::Widget* button);
  void RankUpdate(Tab tab);
  void SendRankPacket();
  void SetRankInfo();
  void SetPlayaerInfo();
  void SetGuildInfo();
  void ReLoadData(bool fromTop);

  Tab tab_ = Tab::Players;
  std::array<engine::Button*, 2> tabs_{};
  GameTableViewUI* table_ = nullptr;
  StandingFigure figure_;
};

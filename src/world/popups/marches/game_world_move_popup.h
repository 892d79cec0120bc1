#pragma once

#include <array>

#include "registry/ids.h"
#include "registry/world_move.h"
#include "ui/framework/popups/world_map_game_popup.h"

class CArrowData;
struct DataEmoticon;

/// Any school's march on the map: its owner, its figure, the time left, where it goes or that it returns, and buttons
/// that move the view to either end. It closes when the march arrives, and shows what it was opened with until then.
class GameWorldMovePopup : public WorldMapGamePopup {
 public:
  /// Which part of the popup a kind of march shows.
  enum class Display { Target, Return, Neither };
  [[nodiscard]] static Display displayOf(eWorld_Move kind);

  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;
  void update(float dt) override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void setWorldObject(WorldObject* object) override;

  [[nodiscard]] MarchId marchId() const { return marchId_; }
  [[nodiscard]] engine::Vec2 playerTile() const { return playerTile_; }
  [[nodiscard]] engine::Vec2 targetTile() const { return targetTile_; }

 protected:
  explicit GameWorldMovePopup(std::string_view layout) : layout_{layout} {}

  virtual void setTargetMove(const CArrowData& march);
  virtual void setReturnMove(const CArrowData& march);
  /// Neither end is shown: for a march that waits or stays.
  virtual void setNeitherMove(const CArrowData& march);

 private:
  void setMoveAni(eWorld_Move kind);
  void CloseCallback();
  void setPublicUI(const CArrowData& march);
  void setStateUI(const CArrowData& march);
  void onGotoPlayer();
  void onGotoTarget();
  void goTo(engine::Vec2 tile);
  void onOffButton();

  std::string_view layout_;
  MarchId marchId_ = 0;
  engine::Vec2 playerTile_;
  engine::Vec2 targetTile_;
  engine::Node* figure_ = nullptr;
  engine::Text* name_ = nullptr;
  engine::Node* nameLine_ = nullptr;
  engine::Node* location_ = nullptr;
  engine::Node* return_ = nullptr;
  engine::Text* time_ = nullptr;
};

/// Another school's march.
class GameWorldOtherMovePopup final : public GameWorldMovePopup {
 public:
  GameWorldOtherMovePopup() : GameWorldMovePopup{"ui/Popup/World_popup/World_popup_move_info.csb"} {}
};

/// The player's own march, which can also be recalled, sped up and given an emoticon.
class GameWorldMoveMinePopup final : public GameWorldMovePopup {
 public:
  static constexpr int kEmoticonSlots = 8;

  GameWorldMoveMinePopup() : GameWorldMovePopup{"ui/Popup/World_popup/World_popup_move_info_mine.csb"} {}

  void Start() override;
  void setVisible(bool visible) override;

  /// The rows that the slots show, by slot; null for an empty one.
  [[nodiscard]] const std::array<const DataEmoticon*, kEmoticonSlots>& emoticons() const { return emoticons_; }

 private:
  void setTargetMove(const CArrowData& march) override;
  void setReturnMove(const CArrowData& march) override;
  void setNeitherMove(const CArrowData& march) override;
  void setButtons(bool recall, bool speedUpOnReturn);
  void fillEmoticons();

  void onReturn();
  void onAccel();
  void onEmoticon();
  void onClickEmoticon(engine::Widget* sender);

  std::array<engine::Node*, kEmoticonSlots> slots_{};
  std::array<engine::Widget*, kEmoticonSlots> slotButtons_{};
  std::array<const DataEmoticon*, kEmoticonSlots> emoticons_{};
  engine::Node* panel_ = nullptr;
  /// The emoticon group that fills the slots; nothing changes it.
  int emoticonGroup_ = 0;
};

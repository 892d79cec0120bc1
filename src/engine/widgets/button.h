#pragma once

#include "engine/widgets/image_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A widget with a normal, a pressed and a disabled picture, all stretched to its size, and perhaps a title.
///
/// The look is nothing but the visibility of the pictures, which callers may set themselves: a tab looks chosen with
/// its normal picture hidden and its pressed one shown. Such a look comes back after a press. The disabled picture is
/// drawn first and the normal one last.
class Button : public Widget {
 public:
  static constexpr float kDefaultZoom = 0.04f;

  /// It starts at the size of the normal picture. Any picture may be null.
  explicit Button(SpriteFramePtr normal = nullptr, SpriteFramePtr pressed = nullptr, SpriteFramePtr disabled = nullptr,
                  SliceBorders borders = {});

  [[nodiscard]] ImageView& normalImage() const { return *normal_; }
  [[nodiscard]] ImageView& pressedImage() const { return *pressed_; }
  [[nodiscard]] ImageView& disabledImage() const { return *disabled_; }
  /// Shows the pressed picture in place of the normal one, or the other way round.
  void setChosen(bool chosen);
  [[nodiscard]] bool isChosen() const { return !restingLook().normal && restingLook().pressed; }

  /// A button without a size takes that of its title.
  void setTitle(std::string_view title);
  [[nodiscard]] const std::string& title() const { return title_->text(); }
  /// For the title's font and colours.
  [[nodiscard]] Text& titleText() const { return *title_; }
  /// The title is centred inside these margins, and shrinks when it is too wide for them.
  void setTitleMargins(SliceBorders margins);

  void setContentSize(Size size) override;
  void draw(DrawList& list, const Transform& toWorld) override;
  [[nodiscard]] std::string displayedText() const override { return title(); }
  [[nodiscard]] Ref<Widget> clone() const override;

 protected:
  void onPressedChanged() override;
  void onEnabledChanged() override;

 private:
  struct Look {
    bool normal = true;
    bool pressed = false;
    bool disabled = false;

    bool operator==(const Look&) const = default;
  };
  static constexpr Look kPressedLook{false, true, false};

  [[nodiscard]] Look look() const { return {normal_->isVisible(), pressed_->isVisible(), disabled_->isVisible()}; }
  [[nodiscard]] Look restingLook() const { return lookBeforePress_.value_or(look()); }
  void show(Look look);
  void placeTitle();

  Ref<ImageView> normal_;
  Ref<ImageView> pressed_;
  Ref<ImageView> disabled_;
  Ref<Text> title_;
  SliceBorders titleMargins_;
  std::optional<Look> lookBeforePress_;
};

}  // namespace engine

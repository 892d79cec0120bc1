#pragma once

#include <vector>

#include "engine/text/text_style.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A run of text in one look, a picture, or a line break.
struct RichElement {
  enum class Kind { Text, Picture, LineBreak };
  static constexpr uint32_t kUnderline = 0x04;
  static constexpr uint32_t kLink = 0x10;

  Kind kind = Kind::Text;
  std::string text;  ///< The words, or the picture's name.
  TextStyle style;
  uint32_t flags = 0;
  std::string link;
};

/// Text in several looks, with pictures in its lines. Its content size follows what it shows.
///
/// The markup is XML: `<font color="#rrggbb" size="24">`, `<u>`, `<a href="...">`, `<img src="..."/>` and `<br/>`.
class RichText : public Widget {
 public:
  using LinkCallback = std::function<void(const std::string& link)>;

  /// Replaces the elements, starting from a default look. Malformed markup changes nothing and gives false.
  bool setMarkup(std::string_view markup, const TextStyle& style = {});
  void pushElement(RichElement element);
  [[nodiscard]] const std::vector<RichElement>& elements() const { return elements_; }
  /// Lines break between words at this width; 0 leaves them whole.
  void setWrapWidth(float width);
  /// Hears taps on links. Setting it makes the text touchable.
  void setLinkCallback(LinkCallback callback);

  void draw(DrawList& list, const Transform& toWorld) override;
  [[nodiscard]] std::string displayedText() const override;

 protected:
  /// Called for each text element whenever the text is laid out.
  virtual void onTextLaidOut(const RichElement& /*element*/) {}
  void onTouch(TouchPhase phase, const Touch& touch) override;

 private:
  /// The share of an element that lies on one line.
  struct Piece {
    Ref<Node> node;
    size_t element;
    size_t line;
  };

  struct Line {
    float width = 0;
    float height = 0;
  };

  void layOut();
  void layOutText(size_t element, std::vector<Line>& lines);
  void addPiece(Node* node, size_t element, std::vector<Line>& lines);
  [[nodiscard]] bool fits(float width, const Line& line) const;

  std::vector<RichElement> elements_;
  std::vector<Piece> pieces_;
  LinkCallback linkCallback_;
  float wrapWidth_ = 0;
};

}  // namespace engine

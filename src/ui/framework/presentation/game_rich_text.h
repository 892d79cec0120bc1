#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/rich_text.h"

/// A rich text that shows its elements, and takes touches once it holds a link.
class GameRichText : public engine::RichText {
 public:
  [[nodiscard]] static engine::Ref<GameRichText> create() { return engine::make<GameRichText>(); }
  /// Null for malformed markup.
  [[nodiscard]] static engine::Ref<GameRichText> createWithXML(std::string_view markup,
                                                               const engine::TextStyle& style = {},
                                                               LinkCallback onLinkSelect = {});

  /// Null past the end.
  [[nodiscard]] const engine::RichElement* GetElement(size_t index) const;
  /// Where the last link leads.
  [[nodiscard]] const std::string& link() const { return link_; }

 private:
  void onTextLaidOut(const engine::RichElement& element) override;

  std::string link_;
};

/*
 * Checks which text, name or popup a key or number leads to once its data is loaded. The text test
 * works on the shared NStringTable instance, so it writes a file first and then calls reload(). A
 * failed text lookup lands in a diagnostics list, which take() hands over.
 */
#include "data/string_table.h"

#include <gmock/gmock.h>

#include "data/common_error.h"
#include "data_fixtures.h"
#include "engine/core/diagnostics.h"
#include "registry/consume_type.h"

namespace {

using namespace data_fixtures;

TEST(StringTable, TheFirstTextOfAKeyWinsUntilAReload) {
  const TemporaryContent content;
  auto& strings = *NStringTable::getInstance();
  const std::string file{NStringTable::kFile};
  // The three H rows fill the header's place, so H never becomes a key. Quotes keep the comma
  // inside the text.
  content.write(file, "H,1\nH,2\nH,3\nA,\"one, two\",ignored\nA,second\nB,b\n");
  strings.reload();
  EXPECT_EQ(localText("A"), "one, two");
  EXPECT_EQ(strings.probe("H"), nullptr);
  EXPECT_THAT(engine::diagnostics::take(), testing::IsEmpty());

  // LoadDataCsv adds to the loaded texts, so A keeps its old one although the call succeeds. The
  // reload starts afresh, which also removes B.
  content.write(file, kHeader + "A,patched\n");
  EXPECT_TRUE(strings.LoadDataCsv(file));
  EXPECT_EQ(localText("A"), "one, two");
  strings.reload();
  EXPECT_EQ(localText("A"), "patched");
  EXPECT_EQ(localText("B"), "");
  EXPECT_THAT(engine::diagnostics::take(),
              testing::ElementsAre(testing::FieldsAre(engine::diagnostics::Kind::String, "B", "")));
  EXPECT_FALSE(strings.LoadDataCsv("missing.csv"));
}

TEST(StringTable, OnlySomeKindsHaveANamedTitle) {
  // Kinds 29 and 118 are tested with their unnamed successors, 30 and 119.
  const std::pair<int, std::string_view> cases[] = {
      {-1, ""}, {0, "eConsume_Shield"}, {29, "eConsume_Arena_Ticket"}, {30, ""}, {118, "eFood_Paper_HpBuff"}, {119, ""},
  };
  for (const auto& [kind, name] : cases) EXPECT_EQ(NStringTable::getInstance()->kindName(ConsumeType{kind}), name);
}

TEST(CommonError, CodesHavePopupsOnceLoaded) {
  NCommonError errors;
  EXPECT_EQ(errors.popupOf(ResultCode::ShortOfGold), NCommonError::kNoPopup);
  errors.LoadData();
  EXPECT_EQ(errors.popupOf(ResultCode::ShortOfGold), MessageId::ServerError1001);
  // Popup numbers differ from result codes: code 1001 leads to popup 1004.
  EXPECT_EQ(toInt(errors.popupOf(ResultCode{1001})), 1004);
  EXPECT_EQ(toInt(errors.popupOf(ResultCode::LetterSent)), 5102);
  EXPECT_EQ(errors.popupOf(ResultCode::UnknownError), NCommonError::kNoPopup);
}

}  // namespace

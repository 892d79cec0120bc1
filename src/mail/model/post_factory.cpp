/*
 * Turns a tab and a kind number, or a detail type, into an empty object of the matching class by
 * looking it up in constant tables of creator functions. The tab picks the table first, since the
 * number alone does not say which kind enum it belongs to. What comes back is only default-built,
 * so a caller still has to run one of its reading methods to fill it. A number with no row, or a
 * tab with no table, gives null, so the result must be tested before use.
 */
#include "mail/model/post_factory.h"

#include "mail/model/post_gift.h"
#include "mail/model/recon_detail.h"

namespace {

// One table row. A plain function pointer lets rows for different classes share one type and lets
// the tables be constexpr, so they need no set-up at run time.
template <class Kind, class Product>
struct Factory {
  Kind kind;
  std::shared_ptr<Product> (*create)();
};

// The return type is the base whatever `Post` is, so every instantiation fits the same pointer in
// `Factory`. `Post` must derive publicly from PostInfo and be constructible without arguments.
template <class Post>
std::shared_ptr<PostInfo> CreatePostClass() {
  return std::make_shared<Post>();
}

template <class Detail>
std::shared_ptr<PostDetail> CreatePostDetail() {
  return std::make_shared<Detail>();
}

// SchoolResult and SchoolResultOther build the same class, so after parsing it is the `kind`
// field, not the type, that tells them apart.
constexpr Factory<ReportKind, PostInfo> kReports[] = {
    {ReportKind::SingleBattle, CreatePostClass<PostInfoSingleBattle>},
    {ReportKind::GatheringBattle, CreatePostClass<PostInfoGatheringBattle>},
    {ReportKind::CollectBattle, CreatePostClass<PostInfoCollectBattle>},
    {ReportKind::CollectResult, CreatePostClass<PostInfoCollectResult>},
    {ReportKind::Raid, CreatePostClass<PostInfoRaidBattle>},
    {ReportKind::Transport, CreatePostClass<PostInfoTransportBattle>},
    {ReportKind::Recon, CreatePostClass<PostInfoReconnoiter>},
    {ReportKind::SufferRecon, CreatePostClass<PostInfoSufferReconnoiter>},
    {ReportKind::Monster, CreatePostClass<PostInfoMonsterBattle>},
    {ReportKind::BackStreetBattle, CreatePostClass<PostInfoBackStreetBattle>},
    {ReportKind::BackStreetRecon, CreatePostClass<PostInfoBackStreetRecon>},
    {ReportKind::SchoolBattle, CreatePostClass<PostInfoSchoolBattle>},
    {ReportKind::SchoolRecon, CreatePostClass<PostInfoSchoolRecon>},
    {ReportKind::SchoolResult, CreatePostClass<PostInfoSchoolBattleResult>},
    {ReportKind::SchoolResultOther, CreatePostClass<PostInfoSchoolBattleResult>},
    {ReportKind::SchoolGiveUp, CreatePostClass<PostInfoSchoolGiveUp>},
};

// Level, Collection, Guide and Event all build PostGiftLevel: a dynamic cast cannot separate them,
// only `kind` can.
constexpr Factory<GiftKind, PostInfo> kGifts[] = {
    {GiftKind::Attendance, CreatePostClass<PostGiftToday>},    {GiftKind::Connection, CreatePostClass<PostGiftConnect>},
    {GiftKind::Purchase, CreatePostClass<PostGiftBuy>},        {GiftKind::Operator, CreatePostClass<PostGiftGM>},
    {GiftKind::FirstPurchase, CreatePostClass<PostGiftFirst>}, {GiftKind::Level, CreatePostClass<PostGiftLevel>},
    {GiftKind::Collection, CreatePostClass<PostGiftLevel>},    {GiftKind::Guide, CreatePostClass<PostGiftLevel>},
    {GiftKind::Event, CreatePostClass<PostGiftLevel>},
};

constexpr Factory<LetterKind, PostInfo> kLetters[] = {
    {LetterKind::Person, CreatePostClass<PostInfoMailPerson>},
    {LetterKind::Guild, CreatePostClass<PostInfoMailGuild>},
};

constexpr Factory<PostDetailType, PostDetail> kDetails[] = {
    {PostDetailType::Battle, CreatePostDetail<PostDetailBattle>},
    {PostDetailType::Gathering, CreatePostDetail<PostDetailGathering>},
    {PostDetailType::Transport, CreatePostDetail<PostDetailTransport>},
    {PostDetailType::Raid, CreatePostDetail<PostDetailRaid>},
    {PostDetailType::Collect, CreatePostDetail<PostDetailCollect>},
    {PostDetailType::CollectBattle, CreatePostDetail<PostDetailBattle>},
    {PostDetailType::Monster, CreatePostDetail<PostDetailMonster>},
    {PostDetailType::Recon, CreatePostDetail<PostDetailRecon>},
    {PostDetailType::BackStreetAttack, CreatePostDetail<PostBackStreetDetailAttack>},
    {PostDetailType::BackStreetRecon, CreatePostDetail<PostBackStreetDetailRecon>},
    {PostDetailType::SchoolAttack, CreatePostDetail<PostSchoolDetailAttack>},
    {PostDetailType::SchoolRecon, CreatePostDetail<PostSchoolDetailRecon>},
};

// The table is passed as a reference to an array so that `Count` is deduced and the loop covers
// exactly its rows. The first match wins, so a second row for the same kind would never be
// reached.
template <class Kind, class Product, size_t Count>
std::shared_ptr<Product> createFrom(const Factory<Kind, Product> (&factories)[Count], int kind) {
  for (const auto& factory : factories) {
    if (toInt(factory.kind) == kind) return factory.create();
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<PostInfo> makePost(ePostTabType tab, int kind) {
  switch (tab) {
    case ePostTabType::Battle: return createFrom(kReports, kind);
    case ePostTabType::Gift: return createFrom(kGifts, kind);
    case ePostTabType::Mail: return createFrom(kLetters, kind);
    // ePostTabType::Notice, for one, has no table and ends here.
    default: return nullptr;
  }
}

std::shared_ptr<PostDetail> makePostDetail(PostDetailType type) {
  return createFrom(kDetails, toInt(type));
}

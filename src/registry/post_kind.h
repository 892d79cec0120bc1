#pragma once

/// The kinds of post on each tab of the mail box.
enum class ReportKind {
  SingleBattle = 0,
  GatheringBattle = 1,
  CollectBattle = 2,
  CollectResult = 3,
  Raid = 4,
  Transport = 5,
  Recon = 6,
  SufferRecon = 7,
  Monster = 8,
  BackStreetBattle = 9,
  BackStreetRecon = 10,
  SchoolBattle = 11,
  SchoolRecon = 12,
  SchoolResult = 13,
  SchoolResultOther = 14,
  SchoolGiveUp = 15,
};
enum class GiftKind {
  Attendance = 0,
  Connection = 1,
  Purchase = 2,
  Operator = 3,
  FirstPurchase = 4,
  Level = 5,
  Collection = 6,
  Guide = 7,
  Event = 8,
};
enum class LetterKind { Person = 0, Guild = 1 };

/// The first element of the detail of a post.
enum class PostDetailType {
  None = -1,
  Gift = 0,
  Battle = 1,
  Gathering = 2,
  Transport = 3,
  Raid = 4,
  Collect = 5,
  CollectBattle = 6,
  Monster = 7,
  Recon = 8,
  BackStreetAttack = 9,
  BackStreetRecon = 10,
  SchoolAttack = 11,
  SchoolRecon = 12,
};

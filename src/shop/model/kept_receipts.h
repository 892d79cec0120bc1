#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/shop_goods_info.h"

/// A store purchase that was paid for, and that the server has still to answer.
struct sKeptReceipt {
  GoodsKind kind = GoodsKind::None;
  int goodsId = 0;
  int fundCategory = 0;
  std::string receipt;
  std::string signature;
};

/// The paid receipts, kept in the settings store until the server has answered their purchase, so that a purchase
/// whose command fails on the way, or whose reply never comes, is reported again after the next login. The server
/// redeems each order once, so a receipt that is sent twice pays once.
class KeptReceipts {
 public:
  [[nodiscard]] static std::vector<sKeptReceipt> load();

  /// Keeps the receipt and reports it to the server with the request of its kind. False, and nothing kept, for a kind
  /// that no request reports.
  static bool report(const sKeptReceipt& purchase);
  /// Reports every kept receipt again, one after the other.
  static void reportKept();

 private:
  static void keep(const sKeptReceipt& purchase);
  static void forget(const std::string& receipt);
  static void save(const std::vector<sKeptReceipt>& receipts);
  /// Sends one; `then` runs once the server has answered it.
  static bool send(const sKeptReceipt& purchase, std::function<void()> then);
};

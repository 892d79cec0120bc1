#include "shop/model/kept_receipts.h"

#include <json/value.h>

#include <algorithm>
#include <memory>

#include "data/reply.h"
#include "engine/net/json_text.h"
#include "net/requests/account/network_shop.h"
#include "player/game_db_mgr.h"

namespace {

constexpr std::string_view kReceiptsKey = "SHOP_RECEIPTS";

}  // namespace

std::vector<sKeptReceipt> KeptReceipts::load() {
  std::vector<sKeptReceipt> receipts;
  const auto json = parseJson(NGameDbMgr::getStringForKey(kReceiptsKey));
  if (!json) return receipts;
  for (const Reply row : Reply{*json}) {
    sKeptReceipt kept;
    kept.kind = static_cast<GoodsKind>(row[0].as<int>());
    kept.goodsId = row[1].as<int>();
    kept.fundCategory = row[2].as<int>();
    kept.receipt = row[3].as<std::string>();
    kept.signature = row[4].as<std::string>();
    if (!kept.receipt.empty()) receipts.push_back(std::move(kept));
  }
  return receipts;
}

void KeptReceipts::save(const std::vector<sKeptReceipt>& receipts) {
  Json::Value rows{Json::arrayValue};
  for (const sKeptReceipt& kept : receipts) {
    Json::Value row{Json::arrayValue};
    row.append(static_cast<int>(kept.kind));
    row.append(kept.goodsId);
    row.append(kept.fundCategory);
    row.append(kept.receipt);
    row.append(kept.signature);
    rows.append(std::move(row));
  }
  NGameDbMgr::setStringForKey(kReceiptsKey, engine::toJsonText(rows));
}

void KeptReceipts::keep(const sKeptReceipt& purchase) {
  std::vector<sKeptReceipt> receipts = load();
  if (std::ranges::find(receipts, purchase.receipt, &sKeptReceipt::receipt) == receipts.end()) {
    receipts.push_back(purchase);
  }
  save(receipts);
}

void KeptReceipts::forget(const std::string& receipt) {
  std::vector<sKeptReceipt> receipts = load();
  std::erase_if(receipts, [&](const sKeptReceipt& kept) { return kept.receipt == receipt; });
  save(receipts);
}

bool KeptReceipts::report(const sKeptReceipt& purchase) {
  if (purchase.kind < GoodsKind::Monthly || purchase.kind > GoodsKind::Bundle) return false;
  keep(purchase);
  send(purchase, [] {});
  return true;
}

void KeptReceipts::reportKept() {
  auto queue = std::make_shared<std::vector<sKeptReceipt>>(load());
  std::ranges::reverse(*queue);
  auto next = std::make_shared<std::function<void()>>();
  *next = [queue, weakNext = std::weak_ptr<std::function<void()>>{next}] {
    while (!queue->empty()) {
      const sKeptReceipt purchase = std::move(queue->back());
      queue->pop_back();
      const auto self = weakNext.lock();
      if (send(purchase, [self] {
            if (self) (*self)();
          }))
        return;
    }
  };
  (*next)();
}

bool KeptReceipts::send(const sKeptReceipt& purchase, std::function<void()> then) {
  // Only an answer of the server settles a receipt; a command given up leaves it kept.
  DoneCallback done = [receipt = purchase.receipt, then = std::move(then)](CommandId, ResultCode code) {
    if (code == kCommandAbandoned) return;
    forget(receipt);
    then();
  };
  const auto goods = static_cast<uint32_t>(purchase.goodsId);
  const std::string& receipt = purchase.receipt;
  const std::string& signature = purchase.signature;
  switch (purchase.kind) {
    case GoodsKind::Monthly: return NNetworkShop::Shop_Monthly_Send(goods, receipt, signature, std::move(done));
    case GoodsKind::Package: return NNetworkShop::Shop_Package_Send(goods, receipt, signature, std::move(done));
    case GoodsKind::Always: return NNetworkShop::Shop_Always_Send(goods, receipt, signature, std::move(done));
    case GoodsKind::Fund:
      return NNetworkShop::Shop_Fund_Send(goods, purchase.fundCategory, receipt, signature, std::move(done));
    case GoodsKind::Bundle: return NNetworkShop::Shop_Bundle_Send(goods, receipt, signature, std::move(done));
    default: return false;
  }
}

#include "shop/model/kept_receipts.h"

#include <json/value.h>

#include <algorithm>
#include <memory>

#include "data/reply.h"
#include "engine/core/game_thread.h"
#include "engine/net/json_text.h"
#include "net/requests/account/network_shop.h"
#include "player/game_db_mgr.h"
#include "registry/result_code.h"

namespace {

constexpr std::string_view kReceiptsKey = "SHOP_RECEIPTS";
/// Frames that a receipt waits for its command to be free before the next one has its turn.
constexpr int kTriesPerReceipt = 30;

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
  auto tries = std::make_shared<int>(0);
  *next = [queue, tries, weakNext = std::weak_ptr<std::function<void()>>{next}] {
    const auto self = weakNext.lock();
    if (queue->empty() || !self) return;
    // The one before may still hold the command for a frame or two after its answer.
    const auto again = [self] { engine::game_thread::post([self] { (*self)(); }); };
    if (send(queue->back(), again)) {
      queue->pop_back();
      *tries = 0;
    } else if (++*tries < kTriesPerReceipt) {
      again();
    } else {
      queue->pop_back();
      *tries = 0;
      again();
    }
  };
  // The chain holds itself through the callbacks and tasks that it leaves behind.
  engine::game_thread::post([holder = next] { (*holder)(); });
}

bool KeptReceipts::send(const sKeptReceipt& purchase, std::function<void()> then) {
  // Only an answer of the server settles a receipt. A command given up, or an exchange that failed or could not be
  // read, which the client reports as its own error, leaves it kept.
  DoneCallback done = [receipt = purchase.receipt, then = std::move(then)](CommandId, ResultCode code) {
    if (code == kCommandAbandoned || code == ResultCode::UnknownError) return;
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

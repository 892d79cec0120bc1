/*
 * Holds the mail box: posts by tab, notices, unread flags and a cache of details. A reload calls
 * `Clear` and then appends rows in the order they come, while pushed posts and gifts go through
 * `addNew`, which puts them at the front and flags the tab. Details are fetched on demand: on a
 * cache miss `getPostDetail` notes the post as current and asks the server, and the answer is
 * stored by one of the `LoadDetail` methods. Posts made on the device have negative ids, which
 * `keptOnServer_` links to the server's copies.
 */
#include "mail/model/game_post_manager.h"

#include <algorithm>

#include "events/layer_event_mgr.h"
#include "mail/model/post_detail.h"
#include "mail/model/post_factory.h"
#include "mail/model/post_gift.h"
#include "net/requests/account/network_msg.h"
#include "registry/popup_id.h"

namespace {

constexpr int kBlankChatEntries = 10;
constexpr size_t kMaxCachedReports = 11;

ePostTabType tabOf(Reply post) {
  return post[1].as<ePostTabType>();
}

}  // namespace

GamePostManager* GamePostManager::getInstancePtr() {
  static auto* const manager = new GamePostManager;
  return manager;
}

void GamePostManager::Init() {
  notices_.clear();
  posts_ = {};
  keptOnServer_.clear();
  details_.clear();
  ChatClear();
  for (int round = 0; round < kBlankChatEntries; ++round) {
    for (int channel = 0; channel < kChatChannelCount; ++channel) InsertSystemMsg("", toEnum<ChatChannel>(channel));
  }
}

void GamePostManager::Clear() {
  notices_.clear();
  posts_ = {};
  keptOnServer_.clear();
  readStates_.clear();
}

void GamePostManager::LoadNoti(Reply entry) {
  sNoti& notice = notices_.emplace_back();
  entry.readInto(notice.id, notice.title, notice.body, notice.link, notice.value);
}

void GamePostManager::LoadPostRead(Reply entry) {
  const auto [tab, state] = entry.as<ePostTabType, int>();
  // Only 1 means unread. Lookups take the first state of a tab, so without `Clear` before a reload
  // the old flag would win.
  readStates_.push_back({tab, state == 1});
}

void GamePostManager::LoadPost(Reply entry) {
  const auto post = loadPostInfo(entry);
  if (!post) return;
  post->Parsing(entry);
  posts_[toIndex(tabOf(entry))].push_back(post);
}

void GamePostManager::AddPostMsg(Reply post) {
  addPushed({}, post, tabOf(post));
}

void GamePostManager::AddPostHeaderMsg(Reply push) {
  addPushed(push[1], push[2], tabOf(push[2]));
}

void GamePostManager::AddCollectPostMsg(Reply post) {
  // The post's own tab still picks its class in `addPushed`; Battle only picks the list that it is
  // filed in.
  addPushed({}, post, ePostTabType::Battle);
}

PostGift* GamePostManager::AddPostGiftMsg(Reply gift, GiftKind kind) {
  PostGift* post = addGift(kind);
  if (!post) return nullptr;
  post->readPush(gift);
  // Set after `readPush`, so that the caller's kind has the last word.
  post->kind = toInt(kind);
  return post;
}

PostGift* GamePostManager::AddPostGiftResult(Reply answer, GiftKind kind) {
  PostGift* post = addGift(kind);
  if (!post) return nullptr;
  post->GiftParsing(answer[1]);
  post->kind = toInt(kind);
  post->id = answer[0].as<PostId>();
  return post;
}

void GamePostManager::setPostRead(ePostTabType tab, bool unread) {
  const auto state = std::ranges::find(readStates_, tab, &sPostReadCheck::tab);
  // A tab without a state gets none here, so a push to it is listed but raises no unread flag.
  if (state != readStates_.end()) state->unread = unread;
}

bool GamePostManager::IsNewPostCheck() const {
  return std::ranges::any_of(readStates_, &sPostReadCheck::unread);
}

bool GamePostManager::IsNewPostCheckType(ePostTabType tab) const {
  const sPostReadCheck* state = getPostReadCheck(tab);
  return state && state->unread;
}

const sPostReadCheck* GamePostManager::getPostReadCheck(ePostTabType tab) const {
  const auto state = std::ranges::find(readStates_, tab, &sPostReadCheck::tab);
  return state == readStates_.end() ? nullptr : &*state;
}

std::shared_ptr<PostInfo> GamePostManager::getPostInfo(PostId id) const {
  for (const Posts& list : posts_) {
    if (const auto post = std::ranges::find(list, resolve(id), &PostInfo::id); post != list.end()) return *post;
  }
  return nullptr;
}

void GamePostManager::removeOne(PostId id) {
  for (Posts& list : posts_) {
    const auto post = std::ranges::find(list, id, &PostInfo::id);
    if (post == list.end()) continue;
    list.erase(post);
    return;
  }
}

void GamePostManager::removePostIndex(PostId id) {
  if (id > 0) {
    // After keptAs(-7, 500), removing 500 takes out -7 first and then the post 500 itself, if it
    // is listed. `removeOne` changes only the lists, so the map can be walked meanwhile.
    for (const auto& [device, server] : keptOnServer_) {
      if (server == id) removeOne(device);
    }
  }
  removeOne(id);
}

void GamePostManager::keptAs(PostId device, PostId server) {
  keptOnServer_[device] = server;
  if (server > 0 && getPostInfo(device)) removeOne(server);
}

PostId GamePostManager::serverId(PostId id) const {
  if (id >= 0) return id;
  const auto kept = keptOnServer_.find(id);
  // With -7 kept as 500, -7 gives 500, while a device id that was never kept gives 0.
  return kept == keptOnServer_.end() ? 0 : kept->second;
}

void GamePostManager::removeDevicePosts(ePostTabType tab) {
  std::erase_if(posts_.at(toIndex(tab)), [](const std::shared_ptr<PostInfo>& post) { return post->id < 0; });
}

std::shared_ptr<const PostDetail> GamePostManager::getPostDetail(PostId id) {
  if (auto detail = cachedDetail(id)) return detail;
  m_nCurrentPost = resolve(id);
  NNetworkMsg::Msg_Detail_Send(m_nCurrentPost);
  return nullptr;
}

std::shared_ptr<const PostDetail> GamePostManager::cachedDetail(PostId id) const {
  const auto found = details_.find(resolve(id));
  return found == details_.end() ? nullptr : found->second;
}

bool GamePostManager::LoadDetailPost(PostId id, Reply detail) {
  // A second answer for a cached id is dropped, and no event is raised for it.
  if (details_.contains(id)) return true;
  const auto report = makePostDetail(detail[0].as<PostDetailType>());
  if (!report) return false;
  report->Parsing(detail);
  // The map is ordered by id, so with eleven cached the lowest id goes, not the one unused for
  // longest. A negative id becomes a huge unsigned key, -5 for example 4294967291, and so sorts
  // last.
  if (details_.size() >= kMaxCachedReports) details_.erase(details_.begin());
  details_.emplace(id, report);
  if (!m_bReplay) LayerEventMgr::RunLayerEvent(EventId::ReportDetailLoaded, report->type);
  return true;
}

void GamePostManager::LoadDetailGiftPost(PostId id, Reply goods) {
  const auto gift = std::make_shared<PostGiftDetail>();
  gift->Parsing(goods);
  // `emplace` does not replace, so goods already cached under this id stay; the popup is asked for
  // either way.
  details_.emplace(id, gift);
  LayerEventMgr::RunLayerEventUnit(EventId::ShowPopup, PopupId::PostGiftDetail);
}

std::shared_ptr<PostInfo> GamePostManager::loadPostInfo(Reply post) {
  return makePost(tabOf(post), post[2].as<int>());
}

void GamePostManager::addPushed(Reply header, Reply post, ePostTabType tab) {
  const auto info = loadPostInfo(post);
  if (!info) return;
  info->HeaderParsing(header);
  info->MsgParsing(post);
  addNew(info, tab);
}

PostGift* GamePostManager::addGift(GiftKind kind) {
  const auto gift = std::dynamic_pointer_cast<PostGift>(makePost(ePostTabType::Gift, toInt(kind)));
  // From here on the list owns the gift. The callers get a bare pointer to it and fill in its
  // contents afterwards.
  if (gift) addNew(gift, ePostTabType::Gift);
  return gift.get();
}

void GamePostManager::addNew(std::shared_ptr<PostInfo> post, ePostTabType tab) {
  Posts& list = posts_[toIndex(tab)];
  list.insert(list.begin(), std::move(post));
  setPostRead(tab, true);
  LayerEventMgr::RunLayerEventUnit(EventId::CheckBadges);
}

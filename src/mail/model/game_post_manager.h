#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mail/model/chat_log.h"
#include "mail/model/post_info.h"

class PostDetail;
class PostGift;

struct sNoti {
  int id = 0;
  std::string title;
  std::string body;  ///< Two lines, with "<br>" between them.
  std::string link;
  int value = 0;
};

struct sPostReadCheck {
  ePostTabType tab = ePostTabType::Notice;
  bool unread = false;
};

/// Everything that the mail box shows, and the chat history.
///
/// Posts and details are shared: one that a screen holds stays valid after it has left the store.
class GamePostManager : public ChatLog {
 public:
  /// Stands for `m_nCurrentPost`.
  static constexpr PostId kCurrentPost = -1;
  using Posts = std::vector<std::shared_ptr<PostInfo>>;

  static GamePostManager* getInstancePtr();

  /// Starts over for a new account, with ten blank entries in each chat channel. The read states stay.
  void Init();

  // The mail list: `Clear`, then one call for each row. A post of an unknown tab or kind is skipped, here and below.

  void Clear();
  void LoadNoti(Reply entry);
  void LoadPostRead(Reply entry);
  void LoadPost(Reply entry);

  // New posts. Each goes to the front of its tab, marks the tab unread and has the badges checked.

  void AddPostMsg(Reply post);
  /// Takes the whole push: [type, header, post].
  void AddPostHeaderMsg(Reply push);
  /// Files the post under the battle reports, whatever its tab.
  void AddCollectPostMsg(Reply post);
  /// A pushed gift, [id, tab, kind, body], whose id the caller sets. Null for an unknown kind.
  PostGift* AddPostGiftMsg(Reply gift, GiftKind kind);
  /// The gift that a purchase or a claim answers with: [id, gift]. Null for an unknown kind.
  PostGift* AddPostGiftResult(Reply answer, GiftKind kind);

  // Read states, which only the tabs that the server reported have.

  void setPostRead(ePostTabType tab, bool unread);
  [[nodiscard]] bool IsNewPostCheck() const;
  [[nodiscard]] bool IsNewPostCheckType(ePostTabType tab) const;
  [[nodiscard]] const sPostReadCheck* getPostReadCheck(ePostTabType tab) const;

  // Posts

  [[nodiscard]] const std::vector<sNoti>& notices() const { return notices_; }
  /// Newest first.
  [[nodiscard]] const Posts& posts(ePostTabType tab) const { return posts_.at(toIndex(tab)); }
  [[nodiscard]] std::shared_ptr<PostInfo> getPostInfo(PostId id) const;
  /// Also takes the device's copy that the server keeps under `id`.
  void removePostIndex(PostId id);
  void removePost(Reply id) { removePostIndex(id.as<PostId>()); }

  // Reports that the game made on the device, under ids below 0, which the list of the server does not hold.

  /// The server keeps the device's post `device` as its own post `server`; 0 when it does not keep it. A copy of the
  /// server's that the list brought already leaves the box, since the device's stands for it.
  void keptAs(PostId device, PostId server);
  /// The id by which the server knows the post: its own, or for a device's copy the one that the server keeps it
  /// under, 0 when there is none.
  [[nodiscard]] PostId serverId(PostId id) const;
  /// Takes the device's copies out of the tab.
  void removeDevicePosts(ePostTabType tab);

  // Details

  /// The cached detail. Without one, makes the post current, asks the server and gives null; the popup's event follows.
  std::shared_ptr<const PostDetail> getPostDetail(PostId id);
  /// The cached detail or null, without asking.
  [[nodiscard]] std::shared_ptr<const PostDetail> cachedDetail(PostId id) const;
  /// Caches a report and, unless it is wanted for a replay, has its popup opened. False for an unknown type.
  bool LoadDetailPost(PostId id, Reply detail);
  /// Caches a gift's goods and opens their popup.
  void LoadDetailGiftPost(PostId id, Reply goods);

  /// The tab that the mail box opens on the next time it is shown, as a replay that began there goes back to it.
  void reopenOn(ePostTabType tab) { openingTab_ = tab; }
  /// That tab, once; the notices when none is set.
  [[nodiscard]] ePostTabType takeOpeningTab() { return std::exchange(openingTab_, ePostTabType::Notice); }

  PostId m_nCurrentPost = 0;  ///< The post that is being shown or fetched.
  bool m_bReplay = false;     ///< The detail on its way is for a replay.

 private:
  GamePostManager() { Init(); }

  [[nodiscard]] PostId resolve(PostId id) const { return id == kCurrentPost ? m_nCurrentPost : id; }
  /// An empty post of the class that the tab and kind of `post` call for.
  [[nodiscard]] static std::shared_ptr<PostInfo> loadPostInfo(Reply post);
  void addPushed(Reply header, Reply post, ePostTabType tab);
  PostGift* addGift(GiftKind kind);
  void addNew(std::shared_ptr<PostInfo> post, ePostTabType tab);
  /// The first post of that id, from the first list that holds it.
  void removeOne(PostId id);

  std::vector<sNoti> notices_;
  ePostTabType openingTab_ = ePostTabType::Notice;
  std::array<Posts, kPostTabCount> posts_;
  std::vector<sPostReadCheck> readStates_;
  /// The device's post id, and the id of the server's copy.
  std::map<PostId, PostId> keptOnServer_;
  /// Unsigned, so that the tutorial's negative id is the last to be evicted.
  std::map<uint32_t, std::shared_ptr<const PostDetail>> details_;
};

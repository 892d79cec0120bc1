#pragma once

#include <string>
#include <vector>

#include "data/reply.h"
#include "registry/ids.h"
#include "registry/post_kind.h"
#include "registry/post_tab.h"

/// The commands of the mail box, whose results fill `GamePostManager`. Each send says whether its command was queued.
class NNetworkMsg {
 public:
  static bool Msg_List_Send();
  static bool Msg_Remove_Send(PostId post, ePostTabType tab);
  /// Writes a letter to the player of that nickname.
  static bool Msg_MsgSend_Send(const std::string& title, const std::string& nick, const std::string& text,
                               int category = 0);
  /// Takes the goods of a gift, which then leaves the mail box.
  static bool Msg_Gift_Recv_Send(PostId post);
  /// Takes the gifts one after the other, each as `Msg_Gift_Recv_Send` does, the next once the last is taken. The
  /// first that is refused, and those after it, stay.
  static void Msg_Gift_Recv_All(std::vector<PostId> posts);
  /// Fetches a report or the goods of a gift. While `GamePostManager::m_bReplay` is set, a report starts its replay.
  static bool Msg_Detail_Send(PostId post);
  /// Marks a tab as read.
  static bool Msg_Confirm_Send(ePostTabType tab);
  /// Hands the server a report that the game made on the device, `body` as a list row carries it and `detail` as the
  /// detail reply does, so that it is still in the box at the next start. The post of the device keeps its own id
  /// `post` until the list is loaded again, and deleting it deletes the server's copy.
  static bool Msg_Report_Keep_Send(PostId post, ReportKind kind, const Json::Value& body, const Json::Value& detail);

 private:
  static void Msg_List_Resurt(Reply reply);
  static void Msg_Remove_Resurt(Reply reply);
  static void Msg_MsgSend_Resurt(Reply reply);
  static void Msg_Gift_Recv_Resurt(PostId post, Reply reply);
  static void Msg_Detail_Resurt(PostId post, Reply reply);
  static void Msg_Confirm_Resurt(Reply reply);
};

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "net/requests/job_types.h"
#include "registry/accel_situation.h"

namespace engine {
class Button;
class LoadingBar;
class Node;
class Text;
}  // namespace engine

class CGameUI;
class GlobalEvent;

/// The part of a facility's screen that shows one running timed job and ends it: its countdown and bar, the speed-up
/// popup, the free finish near the end, finishing now for gems, collecting a finished job and cancelling.
///
/// A screen keeps one for each such panel, binds it once in `init` and calls `show` whenever it redraws:
///
///     panel_.bind(*this, get("node_levelup"), {.time = "num", .bar = "progress_bar"},
///                 {.situation = AccelSituation::NpcLevelUp,
///                  .find = [] { return runningLevelUp(); },
///                  .key = [](const GlobalEvent& job) { return npcOf(job); },
///                  .cancelName = [](const GlobalEvent& job) { return nameOf(job); },
///                  .finish = [](int npc, JobFinish how) { NNetworkNpc::Npc_lvup_complete_Send(npc, how); }});
///
/// The buttons look the job up at the touch, so they never act on a job that has gone; without one they do nothing.
/// A node name left empty has no such node. "button_acc_free" is the sibling of the speed-up button.
class TimedJobPanel {
 public:
  /// Names below the panel's node.
  struct Nodes {
    std::string_view time = "num_time";
    /// The bar turns into "progress_free" and the speed-up button into "button_acc_free" in the free window. Without
    /// a bar only the button does.
    std::string_view bar = {};
    std::string_view speedUp = "button_acc";
    std::string_view cancel = "button_cancel";
    /// Shown once the job is over, in place of speeding up and cancelling.
    std::string_view complete = "button_complete";
    /// Finishes now for gems, after the question; its child "num" shows the price.
    std::string_view gemFinish = {};
  };

  /// What the panel's job is, and how the screen's commands end it.
  struct Job {
    AccelSituation situation = AccelSituation::None;
    /// The job now, or null.
    std::function<GlobalEvent*()> find;
    /// What names the job in its commands: a slot or a member of staff. Without it the key is 0 and the speed-up popup
    /// is not told one.
    std::function<int(const GlobalEvent&)> key;
    /// The work that the cancel question names.
    std::function<std::string(const GlobalEvent&)> cancelName;
    /// Sends the complete command: cancel, collect when due (or in the free window) or finish for gems.
    std::function<void(int key, JobFinish how)> finish;
    /// What the complete button sends. Collecting for gems first checks that the gems cover the time left.
    JobFinish completeAs = JobFinish::WhenDue;
    /// A finished job still offers the speed-up popup beside the complete button.
    bool speedUpWhenDone = false;
  };

  /// Finds the nodes under `panel` and binds the buttons through the screen, which must outlive nothing of this.
  void bind(CGameUI& screen, engine::Node* panel, Nodes nodes, Job job);

  /// Draws the job, as it stands now. With null the bar is stopped full and nothing else changes.
  void show(const GlobalEvent* job);
  /// Writes the price of finishing now into the gem button; 0 without a job.
  void writeGemPrice();

  /// A job is over once it says so, or once its time is up.
  [[nodiscard]] static bool isDone(const GlobalEvent& job);
  /// What finishing now costs: the gems for the time left, 0 once it is up.
  [[nodiscard]] static int gemPrice(const GlobalEvent& job);

  // What the buttons do; a screen may bind other buttons of its own to them.

  void speedUp();
  void finishFree();
  void finishForGems();
  void complete();
  void cancel();

 private:
  [[nodiscard]] int keyOf(const GlobalEvent& job) const { return job_.key ? job_.key(job) : 0; }

  engine::Weak<CGameUI> screen_;
  Job job_;
  engine::Weak<engine::Text> time_;
  engine::Weak<engine::LoadingBar> bar_;
  engine::Weak<engine::Button> speedUp_;
  engine::Weak<engine::Node> free_;
  engine::Weak<engine::Node> cancel_;
  engine::Weak<engine::Node> complete_;
  engine::Weak<engine::Button> gemFinish_;
};

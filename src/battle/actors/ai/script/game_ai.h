#pragma once

#include <memory>
#include <string>
#include <vector>

class Character;
class Reply;

/// One step of an AI rule. Every character with the rule shares it, so running it changes nothing in it.
class AiEvent {
 public:
  explicit AiEvent(std::string name) : name_{std::move(name)} {}
  virtual ~AiEvent() = default;

  [[nodiscard]] const std::string& name() const { return name_; }
  /// Reads the arguments from ["Name", arguments...].
  virtual void SetData(const Reply& /*array*/) {}
  virtual void Run(Character& character) const = 0;
  /// A command starts an AI state, and the next event waits for its end.
  [[nodiscard]] virtual bool IsCmd() const { return true; }

 private:
  std::string name_;
};

/// An event that is over at once.
class AiEventNotCmd : public AiEvent {
 public:
  using AiEvent::AiEvent;
  [[nodiscard]] bool IsCmd() const final { return false; }
};

using AiEventPtr = std::shared_ptr<const AiEvent>;

/// A rule: events that run every so often.
struct GameAi {
  enum class Trigger { Time, Hp };

  Trigger trigger = Trigger::Time;
  float time = 0;       ///< Seconds between firings.
  float hpPercent = 0;  ///< An HP rule waits until the HP has fallen to this.
  int countLimit = 0;   ///< 0 for none.
  std::vector<AiEventPtr> events;
};

/// The rules of one AI key, by priority.
using GameAiTypeData = std::vector<std::shared_ptr<const GameAi>>;

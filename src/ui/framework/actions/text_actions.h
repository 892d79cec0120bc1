#pragma once

#include <cstdint>
#include <string>

#include "engine/widgets/text.h"
#include "ui/framework/actions/time_text.h"
#include "ui/framework/actions/timed_action.h"

/// Shows a number that changes over time, and rewrites the text only when it has.
template <class Self>
class CountingText : public TimedAction<Self, engine::Text> {
 public:
  using TimedAction<Self, engine::Text>::TimedAction;

 protected:
  [[nodiscard]] virtual int64_t valueAt(float t) const = 0;
  [[nodiscard]] virtual std::string format(int64_t value) const = 0;
  void write(engine::Text& text) const { text.setText(format(shown_)); }

 private:
  void begin(engine::Text& text) final {
    shown_ = valueAt(0);
    write(text);
  }
  void show(engine::Text& text, float t) final {
    const int64_t value = valueAt(t);
    if (std::exchange(shown_, value) != value) write(text);
  }

  int64_t shown_ = 0;
};

/// A time text that starts at `seconds` and moves by as many, down or up.
class TextTimeTo : public CountingText<TextTimeTo> {
 public:
  TextTimeTo(float duration, int64_t seconds, bool countsUp, TimeForm form)
      : CountingText(duration), seconds_(seconds), countsUp_(countsUp), form_(form) {}

  /// "(05:00)"; set it before the action runs.
  bool brackets = false;
  void OutTime();

 private:
  [[nodiscard]] int64_t valueAt(float t) const override;
  [[nodiscard]] std::string format(int64_t value) const override;

  int64_t seconds_;
  bool countsUp_;
  TimeForm form_;
};

/// A sum of money that falls from `base + amount` to `base`.
class TextCollectRemain : public CountingText<TextCollectRemain> {
 public:
  TextCollectRemain(float duration, int64_t amount, int64_t base)
      : CountingText(duration), amount_(amount), base_(base) {}

 private:
  [[nodiscard]] int64_t valueAt(float t) const override;
  [[nodiscard]] std::string format(int64_t value) const override;

  int64_t amount_;
  int64_t base_;
};

/// "7/10", rising by `remaining` to the maximum.
class TextMaxPerCollect : public CountingText<TextMaxPerCollect> {
 public:
  TextMaxPerCollect(float duration, int remaining, int maximum)
      : CountingText(duration), remaining_(remaining), maximum_(maximum) {}

 private:
  [[nodiscard]] int64_t valueAt(float t) const override;
  [[nodiscard]] std::string format(int64_t value) const override;

  int remaining_;
  int maximum_;
};

/// A whole number that runs from one value to another.
class TextNumberTo : public CountingText<TextNumberTo> {
 public:
  TextNumberTo(float duration, float from, float to) : CountingText(duration), from_(from), to_(to) {}

 private:
  [[nodiscard]] int64_t valueAt(float t) const override;
  [[nodiscard]] std::string format(int64_t value) const override;

  float from_;
  float to_;
};

/// The price in gems of the time that a job has left, which is the duration.
class TimeToJamAction : public CountingText<TimeToJamAction> {
 public:
  using CountingText::CountingText;

 private:
  [[nodiscard]] int64_t valueAt(float t) const override;
  [[nodiscard]] std::string format(int64_t value) const override;
  void finish(engine::Text& text) override { text.setText("0"); }
};

/// Changes a text after a delay.
class TextChangeAction : public TimedAction<TextChangeAction, engine::Text> {
 public:
  TextChangeAction(float delay, std::string words) : TimedAction(delay), words_(std::move(words)) {}

 private:
  void finish(engine::Text& text) override { text.setText(words_); }

  std::string words_;
};

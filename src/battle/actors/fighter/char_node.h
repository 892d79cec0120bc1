#pragma once

class Character;

/// Something that takes a step every frame.
class GameNodeUpdater {
 public:
  virtual ~GameNodeUpdater() = default;
  virtual void update(float dt) = 0;
};

/// A component of a character.
///
/// The character frees its components only with its own memory, at the end of a frame. So `owner()` is always there,
/// and a component may do what removes its character and still finish its call.
class CharNode : public GameNodeUpdater {
 public:
  explicit CharNode(Character& owner) : owner_{owner} {}
  CharNode(const CharNode&) = delete;
  CharNode& operator=(const CharNode&) = delete;

  /// Runs once all components exist, before the character has its numbers.
  virtual bool Init() { return true; }
  /// Runs once the character has its numbers, its skills and its skeleton.
  virtual void Start() {}
  /// Lets go of what the component holds.
  virtual void Clear() {}

  [[nodiscard]] Character& owner() const { return owner_; }

 private:
  Character& owner_;
};

/*
 * Turns the keys of a layout into tracks and sets a node to what they say at a given frame.
 * `readKey` files each value of a key under its property, and `Motion::apply` asks the tracks for
 * their values through `valueAt`. Values are worked out from the keys and the stored starting
 * state, not from the node's present one, so frames can be applied in any order and nothing builds
 * up.
 */
#include "engine/layout/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/attributes.h"

namespace engine::layout {
namespace {

float hold(float /*t*/) {
  return 0;
}

uint8_t toByte(float value) {
  // A curve may overshoot, so 300 becomes 255 and -4 becomes 0 before the cast, as a byte cannot
  // hold them.
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace

Track::Value Track::valueAt(float frame) const {
  const auto next = std::ranges::upper_bound(keys, frame, {}, [](const Key& key) { return float(key.frame); });
  if (next == keys.begin()) return next->value;
  const Key& previous = *std::prev(next);
  if (next == keys.end()) return previous.value;
  // With 0 at frame 10 and 100 at frame 20, frame 15 gives t = 0.5 and, if linear, 50. The divisor
  // is never zero, even if keys share a frame, because `next` lies strictly after `frame`.
  const float t = (frame - static_cast<float>(previous.frame)) / static_cast<float>(next->frame - previous.frame);
  return lerp(previous.value, next->value, next->curve(t));
}

void readKey(Attributes& key, std::vector<Track>& tracks) {
  using enum Track::Property;
  const int frame = key.integer("frame").value_or(0);
  const auto curve = key.choice<ease::Curve>("ease", {{"linear", ease::linear},
                                                      {"in", ease::in},
                                                      {"out", ease::out},
                                                      {"in-out", ease::inOut},
                                                      {"back", ease::backOut},
                                                      {"step", hold}});
  const auto add = [&](Track::Property property, Track::Value value) {
    auto track = std::ranges::find(tracks, property, &Track::property);
    if (track == tracks.end()) track = tracks.insert(track, Track{property});
    // Goes behind keys of the same frame, so the one read last wins there.
    track->keys.insert(std::ranges::upper_bound(track->keys, frame, {}, &Track::Key::frame),
                       {frame, value, property == Visible ? hold : curve.value_or(ease::linear)});
  };
  if (const auto move = key.pair("move")) add(Position, Vec3{*move});
  if (const auto scale = key.pair("scale")) add(Scale, Vec3{*scale});
  if (const auto degrees = key.number("rotate")) add(Rotation, {*degrees, 0, 0});
  if (const auto opacity = key.number("opacity")) add(Opacity, {*opacity, 0, 0});
  if (const auto tint = key.color("color")) add(Color, Vec3(tint->r, tint->g, tint->b));
  if (const auto visible = key.flag("visible")) add(Visible, Vec3(*visible, 0, 0));
}

void Motion::apply(Node& node, float frame) const {
  for (const Track& track : tracks) {
    const Track::Value value = track.valueAt(frame);
    switch (track.property) {
      // Position and rotation add to the starting state and scale multiplies it: 2 with a key of
      // 0.5 gives 1. The other properties replace what the node had.
      case Track::Property::Position: node.setPosition(position + value.xy()); break;
      case Track::Property::Scale: node.setScale(scale.x * value.x, scale.y * value.y); break;
      case Track::Property::Rotation: node.setRotation(rotation + value.x); break;
      case Track::Property::Opacity: node.setOpacity(toByte(value.x)); break;
      case Track::Property::Color: node.setColor({toByte(value.x), toByte(value.y), toByte(value.z)}); break;
      case Track::Property::Visible: node.setVisible(value.x != 0); break;
    }
  }
}

}  // namespace engine::layout

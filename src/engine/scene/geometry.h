#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) {
  return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
  return radians * (180 / kPi);
}

/// A point or a direction; y is up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
  constexpr bool operator==(const Vec2&) const = default;

  [[nodiscard]] constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
  [[nodiscard]] constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
  [[nodiscard]] constexpr float lengthSquared() const { return dot(*this); }
  [[nodiscard]] float length() const { return std::sqrt(lengthSquared()); }
  [[nodiscard]] float distance(Vec2 other) const { return (*this - other).length(); }
  /// Radians, counter-clockwise from the x axis.
  [[nodiscard]] float angle() const { return std::atan2(y, x); }
  /// The zero vector stays zero.
  [[nodiscard]] Vec2 normalized() const {
    const float size = length();
    return size > 0 ? *this / size : *this;
  }
};

/// The constructors keep `{x, y}` from being mistaken for a `Vec3`.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float atX, float atY, float atZ) : x(atX), y(atY), z(atZ) {}
  constexpr explicit Vec3(Vec2 point, float atZ = 0) : x(point.x), y(point.y), z(atZ) {}

  constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec3&) const = default;

  [[nodiscard]] constexpr Vec2 xy() const { return {x, y}; }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
  constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
  constexpr bool operator==(const Size&) const = default;

  [[nodiscard]] constexpr Vec2 center() const { return {width / 2, height / 2}; }
  [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }
};

/// (x, y) is the corner with the smallest coordinates. Edges count as inside.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect of(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
  constexpr bool operator==(const Rect&) const = default;

  [[nodiscard]] constexpr Vec2 origin() const { return {x, y}; }
  [[nodiscard]] constexpr Size size() const { return {width, height}; }
  [[nodiscard]] constexpr float maxX() const { return x + width; }
  [[nodiscard]] constexpr float maxY() const { return y + height; }
  [[nodiscard]] constexpr Vec2 center() const { return origin() + size().center(); }
  [[nodiscard]] constexpr bool empty() const { return size().empty(); }
  [[nodiscard]] constexpr bool contains(Vec2 point) const {
    return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
  }
  [[nodiscard]] constexpr bool intersects(const Rect& other) const {
    return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
  }
  /// The area that both cover; empty when there is none.
  [[nodiscard]] Rect intersection(const Rect& other) const;
  /// The smallest that holds both; an empty one adds nothing.
  [[nodiscard]] Rect united(const Rect& other) const;
};

/// Straight (not premultiplied) 8-bit colour, in vertex byte order.
struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  /// From 0xRRGGBB.
  static constexpr Color rgb(uint32_t value) {
    return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
  }
  [[nodiscard]] constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }

  /// Tints one colour by another, channel by channel.
  constexpr Color operator*(Color other) const {
    constexpr auto scale = [](int left, int right) { return static_cast<uint8_t>(left * right / 255); };
    return {scale(r, other.r), scale(g, other.g), scale(b, other.b), scale(a, other.a)};
  }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// `from` at 0 and exactly `to` at 1, for numbers, points and sizes.
template <class T>
constexpr T lerp(const T& from, const T& to, float t) {
  return t == 1 ? to : static_cast<T>(from + (to - from) * t);
}

/// An affine map of 3D space: where the three axes and the origin end up.
struct Transform {
  Vec3 xAxis{1, 0, 0};
  Vec3 yAxis{0, 1, 0};
  Vec3 zAxis{0, 0, 1};
  Vec3 origin;

  static Transform translation(Vec3 offset);
  static Transform scaling(float x, float y);
  /// Counter-clockwise when looking down the axis at the origin.
  static Transform rotationX(float radians);
  static Transform rotationY(float radians);
  static Transform rotationZ(float radians);

  [[nodiscard]] constexpr Vec3 applyToDirection(Vec3 v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
  [[nodiscard]] constexpr Vec3 apply(Vec3 point) const { return applyToDirection(point) + origin; }
  /// Maps a point of the plane z = 0.
  [[nodiscard]] constexpr Vec3 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
  /// The upright box around the mapped rectangle.
  [[nodiscard]] Rect bounds(const Rect& rect) const;
  /// The point of the plane z = 0 that maps to this x and y. Far outside any node when the plane has collapsed.
  [[nodiscard]] Vec2 unapply(Vec2 point) const;
  [[nodiscard]] Rect unapplyBounds(const Rect& rect) const;

  /// `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), applyToDirection(inner.zAxis),
            apply(inner.origin)};
  }
  constexpr bool operator==(const Transform&) const = default;
};

}  // namespace engine

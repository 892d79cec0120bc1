// A yellow rim around a snapshot of the chosen fighter; the inside stays clear.
const vec4 kRim = vec4(1.0, 0.79, 0.24, 1.0);
const float kWidth = 4.0;
const int kDirections = 8;

vec4 shade(vec4 tint, vec2 uv) {
  vec2 reach = kWidth / pictureSize();
  float around = 0.0;
  for (int i = 0; i < kDirections; ++i) {
    float angle = 6.2831853 * float(i) / float(kDirections);
    around = max(around, picture(uv + reach * vec2(cos(angle), sin(angle))).a);
  }
  return kRim * around * (1.0 - picture(uv).a) * tint;
}

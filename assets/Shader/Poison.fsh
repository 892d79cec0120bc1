// A poisoned fighter.
const vec3 kDark = vec3(0.25, 0.03, 0.35);
const vec3 kLight = vec3(0.6, 0.95, 0.35);

vec4 shade(vec4 tint, vec2 uv) {
  vec4 color = picture(uv) * tint;
  float light = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  return vec4(mix(color.rgb, kDark * (color.a - light) + kLight * light, 0.65), color.a);
}

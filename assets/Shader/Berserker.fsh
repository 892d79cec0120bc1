// A fighter gone berserk.
const vec3 kDark = vec3(0.3, 0.0, 0.03);
const vec3 kLight = vec3(1.0, 0.35, 0.3);

vec4 shade(vec4 tint, vec2 uv) {
  vec4 color = picture(uv) * tint;
  float light = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  return vec4(mix(color.rgb, kDark * (color.a - light) + kLight * light, 0.65), color.a);
}

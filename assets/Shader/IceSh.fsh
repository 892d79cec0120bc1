// A frozen fighter.
const vec3 kDark = vec3(0.08, 0.25, 0.6);
const vec3 kLight = vec3(0.75, 0.97, 1.0);

vec4 shade(vec4 tint, vec2 uv) {
  vec4 color = picture(uv) * tint;
  float light = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  return vec4(mix(color.rgb, kDark * (color.a - light) + kLight * light, 0.85), color.a);
}

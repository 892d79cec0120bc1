// A fighter who charges a skill glows golden.
uniform float u_atime_1;  // How far the charge has come.

const vec3 kGlow = vec3(1.0, 0.86, 0.4);

vec4 shade(vec4 tint, vec2 uv) {
  vec4 color = picture(uv) * tint;
  return vec4(mix(color.rgb, kGlow * color.a, 0.7 * clamp(u_atime_1, 0.0, 1.0)), color.a);
}

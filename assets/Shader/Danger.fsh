// A targeted fighter pulses: an enemy red, a hero amber.
uniform float u_ctime;  // The pulse, from 0 to 1.
uniform int u_nteam;    // 1 for an enemy.

vec4 shade(vec4 tint, vec2 uv) {
  vec4 color = picture(uv) * tint;
  vec3 warning = u_nteam == 1 ? vec3(1.0, 0.15, 0.12) : vec3(1.0, 0.65, 0.1);
  return vec4(mix(color.rgb, warning * color.a, 0.45 * u_ctime), color.a);
}

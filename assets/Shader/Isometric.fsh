// Cuts the diamond of one map tile out of a snapshot of the map.
vec4 shade(vec4 tint, vec2 uv) {
  vec2 fromCenter = abs(uv * 2.0 - 1.0);
  return picture(uv) * tint * (1.0 - smoothstep(0.98, 1.0, fromCenter.x + fromCenter.y));
}

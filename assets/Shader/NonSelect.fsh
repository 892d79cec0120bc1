// What stands back while something else is chosen.
vec4 shade(vec4 tint, vec2 uv) {
  vec4 color = picture(uv) * tint;
  return vec4(color.rgb * 0.45, color.a);
}

// Half transparent.
vec4 shade(vec4 tint, vec2 uv) {
  return picture(uv) * tint * 0.5;
}

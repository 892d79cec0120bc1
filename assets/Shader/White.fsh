// The flash of a hit.
vec4 shade(vec4 tint, vec2 uv) {
  vec4 color = picture(uv) * tint;
  return vec4(mix(color.rgb, vec3(color.a), 0.8), color.a);
}

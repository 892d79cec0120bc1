// What cannot be used now.
vec4 shade(vec4 tint, vec2 uv) {
  vec4 color = picture(uv) * tint;
  return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}

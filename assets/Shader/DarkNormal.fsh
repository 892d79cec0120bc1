// A hero who fights for the other side: darker, with a violet cast.
vec4 shade(vec4 tint, vec2 uv) {
  return picture(uv) * tint * vec4(0.66, 0.58, 0.76, 1.0);
}

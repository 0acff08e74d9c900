R"GLSL(
// Modes: 0 premultiplied texture (sprite atlas), 1 glyph coverage, 2 solid colour,
// 3 straight-alpha texture (images, render targets). Output is premultiplied.
in vec2 v_UV;
in vec4 v_Color;
flat in int v_Mode;
uniform sampler2D u_Texture;
uniform sampler2D u_Glyphs;
uniform int u_Clipped;
uniform vec4 u_Clip;      // x min, y min, x max, y max (window pixels)
uniform vec2 u_Softness;  // pixels of fade inside the clip edges
uniform vec4 u_Circle;    // centre u, v, radius, rim width (texture units); radius 0: none
out vec4 o_Color;

void main() {
  vec4 tint = vec4(v_Color.rgb * v_Color.a, v_Color.a);
  vec4 c;
  if (v_Mode == 1) {
    c = tint * texture(u_Glyphs, v_UV / vec2(textureSize(u_Glyphs, 0))).r;
  } else if (v_Mode == 2) {
    c = tint;
  } else {
    vec4 t = texture(u_Texture, v_UV);
    if (v_Mode == 3) t.rgb *= t.a;
    c = t * tint;
  }
  if (u_Circle.z > 0.0) {
    float d = distance(v_UV, u_Circle.xy);
    float edge = fwidth(d);
    c *= 1.0 - smoothstep(u_Circle.z - edge, u_Circle.z, d);
    if (u_Circle.w > 0.0) c.rgb *= mix(1.0, 0.25, smoothstep(u_Circle.z - u_Circle.w - edge, u_Circle.z - u_Circle.w, d));
  }
  if (u_Clipped != 0) {
    vec2 p = gl_FragCoord.xy;
    vec2 inside = min(p - u_Clip.xy, u_Clip.zw - p);
    vec2 f = clamp(inside / max(u_Softness, vec2(0.001)), 0.0, 1.0);
    c *= f.x * f.y;
  }
  o_Color = c;
}
)GLSL"

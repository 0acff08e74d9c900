R"GLSL(
// Edge smoothing after the 3D scene (fast approximate anti-aliasing): the luma of the four
// diagonal neighbours gives the direction across an edge; two and then four samples along
// the edge blend the stair steps away. Where the wider blend would pull in a colour from
// beyond the neighbourhood's luma range (a thin line, a corner) the narrow one is kept.
// Nine texture reads a pixel, no branches: cheap enough for a software rasteriser.
in vec2 v_UV;
uniform sampler2D u_Scene;
uniform vec2 u_Texel;  // 1 / target size
out vec4 o_Color;

const float kReduceMin = 1.0 / 128.0;
const float kReduceMul = 1.0 / 8.0;
const float kSpanMax = 8.0;  // pixels

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

void main() {
  vec3 nw = texture(u_Scene, v_UV + vec2(-1.0, -1.0) * u_Texel).rgb;
  vec3 ne = texture(u_Scene, v_UV + vec2(1.0, -1.0) * u_Texel).rgb;
  vec3 sw = texture(u_Scene, v_UV + vec2(-1.0, 1.0) * u_Texel).rgb;
  vec3 se = texture(u_Scene, v_UV + vec2(1.0, 1.0) * u_Texel).rgb;
  vec3 m = texture(u_Scene, v_UV).rgb;
  float lNW = Luma(nw), lNE = Luma(ne), lSW = Luma(sw), lSE = Luma(se), lM = Luma(m);
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));

  vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
  float reduce = max((lNW + lNE + lSW + lSE) * 0.25 * kReduceMul, kReduceMin);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-kSpanMax), vec2(kSpanMax)) * u_Texel;

  vec3 a = 0.5 * (texture(u_Scene, v_UV + dir * (1.0 / 3.0 - 0.5)).rgb + texture(u_Scene, v_UV + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(u_Scene, v_UV - dir * 0.5).rgb + texture(u_Scene, v_UV + dir * 0.5).rgb);
  float lB = Luma(b);
  float keepNarrow = step(lB, lMin - 1e-4) + step(lMax + 1e-4, lB);
  o_Color = vec4(mix(b, a, clamp(keepNarrow, 0.0, 1.0)), 1.0);
}
)GLSL"

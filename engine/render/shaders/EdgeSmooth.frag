R"GLSL(
// Edge smoothing after the 3D scene (fast approximate anti-aliasing): the luma of the four
// diagonal neighbours gives the direction across an edge; two and then four samples along
// the edge blend the stair steps away. Where the wider blend would pull in a colour from
// beyond the neighbourhood's luma range (a thin line, a corner) the narrow one is kept.
// Pixels whose neighbourhood has too little contrast to show a step keep their colour and
// skip the blend. The neighbourhood is read unfiltered (cheaper on a software rasteriser);
// only the samples along the edge are filtered.
in vec2 v_UV;
uniform sampler2D u_Scene;
uniform vec2 u_Texel;  // 1 / target size
out vec4 o_Color;

const float kReduceMin = 1.0 / 128.0;
const float kReduceMul = 1.0 / 8.0;
const float kSpanMax = 8.0;          // pixels
const float kContrastMin = 0.0312;   // luma range below which nothing is smoothed
const float kContrastShare = 0.125;  // ... or below this share of the brightest neighbour

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

void main() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(u_Scene, 0) - 1;
  vec3 m = texelFetch(u_Scene, p, 0).rgb;
  float lNW = Luma(texelFetch(u_Scene, clamp(p + ivec2(-1, -1), ivec2(0), last), 0).rgb);
  float lNE = Luma(texelFetch(u_Scene, clamp(p + ivec2(1, -1), ivec2(0), last), 0).rgb);
  float lSW = Luma(texelFetch(u_Scene, clamp(p + ivec2(-1, 1), ivec2(0), last), 0).rgb);
  float lSE = Luma(texelFetch(u_Scene, clamp(p + ivec2(1, 1), ivec2(0), last), 0).rgb);
  float lM = Luma(m);
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  if (lMax - lMin < max(kContrastMin, lMax * kContrastShare)) {
    o_Color = vec4(m, 1.0);
    return;
  }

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

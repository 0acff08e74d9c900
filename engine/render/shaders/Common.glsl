R"GLSL(
// Shared by the lit shaders: the colour conversions, the sun, its shadow map and fog.
// Colours are authored as the display shows them (sRGB); light is added up in linear space.
// Albedo goes through ToLinear once (the product of material, texture and vertex colour:
// a power law turns a product into a product, so one conversion covers all three), the
// lights' colours arrive linear from the renderer, and ToDisplay converts the lit result
// once at the end. A surface lit with exactly 1 therefore shows its authored colour.
// Features are compiled in or out by defines (SHADOWS, POINT_LIGHTS, FOG_LINEAR, FOG_EXP,
// FOG_EXP2) rather than switched by uniforms: a software rasteriser runs both sides of every
// branch, so a feature a draw does not use would still cost its full price per pixel.
uniform vec3 u_SunDir;      // the way the sun's light travels (unit)
uniform vec3 u_SunColor;    // colour x intensity, linear
uniform vec3 u_Ambient;     // linear
uniform vec3 u_Eye;         // camera position
uniform vec4 u_FogColor;    // linear
uniform vec3 u_FogParams;   // start, end, density
uniform sampler2DShadow u_ShadowMap;
uniform vec3 u_ShadowParams;  // texel (map units), strength 0..1, depth bias (map units)
uniform int u_PointCount;             // 1..4
uniform vec4 u_PointPositions[4];     // xyz position, w range
uniform vec3 u_PointColors[4];        // colour x intensity, linear

// The display's curve taken as a power of 2 (close to sRGB's 2.2 over the range that
// matters): a square and a square root cost a software rasteriser far less than pow, and
// the round trip is exact, so an authored colour lit with 1 comes back unchanged.
vec3 ToLinear(vec3 c) { return c * c; }
vec3 ToDisplay(vec3 c) { return sqrt(max(c, vec3(0.0))); }

// Diffuse light of the point lights at a surface point.
vec3 PointLight(vec3 worldPos, vec3 n) {
#ifdef POINT_LIGHTS
  vec3 sum = vec3(0.0);
  for (int i = 0; i < 4; ++i) {
    if (i >= u_PointCount) break;
    vec3 d = u_PointPositions[i].xyz - worldPos;
    float dist = length(d);
    float fade = clamp(1.0 - dist / u_PointPositions[i].w, 0.0, 1.0);
    sum += u_PointColors[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * fade * fade;
  }
  return sum;
#else
  return vec3(0.0);
#endif
}

// 1 = fully lit by the sun, 0 = in shadow. Percentage-closer filtering: every tap is a
// depth comparison that the hardware filters bilinearly over 2 x 2 texels, so four taps
// half a texel apart (the lowest tier) blend a 3 x 3 texel tent and nine taps a texel apart
// a 4 x 4 one. SHADOW_TAPS (1, 4 or 9) is set by the renderer for its tier.
float SunVisibility(vec4 shadowPos) {
#ifdef SHADOWS
  vec3 p = shadowPos.xyz / shadowPos.w * 0.5 + 0.5;
  p.z -= u_ShadowParams.z;
  float t = u_ShadowParams.x;
#if SHADOW_TAPS == 1
  float lit = texture(u_ShadowMap, p);
#elif SHADOW_TAPS >= 9
  float lit = 0.0;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) lit += texture(u_ShadowMap, vec3(p.xy + vec2(float(x), float(y)) * t, p.z));
  }
  lit *= 1.0 / 9.0;
#else
  float h = 0.5 * t;
  float lit = 0.25 * (texture(u_ShadowMap, vec3(p.x - h, p.y - h, p.z)) + texture(u_ShadowMap, vec3(p.x + h, p.y - h, p.z)) +
                      texture(u_ShadowMap, vec3(p.x - h, p.y + h, p.z)) + texture(u_ShadowMap, vec3(p.x + h, p.y + h, p.z)));
#endif
  // Fade the shadows out towards the edge of the map so its end is not a line; outside the
  // map, and beyond its far side, the fade is 0 and the point is lit.
  vec2 edge = min(p.xy, 1.0 - p.xy);
  float fade = clamp(min(edge.x, edge.y) * 12.0, 0.0, 1.0) * (1.0 - step(1.0, p.z));
  return mix(1.0, lit, u_ShadowParams.y * fade);
#else
  return 1.0;
#endif
}

vec3 ApplyFog(vec3 color, vec3 worldPos) {
#if defined(FOG_LINEAR)
  float d = length(worldPos - u_Eye);
  float f = clamp((u_FogParams.y - d) / max(u_FogParams.y - u_FogParams.x, 1e-4), 0.0, 1.0);
  return mix(u_FogColor.rgb, color, f);
#elif defined(FOG_EXP)
  float d = length(worldPos - u_Eye);
  return mix(u_FogColor.rgb, color, exp(-u_FogParams.z * d));
#elif defined(FOG_EXP2)
  float x = u_FogParams.z * length(worldPos - u_Eye);
  return mix(u_FogColor.rgb, color, exp(-x * x));
#else
  return color;
#endif
}

)GLSL"

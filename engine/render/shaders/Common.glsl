R"GLSL(
// Shared by the lit shaders: the sun, its shadow map and distance fog.
// Features are compiled in or out by defines (SHADOWS, POINT_LIGHTS, FOG_LINEAR, FOG_EXP,
// FOG_EXP2) rather than switched by uniforms: a software rasteriser runs both sides of every
// branch, so a feature a draw does not use would still cost its full price per pixel.
uniform vec3 u_SunDir;      // the way the sun's light travels (unit)
uniform vec3 u_SunColor;    // colour x intensity
uniform vec3 u_Ambient;
uniform vec3 u_Eye;         // camera position
uniform vec4 u_FogColor;
uniform vec3 u_FogParams;   // start, end, density
uniform sampler2DShadow u_ShadowMap;
uniform vec3 u_ShadowParams;  // unused, strength 0..1, unused
uniform int u_PointCount;             // 1..4
uniform vec4 u_PointPositions[4];     // xyz position, w range
uniform vec3 u_PointColors[4];        // colour x intensity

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

// 1 = fully lit by the sun, 0 = in shadow.
float SunVisibility(vec4 shadowPos) {
#ifdef SHADOWS
  vec3 p = shadowPos.xyz / shadowPos.w * 0.5 + 0.5;
  // One filtered lookup: the depth comparison with linear filtering already averages the
  // 2 x 2 nearest texels (soft edges at a quarter of the cost of four taps).
  float lit = texture(u_ShadowMap, p);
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

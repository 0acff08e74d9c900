R"GLSL(
// Shared by the lit shaders: the sun, its shadow map and distance fog.
uniform vec3 u_SunDir;      // the way the sun's light travels (unit)
uniform vec3 u_SunColor;    // colour x intensity
uniform vec3 u_Ambient;
uniform vec3 u_Eye;         // camera position
uniform int u_FogMode;      // -1 off, 0 linear, 1 exponential, 2 exponential squared
uniform vec4 u_FogColor;
uniform vec3 u_FogParams;   // start, end, density
uniform sampler2DShadow u_ShadowMap;
uniform vec3 u_ShadowParams;  // enabled (0/1), strength 0..1, soft (0/1)
uniform float u_ReceiveShadows;

// 1 = fully lit by the sun, 0 = in shadow.
float SunVisibility(vec4 shadowPos) {
  if (u_ShadowParams.x < 0.5 || u_ReceiveShadows < 0.5) return 1.0;
  vec3 p = shadowPos.xyz / shadowPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float lit;
  if (u_ShadowParams.z > 0.5) {
    vec2 texel = 1.0 / vec2(textureSize(u_ShadowMap, 0));
    lit = 0.0;
    lit += texture(u_ShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * texel, p.z));
    lit += texture(u_ShadowMap, vec3(p.xy + vec2(0.5, -0.5) * texel, p.z));
    lit += texture(u_ShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * texel, p.z));
    lit += texture(u_ShadowMap, vec3(p.xy + vec2(0.5, 0.5) * texel, p.z));
    lit *= 0.25;
  } else {
    lit = texture(u_ShadowMap, p);
  }
  // Fade the shadows out towards the edge of the map so its end is not a line.
  vec2 edge = min(p.xy, 1.0 - p.xy);
  float fade = clamp(min(edge.x, edge.y) * 12.0, 0.0, 1.0);
  return mix(1.0, mix(1.0, lit, u_ShadowParams.y), fade);
}

vec3 ApplyFog(vec3 color, vec3 worldPos) {
  if (u_FogMode < 0) return color;
  float d = length(worldPos - u_Eye);
  float f;
  if (u_FogMode == 0) {
    f = clamp((u_FogParams.y - d) / max(u_FogParams.y - u_FogParams.x, 1e-4), 0.0, 1.0);
  } else if (u_FogMode == 1) {
    f = exp(-u_FogParams.z * d);
  } else {
    float x = u_FogParams.z * d;
    f = exp(-x * x);
  }
  return mix(u_FogColor.rgb, color, f);
}

float SpecularPower(float glossiness) { return exp2(1.0 + 10.0 * clamp(glossiness, 0.0, 1.0)); }
)GLSL"

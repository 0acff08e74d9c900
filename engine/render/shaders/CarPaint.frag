R"GLSL(
// Car paint: the paint colour lit like Lit, a highlight, a reflection of the scene's cube
// map and a rim (Fresnel) reflection that grows towards grazing angles (the ENV_MAP variant,
// for paint with a cube map).
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
in vec4 v_ShadowPos;

uniform sampler2D u_MainTex;
uniform samplerCube u_CubemapD;
uniform vec4 u_ChangeColor;      // "_ChangeColor": the paint
uniform vec4 u_SpecColor;        // "_Specular_Color"
uniform float u_SpecIntensity;   // "_Specular_Intensity", 0..~4
uniform float u_SpecPower;  // highlight exponent from "_Glossiness" (set once per material)
uniform float u_Reflection;      // "_Reflection_intensity", 0..1
uniform float u_Fresnel;         // "_Fresnel": exponent of the rim, 0..~8
uniform float u_FresnelIntensity;  // "_Fresnel_intensity", 0..~2

out vec4 o_Color;

void main() {
  vec4 tex = texture(u_MainTex, v_UV);
  vec3 paint = u_ChangeColor.rgb * tex.rgb * v_Color.rgb;
  vec3 n = normalize(v_Normal);
  if (!gl_FrontFacing) n = -n;
  vec3 l = -u_SunDir;
  vec3 v = normalize(u_Eye - v_WorldPos);
  float ndl = max(dot(n, l), 0.0);
  float sun = SunVisibility(v_ShadowPos);
  vec3 color = paint * (u_Ambient + u_SunColor * ndl * sun + PointLight(v_WorldPos, n));

  vec3 h = normalize(l + v);
  float s = pow(max(dot(n, h), 0.0), u_SpecPower) * step(0.0, ndl);
  color += u_SpecColor.rgb * u_SpecIntensity * s * sun * u_SunColor;

#ifdef ENV_MAP
  vec3 r = reflect(-v, n);
  vec3 env = texture(u_CubemapD, r).rgb;
  float rim = pow(clamp(1.0 - max(dot(n, v), 0.0), 0.0, 1.0), max(u_Fresnel, 0.01)) * u_FresnelIntensity;
  color = mix(color, env, clamp(u_Reflection, 0.0, 1.0)) + env * rim;
#endif
  o_Color = vec4(ApplyFog(color, v_WorldPos), 1.0);
}
)GLSL"

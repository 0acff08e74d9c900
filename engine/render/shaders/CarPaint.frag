R"GLSL(
// Car paint: a coloured base coat under a clear coat. The base is the paint colour lit like
// Lit; the clear coat adds the sun's highlight and, in the ENV_MAP variant, a reflection of
// the scene's cube map. The coat reflects nothing seen head-on and more and more towards
// grazing angles (Fresnel), so the paint shows its own colour where the player looks at it
// and the sky runs along the flanks and the roof line:
//   reflection weight = "_Reflection_intensity" x "_Fresnel_intensity" x rim
//   rim = (1 - n.v) ^ "_Fresnel"
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
in vec4 v_ShadowPos;

uniform sampler2D u_MainTex;
uniform samplerCube u_CubemapD;
uniform vec4 u_ChangeColor;      // "_ChangeColor": the paint
uniform vec4 u_SpecColor;        // "_Specular_Color", linear
uniform float u_SpecIntensity;   // "_Specular_Intensity", 0..~4
uniform float u_SpecPower;  // highlight exponent from "_Glossiness" (set once per material)
uniform float u_Reflection;      // "_Reflection_intensity", 0..1
uniform float u_Fresnel;         // "_Fresnel": exponent of the rim, 0..~8
uniform float u_FresnelIntensity;  // "_Fresnel_intensity", 0..~2

out vec4 o_Color;

void main() {
  vec4 tex = texture(u_MainTex, v_UV);
  vec3 paint = ToLinear(u_ChangeColor.rgb * tex.rgb * v_Color.rgb);
  vec3 n = normalize(v_Normal);
  if (!gl_FrontFacing) n = -n;
  vec3 l = -u_SunDir;
  vec3 v = normalize(u_Eye - v_WorldPos);
  float ndl = max(dot(n, l), 0.0);
  float sun = SunVisibility(v_ShadowPos);
  vec3 color = paint * (u_Ambient + u_SunColor * ndl * sun + PointLight(v_WorldPos, n));

#ifdef ENV_MAP
  float rim = pow(clamp(1.0 - max(dot(n, v), 0.0), 0.0, 1.0), max(u_Fresnel, 0.01));
  float coat = clamp(u_Reflection * u_FresnelIntensity * rim, 0.0, 1.0);
  vec3 env = ToLinear(texture(u_CubemapD, reflect(-v, n)).rgb);
  color = mix(color, env, coat);
#endif
  vec3 h = normalize(l + v);
  float s = pow(max(dot(n, h), 0.0), u_SpecPower) * step(0.0, ndl);
  color += u_SpecColor.rgb * u_SpecIntensity * s * sun * u_SunColor;
  o_Color = vec4(ToDisplay(ApplyFog(color, v_WorldPos)), 1.0);
}
)GLSL"

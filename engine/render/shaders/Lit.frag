R"GLSL(
// Diffuse colour x texture x vertex colour under the sun and the ambient light, with an
// optional highlight (SPECULAR), emission and alpha cut-out (ALPHA_TEST).
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
in vec4 v_ShadowPos;

uniform sampler2D u_MainTex;
uniform vec4 u_Color;
uniform vec4 u_SpecColor;    // "_Specular_Color" (or "_SpecColor"), linear
uniform float u_SpecPower;  // highlight exponent from "_Glossiness" (set once per material)
uniform float u_SpecIntensity;
uniform vec4 u_Emission;     // linear
uniform float u_Cutoff;      // alpha below this is discarded (the ALPHA_TEST variant only)

out vec4 o_Color;

void main() {
  vec4 tex = texture(u_MainTex, v_UV);
  vec4 albedo = u_Color * tex * v_Color;
#ifdef ALPHA_TEST
  // Only in the cut-out variant: a shader that may discard loses the early depth test.
  if (albedo.a < u_Cutoff) discard;
#endif
  vec3 n = normalize(v_Normal);
  if (!gl_FrontFacing) n = -n;
  vec3 l = -u_SunDir;
  float ndl = max(dot(n, l), 0.0);
  float sun = SunVisibility(v_ShadowPos);
  vec3 base = ToLinear(albedo.rgb);
  vec3 color = base * (u_Ambient + u_SunColor * ndl * sun + PointLight(v_WorldPos, n));
#ifdef SPECULAR
  vec3 v = normalize(u_Eye - v_WorldPos);
  vec3 h = normalize(l + v);
  float s = pow(max(dot(n, h), 0.0), u_SpecPower) * step(0.0, ndl);
  color += u_SpecColor.rgb * u_SpecIntensity * s * sun * u_SunColor;
#endif
  color += u_Emission.rgb;
  o_Color = vec4(ToDisplay(ApplyFog(color, v_WorldPos)), albedo.a);
}
)GLSL"

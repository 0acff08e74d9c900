R"GLSL(
// Colour x texture x vertex colour, no lighting: signs, lamps, glass, particles, markers.
// Fog only when "_Fog" is 1 (the variant with a FOG_ define).
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
in vec4 v_ShadowPos;

uniform sampler2D u_MainTex;
uniform vec4 u_Color;
uniform float u_Cutoff;
uniform vec3 u_Circle;    // circular window: centre u, v and radius in uv units (radius 0: none)
uniform float u_OutLine;  // width of a dark ring inside the window's edge, uv units

out vec4 o_Color;

void main() {
  vec4 c = u_Color * texture(u_MainTex, v_UV) * v_Color;
#ifdef ALPHA_TEST
  // Only in the cut-out variant: a shader that may discard loses the early depth test.
  if (c.a < u_Cutoff) discard;
  if (u_Circle.z > 0.0) {
    float d = distance(v_UV, u_Circle.xy);
    if (d > u_Circle.z) discard;
    if (u_OutLine > 0.0 && d > u_Circle.z - u_OutLine) c.rgb *= 0.25;
  }
#endif
#if defined(FOG_LINEAR) || defined(FOG_EXP) || defined(FOG_EXP2)
  c.rgb = ToDisplay(ApplyFog(ToLinear(c.rgb), v_WorldPos));
#endif
  o_Color = c;
}
)GLSL"

R"GLSL(
// Colour x texture x vertex colour, no lighting: signs, lamps, glass, particles, markers.
// Fog only when "_Fog" is 1.
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
in vec4 v_ShadowPos;

uniform sampler2D u_MainTex;
uniform vec4 u_Color;
uniform float u_Cutoff;
uniform float u_UseFog;

out vec4 o_Color;

void main() {
  vec4 c = u_Color * texture(u_MainTex, v_UV) * v_Color;
  if (c.a < u_Cutoff) discard;
  vec3 rgb = u_UseFog > 0.5 ? ApplyFog(c.rgb, v_WorldPos) : c.rgb;
  o_Color = vec4(rgb, c.a);
}
)GLSL"

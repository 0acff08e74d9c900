R"GLSL(
// Lit, car paint and unlit geometry: world position, normal and the shadow-map position.
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;

uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;
uniform mat4 u_ViewProj;
uniform mat4 u_LightViewProj;
uniform vec4 u_MainTex_ST;  // scale xy, offset zw
// The way the sun's light travels (xyz) and the normal offset of the shadow lookup (w,
// metres): the lookup point moves off the surface along its normal, the more the steeper
// the light falls on it, so a lit surface never shadows itself (no acne).
uniform vec4 u_ShadowOffset;

out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
out vec4 v_ShadowPos;
invariant gl_Position;  // the depth pre-pass (Shadow.vert) must give the same depths

void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  v_WorldPos = world.xyz;
  v_Normal = u_NormalMatrix * a_Normal;
  v_UV = a_UV * u_MainTex_ST.xy + u_MainTex_ST.zw;
  v_Color = a_Color;
  vec3 n = normalize(v_Normal);
  float ndl = clamp(dot(n, -u_ShadowOffset.xyz), -1.0, 1.0);
  v_ShadowPos = u_LightViewProj * vec4(world.xyz + n * (u_ShadowOffset.w * (0.35 + sqrt(1.0 - ndl * ndl))), 1.0);
  gl_Position = u_ViewProj * world;
}
)GLSL"

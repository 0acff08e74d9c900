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
  v_ShadowPos = u_LightViewProj * world;
  gl_Position = u_ViewProj * world;
}
)GLSL"

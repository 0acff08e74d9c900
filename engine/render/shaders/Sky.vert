R"GLSL(
// A unit cube around the camera, drawn at the far plane.
layout(location = 0) in vec3 a_Position;
uniform mat4 u_ViewRotProj;  // projection x the view's rotation (no translation)
out vec3 v_Dir;
void main() {
  v_Dir = a_Position;
  vec4 p = u_ViewRotProj * vec4(a_Position, 1.0);
  gl_Position = p.xyww;
}
)GLSL"

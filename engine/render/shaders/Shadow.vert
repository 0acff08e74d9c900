R"GLSL(
// Depth from the sun; also the camera's depth pre-pass (u_LightViewProj is then the
// camera's), which must match Lit.vert's depths exactly.
layout(location = 0) in vec3 a_Position;
uniform mat4 u_Model;
uniform mat4 u_LightViewProj;
invariant gl_Position;
void main() { gl_Position = u_LightViewProj * (u_Model * vec4(a_Position, 1.0)); }
)GLSL"

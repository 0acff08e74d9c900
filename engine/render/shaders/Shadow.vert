R"GLSL(
// Depth from the sun.
layout(location = 0) in vec3 a_Position;
uniform mat4 u_Model;
uniform mat4 u_LightViewProj;
void main() { gl_Position = u_LightViewProj * (u_Model * vec4(a_Position, 1.0)); }
)GLSL"

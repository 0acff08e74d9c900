R"GLSL(
// Flat interface geometry in window pixels from the lower left corner.
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in float a_Mode;
uniform vec2 u_Screen;  // pixels
out vec2 v_UV;
out vec4 v_Color;
flat out int v_Mode;
void main() {
  v_UV = a_UV;
  v_Color = a_Color;
  v_Mode = int(a_Mode + 0.5);
  gl_Position = vec4(a_Position / u_Screen * 2.0 - 1.0, 0.0, 1.0);
}
)GLSL"

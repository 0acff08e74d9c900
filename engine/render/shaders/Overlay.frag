R"GLSL(
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D u_Font;  // coverage in the red channel
out vec4 o_Color;
void main() { o_Color = vec4(v_Color.rgb, v_Color.a * texture(u_Font, v_UV).r); }
)GLSL"

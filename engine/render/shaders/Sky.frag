R"GLSL(
// Day and night skies blended by "_Blend" (0 day .. 1 night), tinted.
in vec3 v_Dir;
uniform samplerCube u_CubeDay;
uniform samplerCube u_CubeNight;
uniform float u_Blend;
uniform vec4 u_Tint;
out vec4 o_Color;
void main() {
  vec3 d = normalize(v_Dir);
  vec3 c = mix(texture(u_CubeDay, d).rgb, texture(u_CubeNight, d).rgb, clamp(u_Blend, 0.0, 1.0));
  o_Color = vec4(c * u_Tint.rgb, 1.0);
}
)GLSL"

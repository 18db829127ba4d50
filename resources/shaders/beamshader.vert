#version 120
// Beam pass: even vertices are frame points at the end of the beams, odd ones the projector.
uniform mat4 worldMatrix;
uniform mat4 projectorMatrix;
uniform float intensity;

attribute vec2 positions;
attribute vec2 dir;
attribute vec4 color;
attribute float vecId;

varying vec4 beamColor;
varying vec3 stagePosition;
varying vec3 sheetNormal;

void main()
{
    beamColor = vec4(intensity * color.rgb, 1.0);
    vec4 apex = projectorMatrix * vec4(0.0, 0.0, 0.0, 1.0);
    vec4 b = projectorMatrix * vec4(positions, 1.0, 1.0);
    vec4 d = projectorMatrix * vec4(positions + dir, 1.0, 1.0);
    vec3 c = cross(d.xyz - b.xyz, apex.xyz - b.xyz);
    // Blank joins have no direction: their sheet normal is taken towards the viewer.
    vec3 normal = length(c) > 1e-12 ? normalize(c) : vec3(0.0, 0.0, 1.0);
    vec2 radial = length(b.xy) > 1e-12 ? normalize(b.xy) : vec2(0.0, 0.0);
    float along = dot(radial, normal.xy);
    // A sheet seen edge-on from the axis would vanish; nudge its far edge sideways.
    if (along * along < 0.001)
        b.xy += 2.0 * normal.xy;
    vec4 v = mod(vecId + 0.5, 2.0) >= 1.0 ? apex : b;
    stagePosition = v.xyz;
    sheetNormal = normal;
    gl_Position = worldMatrix * v;
}

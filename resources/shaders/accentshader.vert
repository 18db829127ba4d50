#version 120
// Accent pass: a thin static beam from the projector to each accent point.
uniform mat4 worldMatrix;
uniform mat4 projectorMatrix;
uniform float cofs;
uniform float inten;

attribute vec2 positions;
attribute vec4 color;
attribute float intensity;
attribute float vecId;

varying vec4 accentColor;
varying vec3 stagePosition;
varying vec2 texCoord;

void main()
{
    accentColor = vec4(color.rgb, intensity * inten);
    float corner = floor(mod(vecId + 0.5, 4.0));
    float t = 1.0 + cofs;
    vec3 p;
    float side;
    if (corner < 0.5) {
        p = vec3(0.0);
        texCoord = vec2(1.0, t);
        side = -1.0;
    } else if (corner < 1.5) {
        p = vec3(0.0);
        texCoord = vec2(0.0, t);
        side = 1.0;
    } else if (corner < 2.5) {
        p = vec3(positions, 1.0);
        texCoord = vec2(0.0, 20.0 + t);
        side = 1.002;
    } else {
        p = vec3(positions, 1.0);
        texCoord = vec2(1.0, 20.0 + t);
        side = -1.002;
    }
    vec4 m = projectorMatrix * vec4(positions, 1.0, 1.0);
    vec2 u = length(m.xy) > 1e-12 ? normalize(m.xy) : vec2(1.0, 0.0);
    vec2 n = vec2(-u.y, u.x);
    vec4 s = projectorMatrix * vec4(p, 1.0);
    s.xy += side * n;
    stagePosition = s.xyz;
    gl_Position = worldMatrix * s;
}

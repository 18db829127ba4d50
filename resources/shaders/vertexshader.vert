#version 120
// Screen pass: one quad per segment, from a point to the next, widened by the beam size.
uniform mat4 worldMatrix;
uniform mat4 projectorMatrix;
uniform float screenScale;
uniform float beamSize;

attribute vec2 positions;
attribute vec4 colorin;
attribute float vecId;
attribute vec2 next;
attribute vec4 nextColor;

varying vec4 color;
varying vec2 local;
varying float segmentLength;

void main()
{
    vec4 s = projectorMatrix * vec4(positions * screenScale, 0.5, 1.0);
    vec4 e = projectorMatrix * vec4(next * screenScale, 0.5, 1.0);
    float corner = floor(mod(vecId + 0.5, 4.0));
    float h = beamSize;
    vec2 d = e.xy - s.xy;
    float len = length(d);
    // A segment of zero length has no direction; any one serves the round spot drawn for it.
    vec2 u = (len > 1e-6 ? d / len : vec2(1.0, 0.0)) * h;
    vec2 n = vec2(-u.y, u.x);
    vec2 p;
    if (corner < 0.5) {
        p = s.xy - n - u;
        local = vec2(-h, -h);
        color = colorin;
    } else if (corner < 1.5) {
        p = s.xy + n - u;
        local = vec2(-h, h);
        color = colorin;
    } else if (corner < 2.5) {
        p = e.xy + n + u;
        local = vec2(len + h, h);
        color = nextColor;
    } else {
        p = e.xy - n + u;
        local = vec2(len + h, -h);
        color = nextColor;
    }
    segmentLength = len;
    gl_Position = worldMatrix * vec4(p, s.z, 1.0);
}

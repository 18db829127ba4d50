#version 120
// Full quads: projector icons, glow pyramid copies and the composite.
uniform mat4 worldMatrix;
uniform mat4 projectorMatrix;
uniform float cofs;
uniform float alpha;

attribute vec2 positions;
attribute float vecId;

varying vec2 texCoord;
varying vec4 quadColor;

void main()
{
    float corner = floor(mod(vecId + 0.5, 4.0));
    vec2 p;
    if (corner < 0.5) {
        p = vec2(-1.0, -1.0);
        texCoord = vec2(0.0, 1.0);
    } else if (corner < 1.5) {
        p = vec2(-1.0, 1.0);
        texCoord = vec2(0.0, 0.0);
    } else if (corner < 2.5) {
        p = vec2(1.0, 1.0);
        texCoord = vec2(1.0, 0.0);
    } else {
        // The attribute must stay alive in the linked program.
        p = vec2(1.0, -1.0) + positions * 0.00001;
        texCoord = vec2(1.0, 1.0);
    }
    texCoord.y += cofs;
    quadColor = vec4(1.0, 1.0, 1.0, alpha);
    gl_Position = worldMatrix * projectorMatrix * vec4(p, 0.0, 1.0);
}

#version 120
// Beam pass: light scattered by the haze towards the camera, strongest along the beam's axis.
uniform sampler3D fogTexture;
uniform float cofs;
uniform vec3 projectorPos;
uniform vec3 cameraPos;

varying vec4 beamColor;
varying vec3 stagePosition;
varying vec3 sheetNormal;

void main()
{
    vec3 m = stagePosition;
    vec3 beam = m - projectorPos;
    vec3 view = m - cameraPos;
    float bl = 0.1 * length(beam);
    float vl = 0.1 * length(view);
    float f = clamp(bl > 0.001 ? 1000.0 / (1000.0 + bl * bl) : 1.0, 0.0, 1.0);
    float fv = vl > 0.001 ? 3000.0 / (3000.0 + vl * vl) : 1.0;
    vec3 nv = length(view) > 0.0 ? normalize(view) : vec3(0.0, 0.0, -1.0);
    vec3 nb = length(beam) > 0.0 ? normalize(beam) : vec3(0.0, 0.0, 1.0);
    float c = dot(nv, nb);
    c = 2.0 * c * c + 0.3;
    c = clamp(c * fv * f, 0.0, 1.0);
    float da = abs(dot(nv, normalize(sheetNormal)));
    c *= (da > 0.001 ? 0.5 / da : 1000.0) * 0.1;
    c *= 1.0 - texture3D(fogTexture, m * 0.002 * vec3(1.0, 1.0, 3.0) + vec3(0.5, 0.5 + cofs, 0.5)).r;
    gl_FragColor = vec4(beamColor.rgb, pow(clamp(c, 0.0, 1.0), 1.0 / 2.2));
}

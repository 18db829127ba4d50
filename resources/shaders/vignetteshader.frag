#version 120
// Screen pass: a Gaussian spot integrated along the segment, dithered against banding.
uniform float cofs;
uniform float beamSize;

varying vec4 color;
varying vec2 local;
varying float segmentLength;

float erfApprox(float x)
{
    float s = sign(x);
    float t = abs(x);
    float y = 1.0 + (0.278393 + (0.230389 + 0.078108 * t * t) * t) * t;
    y = y * y;
    y = y * y;
    return s - s / y;
}

void main()
{
    float sigma = beamSize / 4.0;
    float a = local.x;
    float b = local.y;
    float alpha;
    if (segmentLength < 1e-6) {
        alpha = exp(-(a * a + b * b) / (2.0 * sigma * sigma)) / 2.0 / sqrt(beamSize);
    } else {
        float k = sqrt(2.0) * sigma;
        alpha = (erfApprox((segmentLength - a) / k) + erfApprox(a / k)) * exp(-(b * b) / (2.0 * sigma * sigma));
    }
    vec2 p = gl_FragCoord.xy + vec2(cofs);
    float r = fract(sin(mod(dot(p, vec2(12.9898, 78.233)), 3.14)) * 43758.5453);
    alpha *= 0.5 + 0.5 * r;
    gl_FragColor = vec4(color.rgb, color.a * alpha);
}

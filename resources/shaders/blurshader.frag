#version 120
// One pass of the glow blur; the result is opaque. The kernel is applied across x with offsetx
// and across y with offsety in the same pass (its product, as a horizontal pass followed by a
// vertical one would give); an offset of 0 leaves that direction alone. With glowWeight above 0
// the two small pyramid levels are added, which makes this the final composite as well.
uniform sampler2D image;
uniform sampler2D glowNear;
uniform sampler2D glowFar;
uniform float offsetx;
uniform float offsety;
uniform float glowWeight;

varying vec2 texCoord;
varying vec4 quadColor;

vec3 row(vec2 tc)
{
    vec2 o = vec2(offsetx, 0.0);
    return 5.0 / 16.0 * texture2D(image, tc - o).rgb + 6.0 / 16.0 * texture2D(image, tc).rgb
         + 5.0 / 16.0 * texture2D(image, tc + o).rgb;
}

void main()
{
    vec2 o = vec2(0.0, offsety);
    vec3 c = 5.0 / 16.0 * row(texCoord - o) + 6.0 / 16.0 * row(texCoord) + 5.0 / 16.0 * row(texCoord + o);
    if (glowWeight > 0.0)
        c += glowWeight * (texture2D(glowNear, texCoord).rgb + texture2D(glowFar, texCoord).rgb);
    gl_FragColor = vec4(c, 1.0);
}

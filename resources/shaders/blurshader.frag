#version 120
// One separable pass of the glow blur; the result is opaque.
uniform sampler2D image;
uniform float offsetx;
uniform float offsety;

varying vec2 texCoord;
varying vec4 quadColor;

void main()
{
    vec2 o = vec2(offsetx, offsety);
    vec4 c = 5.0 / 16.0 * texture2D(image, texCoord - o) + 6.0 / 16.0 * texture2D(image, texCoord)
           + 5.0 / 16.0 * texture2D(image, texCoord + o);
    gl_FragColor = vec4(c.rgb, 1.0);
}

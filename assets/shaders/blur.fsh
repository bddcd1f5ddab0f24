// Blurs the snapshot behind a dialog with nine samples. The snapshot is small (a texel is four points) and filtered
// linearly, so each sample is already an average. Colours are premultiplied by alpha.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform vec2 uResolution; // The snapshot's size in points.
uniform float radius;
uniform float dirx;
uniform float diry;

varying vec4 v_color;
varying vec2 v_texCoord;

// Points between samples for each unit of radius. Much further apart, thin strokes would show as copies.
const float kSpacing = 2.6;

vec4 pair(vec2 offset) {
    return texture2D(u_texture, v_texCoord + offset) + texture2D(u_texture, v_texCoord - offset);
}

void main() {
    // The 3 x 3 grid is tilted, so that an upright or level edge meets nine evenly spread samples and not three.
    vec2 reach = kSpacing * radius * vec2(dirx, diry) / uResolution;
    vec2 across = reach * vec2(0.949, 0.316);
    vec2 up = reach * vec2(-0.316, 0.949);

    vec4 sum = 0.16 * texture2D(u_texture, v_texCoord)
             + 0.12 * (pair(across) + pair(up))
             + 0.09 * (pair(across + up) + pair(across - up));
    gl_FragColor = sum * v_color;
}

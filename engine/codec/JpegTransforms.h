#pragma once
// The float AAN transforms of the box JPEG codec, written once over a number-like type V
// (float, or a vector of floats with +, - and * by a float constant), so that the scalar
// and every vector form perform exactly the same single-precision operations in the same
// order. Internal to the codec.

namespace velmio::jpegtransforms {

// One 8-point forward DCT (the IJG float factorisation) over d[0..7] in place.
template <class V>
inline void forwardPass(V* d) {
    V tmp0 = d[0] + d[7];
    V tmp7 = d[0] - d[7];
    V tmp1 = d[1] + d[6];
    V tmp6 = d[1] - d[6];
    V tmp2 = d[2] + d[5];
    V tmp5 = d[2] - d[5];
    V tmp3 = d[3] + d[4];
    V tmp4 = d[3] - d[4];

    V tmp10 = tmp0 + tmp3;
    V tmp13 = tmp0 - tmp3;
    V tmp11 = tmp1 + tmp2;
    V tmp12 = tmp1 - tmp2;
    d[0] = tmp10 + tmp11;
    d[4] = tmp10 - tmp11;
    V z1 = (tmp12 + tmp13) * 0.707106781f;
    d[2] = tmp13 + z1;
    d[6] = tmp13 - z1;

    tmp10 = tmp4 + tmp5;
    tmp11 = tmp5 + tmp6;
    tmp12 = tmp6 + tmp7;
    V z5 = (tmp10 - tmp12) * 0.382683433f;
    V z2 = tmp10 * 0.541196100f + z5;
    V z4 = tmp12 * 1.306562965f + z5;
    V z3 = tmp11 * 0.707106781f;
    V z11 = tmp7 + z3;
    V z13 = tmp7 - z3;
    d[5] = z13 + z2;
    d[3] = z13 - z2;
    d[1] = z11 + z4;
    d[7] = z11 - z4;
}

// One 8-point inverse DCT (the IJG float factorisation) over d[0..7] in place.
template <class V>
inline void inversePass(V* d) {
    V tmp0 = d[0];
    V tmp1 = d[2];
    V tmp2 = d[4];
    V tmp3 = d[6];
    V tmp10 = tmp0 + tmp2;
    V tmp11 = tmp0 - tmp2;
    V tmp13 = tmp1 + tmp3;
    V tmp12 = (tmp1 - tmp3) * 1.414213562f - tmp13;
    tmp0 = tmp10 + tmp13;
    tmp3 = tmp10 - tmp13;
    tmp1 = tmp11 + tmp12;
    tmp2 = tmp11 - tmp12;

    V tmp4 = d[1];
    V tmp5 = d[3];
    V tmp6 = d[5];
    V tmp7 = d[7];
    V z13 = tmp6 + tmp5;
    V z10 = tmp6 - tmp5;
    V z11 = tmp4 + tmp7;
    V z12 = tmp4 - tmp7;
    tmp7 = z11 + z13;
    tmp11 = (z11 - z13) * 1.414213562f;
    V z5 = (z10 + z12) * 1.847759065f;
    tmp10 = z12 * 1.082392200f - z5;
    tmp12 = z10 * -2.613125930f + z5;
    tmp6 = tmp12 - tmp7;
    tmp5 = tmp11 - tmp6;
    tmp4 = tmp10 + tmp5;

    d[0] = tmp0 + tmp7;
    d[7] = tmp0 - tmp7;
    d[1] = tmp1 + tmp6;
    d[6] = tmp1 - tmp6;
    d[2] = tmp2 + tmp5;
    d[5] = tmp2 - tmp5;
    d[4] = tmp3 + tmp4;
    d[3] = tmp3 - tmp4;
}

} // namespace velmio::jpegtransforms

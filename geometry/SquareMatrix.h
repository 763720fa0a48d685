#pragma once

// The shared arithmetic of the N x N homogeneous matrices.
namespace square_matrix {

// kind 0: zero, kind 1: identity (returns 0); other kinds return kind - 1 and change nothing.
template <int N> int Init(double (&m)[N][N], int kind)
{
    if (kind != 0 && kind != 1)
        return kind - 1;
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            m[r][c] = (kind == 1 && r == c) ? 1.0 : 0.0;
    return 0;
}

template <int N> void Multiply(const double (&a)[N][N], const double (&b)[N][N], double (&out)[N][N])
{
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            double sum = 0.0;
            for (int k = 0; k < N; ++k)
                sum += a[r][k] * b[k][c];
            out[r][c] = sum;
        }
}

}  // namespace square_matrix

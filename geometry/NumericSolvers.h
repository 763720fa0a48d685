#pragma once

#include <array>
#include <optional>
#include <vector>

// Solves the dense linear system given as its augmented matrix (n rows of n coefficients
// and the right-hand side) by Gauss elimination with partial pivoting. Empty when the rows
// are not n rows of n + 1 finite values or when a pivot falls below 1e-10 times the largest
// coefficient (a singular or nearly singular system).
std::optional<std::vector<double>> GaussSolve(std::vector<std::vector<double>> rows);

// Real roots of c2*t^2 + c1*t + c0 = 0 with c = (c0, c1, c2): returns the number written
// into roots (0, 1 or 2; a discriminant within 1e-9 of zero gives one root), or -1 when
// c2 is zero or a coefficient is not finite.
int SolveQuadratic(const std::array<double, 3>& c, std::array<double, 2>& roots);

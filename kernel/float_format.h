// Digit strings of floating numbers in the kernel's fixed, exponent and
// general forms, without sign (internal to the library).
#pragma once

#include <cstddef>

struct FloatBody {
    static constexpr int kMaxPrecision = 1100;
    char text[kMaxPrecision + 400];
    std::size_t length = 0;
    bool fixed = false;  // the padding rule of fixed notation applies
};

// `magnitude` is not negative; precisions above kMaxPrecision are cut.
void fixed_form(double magnitude, int precision, FloatBody& out);
void exponent_form(double magnitude, int precision, bool upper, FloatBody& out);
void general_form(double magnitude, int precision, bool trim, bool upper, FloatBody& out);

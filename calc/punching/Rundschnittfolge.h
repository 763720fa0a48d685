// The order of the perimeter map: the named perimeters "0", "1", "out", "out_kd" first, then the
// link rows by their distance as a number (the text of 10 would come before that of 5).
#pragma once

#include "kernel/text.h"

struct Rundschnittfolge {
    bool operator()(const Ttext& a, const Ttext& b) const;
    // Whether the key is that of a link row rather than a named perimeter.
    static bool IstReihe(const Ttext& key);
};

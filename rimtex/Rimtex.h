// The one entry of libRimtex.so.
#pragma once

extern "C" {
// pfad: the work directory followed by one backslash (or slash). Reads
// "input.dat" there and writes "output.dat", or "0_ERROR.txt" with a German
// message; 0 on success.
__attribute__((visibility("default"))) int calc_beam(const char* pfad);
}

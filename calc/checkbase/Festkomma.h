// A number as printf's "%.Nf" writes it, into a buffer the caller made large enough, without the library's
// formatting engine for the numbers result tables show.
#pragma once

#include <cstddef>
#include <optional>

// Wide enough for any double with 17 decimals.
constexpr size_t kFestkommaHoechstens = 352;

// printf's "%.*f" of v (stellen 0 to 17) at o; returns the end of what was written.
char* FestkommaSchreiben(char* o, double v, int stellen);

// The number a reader takes back from that text, found without writing or reading it where the rounded decimal
// and its power of ten are both exact doubles (up to 9 decimals below 10^9); empty elsewhere.
std::optional<double> FestkommaGelesen(double v, int stellen);

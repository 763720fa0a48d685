// Pairs of benchmarks whose real times a benchmark program prints as a ratio after the run.
#pragma once

namespace bench {

// Registers a pair: "peer / ours" of their times (the median when the run
// repeats; real time for cases on threads, else CPU time) is printed at the
// end; a pair with a case that did not run is left out.
struct Vergleich {
    Vergleich(const char* ours, const char* peer);
};

}  // namespace bench

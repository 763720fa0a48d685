// The report of a search on the terminal, pass by pass: the governing utilisation after the pass and
// what the selection changed in the arrangement.
#pragma once

#include <string>
#include <vector>

struct Ergebnisstand;

class Suchbericht {
public:
    // "Durchgang 2: maßgebende Ausnutzung 1.230 (S1 T4); B1: 2 Ø 10 (1.57 cm²) -> 2 Ø 25 (9.82 cm²)"; the
    // first pass lists the bars it was computed with.
    std::string Durchgang(int nummer, const Ergebnisstand& stand);

private:
    std::vector<std::string> vorher_;
};

// mavrost-run JOB.xml [RESULT.xml]: runs one calculation job and writes the
// result document (to standard output without RESULT.xml). Exits 1 when
// the result carries a Fehler, 2 when the files cannot be read or written.
#include "app/shell/Einzelrechnung.h"
#include "app/shell/KonsolenBrowser.h"
#include "app/shell/Programmstart.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: mavrost-run JOB.xml [RESULT.xml]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "mavrost-run: cannot read %s\n", argv[1]);
        return 2;
    }
    std::ostringstream job;
    job << in.rdbuf();

    ProgrammStart();
    KonsolenBrowser browser(stderr);
    const std::string ergebnis = Einzelrechnung(job.str(), browser);

    if (argc == 3) {
        std::ofstream out(argv[2], std::ios::binary);
        out << ergebnis;
        if (!out) {
            std::fprintf(stderr, "mavrost-run: cannot write %s\n", argv[2]);
            return 2;
        }
    } else {
        std::cout << Latin1NachUtf8(ergebnis) << "\n";
    }
    return HatFehler(ergebnis) ? 1 : 0;
}

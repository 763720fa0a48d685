// mavrost-run JOB.xml [RESULT.xml]: runs one calculation job and writes the
// result document (to standard output without RESULT.xml). Exits 1 when
// the result carries a Fehler, 2 when the files cannot be read or written.
#include "app/shell/Einzelrechnung.h"
#include "app/shell/Ergebnisuebersicht.h"
#include "app/shell/KonsolenBrowser.h"
#include "app/shell/Programmstart.h"
#include "xml/TextFile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

constexpr const char* kAufruf = "usage: mavrost-run JOB.xml [RESULT.xml]\n"
                                "Runs the calculation job JOB.xml and writes the result document to RESULT.xml,\n"
                                "or to standard output in UTF-8 without it. Progress and a table of the governing\n"
                                "utilisations and of every Fehler go to standard error.\n"
                                "Exit status: 0 result without Fehler, 1 result with a Fehler, 2 files or\n"
                                "arguments unusable.\n";

// The documents' declaration names ISO-8859-1; printed in UTF-8 it must say so.
std::string AlsUtf8Dokument(const std::string& ergebnis)
{
    std::string text = Latin1NachUtf8(ergebnis);
    const std::string alt = "encoding=\"ISO-8859-1\"";
    if (text.compare(0, 5, "<?xml") == 0) {
        const std::size_t ende = text.find("?>");
        const std::size_t at = text.find(alt);
        if (at != std::string::npos && at < ende)
            text.replace(at, alt.size(), "encoding=\"UTF-8\"");
    }
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kAufruf, stdout);
        return 0;
    }
    if (argc < 2 || argc > 3) {
        std::fputs(kAufruf, stderr);
        return 2;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(argv[1], ec)) {
        std::fprintf(stderr, "mavrost-run: %s is a directory, not a job file\n", argv[1]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream job;
    if (!in || !(job << in.rdbuf())) {
        std::fprintf(stderr, "mavrost-run: cannot read %s\n", argv[1]);
        return 2;
    }

    ProgrammStart();
    KonsolenBrowser browser(stderr);
    const Rechenantwort antwort = Einzelrechnung(job.str(), browser);
    const std::string& ergebnis = antwort.Dokument;
    std::fputs(Latin1NachUtf8(Ergebnisuebersicht(ergebnis)).c_str(), stderr);

    if (argc == 3) {
        std::string grund;
        if (!mavrost::xml::WriteTextFile(argv[2], ergebnis, grund, 0)) {
            std::fprintf(stderr, "mavrost-run: cannot write %s: %s\n", argv[2], grund.c_str());
            return 2;
        }
    } else {
        std::cout << AlsUtf8Dokument(ergebnis) << "\n";
        if (!std::cout.flush()) {
            std::fprintf(stderr, "mavrost-run: cannot write the result to standard output\n");
            return 2;
        }
    }
    return antwort.HatFehler ? 1 : 0;
}

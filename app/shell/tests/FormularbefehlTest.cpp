// mavrost-form as a user calls it: the commands, their exit status, what they print and write.
#include "platform/Zeichensatz.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Lesen(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder with the slab example as it is (job.xml) and with its bar layer made user-defined (user.xml).
class Formularordner {
public:
    Formularordner() : pfad_(fs::temp_directory_path() / ("mavrost-form-" + std::to_string(::getpid())))
    {
        fs::remove_all(pfad_);
        fs::create_directories(pfad_);
        std::string job = Lesen(fs::path(MAVROST_BEISPIELE) / "ec2-platte.xml");
        std::ofstream(pfad_ / "job.xml", std::ios::binary) << job;
        job.replace(job.find("<Bewehrung Name='B1'"), 20, "<Bewehrung Typ='User' Name='B1'");
        std::ofstream(pfad_ / "user.xml", std::ios::binary) << job;
    }
    ~Formularordner() { fs::remove_all(pfad_); }

    // Runs a shell line in the folder, $FORM the tool; status and everything it printed.
    std::pair<int, std::string> Starte(const std::string& zeile) const
    {
        const std::string befehl =
            "cd " + pfad_.string() + " && FORM=" MAVROST_FORM " timeout 60 sh -c '" + zeile + "' 2>&1";
        std::pair<int, std::string> lauf {-1, {}};
        std::FILE* p = ::popen(befehl.c_str(), "r");
        if (!p)
            return lauf;
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;)
            lauf.second.append(puffer, n);
        const int s = ::pclose(p);
        lauf.first = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
        return lauf;
    }

private:
    fs::path pfad_;
};

}  // namespace

TEST(Formularbefehl, CommandsAnswerWithTheStatusAndTextOfTheirCase)
{
    const Formularordner ordner;
    const struct {
        const char* zeile;
        int status;
        const char* ausgabe;  // a part of what it prints (UTF-8)
    } faelle[] = {
        {"$FORM form Platte user.xml B1", 0,
         "<BewMan><Bereich Name='Form-Position' Hilfe='BewManFormen' SVGTeile='#FormGerade'>"},
        {"$FORM form Treppe user.xml B1", 0, "<lA Bezeichnung='A' Einheit='cm'>500.000000</lA>"},
        {"$FORM form Wand job.xml B1", 1,
         "Die Bewehrung \"B1\" bezieht sich mit Bezug \"\" weder auf einen Querschnitt noch auf eine Bewehrung."},
        {"$FORM form Treppe job.xml B1", 1, "Für das Bauteil \"Treppe\" gibt es kein Bewehrungsformular."},
        {"$FORM form Wand job.xml", 1, "Die Bewehrung \"\" steht nicht in der Bewehrungsanordnung."},
        {"$FORM form Platte user.xml B9", 2, "Die Bewehrungsanordnung hat keine Bewehrung \"B9\"."},
        {"$FORM form Platte fehlt.xml", 2, "fehlt.xml kann nicht gelesen werden"},
        {"$FORM form Platte", 2, "Aufruf: mavrost-form form"},
        {"$FORM edit Platte user.xml B1 vonx=3,5 bisx=500 > e.xml && grep -q \"<x>3.500000</x>\" e.xml && "
         "grep -q \"<Eingabe>\" e.xml && echo bearbeitet",
         0, "bearbeitet"},
        {"$FORM edit Platte user.xml B1 vonx=abc > e.xml", 1, "Das Formularfeld vonx enthält keine Zahl: \"abc\"."},
        {"$FORM edit Platte user.xml B1 gibtsnicht=1", 2, "Das Formular hat kein Feld gibtsnicht."},
        {"$FORM edit Platte user.xml B1 lA=400 --row 0", 2, "--row braucht eine Zeilennummer ab 1"},
        {"$FORM edit Platte user.xml B1 lA", 2, "'lA' ist keine Zuweisung FELD=WERT"},
        {"$FORM edit Platte user.xml B1 lA=400 > e.xml && $FORM apply Platte e.xml a.xml && grep -q "
         "\"Tragend=.ja. Lagewinkel=.0.000000. Winkel=.0.000000.>400.000000\" a.xml; echo $?",
         0, "0"},
        {"$FORM apply Wand job.xml a.xml; grep -c \"steht nicht in der\" a.xml", 0,
         "mavrost-form: Die Bewehrung \"\" steht nicht in der Bewehrungsanordnung.\n1"},
        {"$FORM template Schubbügel", 0, "<mavrost><Bewehrungsanordnung><Bewehrung Name=\"Name\""},
        {"$FORM template schubbügel", 1, "es gibt keine Bewehrungsvorlage \"schubbügel\""},
        {"$FORM bla", 2, "unbekannter Befehl 'bla'"},
    };
    for (const auto& f : faelle) {
        // The lines and texts here are ISO-8859-1 like every source; the terminal's are UTF-8.
        const auto [status, ausgabe] = ordner.Starte(Latin1NachUtf8(f.zeile));
        EXPECT_EQ(status, f.status) << f.zeile << "\n" << ausgabe;
        EXPECT_NE(ausgabe.find(Latin1NachUtf8(f.ausgabe)), std::string::npos) << f.zeile << "\n" << ausgabe;
    }
}

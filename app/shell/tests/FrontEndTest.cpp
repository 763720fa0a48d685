// The command-line front end as a user calls it: arguments, exit status, what goes to standard output and
// error, and what is left on disk.
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A UTC time as 2026-12-16T05:30:00.123Z (std::regex draws false warnings from the sanitizer build).
bool IstIsoZeit(const std::string& text)
{
    constexpr std::string_view muster = "dddd-dd-ddTdd:dd:dd.dddZ";
    if (text.size() != muster.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (muster[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != muster[i])
            return false;
    return true;
}

struct Lauf {
    int status;
    std::string ausgabe;  // standard output and error, both through a pipe
};

std::string Lesen(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Schreiben(const fs::path& p, const std::string& text)
{
    std::ofstream(p, std::ios::binary) << text;
}

// A pid no process has: a child that has ended and been waited for.
pid_t ToterProzess()
{
    const pid_t kind = ::fork();
    if (kind == 0)
        ::_exit(0);
    ::waitpid(kind, nullptr, 0);
    return kind;
}

// A fresh folder with the jobs the cases name: job.xml (no checks), the tests' beam check with MRd 11200
// (p100.xml), 11130 (p101.xml), 0 (p0.xml), 11130 as a search (s101.xml), with every table switched off
// (ohne.xml); an empty job, a FIFO and the old result alt.xml.
class Ordner {
public:
    explicit Ordner(const std::string& name)
        : pfad_(fs::temp_directory_path() / ("mavrost-" + name + "-" + std::to_string(::getpid())))
    {
        fs::remove_all(pfad_);
        fs::create_directories(pfad_);
        fs::copy_file(fs::path(MAVROST_BEISPIELE) / "traeger-uebernahme.xml", pfad_ / "job.xml");
        const std::string pruef = Lesen(MAVROST_PRUEF_AUFTRAG);
        const auto variante = [&](const char* name, const char* mrd, bool suche, bool ohneTabellen) {
            std::string text = pruef;
            text.replace(text.find("@MRd@"), 5, mrd);
            if (!suche)
                text.erase(text.find("<Analyse/>"), 10);
            if (ohneTabellen)
                text.replace(text.find("Detailstufe Wert=\"2\""), 20, "Detailstufe Wert=\"0\"");
            Schreiben(pfad_ / name, text);
        };
        variante("p100.xml", "11200", false, false);
        variante("p101.xml", "11130", false, false);
        variante("p0.xml", "0", false, false);
        variante("s101.xml", "11130", true, false);
        variante("ohne.xml", "11200", false, true);
        Schreiben(pfad_ / "leer.xml", "");
        Schreiben(pfad_ / "alt.xml", "<alt/>");
        ::mkfifo((pfad_ / "fifo").c_str(), 0600);
    }
    ~Ordner() { fs::remove_all(pfad_); }
    const fs::path& Pfad() const { return pfad_; }

    // Runs a shell command line in which $RUN is the front end, $PRUEF the one with the tests' check,
    // $BEISPIELE the examples and $TOT a pid of no process. No case may block.
    Lauf Starte(const std::string& zeile) const
    {
        std::string befehl = "cd ";
        befehl.append(pfad_.string())
            .append(" && RUN=" MAVROST_RUN " PRUEF=" MAVROST_RUN_PRUEF " BEISPIELE=" MAVROST_BEISPIELE);
        befehl.append(" TOT=").append(std::to_string(ToterProzess())).append(" XDG_STATE_HOME=").append(pfad_.string());
        befehl.append("/state timeout 60 sh -c '").append(zeile).append("' 2>&1");
        Lauf lauf {-1, {}};
        std::FILE* p = ::popen(befehl.c_str(), "r");
        if (!p)
            return lauf;
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;)
            lauf.ausgabe.append(puffer, n);
        const int s = ::pclose(p);
        lauf.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
        return lauf;
    }

private:
    fs::path pfad_;
};

std::vector<std::string> Woerter(const char* text)
{
    std::istringstream s(text ? text : "");
    std::vector<std::string> w;
    for (std::string t; s >> t;)
        w.push_back(t);
    return w;
}

struct Fall {
    const char* zeile;
    int status;
    const char* ausgabe;  // a part of what it prints (UTF-8)
    const char* da = nullptr;  // paths that must be there afterwards (links followed)
    const char* weg = nullptr;  // paths that must not be there
};

class FrontEnd : public ::testing::TestWithParam<Fall> { };

TEST_P(FrontEnd, StatusOutputAndFiles)
{
    const Fall& f = GetParam();
    const Ordner ordner("frontend");
    const Lauf lauf = ordner.Starte(f.zeile);
    EXPECT_EQ(lauf.status, f.status) << lauf.ausgabe;
    EXPECT_NE(lauf.ausgabe.find(f.ausgabe), std::string::npos) << lauf.ausgabe;
    // The old result stays as it was unless a case writes it; no temporary file is left but those planted.
    EXPECT_EQ(Lesen(ordner.Pfad() / "alt.xml"), "<alt/>");
    for (const std::string& p : Woerter(f.da))
        EXPECT_TRUE(fs::exists(ordner.Pfad() / p)) << p;
    for (const std::string& p : Woerter(f.weg))
        EXPECT_FALSE(fs::exists(fs::symlink_status(ordner.Pfad() / p))) << p;
    for (const auto& e : fs::directory_iterator(ordner.Pfad())) {
        const std::string name = e.path().filename().string();
        if (name.find(".mavrost-tmp-") != std::string::npos) {
            EXPECT_TRUE(name == "r.xml.mavrost-tmp-1-0" || name == "r.xml.mavrost-tmp-x") << name;
        }
    }
}

constexpr const char* kUtf8Kopf = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>";

INSTANTIATE_TEST_SUITE_P(
    Aufrufe, FrontEnd,
    ::testing::Values(
        Fall {"$RUN --help", 0,
              "Aufruf: mavrost-run [--summary=all] [--pdf BERICHT.pdf] AUFTRAG.xml [ERGEBNIS.xml | -]"},
        Fall {"$RUN --version", 0, "mavrost-run 0.1.0\nDatenordner: /"},
        Fall {"$RUN", 2, "mavrost-run: kein Auftrag angegeben\nAufruf:"},
        Fall {"$RUN --summary=alle job.xml", 2, "unbekannte Option '--summary=alle'"},
        Fall {"$RUN job.xml r.xml s.xml", 2, "mehr als zwei Dateien", nullptr, "r.xml s.xml"},
        Fall {"$RUN job.xml \"\"", 2, "mavrost-run: leerer Dateiname\n"},
        // The printed document: its target is checked before the run, the PDF written after it.
        Fall {"$RUN job.xml --pdf", 2, "mavrost-run: --pdf ohne Dateinamen\n"},
        Fall {"$RUN --pdf fehlt/b.pdf job.xml r.xml", 2, "der Ordner von fehlt/b.pdf fehlt", nullptr, "r.xml"},
        Fall {"$RUN --pdf=$BEISPIELE job.xml r.xml", 2, "ist ein Ordner", nullptr, "r.xml"},
        Fall {"$RUN --pdf b.pdf job.xml r.xml && qpdf --check b.pdf >/dev/null && pdftotext b.pdf - | head -1", 0,
              "Einfeldtr\xC3\xA4ger Pos. 1\n", "r.xml b.pdf"},
        // The page command prints a result document; ".\" is the current folder, the designation its heading's.
        Fall {"printf \"<?xml version=\\\"1.0\\\" encoding=\\\"UTF-8\\\"?><mavrost><\xC3\x9C"
              "berschrift><Bezeichnung>Pos. 7 &amp; 8</Bezeichnung></\xC3\x9C"
              "berschrift></mavrost>\" > e.xml && "
              "$RUN --seite \"Aufg=ErzeugeAusgabe&Pfad=.\\\\s.pdf&Test=auto\" e.xml a.xml && test ! -s a.xml && "
              "ls -l s.pdf | cut -c1-10 && pdftotext s.pdf - | grep Pos",
              0, "-rw-r--r--\nPos. 7 & 8\n", "s.pdf"},
        Fall {"$RUN --seite \"Aufg=ErzeugeAusgabe&Test=auto\" alt.xml", 2,
              "ErzeugeAusgabe braucht hier einen Pfad: ohne ihn l\xC3\xA4ge das PDF im tempor\xC3\xA4ren Ordner"},
        // The job: missing, empty, a folder, a FIFO without writer, a device; each refused at once.
        Fall {"$RUN fehlt.xml", 2, "der Auftrag fehlt.xml kann nicht gelesen werden: No such file or directory"},
        Fall {"$RUN leer.xml r.xml", 2, "der Auftrag leer.xml ist leer", nullptr, "r.xml"},
        Fall {"$RUN $BEISPIELE", 2, "ist ein Ordner, keine lesbare Datei"},
        Fall {"$RUN fifo r.xml", 2, "der Auftrag fifo ist eine FIFO, keine lesbare Datei", nullptr, "r.xml"},
        Fall {"$RUN /dev/zero", 2, "ist ein zeichenorientiertes Ger\xC3\xA4t, keine lesbare Datei"},
        Fall {"cp job.xml tr\xC3\xA4ger.xml && $RUN tr\xC3\xA4ger.xml r.xml", 0, "Gesamturteil", "r.xml"},
        // The result: the job itself (also through a link or a second name), a folder, a missing folder.
        Fall {"$RUN alt.xml alt.xml", 2, "das Ergebnis alt.xml ist der Auftrag selbst"},
        Fall {"ln -s alt.xml l.xml && ln alt.xml h.xml && $RUN alt.xml l.xml; test $? = 2 && $RUN h.xml alt.xml", 2,
              "das Ergebnis alt.xml ist der Auftrag selbst"},
        Fall {"$RUN job.xml $BEISPIELE", 2, "ist ein Ordner"},
        Fall {"$RUN job.xml fehlt/r.xml", 2,
              "das Ergebnis fehlt/r.xml kann nicht geschrieben werden: der Ordner fehlt"},
        // Standard output and special files are written as they are, never replaced.
        Fall {"$RUN job.xml -", 0, kUtf8Kopf, nullptr, "-"}, Fall {"$RUN job.xml", 0, kUtf8Kopf},
        Fall {"($RUN job.xml /dev/stdout 2>/dev/null; echo status=$?) | cat", 0, "</Log>\n</mavrost>\nstatus=0\n"},
        Fall {"$RUN job.xml /dev/full", 2, "das Ergebnis /dev/full kann nicht geschrieben werden: No space left"},
        Fall {"$RUN job.xml /dev/null && test -c /dev/null", 0, "Gesamturteil"},
        // A FIFO: without a reader refused at once, with one written into.
        Fall {"$RUN job.xml fifo", 2, "das Ergebnis fifo kann nicht geschrieben werden: No such device or address"},
        Fall {"cat fifo > aus.xml & sleep 0.2; $RUN job.xml fifo 2>/dev/null; s=$?; wait; test -p fifo && "
              "grep -c \"^</mavrost>\" aus.xml; exit $s",
              0, "1\n", "aus.xml"},
        // Links: a dangling one gets its target, the link stays; a loop is refused.
        Fall {"mkdir ziel && ln -s ziel/neu.xml d.xml && $RUN job.xml d.xml && test -L d.xml", 0, "Gesamturteil",
              "ziel/neu.xml d.xml"},
        Fall {"ln -s s.xml s.xml; $RUN job.xml s.xml", 2, "Too many levels of symbolic links"},
        // A job refused as it stands (a load on a member it lacks, a broken start tag) computed nothing: the old
        // result stays; a new one is written with the Fehler.
        Fall {"sed /Bezeichnung/s/S1/S9/ $BEISPIELE/traeger-rahmenstatik.xml > b.xml && $RUN b.xml alt.xml", 1,
              "mavrost-run: die Eingabe ist fehlerhaft: das Ergebnis alt.xml bleibt unver\xC3\xA4ndert\n"},
        Fall {"sed /Bezeichnung/s/Name=/Name/ $BEISPIELE/traeger-rahmenstatik.xml > b.xml && $RUN b.xml alt.xml", 1,
              "das Ergebnis alt.xml bleibt unver\xC3\xA4ndert"},
        Fall {"sed /Bezeichnung/s/S1/S9/ $BEISPIELE/traeger-rahmenstatik.xml > b.xml && $RUN b.xml r.xml; s=$?; "
              "grep -q Stufe=.Eingabe r.xml && exit $s",
              1, "Fehler: (Eingabe) Bauteil, Lasten/Last[@Name=\'G\'], Stab = \'S9\'", "r.xml"},
        // A second element or text beside the document of the job's Eingabe or Ablauf: refused, nothing computed.
        Fall {"sed \"s#^</Eingabe>#<Zweites/></Eingabe>#\" job.xml > b.xml && $RUN b.xml alt.xml", 1,
              "Fehler: (Eingabe) Der Berechnungsauftrag enth\xC3\xA4lt in <Eingabe> neben dem Dokument <mavrost> ein "
              "zweites Element <Zweites>: erlaubt ist genau ein Dokument.\n"},
        Fall {"sed \"s#^</Ablauf>#x</Ablauf>#\" $BEISPIELE/traeger-rahmenstatik.xml > b.xml && $RUN b.xml r.xml; "
              "s=$?; grep -q Stufe=.Eingabe r.xml && ! grep -q \"<Statik\" r.xml && exit $s",
              1, "in <Ablauf> Text neben dem Dokument <mavrost>: \x27x\x27.", "r.xml"},
        // A full disk: the old result stays and no partial file is left.
        Fall {"trap \"\" XFSZ; ulimit -f 0; $RUN job.xml alt.xml", 2,
              "das Ergebnis alt.xml kann nicht geschrieben werden: File too large"},
        // Temporary files of a killed run: a dead process's go, a living one's and a foreign name stay.
        Fall {"touch r.xml.mavrost-tmp-$TOT-0 r.xml.mavrost-tmp-1-0 r.xml.mavrost-tmp-x && $RUN job.xml r.xml", 0,
              "Gesamturteil", "r.xml r.xml.mavrost-tmp-1-0 r.xml.mavrost-tmp-x"},
        // The verdict on the tests' beam check, M_Ed = 1.35 * 5000 + 1.5 * 3000 = 11250 kNcm:
        // 11250 / 11200 = 1.004 is within the accepted 1.01, 11250 / 11130 = 1.011 is not.
        Fall {"$PRUEF p100.xml r.xml", 0,
              "Gesamturteil: erf\xC3\xBCllt, ma\xC3\x9F"
              "gebend S1 T1 1.000 bei Pos 300, Grundkombination Max\n",
              "r.xml"},
        Fall {"$PRUEF p101.xml r.xml", 3,
              "Gesamturteil: nicht erf\xC3\xBCllt, ma\xC3\x9F"
              "gebend S1 T1 1.010 bei Pos 300, Grundkombination Max\n",
              "r.xml"},
        Fall {"$PRUEF --summary=all p101.xml r.xml", 3,
              "1.010       Pos 300  Grundkombination Max  nicht erf\xC3\xBCllt"},
        // MRd 0: the check writes 1000, which is no fulfilled result; a check of another norm than EC2 did not
        // carry it out.
        Fall {"$PRUEF p0.xml r.xml", 1,
              "Gesamturteil: nicht erf\xC3\xBCllt, ma\xC3\x9F"
              "gebend S1 T1 nicht gef\xC3\xBChrt"},
        // The search cannot fall below 1.01: its stop rule ends it with a Fehler after seven passes.
        Fall {"$PRUEF s101.xml r.xml", 1,
              "Durchgang 7: ma\xC3\x9F"
              "gebende Ausnutzung 1.010 (S1 T1); Bewehrung unver\xC3\xA4ndert\n"},
        Fall {"$PRUEF ohne.xml r.xml", 1,
              "Es wurde kein Nachweis gef\xC3\xBChrt, obwohl der Auftrag Nachweise verlangt."},
        Fall {"$RUN $BEISPIELE/traeger-unbekannte-norm.xml r.xml", 1,
              "Fehler: (Nachweis) Unbekannte Nachweisnorm 'EN1992'.\nGesamturteil: nicht erf\xC3\xBCllt: die "
              "Berechnung meldet 1 Fehler\n"},
        Fall {"$RUN job.xml r.xml", 0,
              "Ergebnis\xC3\xBC"
              "bersicht: keine Ergebnistabellen\nGesamturteil: keine Nachweise verlangt\n",
              "r.xml"}));

// Standard output is the result document alone, with one line ending where the job's lines end in CR LF.
TEST(FrontEndAusgabe, StandardOutputKeepsTheDocumentOnlyWithOneLineEnding)
{
    const Ordner ordner("frontend-out");
    std::string crlf;
    for (const char c : Lesen(ordner.Pfad() / "job.xml"))
        crlf.append(c == '\n' ? "\r\n" : std::string(1, c));
    Schreiben(ordner.Pfad() / "crlf.xml", crlf);
    const Lauf lauf = ordner.Starte("$RUN crlf.xml 2>/dev/null; $RUN crlf.xml r.xml 2>/dev/null");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe.find("bersicht"), std::string::npos);
    EXPECT_EQ(lauf.ausgabe.rfind("<?xml", 0), 0u);
    EXPECT_EQ(lauf.ausgabe.find('\r'), std::string::npos);
    EXPECT_EQ(Lesen(ordner.Pfad() / "r.xml").find('\r'), std::string::npos);
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocument(lauf.ausgabe.c_str())) << doc.GetError();
    EXPECT_TRUE(doc.FindElement("/mavrost/Log"));
}

// Runs at the same time on one state folder, and runs refused: one whole record each, with start, job,
// duration, exit status, verdict and passes, the stage records inside; the file stays one document.
TEST(FrontEndLog, OneRecordPerRunAlsoWhenRunsOverlap)
{
    const Ordner ordner("frontend-log");
    const Lauf acht = ordner.Starte("for i in 1 2 3 4 5 6 7 8; do $RUN job.xml r$i.xml 2>/dev/null & done; wait; "
                                    "$RUN leer.xml; $PRUEF p101.xml r.xml; exit 0");
    EXPECT_EQ(acht.status, 0) << acht.ausgabe;
    const std::string log = Lesen(ordner.Pfad() / "state" / "mavrost" / "Logfile.xml");
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocument(log.c_str())) << doc.GetError() << "\n" << log;
    std::vector<std::string> exits;
    int mitStufen = 0;
    doc.FindElement("/mavrost");
    doc.IntoElement();
    while (doc.FindElement()) {
        EXPECT_EQ(doc.GetTagName(), "Lauf");
        EXPECT_TRUE(IstIsoZeit(doc.GetAttribute("Start"))) << doc.GetAttribute("Start");
        EXPECT_TRUE(fs::path(doc.GetAttribute("Auftrag")).is_absolute());
        EXPECT_FALSE(doc.GetAttribute("Dauer").empty());
        exits.push_back(doc.GetAttribute("Exit") + " " + doc.GetAttribute("Urteil") + " " +
                        doc.GetAttribute("Durchgaenge"));
        mitStufen += doc.FindChildElement("Ablauf");
    }
    const std::vector<std::string> erwartet(8, "0 keine Nachweise verlangt 1");
    ASSERT_EQ(exits.size(), 10u) << log;
    EXPECT_EQ(std::vector<std::string>(exits.begin(), exits.begin() + 8), erwartet);
    EXPECT_EQ(exits[8], "2 unbrauchbar 0");
    EXPECT_EQ(exits[9], "3 nicht erf\xFCllt 1");
    EXPECT_EQ(mitStufen, 9);
}

// A state folder that cannot be written costs the log, not the result; it is said once.
TEST(FrontEndLog, UnwritableStateIsSaidOnce)
{
    const Ordner ordner("frontend-state");
    const Lauf ohne = ordner.Starte("XDG_STATE_HOME=$PWD/alt.xml $RUN job.xml");
    EXPECT_EQ(ohne.status, 0) << ohne.ausgabe;
    EXPECT_NE(ohne.ausgabe.find("</mavrost>"), std::string::npos);
    const std::string satz = "no log is kept";
    const std::size_t erst = ohne.ausgabe.find(satz);
    EXPECT_NE(erst, std::string::npos) << ohne.ausgabe;
    EXPECT_EQ(ohne.ausgabe.find(satz, erst + 1), std::string::npos) << ohne.ausgabe;
}

// The state folder is made for the owner alone.
TEST(FrontEndLog, StateFolderIsTheOwnersAlone)
{
    const Ordner ordner("frontend-rechte");
    EXPECT_EQ(ordner.Starte("umask 000; $RUN job.xml r.xml").status, 0);
    struct stat info { };
    ASSERT_EQ(::stat((ordner.Pfad() / "state" / "mavrost").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((ordner.Pfad() / "state").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

}  // namespace

// The whole way to the PDF through FOP in its helper process: one helper for every test here, as one serves
// a program's whole run.
#include "app/html/Lastlistendruck.h"
#include "app/html/SeiteAusgabe.h"
#include "app/print/ErzeugePdf.h"
#include "app/print/tests/Formatiert.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Ausgabe(const std::string& befehl)
{
    std::string text;
    if (FILE* p = popen(befehl.c_str(), "r")) {
        char puffer[4096];
        for (std::size_t n; (n = fread(puffer, 1, sizeof puffer, p)) > 0;)
            text.append(puffer, n);
        pclose(p);
    }
    return text;
}

class Pdf : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Per process: test binaries of other builds may run at the same time.
        const fs::path ordner = fs::path(::testing::TempDir()) / ("pdf-test-" + std::to_string(getpid()));
        fs::remove_all(ordner);
        fs::create_directories(ordner / "Ausgabe");
        fs::copy(MAVROST_AUSGABE, ordner / "Ausgabe");
        // A block stylesheet with a fault, chosen by the component type "Kaputt".
        std::ofstream(ordner / "Ausgabe" / "Bauteil_Kaputt.xsl")
            << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
               "<xsl:template match=\"/\"><xsl:value-of select=\"((\"/></xsl:template></xsl:stylesheet>";
        ordner_ = new fs::path(ordner);
        druck_ = new Druckausgabe(ordner / "Ausgabe", (ordner / "arbeit").string());
    }
    static void TearDownTestSuite()
    {
        delete druck_;
        fs::remove_all(*ordner_);
        delete ordner_;
    }

    static Druckvorgaben Vorgaben()
    {
        Druckvorgaben v;
        v.kopfFuss.liste.SetText(0, "%pro\n%abs");
        v.kopfFuss.liste.SetText(2, "Seite %sei");
        v.kopfFuss.liste.SetText(4, "Fußzeile\nohne CR");
        v.angaben.projekt = "A&B<C>";
        v.angaben.abschnitt = "Decke über EG";
        v.version = "mavrost Test";
        return v;
    }

    static fs::path* ordner_;
    static Druckausgabe* druck_;
};

fs::path* Pdf::ordner_ = nullptr;
Druckausgabe* Pdf::druck_ = nullptr;

TEST_F(Pdf, TraegerMitTitelnUndMassgebenderAusnutzung)
{
    const fs::path pdf = *ordner_ / "traeger.pdf";
    ASSERT_EQ(druck_->ErzeugePdf(Lesen(MAVROST_BEISPIELE "/ec2-traeger.erwartet.xml"), Vorgaben(), pdf), "");
    EXPECT_EQ(std::system(("qpdf --check " + pdf.string() + " >/dev/null").c_str()), 0);
    const std::string info = Ausgabe("pdfinfo " + pdf.string());
    EXPECT_NE(info.find("595.275 x 841.889 pts (A4)"), std::string::npos) << info;
    const std::string text = Ausgabe("pdftotext -enc UTF-8 " + pdf.string() + " -");
    // The example's governing table: T17_2 fire cover 4.00 / 4.00 at x = 0 right.
    for (const char* soll : {"Ausnutzung 1.0000", "T17_2 Brandschutz nach Tabellen", "T1 Biegung mit L\xC3\xA4ngskraft",
                             "T4_01 Querkraft", "T18_0 Rissbreite und Mindestbewehrung zur Risskontrolle",
                             "T16 Durchbiegung", "Mindestschubbewehrung Abschnitt 9.2.2", "\xE2\x9C\x93 erf\xC3\xBCllt",
                             // Names arrive as text, with every character of lines that end in LF only.
                             "A&B<C>",
                             "Decke \xC3\xBC"
                             "ber EG",
                             "Fu\xC3\x9Fzeile", "ohne CR", "Seite 1", "\nTr\xC3\xA4ger\n",
                             // Indices and symbols of the formula texts.
                             "\xCE\xB3"
                             "c = 1.50",
                             // The section drawing of T1 with the neutral axis and the force centroids it labels.
                             "SP-Druck", "SP-Zug",
                             // Places in metres; the internal forces of each place with their units, moments in kNm.
                             "Stelle x = 1.00 m, rechts", "Stelle x = 4.85 m, links",
                             "Schnittgr\xC3\xB6\xC3\x9F"
                             "en",
                             "[kNm]", "GZT-Q",
                             // The member's diagrams, labelled with their largest value: M 15234 kNcm, F 114.56 kN.
                             "Biegemoment M [kNm], GZT", "152.34", "Querkraft F [kN], GZT", "114.56"})
        EXPECT_NE(text.find(soll), std::string::npos) << soll;
    // Page 1 rendered in grey at 30 dpi: the head (its line and texts), the body and the foot are not blank.
    const std::string bild = Ausgabe("pdftoppm -r 30 -gray -f 1 -l 1 " + pdf.string());
    int breite = 0, hoehe = 0, tiefe = 0, gelesen = 0;
    ASSERT_EQ(std::sscanf(bild.c_str(), "P5 %d %d %d%n", &breite, &hoehe, &tiefe, &gelesen), 3);
    ASSERT_EQ(bild.size(), static_cast<std::size_t>(gelesen + 1 + breite * hoehe));
    const auto dunkel = [&](double vonMm, double bisMm) {
        int n = 0;
        for (int y = static_cast<int>(vonMm / 297 * hoehe); y < static_cast<int>(bisMm / 297 * hoehe); ++y)
            for (int x = 0; x < breite; ++x)
                n += static_cast<unsigned char>(bild[gelesen + 1 + y * breite + x]) < 200;
        return n;
    };
    EXPECT_GT(dunkel(10, 25), 20) << "head";
    EXPECT_GT(dunkel(40, 270), 500) << "body";
    EXPECT_GT(dunkel(270, 283), 5) << "foot";
    EXPECT_EQ(dunkel(0, 9), 0) << "top margin";
    const std::string fonts = Ausgabe("pdffonts " + pdf.string());
    EXPECT_NE(fonts.find("DejaVuSans"), std::string::npos);
    EXPECT_EQ(fonts.find(" no "), std::string::npos) << "every font embedded:\n" << fonts;
}

// The leftmost word of each page in pt, from pdftotext's word boxes.
std::vector<double> LinkerRand(const fs::path& pdf)
{
    const std::string boxen = Ausgabe("pdftotext -bbox " + pdf.string() + " -");
    std::vector<double> raender;
    for (std::size_t p = boxen.find("<page"); p != std::string::npos; p = boxen.find("<page", p + 1)) {
        const std::size_t ende = boxen.find("</page>", p);
        double links = 1e9;
        for (std::size_t w = boxen.find("xMin=\"", p); w < ende; w = boxen.find("xMin=\"", w + 1))
            links = std::min(links, std::atof(boxen.c_str() + w + 6));
        raender.push_back(links);
    }
    return raender;
}

TEST_F(Pdf, DoppelseitigSpiegeltDieRaender)
{
    std::string ergebnis = Lesen(MAVROST_BEISPIELE "/ec2-traeger.erwartet.xml");
    Druckvorgaben v = Vorgaben();
    v.kopfFuss.seite.randLinks = 4000;  // 40 mm inside, 10 mm outside
    struct Fall {
        const char* art;
        double seite2;  // left edge of page 2 in mm
    };
    for (const Fall& f : {Fall {"Doppelseitig", 10}, Fall {"Einseitig", 40}}) {
        std::string mit = ergebnis;
        mit.insert(mit.find("<mavrost>") + 9, std::string("<Einstellungen Art=\"") + f.art + "\" StartSeite=\"7\"/>");
        const fs::path pdf = *ordner_ / "duplex.pdf";
        ASSERT_EQ(druck_->ErzeugePdf(mit, v, pdf), "");
        const std::vector<double> raender = LinkerRand(pdf);
        ASSERT_GE(raender.size(), 2u);
        const double mm = 72 / 25.4;
        EXPECT_NEAR(raender[0], 40 * mm, 1.5 * mm) << f.art;
        EXPECT_NEAR(raender[1], f.seite2 * mm, 1.5 * mm) << f.art;
        // The page numbers count from the start page.
        const std::string text = Ausgabe("pdftotext -enc UTF-8 " + pdf.string() + " -");
        EXPECT_NE(text.find("Seite 7"), std::string::npos);
        EXPECT_NE(text.find("Seite 8"), std::string::npos);
    }
}

TEST_F(Pdf, FehlerAufDerErstenSeite)
{
    const fs::path pdf = *ordner_ / "fehler.pdf";
    ASSERT_EQ(druck_->ErzeugePdf(Lesen(MAVROST_BEISPIELE "/auftrag-ohne-eingabe.erwartet.xml"), Vorgaben(), pdf), "");
    const std::string seite1 = Ausgabe("pdftotext -enc UTF-8 -l 1 " + pdf.string() + " -");
    EXPECT_NE(seite1.find("Fehler: Der Berechnungsauftrag enth\xC3\xA4lt keine g\xC3\xBCltige Eingabe."),
              std::string::npos)
        << seite1;
}

TEST_F(Pdf, StilfehlerLaesstDasAlteDokumentStehen)
{
    const fs::path pdf = *ordner_ / "alt.pdf";
    std::ofstream(pdf) << "altes Dokument";
    const std::string fehler =
        druck_->ErzeugePdf("<mavrost><Bauteil Name=\"X\" Typ=\"Kaputt\"/></mavrost>", Vorgaben(), pdf);
    EXPECT_EQ(fehler.rfind("FOP: ", 0), 0u) << fehler;
    EXPECT_GT(fehler.size(), 10u) << "FOP's own text follows";
    EXPECT_EQ(Lesen(pdf), "altes Dokument");
    for (const fs::directory_entry& e : fs::directory_iterator(*ordner_))
        EXPECT_EQ(e.path().filename().string().find("alt.pdf."), std::string::npos) << "no temporary file stays";
    // The page's request to load the stylesheet of a component kind reports the same fault, and recovers.
    EXPECT_EQ(druck_->UpdateTempFop("", "EC2", "Kaputt").rfind("FOP: ", 0), 0u);
    EXPECT_EQ(druck_->UpdateTempFop("Stabwerk", "EC2", "Träger"), "");
    const std::string bloecke = Lesen(*ordner_ / "arbeit" / "Bloecke.xsl");
    EXPECT_NE(bloecke.find("href=\"EC2.xsl\""), std::string::npos) << bloecke;
    EXPECT_NE(bloecke.find("href=\"Statik_Stabwerk.xsl\""), std::string::npos) << bloecke;
    EXPECT_EQ(bloecke.find("Bauteil_"), std::string::npos) << bloecke;
    // The helper serves the next document with the good stylesheet again.
    EXPECT_EQ(druck_->ErzeugePdf(Lesen(MAVROST_BEISPIELE "/auftrag-ohne-eingabe.erwartet.xml"), Vorgaben(), pdf), "");
    EXPECT_EQ(Lesen(pdf).substr(0, 5), "%PDF-");
}

// The page command without a path, as the component window sends it: the PDF in a new folder of the work folder,
// named by the active project, section and designation, its head with the active project's names.
TEST_F(Pdf, SeitenbefehlOhnePfadDruecktDasAktiveProjekt)
{
    druck_->SetAktiverStand([] {
        return AktiverStand {{"Haus M\xFCller", "Erdgescho\xDF", "Fa. A&B", "Wien", ""}, "Bau", "EG"};
    });
    const Ausgabeantwort antwort = ErzeugeAusgabe(*druck_, "Aufg=ErzeugeAusgabe&Default=Wand%201%3F&Test=auto",
                                                  Lesen(MAVROST_BEISPIELE "/auftrag-ohne-eingabe.erwartet.xml"));
    druck_->SetAktiverStand(nullptr);
    ASSERT_FALSE(antwort.hatFehler) << antwort.text;
    const fs::path pdf(antwort.pdf);
    EXPECT_EQ(pdf.filename(), "Bau - EG - Wand 1.pdf");
    EXPECT_EQ(pdf.parent_path().parent_path(), *ordner_ / "arbeit");
    const std::string kopf = Ausgabe("pdftotext -enc UTF-8 -l 1 '" + pdf.string() + "' -");
    EXPECT_NE(kopf.find("Haus M\xC3\xBCller\nErdgescho\xC3\x9F"), std::string::npos) << kopf;
    // Client and place go to the stylesheets with the project.
    const std::string druckdokument = Lesen(*ordner_ / "arbeit" / "Erg.xml");
    EXPECT_NE(druckdokument.find("<Projekt Name=\"Haus M\xFCller\" Bauherr=\"Fa. A&amp;B\" Ort=\"Wien\">"),
              std::string::npos)
        << druckdokument.substr(0, 2000);
}

// The start page's print of its load lists: the heading in the head and as the title, the dialog's project and
// section in the head and the proposed name, each list with its component and entries; a cancel makes nothing.
TEST_F(Pdf, LastaufstellungenDerStartseite)
{
    const std::string anfrage =
        "<mavrost><Dialog \xDC"
        "berschrift=\"Lasten Decke &amp; Dach\" Projekt=\"Haus M\xFCller\" Bauherr=\"Fa. B\" "
        "Ort=\"Graz\" Abschnitt=\"EG\" Startseite=\"3\" PDFArt=\"Einseitig\"><Lastaufstellungen Status=\"Ein\">"
        "<Lastaufstellung BtlName=\"D1\" BtlPfad=\"Bau\\EG\\D1\" PROlang=\"Haus M\xFCller\" ABSlang=\"EG\">"
        "<Last Name=\"Estrich\" Einheit=\"kN/m2\">1.20</Last><Bezeichnung>Decke \xFC"
        "ber EG</Bezeichnung>"
        "<Zusatztext><Zusatztext>laut Statik</Zusatztext></Zusatztext></Lastaufstellung>"
        "</Lastaufstellungen></Dialog></mavrost>";
    std::vector<std::string> gefragt;
    fs::path antwort;
    druck_->SetPdfFrage([&](const std::string& name) {
        gefragt.push_back(name);
        return antwort;
    });
    std::vector<fs::path> geoeffnet;
    druck_->SetOeffner([&](const fs::path& pdf) { geoeffnet.push_back(pdf); });
    Lastlistedrucken(*druck_, anfrage);
    EXPECT_EQ(gefragt, std::vector<std::string> {"Haus M\xFCller - EG"});
    EXPECT_TRUE(geoeffnet.empty()) << "cancelled: nothing made";

    antwort = *ordner_ / "lasten.pdf";
    Lastlistedrucken(*druck_, anfrage);
    druck_->SetPdfFrage(nullptr);
    druck_->SetOeffner(nullptr);
    ASSERT_EQ(geoeffnet, std::vector<fs::path> {antwort});
    const std::string text = Ausgabe("pdftotext -enc UTF-8 " + antwort.string() + " -");
    for (const char* soll : {"Haus M\xC3\xBCller", "Lasten Decke & Dach",
                             "D1: Decke \xC3\xBC"
                             "ber EG",
                             "laut Statik", "Last Name = Estrich Einheit = kN/m2: 1.20", "Seite 3"})
        EXPECT_NE(text.find(soll), std::string::npos) << soll << "\n" << text;
    // A request that is no document: told, nothing made.
    EXPECT_NE(LastlisteDrucken(*druck_, "kein <Dokument").fehler, "");
}

// What the component window asks when it opens: the block stylesheet of its kind, loaded once; a kind whose
// stylesheet fails is tried again. With FOP run per document nothing is loaded, the stylesheet is still built.
TEST_F(Pdf, BauteilartLadenBautDieBloeckeEinmal)
{
    const fs::path bloecke = *ordner_ / "arbeit" / "Bloecke.xsl";
    ASSERT_EQ(druck_->BauteilartLaden("Stabwerk", "EC2", "Tr\xE4ger"), "");
    EXPECT_TRUE(druck_->Helfer().Laeuft());
    fs::remove(bloecke);
    EXPECT_EQ(druck_->BauteilartLaden("Stabwerk", "EC2", "Tr\xE4ger"), "");
    EXPECT_FALSE(fs::exists(bloecke)) << "FOP holds that kind's stylesheet already";
    EXPECT_EQ(druck_->BauteilartLaden("", "EC2", "Kaputt").rfind("FOP: ", 0), 0u);
    fs::remove(bloecke);
    EXPECT_EQ(druck_->BauteilartLaden("", "EC2", "Kaputt").rfind("FOP: ", 0), 0u);
    EXPECT_TRUE(fs::exists(bloecke)) << "a failed kind is built again";
    EXPECT_EQ(druck_->BauteilartLaden("Stabwerk", "EC2", "Tr\xE4ger"), "");

    Druckausgabe einzeln(*ordner_ / "Ausgabe", (*ordner_ / "einzeln").string());
    einzeln.SetFopExtern(true);
    EXPECT_EQ(einzeln.BauteilartLaden("", "EC2", "Kaputt"), "");
    EXPECT_NE(Lesen(*ordner_ / "einzeln" / "Bloecke.xsl").find("href=\"Bauteil_Kaputt.xsl\""), std::string::npos);
    EXPECT_FALSE(einzeln.Helfer().Laeuft());
}

// The component window's preparation runs beside it: what comes next of FOP waits for it and finds the kind
// loaded, a second preparation waits for the first, and a holder that goes waits for the one still running.
TEST_F(Pdf, DieVorbereitungLaeuftNebenherUndWasFopBrauchtWartetAufSie)
{
    const fs::path bloecke = *ordner_ / "arbeit" / "Bloecke.xsl";
    druck_->BauteilartVorbereiten("", "EC2", "Kaputt");
    druck_->BauteilartVorbereiten("Stabwerk", "EC2", "Tr\xE4ger");
    EXPECT_TRUE(druck_->Helfer().Laeuft());
    fs::remove(bloecke);
    EXPECT_EQ(druck_->BauteilartLaden("Stabwerk", "EC2", "Tr\xE4ger"), "");
    EXPECT_FALSE(fs::exists(bloecke)) << "the preparation had loaded that kind";

    Druckausgabe kurz(*ordner_ / "Ausgabe", (*ordner_ / "kurz").string());
    kurz.SetFopExtern(true);
    kurz.BauteilartVorbereiten("Stabwerk", "EC2", "Tr\xE4ger");
}

// Where a PDF goes that nobody is asked for: each time a new folder of the work folder, the name in it.
TEST(SavePdfAs, NeuerOrdnerImArbeitsordner)
{
    using Ziel = Druckausgabe::Ziel;
    const fs::path arbeit = fs::path(::testing::TempDir()) / ("savepdfas-" + std::to_string(getpid()));
    const Druckausgabe druck(MAVROST_AUSGABE, arbeit.string());
    std::string erster, zweiter;
    ASSERT_EQ(druck.SavePdfAs("Bau - EG - Wand 1", erster), Ziel::Gewaehlt);
    ASSERT_EQ(druck.SavePdfAs("a/../b", zweiter), Ziel::Gewaehlt);
    EXPECT_EQ(fs::path(erster).filename(), "Bau - EG - Wand 1.pdf");
    EXPECT_EQ(fs::path(zweiter).filename(), "a..b.pdf") << "a name cannot leave its folder";
    EXPECT_EQ(fs::path(erster).parent_path().parent_path(), arbeit);
    EXPECT_NE(fs::path(erster).parent_path(), fs::path(zweiter).parent_path());
    EXPECT_TRUE(fs::is_empty(fs::path(erster).parent_path()));
    std::string pfad = "vorher";
    EXPECT_EQ(Druckausgabe(MAVROST_AUSGABE, "").SavePdfAs("x", pfad), Ziel::OhneOrdner);
    EXPECT_EQ(pfad, "vorher");
    fs::remove_all(arbeit);
}

// With the setting PDF/SaveBeforeOpen the user is asked, the name proposed: the chosen path, or cancelled with the
// path as it was; the current folder stays what it was whatever the dialog did to it.
TEST(SavePdfAs, MitDialogDerGewaehltePfad)
{
    using Ziel = Druckausgabe::Ziel;
    const fs::path arbeit = fs::path(::testing::TempDir()) / ("savepdfas-dialog-" + std::to_string(getpid()));
    const fs::path hier = fs::current_path();
    struct Fall {
        const char* arbeitsordner;
        const char* antwort;
        Ziel ziel;
        const char* pfad;
    };
    const std::string a = arbeit.string();
    const Fall faelle[] = {
        {a.c_str(), "/daten/Bau - EG - Wand 1.pdf", Ziel::Gewaehlt, "/daten/Bau - EG - Wand 1.pdf"},
        {a.c_str(), "", Ziel::Abgebrochen, "vorher"},
        // Without a work folder the user still chooses.
        {"", "/daten/x.pdf", Ziel::Gewaehlt, "/daten/x.pdf"},
    };
    for (const Fall& f : faelle) {
        Druckausgabe druck(MAVROST_AUSGABE, f.arbeitsordner);
        std::string vorgeschlagen;
        druck.SetPdfFrage([&](const std::string& name) {
            vorgeschlagen = name;
            fs::current_path("/");
            return fs::path(f.antwort);
        });
        std::string pfad = "vorher";
        EXPECT_EQ(druck.SavePdfAs("Bau - EG/Wand 1", pfad), f.ziel) << f.antwort;
        EXPECT_EQ(pfad, f.pfad);
        EXPECT_EQ(vorgeschlagen, "Bau - EGWand 1");
        EXPECT_EQ(fs::current_path(), hier);
    }
    // The folder made before the dialog stays empty.
    for (const fs::directory_entry& e : fs::directory_iterator(arbeit))
        EXPECT_TRUE(fs::is_empty(e.path()));
    fs::remove_all(arbeit);
}

// A page rendered in grey, one byte per pixel.
struct Graubild {
    png_uint_32 breite = 0, hoehe = 0;
    std::vector<png_byte> punkte;
};

bool PngLesen(const fs::path& datei, Graubild& bild)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, datei.c_str()))
        return false;
    png.format = PNG_FORMAT_GRAY;
    bild.breite = png.width;
    bild.hoehe = png.height;
    bild.punkte.resize(PNG_IMAGE_SIZE(png));
    return png_image_finish_read(&png, nullptr, bild.punkte.data(), 0, nullptr) != 0;
}

// Page n of a PDF at 60 dpi in grey, through poppler's pdftoppm.
Graubild Seitenbild(const fs::path& pdf, int n, const fs::path& png)
{
    const std::string seite = std::to_string(n);
    fs::path stamm = png;
    stamm.replace_extension();
    std::system(("pdftoppm -r 60 -gray -png -singlefile -f " + seite + " -l " + seite + " " + pdf.string() + " " +
                 stamm.string())
                    .c_str());
    Graubild bild;
    EXPECT_TRUE(PngLesen(png, bild)) << png;
    return bild;
}

// The pixels that differ by more than a quarter of the grey range: below it lie the edges that
// anti-aliasing shades differently, above it every line or letter that moved, went or came.
std::size_t Abweichend(const Graubild& a, const Graubild& b)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.punkte.size() && i < b.punkte.size(); ++i)
        n += std::abs(int(a.punkte[i]) - int(b.punkte[i])) > 64;
    return n;
}

// Pages of a PDF against the reference pages kept beside the tests (Name-Seite<n>.png); with MAVROST_REFERENZ_NEU
// set the rendered pages become the new references (to be looked at before they are committed).
void GleichDenReferenzseiten(const fs::path& pdf, const std::string& name, std::initializer_list<int> seiten,
                             const fs::path& ordner)
{
    const bool neu = std::getenv("MAVROST_REFERENZ_NEU") != nullptr;
    for (const int seite : seiten) {
        const std::string datei = name + "-Seite" + std::to_string(seite) + ".png";
        // In this process's folder: runs at the same time render the same names.
        const fs::path gerendert = ordner / datei;
        const Graubild ist = Seitenbild(pdf, seite, gerendert);
        const fs::path referenz = fs::path(MAVROST_DRUCKTESTS) / datei;
        if (neu) {
            fs::copy_file(gerendert, referenz, fs::copy_options::overwrite_existing);
            continue;
        }
        Graubild soll;
        ASSERT_TRUE(PngLesen(referenz, soll)) << referenz;
        // At most 0.1 % of the page may differ: one word less in a table or a perimeter drawn elsewhere is more.
        const bool gleich =
            ist.breite == soll.breite && ist.hoehe == soll.hoehe && Abweichend(ist, soll) <= ist.punkte.size() / 1000;
        if (!gleich) {
            // Kept for a look, beside the test's folder, which goes at its end.
            const fs::path behalten = fs::path(::testing::TempDir()) / (std::to_string(getpid()) + "-" + datei);
            fs::copy_file(gerendert, behalten, fs::copy_options::overwrite_existing);
            ADD_FAILURE() << datei << " differs from the reference in " << Abweichend(ist, soll) << " of "
                          << ist.punkte.size() << " pixels (" << ist.breite << " x " << ist.hoehe << " against "
                          << soll.breite << " x " << soll.hoehe << "); the page as rendered now is " << behalten
                          << "; set MAVROST_REFERENZ_NEU=1 to take it";
        }
    }
}

TEST_F(Pdf, DurchstanzenMitPlanGleichDenReferenzseiten)
{
    const fs::path pdf = *ordner_ / "durchstanzen.pdf";
    ASSERT_EQ(druck_->ErzeugePdf(Lesen(MAVROST_DRUCKTESTS "/Durchstanzen.ergebnis.xml"), Vorgaben(), pdf), "");
    const std::string text = Ausgabe("pdftotext -enc UTF-8 " + pdf.string() + " -");
    for (const char* soll : {"T57_9 Steckb\xC3\xBCgel an freien R\xC3\xA4ndern",
                             "T57_2 Mindestbiegebewehrung \xC3\xBC"
                             "ber der St\xC3\xBCtze",
                             "T57_8 Bauliche Durchbildung der Durchstanzbewehrung",
                             "T57_6 Maximaler Durchstanzwiderstand am St\xC3\xBCtzenanschnitt",
                             "T57_7 Durchstanzwiderstand ohne und mit Bewehrung", "Ausnutzung 0.9603",
                             "Grundriss: St\xC3\xBCtze, Rundschnitte und Durchstanzbewehrung, M 1:25",
                             "kritischer Rundschnitt u1, a = 40.00 cm", "a = 8.00 / 23.00 / 38.00 / 53.00 cm",
                             "wirksame B\xC3\xBCgel (64)"})
        EXPECT_NE(text.find(soll), std::string::npos) << soll;
    EXPECT_NE(Ausgabe("pdfinfo " + pdf.string()).find("Pages:           2"), std::string::npos);
    GleichDenReferenzseiten(pdf, "Durchstanzen", {1, 2}, *ordner_);
}

// The steel beam's second page with two of its stress plots, drawn by FOP's own stylesheet processor (which
// the formatting tests' libxslt does not stand for).
TEST_F(Pdf, StahltraegerMitSpannungsbildernGleichDerReferenzseite)
{
    const fs::path pdf = *ordner_ / "stahltraeger.pdf";
    ASSERT_EQ(druck_->ErzeugePdf(Lesen(MAVROST_BEISPIELE "/ec3-traeger.erwartet.xml"), Vorgaben(), pdf), "");
    const std::string text = Ausgabe("pdftotext -enc UTF-8 -f 2 -l 2 " + pdf.string() + " -");
    for (const char* soll :
         {"Spannungen im Querschnitt", "max \xCF\x83 = 21.71 kN/cm\xC2\xB2 bei x = -1.86 cm, y = -15.00 cm", "\nmax\n",
          "\nmin\n"})
        EXPECT_NE(text.find(soll), std::string::npos) << soll;
    // At 60 dpi a whole drawing left out differs in 33 868 of 348 894 pixels, but its neutral line only in 78, its
    // two points in 15 and their tags in 114, below the page's 0.1 %: those FOP drew are counted in its vector form.
    const std::string vektor = Ausgabe("pdftocairo -svg -f 2 -l 2 " + pdf.string() + " -");
    const auto anzahl = [&](const std::string& was) {
        std::size_t n = 0;
        for (std::size_t p = vektor.find(was); p != std::string::npos; p = vektor.find(was, p + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(anzahl("fill:rgb(90.19"), 2u) << "the two outlines in #e6e6e6";
    EXPECT_EQ(anzahl("stroke-dasharray"), 2u) << "the two neutral lines";
    EXPECT_EQ(anzahl("rgb(75.29"), 4u) << "in #c00000 the two neutral lines and the two points of max";
    EXPECT_EQ(anzahl("rgb(0%,31.37"), 2u) << "the two points of min in #0050c0";
    GleichDenReferenzseiten(pdf, "Stahltraeger", {2}, *ordner_);
}

// FOP as a process of its own per document: the same PDF, no helper; a launcher that fails is told as the
// helper's failures are, also when it leaves half a PDF behind.
TEST_F(Pdf, ExternerLaufJeDokument)
{
    Druckausgabe extern_(*ordner_ / "Ausgabe", (*ordner_ / "extern").string());
    extern_.SetFopExtern(true);
    const std::string ergebnis = Lesen(MAVROST_DRUCKTESTS "/Durchstanzen.ergebnis.xml");
    const fs::path pdf = *ordner_ / "extern.pdf";
    ASSERT_EQ(extern_.ErzeugePdf(ergebnis, Vorgaben(), pdf), "");
    const std::string text = Ausgabe("pdftotext -enc UTF-8 " + pdf.string() + " -");
    EXPECT_NE(text.find("T57_7 Durchstanzwiderstand ohne und mit Bewehrung"), std::string::npos);
    EXPECT_NE(text.find("wirksame B\xC3\xBCgel (64)"), std::string::npos);
    EXPECT_FALSE(extern_.Helfer().Laeuft());

    // A launcher of our own in place of Debian's: it notes its arguments and breaks off in the middle.
    const fs::path ersatz = *ordner_ / "ersatz";
    fs::create_directories(ersatz);
    std::ofstream(ersatz / "fop") << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << (ersatz / "argumente").string()
                                  << "\"\nprintf '%%PDF-1.4 halb' > \"${10}\"\n"
                                     "echo '[warning] /usr/bin/fop: Unable to locate xalan2'\n"
                                     "echo '[ERROR] FOP - Exception <kaputt>'\necho '\tat org.apache.fop.cli.Main'\n"
                                     "exit 1\n";
    fs::permissions(ersatz / "fop", fs::perms::owner_all);
    const std::string vorher = Lesen(pdf);
    const char* pfad = std::getenv("PATH");
    const std::string alt = pfad ? pfad : "";
    setenv("PATH", ersatz.c_str(), 1);
    EXPECT_EQ(extern_.ErzeugePdf(ergebnis, Vorgaben(), pdf), "FOP: Exception <kaputt>");
    setenv("PATH", "/nirgends", 1);
    EXPECT_EQ(extern_.ErzeugePdf(ergebnis, Vorgaben(), pdf), "FOP: fop kann nicht gestartet werden (Debian-Paket fop)");
    setenv("PATH", alt.c_str(), 1);
    EXPECT_EQ(Lesen(pdf), vorher) << "the PDF before stays";
    for (const fs::directory_entry& e : fs::directory_iterator(*ordner_))
        EXPECT_EQ(e.path().filename().string().find("extern.pdf."), std::string::npos) << "no temporary file stays";
    const std::string a = (*ordner_ / "extern").string() + "/";
    const std::string argumente = Lesen(ersatz / "argumente");
    EXPECT_EQ(argumente.substr(0, argumente.rfind("-pdf\n") + 5),
              "-r\n-c\n" + a + "cfg.xml\n-xsl\n" + a + "A4_seite.xsl\n-xml\n" + a + "Erg.xml\n-pdf\n");
    EXPECT_EQ(argumente.substr(argumente.rfind("-pdf\n") + 5, pdf.string().size() + 1), pdf.string() + ".");
}

TEST(FopHelferOhneJava, NenntDasPaket)
{
    const char* pfad = std::getenv("PATH");
    const std::string alt = pfad ? pfad : "";
    const char* home = std::getenv("JAVA_HOME");
    const std::string altHome = home ? home : "";
    setenv("PATH", "/nirgends", 1);
    unsetenv("JAVA_HOME");
    FopHelfer helfer;
    EXPECT_EQ(helfer.LoadXsl("a.xsl", "cfg.xml", "/tmp/"),
              "Java ist nicht installiert (Debian-Paket default-jre-headless)");
    EXPECT_FALSE(helfer.Laeuft());
    setenv("PATH", alt.c_str(), 1);
    if (home)
        setenv("JAVA_HOME", altHome.c_str(), 1);
}

}  // namespace

// The administration pages of the GUI folder in their windows: the page shows the shipped entries and the user's
// own ones, an own entry edited on the page is stored by OK as the user file and merged again; bad input is
// marked with its name and reason and stores nothing; an empty own catalogue deletes the user file.
#include "app/browser/tests/Seitenhilfen.h"
#include "app/catalogues/AlleMaterialwerte.h"
#include "app/catalogues/Katalogdateien.h"
#include "app/catalogues/OrteAntworten.h"
#include "app/catalogues/QuerschnittAntworten.h"
#include "app/html/Rueckfragen.h"
#include "app/shell/desktop/Katalogdialoge.h"
#include "app/shell/desktop/tests/Dialoghilfen.h"
#include "platform/Dateien.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const std::string kDekl = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

struct Keine : Rueckfragen {
    std::vector<std::string> texte;
    Keine() { RueckfragenSetzen(this); }
    ~Keine() override { RueckfragenSetzen(nullptr); }
    fs::path Speichern(const std::string&) override { return {}; }
    void Meldung(const std::string& text) override { texte.push_back(text); }
    int Auswahl(const std::string& text, Knoepfe) override
    {
        texte.push_back(text);
        return kNein;
    }
};

std::string Lies(const fs::path& datei)
{
    std::ifstream in(datei, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The values of the elements found by a path "//A" (or of their attribute), in document order; "//A/b" reads the
// child b of every A.
std::vector<std::string> Werte(const std::string& text, const std::string& pfad, const std::string& attribut = "")
{
    XMLParser d;
    std::vector<std::string> werte;
    if (!d.SetDocumentString(text))
        return {"nicht wohlgeformt"};
    const size_t kind = pfad.rfind('/');
    const bool mitKind = pfad.rfind("//", 0) == 0 && kind > 1;
    const std::string suche = mitKind ? pfad.substr(0, kind) : pfad;
    while (d.FindElement(suche.c_str())) {
        if (!mitKind) {
            werte.push_back(attribut.empty() ? d.GetElementData() : d.GetAttribute(attribut.c_str()));
            continue;
        }
        d.SavePosition("w");
        d.IntoElement();
        if (d.FindElement(pfad.substr(kind + 1).c_str()))
            werte.push_back(d.GetElementData());
        d.RestorePosition("w");
    }
    return werte;
}

class Verwaltungsseiten : public ::testing::Test {
protected:
    void SetUp() override
    {
        verwaltung_ = platform::GetUniqueTempName();
        fs::create_directories(verwaltung_);
        kataloge_.verwaltung = verwaltung_;
    }
    void TearDown() override { fs::remove_all(verwaltung_); }

    // Runs the window; the steps run on its page once it has shown the catalogue.
    int Bearbeiten(Katalogdialog& d, const std::function<void(QWebEnginePage&)>& schritte)
    {
        return Modal(d, [&](Browserdialog& dlg) {
            QWebEnginePage& p = *dlg.Client().Page();
            ASSERT_TRUE(Warten([&] {
                return JsWert(p, "document.body.getAttribute('data-geladen') !== null").toBool();
            })) << "the page showed no catalogue";
            schritte(p);
        });
    }
    static QString Js(QWebEnginePage& p, const QString& skript) { return JsWert(p, skript).toString(); }
    // The field prefix of the last own row of the table (its entry's fields are named by it).
    static QString Letzte(QWebEnginePage& p, const QString& tabelle)
    {
        return Js(p,
                  "Array.from(document.querySelectorAll('#" + tabelle +
                      " tr[data-eigen]')).pop().querySelector('input').id.split('_')[0]");
    }
    // The place of the catalogue chosen by its label.
    static void Bereich(QWebEnginePage& p, const QString& bezeichnung)
    {
        Js(p,
           "(function () { var s = document.getElementById('Bereich'); s.value = Array.from(s.options).filter("
           "function (o) { return o.textContent === '" +
               bezeichnung + "'; })[0].value; s.dispatchEvent(new Event('change')); })()");
    }
    // The button of the shipped row whose first cell begins with the text.
    static void Kopieren(QWebEnginePage& p, const QString& tabelle, const QString& zeile)
    {
        Js(p,
           "Array.from(document.querySelectorAll('#" + tabelle +
               " tr.basis')).filter(function (z) { return "
               "z.cells[0].textContent.indexOf('" +
               zeile + "') === 0; })[0].querySelector('button').click()");
    }
    // The messages of the page's fault list, joined by "|".
    static QString Fehler(QWebEnginePage& p)
    {
        return Js(p,
                  "Array.from(document.querySelectorAll('#Eingabefehler li')).map(function (l) { return "
                  "l.textContent; }).join('|')");
    }
    // A field of the page set as the user types it.
    static void Setzen(QWebEnginePage& p, const QString& id, const QString& wert)
    {
        JsWert(p,
               "(function () { var e = document.getElementById('" + id + "'); e.value = '" + wert +
                   "'; e.dispatchEvent(new Event('change')); return true; })()");
    }

    Pumpe pumpe_;
    fs::path verwaltung_;
    Katalogdokumente dokumente_ {MAVROST_DATA_DIR};
    Katalogdateien kataloge_ {dokumente_, MAVROST_DATA_DIR, Oberflaechenordner()};
};

TEST_F(Verwaltungsseiten, AnOwnLayerEnteredOnTheActionsPageIsStoredAfterTheOwnOnesAndMergedFirst)
{
    const fs::path eigene = verwaltung_ / "EC1-1eigene.xml";
    std::ofstream(eigene, std::ios::binary) << kDekl +
            "<mavrost><Kategorien><Kategorie KatNr=\"K1\" User=\"Ja\"><Nr>K1</Nr><Bezeichnung>Estriche</Bezeichnung>"
            "</Kategorie><Kategorie KatNr=\"K2\" User=\"Ja\"><Nr>K2</Nr><Bezeichnung>Dämmung</Bezeichnung></Kategorie>"
            "</Kategorien><Lagen><Lage Bezeichnung=\"Zementestrich\" setkNm3=\"Ein\" setkNx=\"Aus\" KatNr=\"K1\" "
            "kNm3=\"22\" kNm2=\"0\" kN=\"0\" kNm=\"0\" d=\"5\" Dir=\"vertikal\" User=\"Ja\"/></Lagen></mavrost>";
    ASSERT_EQ(kataloge_.LoadEinwirkungen(0), 1);
    Keine keine;
    XMLParser start;
    start.SetDocumentString(EinwirkungenVorlage());
    CDlgEinwirkungenVerw d(kataloge_, start);
    QString zeilen, fehler;
    const int ergebnis = Bearbeiten(d, [&](QWebEnginePage& p) {
        // The shipped entries greyed, the own ones in the order of their file.
        zeilen =
            Js(p,
               "Array.from(document.querySelectorAll('tbody tr')).map(function (z) { return "
               "(z.className === 'basis' ? 'B:' : 'E:') + (z.querySelector('input') ? z.querySelector('input').value "
               ": z.cells[0].textContent); }).join(',')");
        Js(p, "document.getElementById('NeueLage').click()");
        const QString id =
            Js(p,
               "Array.from(document.querySelectorAll('#Lagen tr[data-eigen]')).pop().querySelector('input').id"
               ".split('_')[0]");
        // Nothing given: named with its reasons, nothing sent.
        Js(p, "EinwirkungenVerw.Ok()");
        fehler = Fehler(p);
        Setzen(p, id + "_Bezeichnung", "Fliesen");
        Setzen(p, id + "_KatNr", "K1");
        Setzen(p, id + "_kNm2", "0,5");
        Js(p, "document.getElementById('OK').click()");
    });
    EXPECT_EQ(zeilen.toStdString(), "B:A,B:B,E:K1,E:K2,B:Stahlbeton,B:Nadelholz C24,E:Zementestrich");
    EXPECT_TRUE(fehler.contains(QString::fromUtf8("Lage 4: Bezeichnung: fehlt"))) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(QString::fromUtf8("Lage 4: die Lage ergibt keine Last"))) << fehler.toStdString();
    ASSERT_EQ(ergebnis, 1);
    const std::string datei = Lies(eigene);
    EXPECT_EQ(Werte(datei, "//Kategorie", "KatNr"), (std::vector<std::string> {"K1", "K2"})) << datei;
    EXPECT_EQ(Werte(datei, "//Lage", "Bezeichnung"), (std::vector<std::string> {"Zementestrich", "Fliesen"}));
    EXPECT_EQ(Werte(datei, "//Lage", "kNm2"), (std::vector<std::string> {"0", "0.5"}));
    EXPECT_EQ(Werte(datei, "//Lage", "setkNx"), (std::vector<std::string> {"Aus", "Ein"}));
    EXPECT_EQ(Werte(datei, "//Lage", "KatNr"), (std::vector<std::string> {"K1", "K1"}));
    EXPECT_EQ(Werte(datei, "//Lage", "d"), (std::vector<std::string> {"5", "0"}));
    EXPECT_NE(datei.find("<Bezeichnung>Dämmung</Bezeichnung>"), std::string::npos);
    // Merged again: the own layers before the shipped ones, the own categories reversed before theirs.
    const std::string merged = kataloge_.einwirkungen.GetDocument();
    EXPECT_EQ(Werte(merged, "//Lage", "Bezeichnung"), (std::vector<std::string> {"Zementestrich", "Fliesen", "", ""}));
    EXPECT_EQ(Werte(merged, "//Kategorie", "KatNr"), (std::vector<std::string> {"K2", "K1", "", ""}));
    EXPECT_TRUE(keine.texte.empty());
}

TEST_F(Verwaltungsseiten, WithoutOwnLayersTheActionsPagesOkDeletesTheUserFileAndCancelKeepsIt)
{
    const fs::path eigene = verwaltung_ / "EC1-1eigene.xml";
    const std::string alt = kDekl +
        "<mavrost><Lagen><Lage Bezeichnung=\"Kies\" setkNm3=\"Ein\" setkNx=\"Aus\" KatNr=\"\" kNm3=\"18\" "
        "kNm2=\"0\" kN=\"0\" kNm=\"0\" d=\"10\" Dir=\"vertikal\" User=\"Ja\"/></Lagen></mavrost>";
    XMLParser start;
    start.SetDocumentString(EinwirkungenVorlage());
    Keine keine;
    const auto entfernen = [](QWebEnginePage& p) {
        Js(p, "document.querySelector('#Lagen tr[data-eigen] td.knopf button').click()");
    };
    struct Fall {
        const char* fall;
        const char* knopf;
        int ergebnis;
        bool bleibt;
    };
    for (const Fall& f : {Fall {"Abbrechen", "Abbrechen", 2, true}, Fall {"OK", "OK", 1, false}}) {
        SCOPED_TRACE(f.fall);
        std::ofstream(eigene, std::ios::binary) << alt;
        ASSERT_EQ(kataloge_.LoadEinwirkungen(0), 1);
        ASSERT_EQ(kataloge_.sperren.einwirkungen.Sperren(eigene), platform::Dateisperre::Ergebnis::Gesperrt);
        CDlgEinwirkungenVerw d(kataloge_, start);
        EXPECT_EQ(Bearbeiten(d,
                             [&](QWebEnginePage& p) {
                                 entfernen(p);
                                 Js(p, QString("document.getElementById('%1').click()").arg(f.knopf));
                             }),
                  f.ergebnis);
        EXPECT_EQ(fs::exists(eigene), f.bleibt) << Lies(eigene);
        EXPECT_FALSE(kataloge_.sperren.einwirkungen.Offen());
        EXPECT_EQ(kataloge_.einwirkungen.GetDocument().find("Kies") != std::string::npos, f.bleibt);
    }
}

// An own place of Hallein's district is edited and a copy of Hallein itself takes the shipped one's place with
// its own snow load; without q_b,0 the page sets q_b,0 = ½ ρ v_b,0² = 0.5 · 1.25 kg/m³ · (23.4 m/s)² = 342.2 N/m²
// (EN 1991-1-4 4.5(1), ρ = 1.25 kg/m³ as ÖNORM B 1991-1-4 takes it); a code outside the district is refused.
TEST_F(Verwaltungsseiten, AnOwnPlaceTakesTheShippedOnesPlaceWithItsValues)
{
    const fs::path eigene = verwaltung_ / "mavrUserOrtsDaten.xml";
    std::ofstream(eigene, std::ios::binary) << kDekl +
            "<mavrost><Orte><Ort Name=\"Kuchl\" Nr=\"50207\" NRBezirk=\"502\" NormOrt=\"0\" Höhe=\"470\" "
            "sk=\"2.3\" vb_0=\"23.4\" qb_0=\"0.34\"/></Orte></mavrost>";
    ASSERT_EQ(kataloge_.LoadOrtsDaten(), 1);
    Keine keine;
    CDlgOrteBasis d(kataloge_, kataloge_.Dokumente().Orte());
    QString zeilen, fehler;
    const int ergebnis = Bearbeiten(d, [&](QWebEnginePage& p) {
        Setzen(p, "Bundesland", "5");
        Setzen(p, "Bezirk", "502");
        zeilen = Js(p,
                    "Array.from(document.querySelectorAll('#Orte tbody tr')).filter(function (z) { return "
                    "z.style.display !== 'none'; }).map(function (z) { return (z.className === 'basis' ? 'B:' : "
                    "'E:') + (z.querySelector('input') ? z.querySelector('input').value : z.cells[0].textContent); "
                    "}).join(',')");
        const QString kuchl = Letzte(p, "Orte");
        Kopieren(p, "Orte", "Hallein");
        const QString hallein = Letzte(p, "Orte");
        Setzen(p, hallein + "_sk", "2,5");
        Setzen(p, hallein + "_qb_0", "");
        Setzen(p, kuchl + "_Nr", "40101");
        Js(p, "OrteBasis.Ok()");
        fehler = Fehler(p);
        Setzen(p, kuchl + "_Nr", "50207");
        Js(p, "document.getElementById('OK').click()");
    });
    EXPECT_EQ(zeilen.toStdString(), "B:Hallein,E:Kuchl");
    EXPECT_EQ(fehler.toStdString(), "Ort 1: Nr: muss aus den drei Ziffern des Bezirks 502 und zwei weiteren bestehen");
    ASSERT_EQ(ergebnis, 1);
    const std::string datei = Lies(eigene);
    EXPECT_EQ(Werte(datei, "//Ort", "Name"), (std::vector<std::string> {"Kuchl", "Hallein"})) << datei;
    EXPECT_EQ(Werte(datei, "//Ort", "Nr"), (std::vector<std::string> {"50207", "50205"}));
    EXPECT_EQ(Werte(datei, "//Ort", "qb_0"), (std::vector<std::string> {"0.34", "0.3422"}));
    EXPECT_EQ(Werte(datei, "//Ort", "NextOrtWind"), (std::vector<std::string> {"", ""}));
    // Merged again: one Hallein, the user's, answered with its own values.
    XMLParser& orte = kataloge_.Dokumente().Orte();
    orte.ResetPosition();
    const std::string antwort = MatGetOrt(orte, "Salzburg", "Hallein", "Hallein", "Aus");
    EXPECT_EQ(Werte(antwort, "//Ort/sk"), (std::vector<std::string> {"2.5"})) << antwort;
    EXPECT_EQ(Werte(antwort, "//Ort/qb0"), (std::vector<std::string> {"0.3422"}));
}

// A flat bar copied as an own section keeps only its name and dimensions; OK has its moduli computed and stores
// it: Fl 105x12 lies flat, h = s = 12 mm: W2 = b h²/6 = 10.5 · 1.2² / 6 = 2.52 cm³, W3 = h b²/6 = 1.2 · 10.5² / 6
// = 22.05 cm³.
TEST_F(Verwaltungsseiten, AnOwnSectionIsStoredWithItsComputedModuliAndFoundByTheProfileAnswer)
{
    ASSERT_EQ(kataloge_.LoadVerwaltungsDaten(), 1);
    Keine keine;
    CDlgVerwBasis d(kataloge_, kataloge_.Dokumente().Querschnitt());
    QString fehler;
    const int ergebnis = Bearbeiten(d, [&](QWebEnginePage& p) {
        Bereich(p, "Querschnitte / Stahl / Flachstahl / Fl");
        Kopieren(p, "Eintraege", "Fl 20x5");
        const QString fl = Letzte(p, "Eintraege");
        Setzen(p, fl + "_b", "105");
        Setzen(p, fl + "_s", "1x");
        Js(p, "VerwBasis.Ok()");
        fehler = Fehler(p);
        Setzen(p, fl + "_s", "12");
        Js(p, "VerwBasis.Ok()");
        fehler += "|" + Fehler(p);
        Setzen(p, fl + "_Name", "Fl 105x12");
        Js(p, "document.getElementById('OK').click()");
    });
    // In UTF-16: the quotes are no ISO-8859-1.
    const QString name = QString::fromUtf16(u"Eintrag 1: Name: \u201EFl 20x5\u201C gibt es in Querschnitte / Stahl / "
                                            u"Flachstahl / Fl schon");
    EXPECT_EQ(fehler, name + QString::fromUtf16(u"|Eintrag 1: s: \u201E1x\u201C ist keine Zahl|") + name);
    ASSERT_EQ(ergebnis, 1);
    const std::string datei = Lies(verwaltung_ / "mavrUserQuerschnittDaten.xml");
    EXPECT_NE(datei.find("<Version>5305</Version>"), std::string::npos) << datei;
    EXPECT_EQ(Werte(datei, "//Mat/Name"), (std::vector<std::string> {"Fl 105x12"})) << datei;
    EXPECT_EQ(datei.find("<A>"), std::string::npos);  // the copied bar's area is not kept
    // Read without the locale, which the tests set to a decimal comma.
    const auto zahl = [](const std::vector<std::string>& w) {
        double x = -1;
        if (w.size() == 1)
            std::from_chars(w[0].data(), w[0].data() + w[0].size(), x);
        return x;
    };
    EXPECT_NEAR(zahl(Werte(datei, "//Mat/W2")), 2.52, 1e-4);
    EXPECT_NEAR(zahl(Werte(datei, "//Mat/W3")), 22.05, 1e-4);
    // Merged again: the profile answer finds the user's bar, marked as the user's.
    const std::string antwort =
        MatGetProfilBezeichnung(kataloge_.Dokumente().Querschnitt(), "Stahl", "Flachstahl", "Fl", "Fl 105x12");
    EXPECT_EQ(Werte(antwort, "//User"), (std::vector<std::string> {"Ja"})) << antwort;
}

// A steel grade copied as an own material keeps its values as written (the expansion 0.000012 unrounded); a
// name the place already has is refused.
TEST_F(Verwaltungsseiten, AnOwnMaterialKeepsItsValuesAndANameTakenIsRefused)
{
    ASSERT_EQ(kataloge_.LoadVerwaltungsDaten(), 1);
    Keine keine;
    CDlgVerwBasis d(kataloge_, kataloge_.Dokumente().Material());
    QString fehler;
    const int ergebnis = Bearbeiten(d, [&](QWebEnginePage& p) {
        Bereich(p, "EC3 / Stahl");
        Kopieren(p, "Eintraege", "S235");
        const QString s = Letzte(p, "Eintraege");
        Setzen(p, s + "_Name", "S355");
        Setzen(p, s + "_fy", "240,5");
        Js(p, "VerwBasis.Ok()");
        fehler = Fehler(p);
        Setzen(p, s + "_Name", "S235 Werk");
        Js(p, "document.getElementById('OK').click()");
    });
    EXPECT_EQ(fehler, QString::fromUtf16(u"Eintrag 1: Name: \u201ES355\u201C gibt es in EC3 / Stahl schon"));
    ASSERT_EQ(ergebnis, 1);
    const std::string datei = Lies(verwaltung_ / "mavrUserMaterialDaten.xml");
    EXPECT_EQ(Werte(datei, "//Mat/fy"), (std::vector<std::string> {"240.5"})) << datei;
    EXPECT_EQ(Werte(datei, "//Mat/alpha"), (std::vector<std::string> {"0.000012"}));
    EXPECT_EQ(Werte(datei, "//Mat", "Quelle"), (std::vector<std::string> {""}));
    const std::string merged = kataloge_.Dokumente().Material().GetDocument();
    EXPECT_NE(merged.find("<Name>S235 Werk</Name>"), std::string::npos);
}

}  // namespace

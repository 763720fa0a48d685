#include "app/html/DispatchAufgabe.h"

#include "app/database/C_DBCON.h"
#include "app/database/C_DBPATH.h"
#include "app/html/Anfrageparameter.h"
#include "app/html/CSyncObj.h"
#include "app/html/C_HtmlWnd.h"
#include "app/html/Fehlerantwort.h"
#include "app/html/SeiteAusgabe.h"
#include "app/html/SeiteDetailstufen.h"
#include "app/html/SeiteLastfall.h"
#include "app/html/SeiteMaterial.h"
#include "app/print/ErzeugePdf.h"
#include "calc/checkbase/StufenRahmen.h"
#include "calc/completion/Querschnittswerte.h"
#include "calc/pipeline/Stufen.h"
#include "drawing/GraGrafik3D.h"
#include "xml/ArbeitsXML.h"

#include <array>
#include <string_view>

namespace {

// What follows a command's action.
enum class Abschluss {
    Antwort,  // the answer text goes to the page
    Weiter,  // the action handed the request to its keeper
    Keine,  // the page gets no answer
};

struct Befehl {
    std::unique_ptr<CSyncObj> anfrage;
    const std::string& parameter;
    C_HtmlWnd* fenster;
    bool hatFehler = false;

    std::string& Daten() { return anfrage->Daten(); }
    void Fehler(const std::string& text)
    {
        Daten() = Fehlerantwort(text);
        hatFehler = true;
    }
};

using Aktion = Abschluss (*)(Befehl&);

Abschluss Material(Befehl& b)
{
    // A kind the catalogue query does not know keeps the data text.
    if (std::optional<std::string> antwort = MaterialAntwort(b.parameter, Katalogdokumente::Get()))
        b.Daten() = std::move(*antwort);
    return Abschluss::Antwort;
}

Abschluss GetAlleMatWerte(Befehl& b)
{
    b.Daten() = AlleMatWerteAntwort(b.Daten(), Katalogdokumente::Get());
    return Abschluss::Antwort;
}

Abschluss GetAlleOrte(Befehl& b)
{
    b.Daten() = Katalogdokumente::Get().Orte().GetDocument();
    return Abschluss::Antwort;
}

Abschluss Lastfall(Befehl& b)
{
    SeiteLastfall(std::move(b.anfrage), GetUrlParam(b.parameter, "Teillastfälle"));
    return Abschluss::Weiter;
}

Abschluss CallbackWorker(Befehl&)
{
    // No worker call waits while the worker page's calls are not carried out: the page gets its own data text.
    return Abschluss::Antwort;
}

Abschluss Ergaenzung(Befehl& b)
{
    ArbeitsXML doc;
    if (!doc.SetDocument(b.Daten().c_str())) {
        b.Fehler("Ergänzung: die Seite schickte kein wohlgeformtes Dokument.");
        return Abschluss::Antwort;
    }
    if (GetUrlParam(b.parameter, "Typ") == "Querschnitt") {
        const Fehlerliste fehler = StufeMitFehlern(StufenFehler, [&] { PruefeQuerschnitte(doc); });
        if (!fehler.Leer()) {
            b.Daten() = fehler.Markup();
            b.hatFehler = true;
            return Abschluss::Antwort;
        }
    }
    b.Daten() = doc.GetDocument();
    return Abschluss::Antwort;
}

Abschluss Berechnung(Befehl& b)
{
    if (b.fenster == nullptr) {
        b.Fehler("Berechnung: nur das Bauteilfenster rechnet.");
        return Abschluss::Antwort;
    }
    b.fenster->Berechnung(std::move(b.anfrage));
    return Abschluss::Weiter;
}

Abschluss BerechnungAbbrechen(Befehl& b)
{
    if (b.fenster != nullptr)
        b.fenster->BerechnungAbbrechen();
    return Abschluss::Keine;
}

Abschluss AddDetailstufen(Befehl& b)
{
    SeiteDetailstufen(std::move(b.anfrage), b.parameter);
    return Abschluss::Weiter;
}

Abschluss ErzeugeAusgabeBefehl(Befehl& b)
{
    const Ausgabeantwort antwort = ErzeugeAusgabe(Anwendungsdruck(), b.parameter, b.Daten());
    if (antwort.testLauf)
        b.anfrage->ExecuteJSArg("test_NeuenBtlladen", "");
    b.Daten() = antwort.text;
    b.hatFehler = antwort.hatFehler;
    return Abschluss::Antwort;
}

Abschluss LoadBtlXML(Befehl& b)
{
    const std::string pfad = GetUrlParam(b.parameter, "Pfad");
    C_DBPATH bauteil(pfad);
    std::string eingabe, ergebnis;
    if (bauteil.BTLnr() == 0 || !GetGlobalDBCON().GetBauteilXML(bauteil, eingabe, ergebnis)) {
        b.Fehler("Bauteil konnte nicht gefunden werden! (" + pfad + ")");
        return Abschluss::Antwort;
    }
    b.Daten() = std::move(eingabe);
    return Abschluss::Antwort;
}

Abschluss VolumenBerechnen(Befehl& b)
{
    CMarkupSTL doc;
    if (!doc.SetDocument(b.Daten().c_str())) {
        b.Fehler("VolumenBerechnen: die Seite schickte kein wohlgeformtes Dokument.");
        return Abschluss::Antwort;
    }
    std::string zeichnung;
    const Fehlerliste fehler = StufeMitFehlern(StufenFehler, [&] {
        GraGrafik3D grafik;
        grafik.FromXML(doc);
        const Ttext xml = grafik.ToXML();
        zeichnung.assign(static_cast<const char*>(xml), xml.Length());
    });
    b.hatFehler = !fehler.Leer();
    b.Daten() = b.hatFehler ? fehler.Markup() : std::move(zeichnung);
    return Abschluss::Antwort;
}

Abschluss UpdateTempFop(Befehl& b)
{
    // Answered with the data text; a failure shows at the output that needs the stylesheet.
    Anwendungsdruck().UpdateTempFop(GetUrlParam(b.parameter, "Statik"), GetUrlParam(b.parameter, "Nachweis"),
                                    GetUrlParam(b.parameter, "Bauteil"));
    return Abschluss::Antwort;
}

struct Eintrag {
    std::string_view name;
    Aktion aktion;  // nullptr: not carried out by this program yet
};

// In the order of comparison; the names are unique.
constexpr std::array<Eintrag, 46> kBefehle {{
    {"Material", Material},
    {"GetAlleMatWerte", GetAlleMatWerte},
    {"GetAlleOrte", GetAlleOrte},
    {"PlabalBreite", nullptr},
    {"DeckensprungBreite", nullptr},
    {"Lastfall", Lastfall},
    {"showWorkerDevBar", nullptr},
    {"ReLoadWorker", nullptr},
    {"ErzeugeLastGrafik", nullptr},
    {"createBewehrung", nullptr},
    {"BewZeichnen", nullptr},
    {"callWorkerFunction", nullptr},
    {"callbackWorker", CallbackWorker},
    {"Ergänzung", Ergaenzung},
    {"Berechnung", Berechnung},
    {"BerechnungAbbrechen", BerechnungAbbrechen},
    {"addDetailstufen", AddDetailstufen},
    {"StartExportWindber", nullptr},
    {"StartExportSVGBew", nullptr},
    {"StartExportStahlliste", nullptr},
    {"ErgExport", nullptr},
    {"Schliessen", nullptr},
    {"Speichern", nullptr},
    {"SpeichernUnter", nullptr},
    {"TestFunktionEingabeXML", nullptr},
    {"TestFunktionArbeitsXML", nullptr},
    {"TestFunktionAusgabeXML", nullptr},
    {"ErzeugeAusgabe", ErzeugeAusgabeBefehl},
    {"TestNextBauteil", nullptr},
    {"AutoDbCalc", nullptr},
    {"Datenübernahme", nullptr},
    {"StahllisteErstellen", nullptr},
    {"BtlvonStahllisteEntfernen", nullptr},
    {"ErgänzungStahlliste", nullptr},
    {"StahllisteVerPos", nullptr},
    {"ImportLast", nullptr},
    {"LoadBtlXML", LoadBtlXML},
    {"VolumenBerechnen", VolumenBerechnen},
    {"GlobalSaveAndClose", nullptr},
    {"UpdateAppFontSize", nullptr},
    {"UpdateTempFop", UpdateTempFop},
    {"BewManDlg", nullptr},
    {"ExportDXF", nullptr},
    {"ExportBVBS", nullptr},
    {"FileOpen", nullptr},
    {"calcEG", nullptr},
}};

}  // namespace

void DispatchAufgabe(std::unique_ptr<CSyncObj> anfrage, C_HtmlWnd* fenster)
{
    const std::string parameter = anfrage->Params();
    Befehl befehl {std::move(anfrage), parameter, fenster};
    const std::string aufgabe = GetUrlParam(parameter, "Aufg");
    Abschluss abschluss = Abschluss::Antwort;
    for (const Eintrag& e : kBefehle) {
        if (e.name != aufgabe)
            continue;
        if (e.aktion == nullptr)
            befehl.Fehler("Der Seitenbefehl \"" + aufgabe + "\" ist in diesem Programm noch nicht verfügbar.");
        else
            abschluss = e.aktion(befehl);
        break;
    }
    if (abschluss == Abschluss::Antwort)
        befehl.anfrage->SendAnswer(befehl.hatFehler);
}

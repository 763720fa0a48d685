#include "app/html/DispatchAufgabe.h"

#include "app/database/C_DBCON.h"
#include "app/database/C_DBPATH.h"
#include "app/html/Anfrageparameter.h"
#include "app/html/CSyncObj.h"
#include "app/html/Fehlerantwort.h"
#include "app/html/GespeichertesBauteil.h"
#include "app/html/Rueckfragen.h"
#include "app/html/SeiteAusgabe.h"
#include "app/html/SeiteBewehrung.h"
#include "app/html/SeiteBreiten.h"
#include "app/html/SeiteDatenaustausch.h"
#include "app/html/SeiteDetailstufen.h"
#include "app/html/SeiteLastfall.h"
#include "app/html/SeiteMaterial.h"
#include "app/html/SeiteSpeichern.h"
#include "app/html/Seitenbesitzer.h"
#include "app/html/Stahlliste.h"
#include "app/print/ErzeugePdf.h"
#include "calc/checkbase/StufenRahmen.h"
#include "calc/completion/ErgEigengewicht.h"
#include "calc/completion/Querschnittswerte.h"
#include "calc/pipeline/Stufen.h"
#include "calc/reinforcement/managers/BewManDlg.h"
#include "drawing/GraGrafik3D.h"
#include "platform/Dateien.h"
#include "platform/LogTimer.h"
#include "platform/Logdatei.h"
#include "platform/Zeichensatz.h"
#include "xml/ArbeitsXML.h"
#include "xml/TextCoding.h"

#include <array>
#include <functional>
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
    const std::string& aufgabe;
    Bauteilfenster* fenster;
    Hauptrahmen* rahmen;
    bool hatFehler = false;

    std::string& Daten() { return anfrage->Daten(); }
    void Fehler(const std::string& text)
    {
        Daten() = Fehlerantwort(text);
        hatFehler = true;
    }
    void Setzen(Seitenantwort antwort)
    {
        Daten() = std::move(antwort.text);
        hatFehler = antwort.hatFehler;
    }
    void KeinDokument() { Fehler(aufgabe + ": die Seite schickte kein wohlgeformtes Dokument."); }
    // The stage's Fehler records in place of the answer when the work throws.
    bool Stufe(const std::function<void()>& arbeit)
    {
        const Fehlerliste fehler = StufeMitFehlern(StufenFehler, arbeit);
        if (fehler.Leer())
            return true;
        Daten() = fehler.Markup();
        hatFehler = true;
        return false;
    }
    std::string Param(const char* schluessel) const { return GetUrlParam(parameter, schluessel); }

    // The main frame; nullptr with a Fehler when the page is shown without one.
    Hauptrahmen* Rahmen()
    {
        if (rahmen == nullptr)
            Fehler(aufgabe + ": ohne Hauptfenster nicht ausführbar.");
        return rahmen;
    }
    // The component window a worker call goes to: the page's own, else the frame's first one; nullptr with a
    // Fehler when there is none, since the request would wait for ever.
    Bauteilfenster* Zielfenster()
    {
        Bauteilfenster* f = fenster ? fenster : rahmen ? rahmen->ErstesBauteilfenster() : nullptr;
        if (f == nullptr)
            Fehler(aufgabe + ": kein Bauteilfenster ist offen.");
        return f;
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

Abschluss Breiten(Befehl& b, bool deckensprung)
{
    if (std::optional<std::string> antwort = MitwirkendeBreiten(b.Daten(), deckensprung))
        b.Daten() = std::move(*antwort);
    else
        b.KeinDokument();
    return Abschluss::Antwort;
}

Abschluss PlabalBreite(Befehl& b)
{
    return Breiten(b, false);
}

Abschluss DeckensprungBreite(Befehl& b)
{
    return Breiten(b, true);
}

Abschluss Lastfall(Befehl& b)
{
    SeiteLastfall(std::move(b.anfrage), b.Param("Teillastfälle"));
    return Abschluss::Weiter;
}

Abschluss ShowWorkerDevBar(Befehl& b)
{
    if (b.fenster != nullptr && b.fenster->Workerseite() != nullptr)
        b.fenster->Workerseite()->ExecuteJSArgs("showDevBar", {"Worker"});
    return Abschluss::Antwort;
}

// A script name, "f" or "a.b": the page's text names the function, it must not carry script of its own.
bool IstFunktionsname(const std::string& name)
{
    bool anfang = true;
    for (const char c : name) {
        const bool buchstabe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$';
        if (c == '.' && !anfang)
            anfang = true;
        else if (buchstabe || (!anfang && c >= '0' && c <= '9'))
            anfang = false;
        else
            return false;
    }
    return !anfang;
}

Abschluss ReLoadWorker(Befehl& b)
{
    // The start function is called in the reloaded page.
    if (!IstFunktionsname(b.Param("Mode"))) {
        b.Fehler("ReLoadWorker: \"" + b.Param("Mode") + "\" ist kein Funktionsname.");
        return Abschluss::Antwort;
    }
    Bauteilfenster* f = b.Zielfenster();
    if (f == nullptr)
        return Abschluss::Antwort;
    f->ReloadWorker(b.Param("Mode"),
                    {b.Param("Statik"), b.Param("Nachweis"), b.Param("Bauteil"), b.Param("SubBauteil"),
                     b.Param("Brandfall")},
                    std::move(b.anfrage));
    return Abschluss::Weiter;
}

// The request waits in the window's list until the worker page calls back; a page call that cannot be made
// would leave it waiting for ever, so it is answered with a Fehler instead.
Abschluss Workeraufruf(Befehl& b, Bauteilfenster* f, const std::string& funktion,
                       const std::vector<std::string>& argumente)
{
    if (f == nullptr)
        return Abschluss::Antwort;
    c_cefBrowser* worker = f->Workerseite();
    if (worker == nullptr || !worker->ExecuteJSArgs(funktion.c_str(), argumente)) {
        b.Fehler(b.aufgabe + ": die Workerseite des Bauteilfensters ist nicht geladen.");
        return Abschluss::Antwort;
    }
    f->WartendeWorkeraufrufe.push_back(std::move(b.anfrage));
    return Abschluss::Weiter;
}

Abschluss ErzeugeLastGrafik(Befehl& b)
{
    return Workeraufruf(b, b.Zielfenster(), "ErzeugeLastGrafik",
                        {b.Param("Width"), b.Param("Height"), b.Daten(), b.Param("Rand"), "null", "true"});
}

Abschluss CallWorkerFunction(Befehl& b)
{
    const std::string funktion = b.Param("functName");
    if (!IstFunktionsname(funktion)) {
        b.Fehler("callWorkerFunction: \"" + funktion + "\" ist kein Funktionsname.");
        return Abschluss::Antwort;
    }
    return Workeraufruf(b, b.Zielfenster(), funktion,
                        {b.Daten(), b.Param("param1"), b.Param("param2"), b.Param("param3"), b.Param("param4"),
                         b.Param("param5")});
}

// The worker page renders the drawing that is set up here.
Abschluss BewZeichnen(Befehl& b)
{
    std::optional<std::string> dokument;
    if (!b.Stufe([&] { dokument = BewZeichnenDokument(b.Daten()); }))
        return Abschluss::Antwort;
    if (!dokument) {
        b.KeinDokument();
        return Abschluss::Antwort;
    }
    return Workeraufruf(b, b.Zielfenster(), "makeBewehrungsGrafik", {*dokument});
}

Abschluss CallbackWorker(Befehl& b)
{
    // Matched by order only: the worker page answers its calls one by one as they came.
    if (b.fenster != nullptr && !b.fenster->WartendeWorkeraufrufe.empty()) {
        std::unique_ptr<CSyncObj> erster = std::move(b.fenster->WartendeWorkeraufrufe.front());
        b.fenster->WartendeWorkeraufrufe.pop_front();
        erster->Daten() = b.Daten();
        erster->SendAnswer(false);
    }
    return Abschluss::Antwort;
}

Abschluss Ergaenzung(Befehl& b)
{
    ArbeitsXML doc;
    if (!doc.SetDocument(b.Daten().c_str())) {
        b.KeinDokument();
        return Abschluss::Antwort;
    }
    if (b.Param("Typ") == "Querschnitt" && !b.Stufe([&] { PruefeQuerschnitte(doc); }))
        return Abschluss::Antwort;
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

Abschluss StartExport(Befehl& b)
{
    Hauptrahmen* r = b.Rahmen();
    if (r == nullptr)
        return Abschluss::Antwort;
    const std::string dokument = b.Daten();
    r->ExportOeffnen(dokument, std::move(b.anfrage));
    return Abschluss::Weiter;
}

Abschluss ErgExport(Befehl& b)
{
    if (b.fenster != nullptr) {
        if (std::unique_ptr<CSyncObj> export_ = std::move(b.fenster->Exportanfrage)) {
            export_->Daten() = b.Daten();
            export_->SendAnswer(false);
        }
        b.fenster->SchliessenPosten();
    }
    if (b.rahmen != nullptr)
        b.rahmen->EndStatusDlg();
    return Abschluss::Keine;
}

// A page names the file only in a test run, inside the test folder: the request's text must not choose where
// the program writes.
Abschluss TestFunktionXML(Befehl& b)
{
    std::string name = b.Param("Pfad") + ".xml";
    for (char& c : name)
        if (c == '\\')
            c = '/';
    const std::filesystem::path ziel = Latin1NachUtf8(name);
    if (Testordner().empty() || !platform::LiegtIn(ziel, Testordner())) {
        b.Fehler(b.aufgabe + ": die Datei " + name + " liegt nicht im Testordner.");
        return Abschluss::Antwort;
    }
    CMarkupSTL doc;
    if (!doc.SetDocument(b.Daten().c_str())) {
        b.Fehler(b.aufgabe + ": die Seite schickte kein wohlgeformtes Dokument.");
        return Abschluss::Antwort;
    }
    if (!doc.Save(ziel.c_str()))
        b.Fehler(b.aufgabe + ": die Datei " + name + " kann nicht geschrieben werden.");
    return Abschluss::Antwort;
}

Abschluss TestNextBauteil(Befehl& b)
{
    if (Hauptrahmen* r = b.Rahmen())
        r->TestNextBauteil(b.Daten());
    return Abschluss::Antwort;
}

Abschluss AutoDbCalc(Befehl& b)
{
    if (Hauptrahmen* r = b.Rahmen())
        r->AutoDbCalc();
    return Abschluss::Antwort;
}

// Storing and closing answer the page themselves.
template <void (*befehl)(CSyncObj&, const std::string&, Hauptrahmen*)> Abschluss Ablage(Befehl& b)
{
    befehl(*b.anfrage, b.parameter, b.rahmen);
    return Abschluss::Keine;
}

Abschluss GlobalSaveAndClose(Befehl& b)
{
    if (b.rahmen != nullptr)
        if (Bauteilfenster* f = b.rahmen->ErstesBauteilfenster())
            f->Close();
    return Abschluss::Antwort;
}

Abschluss UpdateAppFontSize(Befehl& b)
{
    if (Hauptrahmen* r = b.Rahmen())
        r->SetSchriftgroesse(TextToInt(b.Param("Size")));
    return Abschluss::Antwort;
}

Abschluss AddDetailstufen(Befehl& b)
{
    SeiteDetailstufen(std::move(b.anfrage), b.parameter);
    return Abschluss::Weiter;
}

Abschluss ErzeugeAusgabeBefehl(Befehl& b)
{
    const Ausgabeantwort antwort = ErzeugeAusgabe(Anwendungsdruck(), b.parameter, b.Daten());
    if (antwort.abgebrochen) {
        b.anfrage->ExecuteJSArg("PDFSaveCancel", "");
        return Abschluss::Keine;
    }
    if (antwort.testLauf)
        b.anfrage->ExecuteJSArg("test_NeuenBtlladen", "");
    else if (!antwort.hatFehler)
        Anwendungsdruck().Oeffnen(antwort.pdf);
    b.Daten() = antwort.text;
    b.hatFehler = antwort.hatFehler;
    return Abschluss::Antwort;
}

Abschluss StahllisteErstellenBefehl(Befehl& b)
{
    const Stahllistensammlung s =
        StahllisteErstellen(GetUrlParamList(b.parameter, "BtlPfad"), b.Param("VerPosAktualisieren") == "Ein");
    if (!s.meldung.empty())
        b.anfrage->ExecuteJSArg("BTLPrüfenStahlliste.BTLPrüfenStahllisteDlg", s.meldung.c_str());
    b.Daten() = s.dokument;
    return Abschluss::Antwort;
}

Abschluss BtlvonStahllisteEntfernenBefehl(Befehl& b)
{
    BtlvonStahllisteEntfernen(b.Param("BtlPfad"));
    return Abschluss::Antwort;
}

Abschluss ErgaenzungStahlliste(Befehl& b)
{
    XMLParser doc;
    if (!doc.SetDocumentString(b.Daten())) {
        b.KeinDokument();
        return Abschluss::Antwort;
    }
    if (b.Stufe([&] { ErgaenzeStahlliste(doc); }))
        b.Daten() = doc.GetDocument();
    return Abschluss::Antwort;
}

Abschluss StahllisteVerPos(Befehl& b)
{
    XMLParser liste;
    if (!liste.SetDocumentString(b.Daten())) {
        b.KeinDokument();
        return Abschluss::Antwort;
    }
    const std::string schreiben = b.Param("PosNrSchreiben");
    StahllisteAbgleichen(liste, schreiben, b.Param("StahllistePfad"));
    if (schreiben == "schreiben")
        AktuelleRueckfragen().Meldung("Die Stahlliste wurde mit den Bauteilen abgeglichen und gespeichert.");
    return Abschluss::Antwort;
}

Abschluss LoadBtlXML(Befehl& b)
{
    const std::string pfad = b.Param("Pfad");
    if (std::optional<GespeichertesBauteil> bauteil = BauteilLesen(pfad))
        b.Daten() = std::move(bauteil->eingabe);
    else
        b.Fehler(NichtGefunden(pfad));
    return Abschluss::Antwort;
}

Abschluss DatenuebernahmeBefehl(Befehl& b)
{
    if (Hauptrahmen* r = b.Rahmen())
        b.Setzen(Datenuebernahme(*r));
    return Abschluss::Antwort;
}

Abschluss ImportLastBefehl(Befehl& b)
{
    b.Setzen(ImportLast(b.parameter, b.Daten(), b.rahmen));
    return Abschluss::Antwort;
}

// The page made the file's content; the user chooses where it goes.
Abschluss Exportdatei(Befehl& b, const char* endung)
{
    const std::filesystem::path ziel = AktuelleRueckfragen().Speichern(endung);
    if (!ziel.empty())
        InDateiSchreiben(ziel, b.Daten());
    return Abschluss::Antwort;
}

Abschluss ExportDXF(Befehl& b)
{
    return Exportdatei(b, "dxf");
}

Abschluss ExportBVBS(Befehl& b)
{
    return Exportdatei(b, "abs");
}

// A picture for the page: its path and extension, "C:\Bilder\Plan.JPG|JPG".
Abschluss FileOpen(Befehl& b)
{
    const std::filesystem::path bild =
        AktuelleRueckfragen().Oeffnen("Windows - Bitmap (*.bmp *.dib);;JPEG - Dateiformat (*.jpg *.jpeg)");
    if (bild.empty())
        return Abschluss::Antwort;
    std::string pfad;
    if (!mavrost::xml::Utf8ToLatin1(bild.string(), pfad).empty()) {
        b.Fehler("FileOpen: der Pfad " + bild.string() + " ist in ISO-8859-1 nicht darstellbar.");
        return Abschluss::Antwort;
    }
    const std::size_t punkt = pfad.rfind('.');
    const std::size_t ordner = pfad.find_last_of("/\\");
    const bool hatEndung = punkt != std::string::npos && (ordner == std::string::npos || punkt > ordner);
    b.Daten() = pfad + "|" + (hatEndung ? pfad.substr(punkt + 1) : std::string());
    return Abschluss::Antwort;
}

Abschluss VolumenBerechnen(Befehl& b)
{
    CMarkupSTL doc;
    if (!doc.SetDocument(b.Daten().c_str())) {
        b.KeinDokument();
        return Abschluss::Antwort;
    }
    std::string zeichnung;
    if (b.Stufe([&] {
            GraGrafik3D grafik;
            grafik.FromXML(doc);
            const Ttext xml = grafik.ToXML();
            zeichnung.assign(static_cast<const char*>(xml), xml.Length());
        }))
        b.Daten() = std::move(zeichnung);
    return Abschluss::Antwort;
}

Abschluss UpdateTempFop(Befehl& b)
{
    // Answered with the data text; a failure shows at the output that needs the stylesheet.
    Anwendungsdruck().UpdateTempFop(b.Param("Statik"), b.Param("Nachweis"), b.Param("Bauteil"));
    return Abschluss::Antwort;
}

Abschluss CreateBewehrung(Befehl& b)
{
    b.Daten() = createBewehrung(b.Param("Funktion"));
    return Abschluss::Antwort;
}

Abschluss BewManDlgBefehl(Befehl& b)
{
    if (!CMarkupSTL().SetDocument(b.Daten().c_str())) {
        b.KeinDokument();
        return Abschluss::Antwort;
    }
    BewManDlgAntwort antwort = BewManDlg(b.Param("Richtung"), b.Param("Bauteil"), b.Daten());
    // A form that cannot be made tells the page why; an edit that cannot be applied says so in the document.
    if (antwort.Text.empty() && !antwort.Grund.empty())
        b.Fehler(antwort.Grund);
    else
        b.Daten() = std::move(antwort.Text);
    return Abschluss::Antwort;
}

// Self weight of the members and bodies, at the full factor, for the page's density and count.
Abschluss CalcEG(Befehl& b)
{
    ArbeitsXML arbeit;
    if (!arbeit.SetDocument(b.Daten().c_str())) {
        b.KeinDokument();
        return Abschluss::Antwort;
    }
    XMLParser ablauf;
    ablauf.SetDocument("<mavrost><Ergänzung Typ=\"Eigengewicht\" Faktor=\"100\"/></mavrost>");
    ablauf.FindElement("/mavrost/Ergänzung");
    ablauf.SetAttribute("Wichte", b.Param("Wichte"));
    ablauf.SetAttribute("Anzahl", b.Param("Anzahl"));
    if (b.Stufe([&] {
            PruefeQuerschnitte(arbeit);
            ErgaenzeEigengewicht(arbeit, ablauf);
        }))
        b.Daten() = arbeit.GetDocument();
    return Abschluss::Antwort;
}

struct Eintrag {
    std::string_view name;
    Aktion aktion;
};

// In the order of comparison; the names are unique.
constexpr std::array<Eintrag, 46> kBefehle {{
    {"Material", Material},
    {"GetAlleMatWerte", GetAlleMatWerte},
    {"GetAlleOrte", GetAlleOrte},
    {"PlabalBreite", PlabalBreite},
    {"DeckensprungBreite", DeckensprungBreite},
    {"Lastfall", Lastfall},
    {"showWorkerDevBar", ShowWorkerDevBar},
    {"ReLoadWorker", ReLoadWorker},
    {"ErzeugeLastGrafik", ErzeugeLastGrafik},
    {"createBewehrung", CreateBewehrung},
    {"BewZeichnen", BewZeichnen},
    {"callWorkerFunction", CallWorkerFunction},
    {"callbackWorker", CallbackWorker},
    {"Ergänzung", Ergaenzung},
    {"Berechnung", Berechnung},
    {"BerechnungAbbrechen", BerechnungAbbrechen},
    {"addDetailstufen", AddDetailstufen},
    {"StartExportWindber", StartExport},
    {"StartExportSVGBew", StartExport},
    {"StartExportStahlliste", StartExport},
    {"ErgExport", ErgExport},
    {"Schliessen", Ablage<Schliessen>},
    {"Speichern", Ablage<Speichern>},
    {"SpeichernUnter", Ablage<SpeichernUnter>},
    {"TestFunktionEingabeXML", TestFunktionXML},
    {"TestFunktionArbeitsXML", TestFunktionXML},
    {"TestFunktionAusgabeXML", TestFunktionXML},
    {"ErzeugeAusgabe", ErzeugeAusgabeBefehl},
    {"TestNextBauteil", TestNextBauteil},
    {"AutoDbCalc", AutoDbCalc},
    {"Datenübernahme", DatenuebernahmeBefehl},
    {"StahllisteErstellen", StahllisteErstellenBefehl},
    {"BtlvonStahllisteEntfernen", BtlvonStahllisteEntfernenBefehl},
    {"ErgänzungStahlliste", ErgaenzungStahlliste},
    {"StahllisteVerPos", StahllisteVerPos},
    {"ImportLast", ImportLastBefehl},
    {"LoadBtlXML", LoadBtlXML},
    {"VolumenBerechnen", VolumenBerechnen},
    {"GlobalSaveAndClose", GlobalSaveAndClose},
    {"UpdateAppFontSize", UpdateAppFontSize},
    {"UpdateTempFop", UpdateTempFop},
    {"BewManDlg", BewManDlgBefehl},
    {"ExportDXF", ExportDXF},
    {"ExportBVBS", ExportBVBS},
    {"FileOpen", FileOpen},
    {"calcEG", CalcEG},
}};

}  // namespace

void DispatchAufgabe(std::unique_ptr<CSyncObj> anfrage, Bauteilfenster* fenster, Hauptrahmen* rahmen)
{
    const std::string parameter = anfrage->Params();
    const std::string aufgabe = GetUrlParam(parameter, "Aufg");
    Befehl befehl {std::move(anfrage), parameter, aufgabe, fenster, rahmen};
    Abschluss abschluss = Abschluss::Antwort;
    for (const Eintrag& e : kBefehle) {
        if (e.name != aufgabe)
            continue;
        // Each command's time and memory go to the run log.
        std::string schritt;
        platform::LogTimer probe;
        probe.Start(schritt, "Schritt Aufg=\"" + Kodiert(e.name) + "\"");
        abschluss = e.aktion(befehl);
        probe.Stop();
        platform::RunLogAnhaengen(schritt);
        break;
    }
    if (abschluss == Abschluss::Antwort)
        befehl.anfrage->SendAnswer(befehl.hatFehler);
}

#include "calc/pipeline/Berechnungsablauf.h"

#include "calc/checkbase/Ausnutzung.h"
#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/checkbase/BerBuffer.h"
#include "calc/checkbase/Fehler.h"
#include "calc/checkbase/Fehlerliste.h"
#include "calc/checkbase/StufenRahmen.h"
#include "calc/checkbase/Teilnachweise.h"
#include "calc/completion/Ergaenzungen.h"
#include "calc/completion/ErgaenzungsLauf.h"
#include "calc/ec2/Dialogverankerung.h"
#include "calc/ec2/Plattendurchbruchgrafik.h"
#include "calc/pipeline/Abbruchregel.h"
#include "calc/pipeline/Auftrag.h"
#include "calc/pipeline/BSPQuerschnitte.h"
#include "calc/pipeline/BerJob.h"
#include "calc/pipeline/Eingabepruefung.h"
#include "calc/pipeline/Erddruckdienste.h"
#include "calc/pipeline/Fortschritt.h"
#include "calc/pipeline/Metallquerschnitte.h"
#include "calc/pipeline/NachweisStufe.h"
#include "calc/pipeline/Stufen.h"
#include "calc/punching/DstDaten.h"
#include "calc/statics/StatikZahlen.h"
#include "kernel/console.h"
#include "kernel/heap.h"
#include "kernel/iobuf.h"
#include "platform/Laufspeicher.h"
#include "platform/Logdatei.h"
#include "platform/MessageQueue.h"
#include "platform/Ordner.h"
#include "xml/ArbeitsXML.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kLeeresBauteil = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><mavrost></mavrost>";

struct ClogLoesen {
    ~ClogLoesen() { clog.Close(); }
};

class Durchgang {
public:
    Durchgang(XMLParser& ablauf, ArbeitsXML& basis, BerJob* job, std::vector<double>& verlauf,
              const std::string& auftragsFehler, const std::string& warnungen)
        : ablauf_(ablauf),
          basis_(basis),
          job_(job),
          verlauf_(verlauf),
          auftragsFehler_(auftragsFehler),
          warnungen_(warnungen)
    {
    }

    void Ausfuehren(ArbeitsXML& pass, int nummer, bool eingabeFehlt);
    // Whether the last pass's document holds a Fehler element: found in it or put in by its Status.
    bool HatFehler() const { return hatFehler_; }

private:
    bool Hat(const char* pfad) { return ablauf_.FindElement(pfad); }
    bool Frei() const { return !fehler_.HatFehler(); }
    void Dazu(const Ttext& t) { fehler_.Text(std::string(static_cast<const char*>(t), t.Length())); }
    void Dazu(const std::string& t) { fehler_.Text(t); }
    void Dazu(const Fehlerliste& f) { fehler_.Anhaengen(f); }
    // Runs one stage; the Fehler it adds name the stage.
    template <class Arbeit> void Stufe(const char* name, Arbeit arbeit)
    {
        fehler_.Abschliessen();
        const std::size_t vorher = fehler_.Anzahl();
        arbeit();
        fehler_.StufeSetzen(name, vorher);
    }
    void AnalyseEntfernen()
    {
        if (ablauf_.FindElement("/mavrost/Analyse"))
            ablauf_.RemoveElement();
    }
    void NamedFunction(ArbeitsXML& pass);
    ErgaenzungsLauf ErgaenzungsDienste(bool mitJob);
    double Mass(ArbeitsXML& pass);
    bool Stillstand() const;
    void FehlerSammeln(ArbeitsXML& pass);

    XMLParser& ablauf_;
    ArbeitsXML& basis_;
    BerJob* job_;
    std::vector<double>& verlauf_;
    const std::string& auftragsFehler_;
    // The Warnung elements of the job, which every pass's result carries under Status/Warnungen.
    const std::string& warnungen_;
    // The pass's Fehler, the stages' records as they reported them.
    Fehlerliste fehler_;
    // The statics results of the pass as numbers, from its statics stage to its check stage.
    StatikZahlen zahlen_;
    bool hatFehler_ = false;
};

// The statics stage and the progress stages as the completion steps use them.
ErgaenzungsLauf Durchgang::ErgaenzungsDienste(bool mitJob)
{
    return ErgaenzungsLauf {[](XMLParser& ablauf, XMLParser& dokument, std::unique_ptr<BerStatik> statik) {
                                return RunStatik(ablauf, dokument, platform::ProzessTempOrdner().c_str(),
                                                 std::move(statik));
                            },
                            [this, mitJob](const char* stufe) {
                                return std::static_pointer_cast<void>(
                                    std::make_shared<Fortschritt>(stufe, job_, mitJob));
                            },
                            [](XMLParser& ablauf, XMLParser& dokument) {
                                return StufeAusfuehren(NachweisFehler, [&] {
                                    Detailstufenstruktur stufen;
                                    NachweiseGrundbau(ablauf, dokument, stufen);
                                });
                            },
                            Erddruckdienste,
                            DialogVerankerungslaenge,
                            PlastischeMetallwerte,
                            BSPZustandElement};
}

void Durchgang::NamedFunction(ArbeitsXML& pass)
{
    const std::string name = ablauf_.GetAttribute("Name");
    Dazu(StufeAusfuehren(StufenFehler, [&] {
        if (name == "ListeBewMoeglichkeiten")
            ListeBewMoeglichkeiten(pass, ablauf_);
        else if (name == "ErzeugeGrafikPlattendurchbruch")
            ErzeugeGrafikPlattendurchbruch(pass, ablauf_);
        else if (name == "Dst_BewVerlegung")
            DstDaten().BewVerlegung(pass, ablauf_);
        else
            FehlerMelden("Unbekannte Funktion '" + name + "'.");
    }));
}

double Durchgang::Mass(ArbeitsXML& pass)
{
    if (!Hat("/mavrost/Analyse/Bewehrungen/Teilnachweise"))
        return AusnutzungsSumme(pass, "alle");
    double m = 0;
    ablauf_.IntoElement();
    while (ablauf_.FindElement("Teilnachweis")) {
        const double summe = AusnutzungsSumme(pass, ablauf_.GetElementData().c_str());
        if (summe > m)
            m = summe;
    }
    return m;
}

bool Durchgang::Stillstand() const
{
    const std::size_t n = verlauf_.size();
    if (n < kStillstandMindestWerte)
        return false;
    for (std::size_t i = n - kStillstandFenster; i < n - 1; ++i)
        if (std::fabs(verlauf_[n - 1] - verlauf_[i]) > kStillstandToleranz)
            return false;
    return true;
}

void Durchgang::FehlerSammeln(ArbeitsXML& pass)
{
    pass.RewindToStart();
    std::string gefunden;
    while (pass.FindElement("//Fehler"))
        gefunden += pass.GetElemXml();
    hatFehler_ = !gefunden.empty();
    fehler_.Text(gefunden);
    if ((fehler_.Leer() && warnungen_.empty()) || !pass.FindElement("/mavrost"))
        return;
    pass.IntoElement();
    pass.AddElement("Status");
    pass.IntoElement();
    if (!fehler_.Leer()) {
        hatFehler_ = true;
        pass.AddElement("Fehler");
        pass.IntoElement();
        fehler_.Einfuegen(pass);
        pass.OutOfElement();
    }
    if (!warnungen_.empty()) {
        pass.AddElement("Warnungen");
        pass.IntoElement();
        pass.AddSubDocument(warnungen_.c_str());
        pass.OutOfElement();
    }
    fehler_ = {};
}

void Durchgang::Ausfuehren(ArbeitsXML& pass, int nummer, bool eingabeFehlt)
{
    // The base document, index and all: the same as parsing its text again, without the parse. A search's
    // next pass and the choice stage read it again; a run of one pass without a choice takes it over.
    if (Hat("/mavrost/Analyse") || Hat("/mavrost/Wahldaten"))
        pass = basis_;
    else
        pass = std::move(basis_);
    pass.RewindToStart();
    fehler_ = {};
    fehler_.Text(auftragsFehler_);
    if (eingabeFehlt) {
        fehler_.Melden("Der Berechnungsauftrag enthält keine gültige Eingabe.");
        fehler_.StufeSetzen(kEingabeStufe, fehler_.Anzahl() - 1);
    }
    const bool mitJob = job_ != nullptr;

    if (Frei() && Hat("/mavrost/Wahldaten")) {
        Ttext info;
        Stufe("Wahl", [&] { Dazu(RunWahl(ablauf_, pass, basis_, info)); });
        FortschrittInfo(info, job_);
    }
    if (Frei() && Hat("/mavrost/Ergänzung"))
        Stufe("Ergänzung", [&] {
            Dazu(StufeAusfuehren(StufenFehler,
                                 [&] { Dazu(RunErgaenzungen(ablauf_, pass, ErgaenzungsDienste(mitJob))); }));
        });
    if (Frei() && Hat("/mavrost/Ergänzung/Volumen"))
        Stufe("Ergänzung",
              [&] { Dazu(StufeAusfuehren(StufenFehler, [&] { Dazu(ErgaenzungVolumen(ablauf_, pass)); })); });
    if (Frei() && Hat("/mavrost/Funktion"))
        Stufe("Funktion", [&] { NamedFunction(pass); });
    if (Frei() && Hat("/mavrost/Statik")) {
        Fortschritt f("Statik", job_, mitJob);
        Stufe("Statik",
              [&] { Dazu(RunStatik(ablauf_, pass, platform::ProzessTempOrdner().c_str(), nullptr, &zahlen_)); });
    }
    if (Frei() && Hat("/mavrost/Nachweise")) {
        Fortschritt f("Nachweis", job_, mitJob);
        Stufe("Nachweis", [&] { Dazu(RunNachweise(ablauf_, pass, &zahlen_)); });
    }
    zahlen_.Leeren();
    if (Frei() && Hat("/mavrost/Nachweise/Nachbearbeitung")) {
        Fortschritt f("Nachbearbeitung", job_, mitJob);
        Stufe("Nachbearbeitung", [&] { Dazu(RunNachbearbeitung(ablauf_, pass)); });
    }
    if (Hat("/mavrost/Analyse")) {
        Fortschritt f("Analyse", job_, mitJob);
        double m = 0;
        Stufe("Analyse", [&] {
            Dazu(RunAnalyse(ablauf_, pass));
            Dazu(StufeAusfuehren(StufenFehler, [&] { m = Mass(pass); }));
        });
        if (m != ausnutzung::nichtNachweisbar)
            verlauf_.push_back(m);
        Ttext wert;
        wert.fmtcpy("%.2f", m);
        f.Melde("Ausnutzung", wert);
    }
    if (Hat("/mavrost/Analyse")) {
        const std::string pruefe = ablauf_.GetAttribute("PrüfeAbbruch");
        if ((pruefe.empty() || pruefe == "Ja") && Stillstand()) {
            AnalyseEntfernen();
            fehler_.Melden("Ausnutzung wird nicht mehr geringer! Suche abgebrochen.");
        } else if (nummer >= kMaxDurchgaenge) {
            AnalyseEntfernen();
            fehler_.Melden("Die Suche wurde nach " + std::to_string(kMaxDurchgaenge) + " Durchgängen abgebrochen.");
        }
    }
    pass.RewindToStart();
    if (fehler_.BeendetSuche())
        AnalyseEntfernen();
    FehlerSammeln(pass);

    platform::Message m;
    while (platform::PeekMessage(m))
        if (m.message == kStopAnfrage)
            AnalyseEntfernen();
}

}  // namespace

bool Berechnungsablauf(XMLParser& ablauf, XMLParser& eingabe, BerJob* job, const std::string& auftragsFehler)
{
    BerBuffer log;
    bool durchgangFehler = false;
    {
        ClogLoesen loesen;
        clog.Close();
        clog.Attach(log);
        clog.putf("<Ablauf Satus=\"Start\"><Memory Typ=\"Start\" Pool=\"%lld\"/>", Heap.Count(StcHeap::Pool));

        const bool eingabeFehlt = !eingabe.FindElement("/mavrost");
        ArbeitsXML basis;
        ArbeitsXML pass;
        if (eingabeFehlt)
            basis.SetDocument(kLeeresBauteil);
        else
            basis.SetDocument(std::move(eingabe));  // the last pass's result takes its place
        std::vector<double> verlauf;
        // A job that does not read is refused as its input check refuses it.
        const Eingabebefund befund = eingabeFehlt ? Eingabebefund {} : Eingabestufe(ablauf, basis);
        const std::string fehler = FehlerDerStufe(auftragsFehler, kEingabeStufe) + befund.fehler;
        Durchgang durchgang(ablauf, basis, job, verlauf, fehler, befund.warnungen);
        const bool suche = ablauf.FindElement("/mavrost/Analyse");
        int nummer = 0;
        do {
            durchgang.Ausfuehren(pass, ++nummer, eingabeFehlt);
            if (job)
                job->DurchgangFertig(nummer, suche, ablauf, pass);
        } while (ablauf.FindElement("/mavrost/Analyse"));
        durchgangFehler = durchgang.HatFehler();

        static_cast<CMarkupSTL&>(eingabe) = std::move(pass);
        eingabe.RewindToStart();
        clog.putf("<Memory Typ=\"Ende\" Pool=\"%lld\"/></Ablauf>", Heap.Count(StcHeap::Pool));
    }
    // A buffer whose memory ran out holds no text at all.
    if (const char* satz = static_cast<const char*>(log))
        platform::RunLogAnhaengen(satz);
    if (eingabe.FindElement("/mavrost")) {
        eingabe.IntoElement();
        eingabe.AddElement("Log");
        eingabe.IntoElement();
        eingabe.AddSubDocument(log);
    }
    // The log holds no Fehler: what the last pass found or added is the answer, without a second search.
    eingabe.RewindToStart();
    return durchgangFehler;
}

int BerechnungsThread(BerJob* job)
{
    platform::LaufspeicherBereiten();
    // The kernel heap's pages for the run are taken beside it, on a thread of the heap's own.
    Heap.MakeSegmentsAhead();
    XMLParser eingabe;
    XMLParser ablauf;
    std::string antwort;
    bool hatFehler = true;
    try {
        const std::string auftragsFehler = SplitJobXml(job->Daten().c_str(), eingabe, ablauf);
        const bool fehler = Berechnungsablauf(ablauf, eingabe, job, auftragsFehler);
        hatFehler = fehler;
        job->ErgebnisFertig(eingabe);
        antwort = eingabe.TakeDocument();
    } catch (...) {
        // The stages catch their own failures; this is the last line so a
        // failed run never blocks the next one.
        antwort = std::string(kLeeresBauteil);
        antwort.insert(antwort.size() - 10,
                       "<Status><Fehler>" + FehlerElement("Die Berechnung wurde abgebrochen.") + "</Fehler></Status>");
    }
    job->Daten() = std::move(antwort);
    // The thread's arena of the kernel heap serves the next run's thread: the pages of its free blocks go back
    // now, since only the thread that holds the arena can give them (54 MB after 2 000 beam positions).
    Heap.Trim();
    job->SendAnswer(hatFehler);
    platform::PostThreadMessage(job->Fenster(), kBerechnungFertig, reinterpret_cast<std::uintptr_t>(job), 0);
    return 0;
}

/*
 * Runs the statics stage: it calculates the load cases, superposes them into combinations,
 * condenses both into an envelope model and writes that model into pass. ablauf says what to run
 * and which positions to keep; pass supplies states and combinations and receives the results.
 * Where the run or the statics type asks for it, zero and turning points are marked in the model
 * before it is written. The steps share the name table statik->Namen, so an id means the same name
 * in each.
 */
#include "calc/checkbase/Fehler.h"
#include "calc/checkbase/StufenRahmen.h"
#include "calc/pipeline/Fabriken.h"
#include "calc/pipeline/Stufen.h"
#include "calc/statics/KombErgebnisse.h"
#include "calc/statics/LastKombinationen.h"
#include "calc/statics/Markierung.h"
#include "calc/statics/MaxMinErgebnis.h"
#include "kernel/console.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// The quantities whose zero and turning points are marked, in this order;
// a plate statics adds its own.
struct Marke {
    const char* typ;
    const char* dir;
};
constexpr Marke kMarken[] = {{"M", "2"}, {"M", "3"}, {"F", "1"}, {"F", "2"}, {"F", "3"}};
constexpr Marke kPlattenMarken[] = {{"M", "1"}, {"Mo", "2"}, {"Mo", "1"}};

bool HatStatik(XMLParser& ablauf, const char* typ)
{
    ablauf.SavePosition("tmpStatik");
    const bool hat = ablauf.FindElementWhere("/mavrost/Statik", "Typ", typ);
    ablauf.RestorePosition("tmpStatik");
    return hat;
}

// The statics type that no factory key knows, for the Fehler.
std::string UnbekannterTyp(XMLParser& ablauf)
{
    ablauf.SavePosition("tmpStatik");
    ablauf.FindElement("/mavrost/Statik");
    const std::string typ = ablauf.GetAttribute("Typ");
    ablauf.RestorePosition("tmpStatik");
    return !typ.empty() ? "Unbekannter Statiktyp '" + typ + "'." : std::string("Die Statik hat keinen Typ.");
}

// Keeps only the member positions that the run asks for.
void Optimierung(XMLParser& ablauf, LFErgebnisse& ergebnisse)
{
    // Without a Stab under Auswahl nothing is erased. With one, a position stays only if its
    // member is listed and has a Pos of that name: if Auswahl lists S1 with Pos1, S1 loses Pos2
    // and S2 loses all its positions, though S2 itself stays in Staebe. Each lookup starts again
    // from the absolute path, so the order of the entries does not matter.
    ablauf.SavePosition("tmpAuswahl");
    if (ablauf.FindElement("/mavrost/Auswahl/Stäbe/Stab"))
        for (StabErgebnis& stab : ergebnisse.Staebe)
            std::erase_if(stab.Positionen, [&](const PosErgebnis& pos) {
                // Names are result data: matched literally, never spliced into the path.
                return !(ablauf.FindElementWhere("/mavrost/Auswahl/Stäbe/Stab", "Name",
                                                 static_cast<const char*>(stab.Name)) &&
                         ablauf.IntoElement() &&
                         ablauf.FindElementWhere("Pos", "Name", static_cast<const char*>(pos.Name)));
            });
    ablauf.RestorePosition("tmpAuswahl");
}

// An empty Statik per state at the start of every node, for the results.
void ZustandGeruest(XMLParser& pass)
{
    pass.SavePosition("tmpToXML");
    std::vector<std::string> zustaende;
    if (pass.FindElement("/mavrost/Zustände") && pass.IntoElement())
        while (pass.FindElement("Zustand"))
            zustaende.push_back(pass.GetAttribute("Name"));
    if (!zustaende.empty() && pass.FindElement("/mavrost/Knoten") && pass.IntoElement())
        while (pass.FindElement("Knoten")) {
            pass.IntoElement();
            for (std::size_t i = 0; i < zustaende.size(); ++i) {
                const std::string text = "<Zustand Name=\"" + Kodiert(zustaende[i]) + "\"><Statik></Statik></Zustand>";
                // The first state goes in front of the node's existing children, each further one
                // behind the element just added, so states A and B end up in that order at the
                // start of the node.
                pass.AddSubDocument(text.c_str(), i == 0 ? CMarkupSTL::InsertBefore : 0);
            }
            pass.OutOfElement();
        }
    pass.RestorePosition("tmpToXML");
}

std::vector<Ttext> Ausgeschlossen(XMLParser& ablauf)
{
    std::vector<Ttext> typen;
    ablauf.SavePosition("tmpExclude");
    if (ablauf.FindElement("/mavrost/Statik/ExcludeLF") && ablauf.IntoElement())
        while (ablauf.FindElement("LF"))
            typen.emplace_back(ablauf.GetAttribute("Typ").c_str());
    ablauf.RestorePosition("tmpExclude");
    return typen;
}

// Flags in the model the positions whose Nachweis is Aus in pass. The cursor of pass is left
// wherever the walk ended; Markieren saves it beforehand and resets it afterwards.
void NachweisAusMarkieren(XMLParser& pass, MaxMinModell& modell)
{
    if (!pass.FindElement("/mavrost/Stäbe") || !pass.IntoElement())
        return;
    while (pass.FindElement("Stab")) {
        const std::string stab = pass.GetAttribute("Name");
        pass.IntoElement();
        while (pass.FindElementWhere("Pos", "Nachweis", "Aus")) {
            // Positions are compared by name id, members by text, so the id must come from the
            // model's own name table to match.
            const int id = modell.Namen.Id(pass.GetAttribute("Name").c_str());
            for (StabMaxMin& s : modell.Staebe) {
                if (s.Name != stab.c_str())
                    continue;
                auto pos = std::find_if(s.Positionen.begin(), s.Positionen.end(),
                                        [&](const PosMaxMin& p) { return p.Name == id; });
                if (pos != s.Positionen.end())
                    pos->NachweisAus = true;
            }
        }
        pass.OutOfElement();
    }
}

// Marks the model once per check entry, for the entry's state, combination and MinMax. An entry
// gets five calls of NullUndWendepunkte, one per line of kMarken, or eight with platten, and then
// one of MomentenNullpunkteM2.
void Markieren(XMLParser& pass, MaxMinModell& modell, bool platten)
{
    pass.SavePosition("tmpMarken");
    NachweisAusMarkieren(pass, modell);
    pass.ResetPosition();
    if (pass.FindElement("mavrost") && pass.IntoElement())
        while (pass.FindElement("Nachweise")) {
            pass.IntoElement();
            while (pass.FindElement("Zustand")) {
                const int zustand = modell.Namen.Id(pass.GetAttribute("Name").c_str());
                pass.IntoElement();
                while (pass.FindElement("Nachweis")) {
                    Markierung m;
                    m.Zustand = zustand;
                    m.Kombination = modell.Namen.Id(pass.GetAttribute("Kombination").c_str());
                    m.MinMax = pass.GetAttribute("MinMax").c_str();
                    auto markiere = [&](const Marke& marke) {
                        m.Typ = marke.typ;
                        m.Dir = marke.dir;
                        NullUndWendepunkte(modell, m);
                    };
                    std::for_each(std::begin(kMarken), std::end(kMarken), markiere);
                    if (platten)
                        std::for_each(std::begin(kPlattenMarken), std::end(kPlattenMarken), markiere);
                    // markiere has left m at the last quantity it handled, F 3 or with platten Mo
                    // 1, so M 2 has to be set again.
                    m.Typ = "M";
                    m.Dir = "2";
                    MomentenNullpunkteM2(modell, m);
                }
                pass.OutOfElement();
            }
            pass.OutOfElement();
        }
    pass.RestorePosition("tmpMarken");
}

// The working directory as it was, whatever a statics system did to it.
struct Verzeichnis {
    // fehler must stand before vorher: members are initialised in declaration order, and the
    // initialiser of vorher already writes to it. Given an error code, current_path reports a
    // failure there instead of throwing, which matters in the destructor.
    std::error_code fehler;
    std::filesystem::path vorher = std::filesystem::current_path(fehler);
    ~Verzeichnis()
    {
        // vorher is empty when the directory could not be read; then there is nothing to go back
        // to.
        if (!vorher.empty())
            std::filesystem::current_path(vorher, fehler);
    }
};

}  // namespace

Ttext RunStatik(XMLParser& ablauf, XMLParser& pass, const Ttext& arbeitsordner, std::unique_ptr<BerStatik> statik,
                StatikZahlen* zahlen)
{
    // Declared outside the lambda, so the directory is put back only after the whole stage has
    // ended, on an early return too.
    Verzeichnis verzeichnis;
    return StufeAusfuehren(StatikFehler, [&] {
        if (!BerStatikCreate(statik, ablauf)) {
            FehlerMelden(UnbekannterTyp(ablauf));
            return;
        }
        statik->Arbeitsordner = arbeitsordner;
        statik->Zahlen = zahlen;
        clog << "<Statik>";
        struct Ende {
            ~Ende() { clog << "</Statik>"; }
        } ende;
        Stoppuhr uhr;
        statik->FromXML(ablauf, pass);
        uhr.Zeile("FromXML");
        const Ttext typ = statik->TypeName();
        MaxMinModell modell(statik->Namen);
        {
            // The load-case and combination results go before the envelopes are written: their memory
            // serves the writing.
            LFErgebnisse ergebnisse;
            statik->Berechnung(ergebnisse);
            uhr.Zeile("Berechnung");
            // Positions dropped here are gone before the superposition, so they enter neither the
            // combinations nor the envelopes.
            Optimierung(ablauf, ergebnisse);
            uhr.Zeile("Optimierung");
            ZustandGeruest(pass);
            LastKombinationen kombinationen(typ, statik->Namen);
            kombinationen.FromXML(pass, Ausgeschlossen(ablauf));
            KombErgebnisse komb;
            kombinationen.Superposition(ergebnisse, komb);
            uhr.Zeile("Superposition");
            MaxMinErgebnis builder(statik->Namen, typ == "Fem");
            builder.BildeMaxMin(ergebnisse, std::move(komb), modell);
        }
        uhr.Zeile("MaxMin");
        // Marking changes the model, so it has to come before ToXML writes it. The plate
        // quantities depend on a Fem Statik in ablauf, not on typ.
        if (HatStatik(ablauf, "Kennzeichnung") || typ == "Anschluss")
            Markieren(pass, modell, HatStatik(ablauf, "Fem"));
        uhr.Zeile("Filtern");
        statik->ToXML(pass, modell, true, true);
        uhr.Zeile("ToXML");
    });
}

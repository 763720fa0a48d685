#include "calc/pipeline/Eingabereferenz.h"

#include "calc/completion/ErgaenzungsTabelle.h"
#include "calc/pipeline/Eingabefelder.h"
#include "calc/pipeline/Eingabegrenzen.h"
#include "calc/pipeline/Eingabewoerter.h"
#include "calc/statics/RahmenLastwoerter.h"

#include <charconv>
#include <span>
#include <vector>

namespace {

// A bound as the reference prints it, without the process locale.
std::string Zahl(double v)
{
    char t[32];
    const auto ende = std::to_chars(t, t + sizeof t, v, std::chars_format::fixed).ptr;
    return std::string(t, ende);
}

const char* Ort(Feldort o)
{
    switch (o) {
    case Feldort::Attribut:
        return "Attribut";
    case Feldort::Kind:
        return "Element";
    case Feldort::Daten:
        return "Inhalt";
    }
    return "";
}

const char* Art(Zahlart a)
{
    switch (a) {
    case Zahlart::Endlich:
        return "endliche Zahl";
    case Zahlart::Positiv:
        return "Zahl größer als 0";
    case Zahlart::NichtNegativ:
        return "Zahl ab 0";
    case Zahlart::Koordinate:
        return "endliche Zahl mit Dezimalpunkt";
    }
    return "";
}

std::string Pflicht(const Eingabefeld& f)
{
    switch (f.Pflicht) {
    case Pflichtart::Noetig:
        return "Pflicht";
    case Pflichtart::Wahl:
        return "wahlweise";
    case Pflichtart::Bedingt:
        return std::string("Pflicht ") + f.Bedingung;
    }
    return "";
}

constexpr const char* kKopf =
    "# Eingabe: Bauteildokument und Ablauf\n"
    "\n"
    "Diese Referenz ist aus den Tabellen geschrieben, nach denen die Stufe \"Eingabe\" einen Auftrag prüft "
    "(`calc/pipeline/Eingabefelder.cpp`, `Eingabewoerter.h`, `Eingabegrenzen.h` und die Worttabellen der Nachweise); "
    "`scripts/update-eingabe` schreibt sie neu, ein Test vergleicht sie mit den Tabellen. Ein Pfad steht unter "
    "`/mavrost` des Bauteildokuments (`Eingabe`), wo nicht \"Ablauf\" davorsteht.\n"
    "\n"
    "## Einheiten\n"
    "\n"
    "Das Dokument rechnet in kN und cm:\n"
    "\n"
    "| Größe | Einheit | Umrechnung |\n"
    "|---|---|---|\n"
    "| Kraft | kN | 1 MN = 1000 kN |\n"
    "| Länge, Koordinate, Durchbiegung | cm | 1 m = 100 cm, 1 mm = 0.1 cm |\n"
    "| Linienlast | kN/cm | 1 kN/m = 0.01 kN/cm |\n"
    "| Flächenlast | kN/cm² | 1 kN/m² = 0.0001 kN/cm² |\n"
    "| Spannung, Festigkeit, E-Modul | kN/cm² | 1 N/mm² = 1 MPa = 0.1 kN/cm² |\n"
    "| Moment | kNcm | 1 kNm = 100 kNcm |\n"
    "| Streckenmoment | kNcm/cm | 1 kNm/m = 1 kNcm/cm |\n"
    "| Bewehrungsfläche | cm² oder cm²/m | |\n"
    "\n"
    "## Zahlen\n"
    "\n"
    "Eine Zahl steht mit Dezimalpunkt oder Dezimalkomma; die Koordinaten der Knoten und Positionen nur mit Punkt, "
    "da die Statik sie bis zum Komma liest. Sie muss endlich sein";

}  // namespace

std::string Eingabereferenz()
{
    std::string t = kKopf;
    t += ", ihr Betrag höchstens " + Zahl(eingabe::kGroessterBetrag) +
        ". \"Pflicht\" heißt: ohne den Wert wird der Auftrag abgelehnt; \"ohne Angabe\" nennt, was das Programm dann "
        "nimmt.\n";
    std::string satz;
    for (const Eingabefeld& f : Eingabefelder()) {
        if (satz != f.Satz) {
            satz = f.Satz;
            t += "\n### `" + satz +
                "`\n\n| Feld | Ort | Einheit | Pflicht | ohne Angabe | Wert | Bedeutung |\n"
                "|---|---|---|---|---|---|---|\n";
        }
        t += std::string("| `") + f.Feld + "` | " + Ort(f.Ort) + " | " + f.Einheit + " | " + Pflicht(f) + " | " +
            (*f.Vorgabe ? f.Vorgabe : "-") + " | " + Art(f.Art) + " | " + f.Bedeutung + " |\n";
    }
    t += "\n## Wörter\n\nEin Wort, das keines der Liste ist, lehnt die Prüfung ab; ein Nachweis ohne eigene "
         "Wortliste (etwa EC9) wird hier nicht geprüft.\n\n| Element | Feld | Wörter |\n|---|---|---|\n";
    t += "| Ablauf: die Elemente unter `/mavrost` | Name | " + Wortliste(kAblaufelemente) + " |\n";
    std::vector<const char*> ergaenzungen;
    for (const ErgaenzungsZeile& z : Ergaenzungstabelle())
        ergaenzungen.push_back(z.Typ);
    t += "| Ablauf: `Ergänzung` | `Typ` | " + Wortliste(ergaenzungen) + " |\n";
    t += "| `Nachweise` (beider Dokumente): die Elemente darin | Name | " + Wortliste(kNachweiselemente) + " |\n";
    t += "| `Parameter/Parameter/Allgemein`: die Elemente darin | Name | " + Wortliste(kAllgemeinelemente) + " |\n";
    t += "| `Parameter/Parameter/Allgemein/Gebrauchstauglichkeit`: die Elemente darin | Name | " +
        Wortliste(kGebrauchstauglichkeitselemente) + " |\n";
    t +=
        "| `Parameter/Parameter/Druckstrebe`: die Elemente darin | Name | " + Wortliste(kDruckstrebenelemente) + " |\n";
    for (const Normwoerter& n : Normwoerterliste()) {
        const std::string nachweise = std::string("`Nachweise[@Name='") + n.name + "']";
        t += "| " + nachweise + "/Zustand/Nachweis` (Art des Nachweises) | `Typ` | " + Wortliste(n.arten) + " |\n";
        t += "| " + nachweise + "/Nachweis` (schaltet Teilnachweise ein) | `Typ` | " + Wortliste(n.schalter) + " |\n";
    }
    for (const RahmenLastwort& w : kRahmenLastwoerter)
        t += std::string("| `Lasten/Last` auf einem Stab unter der Stabstatik | `") + w.Feld + "` | " +
            Wortliste(w.Woerter) + " |\n";
    t += "| `TeilNachweise/TeilNachweis` (EC2) | `Name` | eine Ergebnistabelle des EC2 wie \"T1\" oder \"T1_01\", "
         "oder ein Gruppenstamm wie \"T18\" |\n";
    t += "\n## Grenzen\n\n| Grenze | Wert |\n|---|---|\n";
    const std::pair<const char*, double> grenzen[] = {
        {"Abstand einer Position oder Laststelle über das Stabende hinaus (cm)", eingabe::kLageToleranz},
        {"größte Länge eines Stabs, größte Seite einer Platte (cm)", eingabe::kGroessteLaenge},
        {"Positionen je Stab", eingabe::kGroessteAnzahlPositionen},
        {"kürzeste Seite einer Platte (cm)", eingabe::kKuerzesteSeite},
        {"Elemente des Plattennetzes je Seite", eingabe::kGroessteTeilung},
        {"größter Betrag einer Zahl", eingabe::kGroessterBetrag},
    };
    for (const auto& [was, wert] : grenzen)
        t += std::string("| ") + was + " | " + Zahl(wert) + " |\n";
    return t;
}

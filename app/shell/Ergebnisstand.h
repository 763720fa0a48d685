// What a result document says for the terminal: every utilisation of every result table at every place,
// the Fehler of the run and the reinforcement the arrangement holds.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class XMLParser;

// The accepted limit of a utilisation: the checks write exactly 1.01 for a broken rule.
inline constexpr double kAusnutzungsgrenze = 1.01;

// How a table's utilisation reads.
enum class Wertart {
    Zahl,
    Marke,  // Virtuell 2: a rule kept (0.01) or broken (1.01); counts like a number
    Hinweis,  // Virtuell 1: shown for information (a deflection in cm, a curvature factor); counts for nothing
    OhneLast,  // 1001: no action on the punching perimeter, reads 0
    NichtBerechnet,  // 1000
    NichtBerechenbar,  // 9999 or "unendlich"
    KeineZahl,
};

struct Tabellenwert {
    std::string bauteil;  // "S1", "Knoten K1", "Grundbau"
    std::size_t bauteilFolge = 0;  // the member's place in the document
    std::string tabelle;  // "T1"
    std::string norm;  // of the check definition: "EC2"
    std::string stelle;  // in the member's coordinates: "x = 2.50 m rechts", "x/y = 0.50/1.00 m"
    std::string kombination;  // "GZT Max"; the state where the definition names none
    Wertart art = Wertart::Zahl;
    double wert = 0;
    std::string text;  // the written text where it is no number
    std::string formel;  // of a check not computed (1000): the Formel of its table, which names the reason

    // A value that cannot be judged (not computed, not computable, no number) fails like one above the limit.
    bool Berechenbar() const
    {
        return art != Wertart::NichtBerechnet && art != Wertart::NichtBerechenbar && art != Wertart::KeineZahl;
    }
    bool Erfuellt() const { return art == Wertart::Hinweis || (Berechenbar() && wert < kAusnutzungsgrenze); }
    // The value that governs: what cannot be judged before every number, information after them.
    std::pair<int, double> Rang() const;
    // Three decimals, or what stands in place of a number; a check of another norm than EC2 that was not
    // computed was refused by it: "nicht geführt" with its reason.
    std::string Gezeigt() const;
    // "S1 T1 Biegung mit Längskraft 0.806 bei x = 2.50 m rechts, GZT Max"
    std::string Beschreibung() const;
};

struct Ergebnisstand {
    bool lesbar = true;
    std::string lesefehler;
    std::vector<Tabellenwert> werte;  // in document order
    std::vector<std::string> fehler;
    // What the run warns of (a bar closer to a face than its cover); the result stands.
    std::vector<std::string> warnungen;
    // A Fehler of the stage "Eingabe": the job was refused as it stands, nothing was computed.
    bool abgelehnt = false;
    std::vector<std::string> bewehrung;  // "B1: 2 Ø 25 (9.82 cm²)"

    // The value that governs the whole result; nullptr without any.
    const Tabellenwert* Massgebend() const;
};

// Reads the document and leaves it at its start.
Ergebnisstand ErgebnisLesen(XMLParser& doc);
Ergebnisstand ErgebnisLesen(const std::string& ergebnis);

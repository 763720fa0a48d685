// The indexes of one run over the component document: the materials by name
// and combination type, the arrangement's items by name, the bars read at
// each position, a plate's spans and the supports of its edges. The document
// does not change while the run reads it; the texts are shared by the checks
// that take them.
#pragma once

#include "calc/checkbase/Nachweisdefinition.h"
#include "calc/common/Gemeinsam.h"
#include "calc/common/GeteilterText.h"
#include "calc/ec2/BemMaterial.h"
#include "calc/ec2/EC2Anordnung.h"
#include "calc/ec2/GetQuerschnitt.h"
#include "calc/ec2/Querschnittsteile.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

struct EC2Verzeichnis {
    explicit EC2Verzeichnis(XMLParser& doc) : Materialien(doc), Anordnung(doc) { }

    // The bars of a position element as one read with these arguments gave them: its element, the direction,
    // the combination type, the laying and the function code.
    using Bewehrungsschluessel = std::tuple<std::int32_t, std::string, std::string, std::string, int>;

    // What a support node and the bars reaching it give a position: the node's widths in the order read, its
    // kind and the bottom bars of the last position read.
    struct Auflager {
        std::vector<double> Breiten;
        std::optional<GeteilterText> Art;
        std::optional<Gemeinsam<BewGruppen>> Bewehrung;
    };
    // A plate edge's support by combination type, edge node and the spans X and Y.
    using Plattenauflagerschluessel = std::tuple<std::string, std::string, double, double>;
    // A member end's support by member, combination type, node and the member's length.
    using Stabauflagerschluessel = std::tuple<std::string, std::string, std::string, double>;

    // A bar of a position's "Gesamt" blocks as read: what the readings of its position take from it.
    struct Positionsstab {
        Einzelstab Stab;
        // The arrangement's function code and the name of the steel.
        int Funktion = 0;
        std::string Stahl;
    };

    MaterialIndex Materialien;
    AnordnungsIndex Anordnung;
    // Shared by the checks that read them until one changes its own.
    std::map<Bewehrungsschluessel, Gemeinsam<BewGruppen>> Bewehrungen;
    // The last sets of those read, which a reading equal to one of them takes.
    static constexpr std::size_t kZuletztGelesen = 4;
    std::deque<Gemeinsam<BewGruppen>> ZuletztGelesen;
    // The bars of a position element by direction (empty: all), read once for the keys above that differ
    // in combination type, laying or function.
    std::map<std::pair<std::int32_t, std::string>, std::vector<Positionsstab>> Positionsstaebe;
    std::map<Plattenauflagerschluessel, Auflager> Plattenauflager;
    std::map<Stabauflagerschluessel, Auflager> Stabauflager;
    // A plate's spans X and Y: the x of its right edge node, the y of its top one.
    std::optional<std::pair<double, double>> Plattenspannweiten;
    // The cross-sections as read by name and state: every place of a member reads the same one.
    std::map<std::pair<std::string, std::string>, EC2QuerschnittGelesen> Querschnitte;
    // What every level naming these read the same: a check's definition by state and check, a
    // combination's type by state and combination (none: the combination gives none), whether a
    // concrete counts net areas by its name.
    Nachweisdefinitionen Definitionen;
    std::map<std::pair<std::string, std::string>, std::optional<GeteilterText>> Kombinationstypen;
    std::map<std::string, bool> Nettoflaechen;
    // The x of a node by its name, where a position lies along its member from it.
    std::map<std::string, double> Knotenx;
    // What a parameter set gives the deflection check of a state, direction and combination kind: the limits,
    // the camber and whether it counts (each where the set gives it).
    struct Durchbiegungsangaben {
        std::optional<double> zulDurchbiegung;
        std::optional<double> zulDurchbiegungZuwachs;
        std::optional<double> Ueberhoehung;
        std::optional<bool> UeberhoehungEin;
    };
    std::map<std::tuple<std::string, std::string, std::string, std::string>, Durchbiegungsangaben> Durchbiegungen;
    // Whether the run's check definitions (the input document) name a member check and a punching check.
    struct Definitionsarten {
        const XMLParser* Eingabe = nullptr;
        bool Stab = false;
        bool Durchstanzen = false;
    };
    std::optional<Definitionsarten> Definiert;
};

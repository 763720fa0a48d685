#include "app/shell/Tabellennamen.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Eintrag = std::pair<std::string_view, std::string_view>;

// The EC2 tables with the punching tables the EC2 check writes, after the titles the tables print at their
// formula level; sorted by table name for the search.
constexpr auto kEC2 = std::to_array<Eintrag>({
    {"T1", "Biegung mit Längskraft"},
    {"T10", "Druckstreben Torsion und Querkraft"},
    {"T11", "Bügel Torsion und Querkraft"},
    {"T12", "Längsbewehrung Biegung und Torsion"},
    {"T14", "Rissbreite"},
    {"T15", "Durchbiegung"},
    {"T16", "Durchbiegungszuwachs"},
    {"T17_1", "Brandschutz Querschnittsabmessung"},
    {"T17_2", "Brandschutz Achsabstand"},
    {"T17_3", "Brandschutz Stabanzahl"},
    {"T17_4", "Brandschutz Normenregeln"},
    {"T17_5", "Brandschutz Abmessung Gurt"},
    {"T18_0", "Mindestbewehrung Rissbreite Steg unten"},
    {"T18_1", "Mindestbewehrung Rissbreite Steg oben"},
    {"T18_4", "Mindestbewehrung Rissbreite Gurt b1"},
    {"T18_5", "Mindestbewehrung Rissbreite Gurt b2"},
    {"T18_6", "Mindestbewehrung Rissbreite Wand unten"},
    {"T18_7", "Mindestbewehrung Rissbreite Wand oben"},
    {"T1_01", "Mindestbewehrung"},
    {"T1_02", "Mindestbewehrung Stütze"},
    {"T1_03", "Maximalbewehrung"},
    {"T1_04", "Horizontale Mindestbewehrung Wand"},
    {"T1_05", "Vertikale Mindestbewehrung Wand"},
    {"T1_06", "Schlankheit unbewehrte Wand"},
    {"T1_07", "Lastausmitte"},
    {"T1_08", "Verankerung Stabanfang"},
    {"T1_09", "Verankerung Stabende"},
    {"T2", "Querkraft ohne Querkraftbewehrung"},
    {"T3", "Querkraft Druckstrebe"},
    {"T30", "Mindestbewehrung Stützenbereich x unten"},
    {"T31", "Mindestbewehrung Stützenbereich y unten"},
    {"T32", "Mindestbewehrung Stützenbereich x oben"},
    {"T33", "Mindestbewehrung Stützenbereich y oben"},
    {"T34", "Durchstanzen"},
    {"T35", "Durchstanzen ohne Durchstanzbewehrung"},
    {"T36", "Durchstanzbewehrung"},
    {"T4", "Querkraftbewehrung"},
    {"T42", "Querkraft Platte ohne Querkraftbewehrung"},
    {"T43", "Querkraft Platte Druckstrebe"},
    {"T44", "Querkraftbewehrung Platte"},
    {"T4_01", "Mindestschubbewehrung"},
    {"T5", "Torsion ohne Torsionsbewehrung"},
    {"T55_1", "Gurtanschluss Querbewehrung"},
    {"T55_2", "Gurtanschluss Druckstrebe"},
    {"T55_3", "Gurtanschluss ohne Querbewehrung"},
    {"T56_1", "Konsole Druckstrebe"},
    {"T56_2", "Konsole Knoten"},
    {"T56_3", "Konsole Zugband"},
    {"T56_4", "Konsole Bügel"},
    {"T56_5", "Konsole Schlaufenverankerung"},
    {"T56_6", "Konsole Schlaufenstoß"},
    {"T57_1", "Durchstanzen Plattenbewehrung x oben"},
    {"T57_2", "Durchstanzen Plattenbewehrung y oben"},
    {"T57_3", "Durchstanzen Plattenbewehrung x unten"},
    {"T57_4", "Durchstanzen Plattenbewehrung y unten"},
    {"T57_5", "Durchstanzen ohne Durchstanzbewehrung"},
    {"T57_6", "Durchstanzen Höchstwiderstand"},
    {"T57_7", "Durchstanzbewehrung"},
    {"T57_8", "Durchstanzbewehrung Ausbildung"},
    {"T57_9", "Randbewehrung"},
    {"T6", "Torsion Druckstrebe"},
    {"T60", "Lagesicherheit Wand"},
    {"T61", "Kippsicherheit Wand ständig"},
    {"T62", "Kippsicherheit Wand"},
    {"T63", "Gleitsicherheit Wand"},
    {"T7", "Torsionsbügel"},
    {"T70_02", "Auflagerbewehrung"},
    {"T70_03", "Verankerungslänge"},
    {"T70_04", "Schlaufenfläche"},
    {"T70_05", "Schlaufenstoß"},
    {"T8", "Torsionslängsbewehrung"},
    {"T9", "Torsion und Querkraft ohne Bewehrung"},
});

static_assert(std::is_sorted(kEC2.begin(), kEC2.end()));

}  // namespace

std::string_view Tabellenname(std::string_view norm, std::string_view tabelle)
{
    if (norm != "EC2")
        return {};
    const auto it = std::lower_bound(kEC2.begin(), kEC2.end(), Eintrag {tabelle, {}},
                                     [](const Eintrag& a, const Eintrag& b) { return a.first < b.first; });
    return it != kEC2.end() && it->first == tabelle ? it->second : std::string_view();
}

// The words the input check knows beside the numbers: the elements of the run control, of Nachweise and of a
// parameter set's Allgemein, and per
// check the Typ words of its entries and of its definitions. The check and the input reference read these lists.
#pragma once

#include <span>
#include <string>
#include <vector>

// The stage elements of the run control, as the run reads them.
inline constexpr const char* kAblaufelemente[] = {"Wahldaten", "Ergänzung", "Funktion", "Statik",   "Nachweise",
                                                  "Analyse",   "Auswahl",   "Bauteil",  "Bewehrung"};
// The elements of Nachweise: states with their check entries, definitions that switch partial checks on, the
// post-processing.
inline constexpr const char* kNachweiselemente[] = {"Zustand", "Nachweis", "Nachbearbeitung"};
// The elements of a parameter set's Allgemein and of its Gebrauchstauglichkeit, as the checks and the completions
// read them: a misspelt one would leave its check without its value (a crack width missing switches the crack check
// off).
inline constexpr const char* kAllgemeinelemente[] = {"Betondeckung",      "zulRissbreite",
                                                     "MaxLängsbewehrung", "Gebrauchstauglichkeit",
                                                     "Rundschnitt",       "Liste",
                                                     "EisenTyp",          "HakenBügelWinkel"};
inline constexpr const char* kGebrauchstauglichkeitselemente[] = {"LangzeitigeEinwirkung", "KurzzeitigeEinwirkung",
                                                                  "RelativeLuftfeuchtigkeit"};
// The strut of a parameter set holds its angle only.
inline constexpr const char* kDruckstrebenelemente[] = {"Theta"};

// A check whose tables name the Typ words of its check entries (arten) and of the definitions directly under
// Nachweise (schalter).
struct Normwoerter {
    const char* name;
    std::vector<const char*> arten;
    std::vector<const char*> schalter;
};

std::span<const Normwoerter> Normwoerterliste();
// Null for a check without such tables: its words are not judged.
const Normwoerter* NormZu(const std::string& name);

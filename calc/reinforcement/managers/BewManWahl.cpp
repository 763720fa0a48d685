#include "calc/reinforcement/managers/BewManWahl.h"

#include "calc/common/NichtVerfuegbar.h"
#include "calc/reinforcement/managers/bewManPFKoecher.h"
#include "calc/reinforcement/managers/bewManUser.h"

#include <string_view>

namespace {

// The manager of a component whose forms are still to be built.
class bewManAusstehend final : public BewMan {
public:
    explicit bewManAusstehend(const char* formular) : formular_(formular) { }
    Ttext FormAusDokument(XMLParser&, const Ttext&) override { throw NichtVerfuegbar(formular_); }
    void DokumentAusForm(XMLParser&, const Ttext&, const Ttext&) override { throw NichtVerfuegbar(formular_); }

private:
    const char* formular_;
};

struct Zuordnung {
    std::string_view bauteil;
    // Null: the pocket manager.
    const char* ausstehend;
};

// Compared exactly and in this order.
constexpr Zuordnung kManager[] = {
    {"PFAnschluss", "Das Bewehrungsformular der Einzelfundamente"},
    {"SFAnschluss", "Das Bewehrungsformular der Streifenfundamente"},
    {"SFSockel", "Das Bewehrungsformular der Streifenfundamente"},
    {"PFKöcher", nullptr},
    {"PFBlockRau", nullptr},
    {"PFSockel", "Das Bewehrungsformular der Sockelfundamente"},
    {"Träger", "Das Bewehrungsformular der Träger"},
    {"Stütze", "Das Bewehrungsformular der Stützen"},
    {"Wand", "Das Bewehrungsformular der Wände"},
    {"Platte", "Das Bewehrungsformular der Platten"},
};

}  // namespace

std::unique_ptr<BewMan> BewManWaehlen(const Ttext& typ, const Ttext& bauteil)
{
    if (typ == "User")
        return std::make_unique<bewManUser>();
    for (const Zuordnung& z : kManager)
        if (z.bauteil == static_cast<const char*>(bauteil)) {
            if (!z.ausstehend)
                return std::make_unique<bewManPFKoecher>();
            return std::make_unique<bewManAusstehend>(z.ausstehend);
        }
    return nullptr;
}

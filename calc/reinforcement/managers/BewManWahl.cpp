#include "calc/reinforcement/managers/BewManWahl.h"

#include "calc/common/NichtVerfuegbar.h"
#include "calc/reinforcement/managers/bewManPFAnschluss.h"
#include "calc/reinforcement/managers/bewManPFKoecher.h"
#include "calc/reinforcement/managers/bewManPFSockel.h"
#include "calc/reinforcement/managers/bewManPlatte.h"
#include "calc/reinforcement/managers/bewManStuetze.h"
#include "calc/reinforcement/managers/bewManTraeger.h"
#include "calc/reinforcement/managers/bewManUser.h"
#include "calc/reinforcement/managers/bewManWand.h"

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

template <class Manager> std::unique_ptr<BewMan> Erzeugen()
{
    return std::make_unique<Manager>();
}

struct Zuordnung {
    std::string_view bauteil;
    // Null: a manager still to be built, named by ausstehend.
    std::unique_ptr<BewMan> (*erzeugen)();
    const char* ausstehend;
};

// Compared exactly and in this order.
constexpr Zuordnung kManager[] = {
    {"PFAnschluss", Erzeugen<bewManPFAnschluss>, nullptr},
    {"SFAnschluss", nullptr, "Das Bewehrungsformular der Streifenfundamente"},
    {"SFSockel", nullptr, "Das Bewehrungsformular der Streifenfundamente"},
    {"PFKöcher", Erzeugen<bewManPFKoecher>, nullptr},
    {"PFBlockRau", Erzeugen<bewManPFKoecher>, nullptr},
    {"PFSockel", Erzeugen<bewManPFSockel>, nullptr},
    {"Träger", Erzeugen<bewManTraeger>, nullptr},
    {"Stütze", Erzeugen<bewManStuetze>, nullptr},
    {"Wand", Erzeugen<bewManWand>, nullptr},
    {"Platte", Erzeugen<bewManPlatte>, nullptr},
};

}  // namespace

std::unique_ptr<BewMan> BewManWaehlen(const Ttext& typ, const Ttext& bauteil)
{
    if (typ == "User")
        return std::make_unique<bewManUser>();
    for (const Zuordnung& z : kManager)
        if (z.bauteil == static_cast<const char*>(bauteil)) {
            if (z.erzeugen)
                return z.erzeugen();
            return std::make_unique<bewManAusstehend>(z.ausstehend);
        }
    return nullptr;
}

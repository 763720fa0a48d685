#include "calc/reinforcement/managers/BewManWahl.h"

#include "calc/reinforcement/managers/bewManPFAnschluss.h"
#include "calc/reinforcement/managers/bewManPFKoecher.h"
#include "calc/reinforcement/managers/bewManPFSockel.h"
#include "calc/reinforcement/managers/bewManPlatte.h"
#include "calc/reinforcement/managers/bewManSFAnschluss.h"
#include "calc/reinforcement/managers/bewManStuetze.h"
#include "calc/reinforcement/managers/bewManTraeger.h"
#include "calc/reinforcement/managers/bewManUser.h"
#include "calc/reinforcement/managers/bewManWand.h"

#include <string_view>

namespace {

template <class Manager> std::unique_ptr<BewMan> Erzeugen()
{
    return std::make_unique<Manager>();
}

struct Zuordnung {
    std::string_view bauteil;
    std::unique_ptr<BewMan> (*erzeugen)();
};

// Compared exactly and in this order.
constexpr Zuordnung kManager[] = {
    {"PFAnschluss", Erzeugen<bewManPFAnschluss>},
    {"SFAnschluss", Erzeugen<bewManSFAnschluss>},
    {"SFSockel", Erzeugen<bewManSFAnschluss>},
    {"PFKöcher", Erzeugen<bewManPFKoecher>},
    {"PFBlockRau", Erzeugen<bewManPFKoecher>},
    {"PFSockel", Erzeugen<bewManPFSockel>},
    {"Träger", Erzeugen<bewManTraeger>},
    {"Stütze", Erzeugen<bewManStuetze>},
    {"Wand", Erzeugen<bewManWand>},
    {"Platte", Erzeugen<bewManPlatte>},
};

}  // namespace

std::unique_ptr<BewMan> BewManWaehlen(const Ttext& typ, const Ttext& bauteil)
{
    if (typ == "User")
        return std::make_unique<bewManUser>();
    for (const Zuordnung& z : kManager)
        if (z.bauteil == static_cast<const char*>(bauteil))
            return z.erzeugen();
    return nullptr;
}

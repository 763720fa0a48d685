#include "calc/reinforcement/managers/bewManFund.h"

void bewManFund::OrdneVerlegungen(Bewehrung& item, const char* erste, const char* zweite, const char* dritte)
{
    std::vector<Besitz<BewVerlegung>> geordnet;
    for (const char* zone : {erste, zweite, dritte})
        for (const Besitz<BewVerlegung>& v : item.Verlegungen)
            if (v->Name == zone)
                geordnet.push_back(v);
    item.Verlegungen = std::move(geordnet);
}

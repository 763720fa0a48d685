#include "calc/pipeline/Eingabewoerter.h"

#include "calc/ec2/EC2Teilnachweise.h"
#include "calc/ec3/BerNachEC3.h"
#include "calc/ec5/BerNachEC5.h"
#include "calc/ec7/EC7Teilnachweise.h"

#include <algorithm>

namespace {

// The EC2 definitions of a member's checks, then of punching.
std::vector<const char*> EC2Schaltwoerter()
{
    std::vector<const char*> woerter = EC2Definitionen(false);
    for (const char* wort : EC2Definitionen(true))
        woerter.push_back(wort);
    return woerter;
}

}  // namespace

std::span<const Normwoerter> Normwoerterliste()
{
    static const Normwoerter normen[] = {{"EC2", EC2Nachweisarten(), EC2Schaltwoerter()},
                                         {"EC3", EC3Nachweisarten(), EC3Schaltwoerter()},
                                         {"EC5", EC5Nachweisarten(), EC5Schaltwoerter()},
                                         {"EC7", ec7::Nachweisarten(), ec7::Schaltwoerter()}};
    return normen;
}

const Normwoerter* NormZu(const std::string& name)
{
    const std::span<const Normwoerter> normen = Normwoerterliste();
    const auto norm = std::find_if(normen.begin(), normen.end(), [&](const Normwoerter& n) { return name == n.name; });
    return norm != normen.end() ? &*norm : nullptr;
}

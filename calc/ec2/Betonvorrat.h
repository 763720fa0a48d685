// The concrete parts that the copies of a design record make alike: the part of a section and a material and
// the parts with one part appended, each made once and then shared.
#pragma once

#include "calc/common/Gemeinsam.h"
#include "calc/ec2/EC2Material.h"
#include "calc/ec2/Querschnittsteile.h"

#include <cstddef>
#include <deque>
#include <memory>

class berQuer;

class Betonvorrat {
public:
    // The last results kept: the places of a member meet few sections and materials.
    static constexpr std::size_t kPlaetze = 16;

    // vorher with the outline of q and the material beton, as the record's own part.
    Gemeinsam<BetonTeil> Teil(const Gemeinsam<BetonTeil>& vorher, const std::shared_ptr<const berQuer>& q,
                              const Gemeinsam<EC2Material>& beton);
    // vorher with teil appended.
    Gemeinsam<BetonTeile> Angehaengt(const Gemeinsam<BetonTeile>& vorher, const Gemeinsam<BetonTeil>& teil);

private:
    // Each entry holds its inputs: a shared value is copied before it changes, so an input held here never
    // changes and no other value takes its address.
    struct Teileintrag {
        Gemeinsam<BetonTeil> vorher;
        std::shared_ptr<const berQuer> querschnitt;
        Gemeinsam<EC2Material> beton;
        Gemeinsam<BetonTeil> teil;
    };
    struct Anhangeintrag {
        Gemeinsam<BetonTeile> vorher;
        Gemeinsam<BetonTeil> teil;
        Gemeinsam<BetonTeile> teile;
    };
    std::deque<Teileintrag> teile_;
    std::deque<Anhangeintrag> anhaenge_;
};

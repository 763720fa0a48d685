// The parts that the copies of a design record make alike: the concrete part of a section and a material, the
// parts with one part appended and the bars with their anchorage, each made once and then shared.
#pragma once

#include "calc/common/Gemeinsam.h"
#include "calc/ec2/EC2Material.h"
#include "calc/ec2/Querschnittsteile.h"

#include <cstddef>
#include <deque>
#include <memory>

class berQuer;

// What the anchorage of a record's bars takes besides the bars: the construction joint, the transverse pressure
// (kN/cm²), the web width and member depth (cm), the concrete's f_ctk,0.05 (kN/cm²) and gamma_c, and for a
// flange the strut angle (radians).
struct Verankerungsangaben {
    bool Arbeitsfuge = false;
    double Querdruck = 0;
    double bw = 0;
    double h = 0;
    double fctk005 = 0;
    double gammaC = 0;
    bool Gurt = false;
    double thetaF = 0;
};

class Betonvorrat {
public:
    // The last results kept: the places of a member meet few sections and materials.
    static constexpr std::size_t kPlaetze = 16;

    // vorher with the outline of q and the material beton, as the record's own part.
    Gemeinsam<BetonTeil> Teil(const Gemeinsam<BetonTeil>& vorher, const std::shared_ptr<const berQuer>& q,
                              const Gemeinsam<EC2Material>& beton);
    // vorher with teil appended.
    Gemeinsam<BetonTeile> Angehaengt(const Gemeinsam<BetonTeile>& vorher, const Gemeinsam<BetonTeil>& teil);
    // vorher anchored by verankern under a: the places of a member that anchor the same bars alike share one copy.
    Gemeinsam<BewGruppen> Verankert(const Gemeinsam<BewGruppen>& vorher, const Verankerungsangaben& a,
                                    void (*verankern)(BewGruppen&, const Verankerungsangaben&));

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
    struct Ankereintrag {
        Gemeinsam<BewGruppen> vorher;
        Verankerungsangaben angaben;
        void (*verankern)(BewGruppen&, const Verankerungsangaben&);
        Gemeinsam<BewGruppen> verankert;
    };
    std::deque<Teileintrag> teile_;
    std::deque<Anhangeintrag> anhaenge_;
    std::deque<Ankereintrag> anker_;
};

// The parts that the copies of a design record make alike: the concrete part of a section and a material, the
// parts with one part appended, the bars with their anchorage and the fire-table rows, each made once and then
// shared.
#pragma once

#include "calc/common/Gemeinsam.h"
#include "calc/ec2/Brandtabelle.h"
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
    // The fire-table rows waehlen chooses for section q from table t (none: an empty table) for the member kind
    // bauteil and the spans.
    using Brandwaehler = Brandwahl (*)(const berQuer&, const BrandTabelle&, const Ttext&, double, double, bool);
    Gemeinsam<Brandwahl> Brand(const std::shared_ptr<const berQuer>& q, const std::shared_ptr<const BrandTabelle>& t,
                               const Ttext& bauteil, double lx, double ly, bool allseitig, Brandwaehler waehlen);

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
    struct Brandeintrag {
        std::shared_ptr<const berQuer> querschnitt;
        std::shared_ptr<const BrandTabelle> tabelle;
        Ttext bauteil;
        double lx = 0;
        double ly = 0;
        bool allseitig = false;
        Brandwaehler waehlen = nullptr;
        Gemeinsam<Brandwahl> wahl;
    };
    std::deque<Ankereintrag> anker_;
    std::deque<Brandeintrag> brand_;
};

#include "calc/ec7/GrundbauSchnittkraefte.h"
#include "calc/ec7/BerNachEC7.h"
#include "calc/statics/ErgebnisCache.h"
#include "calc/statics/Ergebnisabfragen.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The quantities of one result as the row reads them: F3, F2, F1, M3, M2, M1.
struct Groesse {
    const char* art;
    const char* dir;
    double Lastzeile::*ziel;
};
constexpr Groesse kZeile[] = {{"F", "3", &Lastzeile::Fx}, {"F", "2", &Lastzeile::Fy}, {"F", "1", &Lastzeile::Fz},
                              {"M", "3", &Lastzeile::Mx}, {"M", "2", &Lastzeile::My}, {"M", "1", &Lastzeile::Mz}};

struct Ergebnisquelle {
    XMLParser& pass;
    const ErgebnisCache& cache;
    const GrundbauDaten& d;

    // The result source of a companion combination: the one whose Typ holds the first piece of typ.
    Ttext Quelle(const char* zusatz, const Ttext& typ) const
    {
        return LeseKombinationErgebnisse(pass, d.Kombination + zusatz, "F", d.MinMax, typ);
    }

    // One value of the combination with that suffix; false, leaving wert, when the statics lacks it.
    bool Lies(const char* zusatz, const char* art, const char* dir, double& wert, const Ttext& typ) const
    {
        int kennung = 0;
        return GetErgebnis(cache, d.Kombination + zusatz, art, dir, d.MinMax, wert, kennung, typ);
    }
    // The statics results are in kN and kNcm, the model's units; values the cache lacks stay 0.
    Lastzeile Zeile(const char* zusatz, const Ttext& typ, bool* kraftDa = nullptr) const
    {
        Lastzeile z;
        for (const Groesse& g : kZeile) {
            const bool da = Lies(zusatz, g.art, g.dir, z.*g.ziel, typ);
            if (kraftDa && g.ziel == &Lastzeile::Fz)
                *kraftDa = da;
        }
        return z;
    }
};

bool Belastet(const Lastzeile& z)
{
    return z.Fz != 0 || z.Fx != 0 || z.Fy != 0 || z.Mx != 0 || z.My != 0;
}

// The total-load resultant of one row on a model of the foundation's kind, size and factors.
GrundbauModell Hilfsmodell(const GrundbauDaten& d, const Lastzeile& z)
{
    GrundbauModell m;
    m.Fundamentform = d.Fundament.Fundamentform;
    m.LaengeX = d.Fundament.LaengeX;
    m.LaengeY = d.Fundament.LaengeY;
    m.gamma_V = d.Parameter.gamma_V;
    m.gamma_H = d.Parameter.gamma_H;
    m.LastenGesamt.push_back(Modellzeile(z));
    m.Resultierende();
    return m;
}

}  // namespace

double GrundbauSohlreibungswinkel(const GrundbauDaten& d)
{
    const double gamma = d.Boden.gamma_phi > 0 ? d.Boden.gamma_phi : 1;
    const auto bemessung = [gamma](double winkel) {
        return std::atan(std::tan(winkel * std::numbers::pi / 180) / gamma) * 180 / std::numbers::pi;
    };
    const double phi_d = bemessung(d.Boden.phi_unter);
    return d.Fundament.delta > 0 ? std::min(bemessung(d.Fundament.delta), phi_d) : phi_d;
}

double GrundbauReibungskraft(const GrundbauDaten& d, double N)
{
    return N > 0 ? N * std::tan(GrundbauSohlreibungswinkel(d) * std::numbers::pi / 180) : 0;
}

void GrundbauSKEingabe(XMLParser& pass, ErgebnisCache& cache, GrundbauDaten& d, const Ttext& typ)
{
    pass.SavePosition("tmpGrundbauSKEingabe");
    pass.IntoElement();
    const Ergebnisquelle q {pass, cache, d};
    d.LastenStaendig = {q.Zeile("-ständig", "Gesamt", &d.StaendigGelesen)};
    d.LastenGesamt = {q.Zeile("", typ)};
    Lastgruppenwerte& g = d.Parameter.Lastgruppen;

    const Ttext quelleOF = q.Quelle("-OF", typ);
    double F1_OF = 0;
    // Without the bearing group's results the combination's own resultant stands in for it.
    g.OF_Ersatz = !q.Lies("-OF", "F", "1", F1_OF, quelleOF) && !d.LastenGesamt.empty();
    Lastzeile zeileOF = g.OF_Ersatz ? d.LastenGesamt.front() : q.Zeile("-OF", quelleOF);
    if (g.OF_Ersatz)
        F1_OF = zeileOF.Fz;
    d.Boden.Ep_Reibung = GrundbauReibungskraft(d, F1_OF);

    bool ea = false;
    Lastzeile zeileEa = q.Zeile("-Ea", q.Quelle("-Ea", typ), &ea);
    if (!ea && !d.LastenGesamt.empty())
        zeileEa = d.LastenGesamt.front();
    zeileEa.Mz = 0;
    if (Belastet(zeileEa)) {
        const Lastresultierende r = Hilfsmodell(d, zeileEa).ResGesamt;
        g.Ea_Neigung = r.Neigung;
        g.Ea_R = r.R;
        g.Ea_V = r.Fz;
        g.Ea_Hx = r.Fx;
        g.Ea_Hy = r.Fy;
    }

    if (d.Parameter.Rp_t == 0)
        q.Lies("-OF-Ep", "F", "3", d.Parameter.Rp_t, q.Quelle("-OF-Ep", typ));

    zeileOF.Fz = F1_OF;
    zeileOF.Mz = 0;
    if (Belastet(zeileOF)) {
        GrundbauModell m = Hilfsmodell(d, zeileOF);
        m.RechnerischeFlaeche();
        const Lastresultierende& r = m.ResGesamt;
        g.OF_Neigung = r.Neigung;
        g.OF_l_eff = m.l_eff;
        g.OF_b_eff = m.b_eff;
        g.OF_A_eff = m.A_eff;
        g.OF_RichtungB = m.RichtungB;
        g.OF_R = r.R;
        g.OF_Werte = {r.Fx, r.Fy};
        g.OF_RichtungH = r.Richtung;
        g.OF_ex = r.e_b;
        g.OF_ey = r.e_l;
    }
    GrundbauKoecherKraefte(d, d.LastenGesamt);
    pass.RestorePosition("tmpGrundbauSKEingabe");
}

void BerNachEC7::FromXMLSK(XMLParser&, XMLParser& pass, ErgebnisCache& cache, Ttext typ)
{
    GrundbauSKEingabe(pass, cache, Daten, typ);
}

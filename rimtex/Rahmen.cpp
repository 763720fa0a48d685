#include "rimtex/Rahmen.h"

#include "rimtex/Toleranzen.h"

#include <charconv>
#include <set>

namespace rimtex {

namespace {

    const char* const Richtungen[6] = {"Verschiebung x",  "Verschiebung y",  "Verschiebung z",
                                       "Verdrehung um x", "Verdrehung um y", "Verdrehung um z"};

    void Zahl(std::string& out, double v)
    {
        if (v == 0)
            v = 0;  // no "-0"
        char buf[32];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, end);
    }

    void Zeile(std::string& out, int nummer, const double* werte, int n)
    {
        out += std::to_string(nummer);
        for (int i = 0; i < n; ++i) {
            out += '\t';
            Zahl(out, werte[i]);
        }
        out += "\r\n";
    }

    std::unordered_map<int, int> Positionen(const System& s)
    {
        std::unordered_map<int, int> index;
        for (std::size_t i = 0; i < s.KnotenListe.size(); ++i)
            index[s.KnotenListe[i].Nummer] = static_cast<int>(i);
        return index;
    }

}  // namespace

Rahmen::Rahmen(System system) : system_(std::move(system)), index_(Positionen(system_)), matrix_(std::vector<int> {})
{
    const std::size_t n = system_.KnotenListe.size();
    std::vector<std::vector<int>> nachbarn(n);
    for (const Element& e : system_.Elemente) {
        const Knoten& a = system_.KnotenListe[Index(e.KnotenA)];
        const Knoten& b = system_.KnotenListe[Index(e.KnotenB)];
        balken_.emplace_back(a.x, b.x, e.Winkel, system_.Materialien[e.Material - 1],
                             system_.Querschnitte[e.Querschnitt - 1]);
        nachbarn[Index(e.KnotenA)].push_back(Index(e.KnotenB));
        nachbarn[Index(e.KnotenB)].push_back(Index(e.KnotenA));
    }
    std::vector<bool> fest(6 * n, false);
    for (const Lager& l : system_.LagerListe)
        for (int k = 0; k < 6; ++k)
            fest[6 * Index(l.Knoten) + k] = fest[6 * Index(l.Knoten) + k] || l.fest[k];
    freiheit_.assign(6 * n, -1);
    int gleichungen = 0;
    for (int v : CuthillMcKeeUmgekehrt(nachbarn))
        for (int k = 0; k < 6; ++k)
            if (!fest[6 * v + k])
                freiheit_[6 * v + k] = gleichungen++;
    // Profile: each equation reaches up to the first equation of its neighbours.
    std::vector<int> erste(gleichungen);
    for (int g = 0; g < gleichungen; ++g)
        erste[g] = g;
    auto verbinde = [&](int a, int b) {
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                const int p = freiheit_[6 * a + i], q = freiheit_[6 * b + j];
                if (p >= 0 && q >= 0)
                    erste[std::max(p, q)] = std::min(erste[std::max(p, q)], std::min(p, q));
            }
    };
    for (std::size_t v = 0; v < n; ++v) {
        verbinde(static_cast<int>(v), static_cast<int>(v));
        for (int w : nachbarn[v])
            verbinde(static_cast<int>(v), w);
    }
    matrix_ = Profil(std::move(erste));
    for (std::size_t el = 0; el < balken_.size(); ++el) {
        const Balken& b = balken_[el];
        const int knoten[2] = {Index(system_.Elemente[el].KnotenA), Index(system_.Elemente[el].KnotenB)};
        // Global stiffness T^T k T, block by block of three.
        const Matrix12& k = b.Steifigkeit();
        for (int bi = 0; bi < 4; ++bi)
            for (int bj = 0; bj < 4; ++bj)
                for (int gi = 0; gi < 3; ++gi)
                    for (int gj = 0; gj < 3; ++gj) {
                        double sum = 0;
                        for (int li = 0; li < 3; ++li)
                            for (int lj = 0; lj < 3; ++lj)
                                sum += b.Achse().e[li][gi] * k[3 * bi + li][3 * bj + lj] * b.Achse().e[lj][gj];
                        const int p = freiheit_[6 * knoten[bi / 2] + 3 * (bi % 2) + gi];
                        const int q = freiheit_[6 * knoten[bj / 2] + 3 * (bj % 2) + gj];
                        if (p >= 0 && q >= 0 && p <= q)
                            matrix_.Addiere(p, q, sum);
                    }
    }
    const int singulaer = matrix_.Zerlege(PivotAnteil);
    if (singulaer >= 0) {
        for (std::size_t i = 0; i < freiheit_.size(); ++i)
            if (freiheit_[i] == singulaer)
                throw Fehler(Text("Das System ist verschieblich oder nicht gelagert: Knoten ",
                                  std::to_string(system_.KnotenListe[i / 6].Nummer), ", ", Richtungen[i % 6], "."));
    }
}

std::string Rahmen::Ausgabe(const Lasten& lasten) const
{
    const std::size_t n = system_.KnotenListe.size();
    const std::size_t ne = balken_.size();
    // Loads: nodal loads and the element loads' fixed-end forces.
    std::vector<double> knotenlast(6 * n, 0.0);
    for (const Knotenlast& k : lasten.Knotenlasten)
        knotenlast[6 * Index(k.Knoten) + k.Freiheit - 1] += k.Wert;
    std::vector<std::array<Vektor3, 2>> streckenlast(ne);
    std::unordered_map<int, std::size_t> elementIndex;
    for (std::size_t el = 0; el < ne; ++el)
        elementIndex[system_.Elemente[el].Nummer] = el;
    for (const Elementlast& l : lasten.Elementlasten) {
        auto& q = streckenlast[elementIndex.at(l.Element)];
        q[0][l.Komponente - 1] += l.Anfang;
        q[1][l.Komponente - 1] += l.Ende;
    }
    std::vector<Vektor12> fest(ne);
    std::vector<double> rechts(matrix_.Groesse(), 0.0);
    std::vector<double> aequivalent = knotenlast;
    for (std::size_t el = 0; el < ne; ++el) {
        const Balken& b = balken_[el];
        if (streckenlast[el] == std::array<Vektor3, 2> {})
            continue;  // unloaded: no fixed-end forces
        fest[el] = b.Festeinspannung(b.Achse().Lokal(streckenlast[el][0]), b.Achse().Lokal(streckenlast[el][1]));
        const int knoten[2] = {Index(system_.Elemente[el].KnotenA), Index(system_.Elemente[el].KnotenB)};
        for (int blk = 0; blk < 4; ++blk) {
            const Vektor3 g = b.Achse().Global({fest[el][3 * blk], fest[el][3 * blk + 1], fest[el][3 * blk + 2]});
            for (int k = 0; k < 3; ++k)
                aequivalent[6 * knoten[blk / 2] + 3 * (blk % 2) + k] -= g[k];
        }
    }
    for (std::size_t i = 0; i < 6 * n; ++i)
        if (freiheit_[i] >= 0)
            rechts[freiheit_[i]] = aequivalent[i];
    matrix_.Loese(rechts);
    std::vector<double> u(6 * n, 0.0);
    for (std::size_t i = 0; i < 6 * n; ++i)
        if (freiheit_[i] >= 0)
            u[i] = rechts[freiheit_[i]];

    // End forces in local axes; the node forces they sum to give the reactions.
    std::vector<Vektor12> kraft(ne), lokalU(ne);
    std::vector<double> knotensumme(6 * n, 0.0);
    for (std::size_t el = 0; el < ne; ++el) {
        const Balken& b = balken_[el];
        const int knoten[2] = {Index(system_.Elemente[el].KnotenA), Index(system_.Elemente[el].KnotenB)};
        for (int blk = 0; blk < 4; ++blk) {
            const double* g = &u[6 * knoten[blk / 2] + 3 * (blk % 2)];
            const Vektor3 l = b.Achse().Lokal({g[0], g[1], g[2]});
            for (int k = 0; k < 3; ++k)
                lokalU[el][3 * blk + k] = l[k];
        }
        for (int i = 0; i < 12; ++i) {
            double sum = fest[el][i];
            for (int j = 0; j < 12; ++j)
                sum += b.Steifigkeit()[i][j] * lokalU[el][j];
            kraft[el][i] = sum;
        }
        for (int blk = 0; blk < 4; ++blk) {
            const Vektor3 g = b.Achse().Global({kraft[el][3 * blk], kraft[el][3 * blk + 1], kraft[el][3 * blk + 2]});
            for (int k = 0; k < 3; ++k)
                knotensumme[6 * knoten[blk / 2] + 3 * (blk % 2) + k] += g[k];
        }
    }

    std::string out;
    out.reserve(200 * (ne + n));
    out += "*Elemente\r\nNr\tKnoten A\tKnoten B\tLaenge\r\n";
    for (std::size_t el = 0; el < ne; ++el) {
        const Element& e = system_.Elemente[el];
        const double werte[3] = {double(e.KnotenA), double(e.KnotenB), balken_[el].Laenge()};
        Zeile(out, e.Nummer, werte, 3);
    }
    out += "*Schnittgroessen\r\nNr\tN Vy Vz Mx My Mz an Anfang und Ende\r\n";
    // Section forces at both ends from the end forces f: see the README.
    static constexpr double Vorzeichen[12] = {-1, 1, 1, -1, 1, 1, 1, -1, -1, 1, -1, -1};
    for (std::size_t el = 0; el < ne; ++el) {
        double werte[12];
        for (int i = 0; i < 12; ++i)
            werte[i] = Vorzeichen[i] * kraft[el][i];
        Zeile(out, system_.Elemente[el].Nummer, werte, 12);
    }
    out += "*Lokale Verformungen\r\nNr\tu r an Anfang und Ende\r\n";
    for (std::size_t el = 0; el < ne; ++el)
        Zeile(out, system_.Elemente[el].Nummer, lokalU[el].data(), 12);
    out += "*Lokale Achsen\r\nNr\te1 e2 e3\r\n";
    for (std::size_t el = 0; el < ne; ++el) {
        double werte[9];
        for (int i = 0; i < 9; ++i)
            werte[i] = balken_[el].Achse().e[i / 3][i % 3];
        Zeile(out, system_.Elemente[el].Nummer, werte, 9);
    }
    out += "*Auflagerreaktionen\r\nKnoten\tRx Ry Rz RMx RMy RMz\r\n";
    for (const Lager& l : system_.LagerListe) {
        const int v = Index(l.Knoten);
        double werte[6];
        for (int k = 0; k < 6; ++k)
            werte[k] = freiheit_[6 * v + k] < 0 ? knotensumme[6 * v + k] - knotenlast[6 * v + k] : 0.0;
        Zeile(out, l.Knoten, werte, 6);
    }
    out += "*Verformungen\r\nKnoten\tux uy uz rx ry rz\r\n";
    for (std::size_t v = 0; v < n; ++v)
        Zeile(out, system_.KnotenListe[v].Nummer, &u[6 * v], 6);
    return out;
}

std::string Berechne(std::string_view deck)
{
    const DeckTeile teile = TeileDeck(deck);
    Rahmen rahmen(LeseSystem(teile.system));
    return rahmen.Ausgabe(LeseLasten(teile.lasten, ZeilenIn(teile.system) + 1, rahmen.Daten()));
}

}  // namespace rimtex

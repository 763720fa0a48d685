#include "TestDeck.h"

#include "rimtex/Rimtex.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string Fix(double v, int stellen = 6)
{
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, stellen);
    return std::string(buf, end);
}

std::string Lies(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// Appends the pieces, each followed by a tab, the last by the line end.
template <class... T> void Reihe(std::string& t, const T&... teile)
{
    ((t += teile, t += '\t'), ...);
    t.back() = '\r';
    t += '\n';
}

std::string TestRahmen::Basis() const
{
    std::string t = "*precond\r\n*material\r\n";
    Reihe(t, Fix(E), Fix(G), "0");
    t += "\r\n*sections\r\n";
    Reihe(t, Fix(querschnitt[0]), Fix(querschnitt[1]), Fix(querschnitt[2]), Fix(querschnitt[3]), Fix(querschnitt[4]),
          Fix(querschnitt[5]), "0", "0");
    t += "\r\n*nodes\r\n";
    for (std::size_t i = 0; i < knoten.size(); ++i)
        Reihe(t, std::to_string(i + 1), Fix(knoten[i][0]), Fix(knoten[i][1]), Fix(knoten[i][2]));
    t += "\r\n*constraints\r\n";
    for (const auto& [k, f] : lager) {
        auto s = [&](int i) { return std::to_string(f[i]); };
        Reihe(t, std::to_string(k), s(0), s(1), s(2), s(3), s(4), s(5), "XYZ", "0", "0", "0");
    }
    t += "\r\n*elastic_constraints\r\n\r\n*elements\r\n";
    for (std::size_t i = 0; i < elemente.size(); ++i)
        Reihe(t, std::to_string(i + 1), "1", "1", "1", "1", std::to_string(elemente[i].a),
              std::to_string(elemente[i].b), "1", "1", "1", "1", "1", "1", "GL", "0.0", Fix(elemente[i].winkel, 2));
    t += "\r\n";
    return t;
}

void TestLasten::Knoten(int nummer, int freiheit, double wert)
{
    Reihe(knoten, Fix(wert), std::to_string(nummer), std::to_string(freiheit));
}

void TestLasten::Strecke(int element, int komponente, double anfang, double ende)
{
    Reihe(elemente, "1", std::to_string(element), std::to_string(komponente), Fix(anfang), Fix(ende));
}

std::string TestLasten::Deck(const std::string& basis) const
{
    std::string t = basis;
    t += "*loads\r\n";
    t += knoten;
    t += "\r\n*lmloads\r\n";
    t += elemente;
    t += "\r\n*enddata\r\n";
    return t;
}

std::vector<std::vector<Zeile>> LeseBloecke(const std::string& text)
{
    std::vector<std::vector<Zeile>> bloecke;
    std::istringstream in(text);
    std::string zeile;
    bool kopf = false;
    while (std::getline(in, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (zeile.starts_with('*')) {
            bloecke.emplace_back();
            kopf = true;
            continue;
        }
        if (kopf) {
            kopf = false;
            continue;
        }
        Zeile z {};
        const char* p = zeile.data();
        const char* e = p + zeile.size();
        auto weiter = [&] {
            while (p < e && (*p == '\t' || *p == ' '))
                ++p;
        };
        p = std::from_chars(p, e, z.nummer).ptr;
        for (weiter(); p < e; weiter()) {
            double v = 0;
            const auto r = std::from_chars(p, e, v);
            if (r.ec != std::errc())
                throw std::runtime_error(zeile);
            z.werte.push_back(v);
            p = r.ptr;
        }
        bloecke.back().push_back(z);
    }
    return bloecke;
}

Ausgabe RufeCalcBeam(const std::string& deck)
{
    char muster[] = "/tmp/rimtex-test-XXXXXX";
    if (!mkdtemp(muster))
        throw std::runtime_error("mkdtemp");
    const std::filesystem::path ordner = muster;
    std::ofstream(ordner / "input.dat", std::ios::binary) << deck;
    calc_beam((ordner.string() += '\\').c_str());
    Ausgabe a;
    a.fehler = Lies(ordner / "0_ERROR.txt");
    if (std::filesystem::exists(ordner / "output.dat")) {
        a.text = Lies(ordner / "output.dat");
        a.bloecke = LeseBloecke(a.text);
    }
    std::filesystem::remove_all(ordner);
    return a;
}

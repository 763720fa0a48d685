#include "rimtex/Deck.h"

#include "rimtex/Toleranzen.h"

#include <charconv>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace rimtex {

namespace {

    std::vector<std::string_view> Felder(std::string_view zeile)
    {
        std::vector<std::string_view> felder;
        std::size_t i = 0;
        while (i < zeile.size()) {
            while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t' || zeile[i] == '\r'))
                ++i;
            const std::size_t anfang = i;
            while (i < zeile.size() && zeile[i] != ' ' && zeile[i] != '\t' && zeile[i] != '\r')
                ++i;
            if (i > anfang)
                felder.push_back(zeile.substr(anfang, i - anfang));
        }
        return felder;
    }

    // One line of the deck with its number, for the messages.
    struct Zeile {
        int nummer;
        std::vector<std::string_view> felder;

        [[noreturn]] void Falsch(const std::string& was) const
        {
            throw Fehler(Text("Eingabedatei Zeile ", std::to_string(nummer), ": ", was));
        }
        double Zahl(std::size_t i) const
        {
            double wert = 0;
            const std::string_view f = felder.at(i);
            const auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), wert);
            if (ec != std::errc() || end != f.data() + f.size() || !std::isfinite(wert))
                Falsch(Text("'", f, "' ist keine Zahl"));
            return wert;
        }
        int Ganz(std::size_t i) const
        {
            int wert = 0;
            const std::string_view f = felder.at(i);
            const auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), wert);
            if (ec != std::errc() || end != f.data() + f.size())
                Falsch(Text("'", f, "' ist keine ganze Zahl"));
            return wert;
        }
        void Anzahl(std::size_t n) const
        {
            if (felder.size() != n)
                Falsch(Text(std::to_string(n), " Werte erwartet, ", std::to_string(felder.size()), " gefunden"));
        }
    };

    // Calls the handler with the section name and each non-empty line of it.
    template <class F> void Abschnitte(std::string_view text, int ersteZeile, F&& zeileLesen)
    {
        std::string abschnitt;
        int nummer = ersteZeile;
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t ende = text.find('\n', pos);
            if (ende == std::string_view::npos)
                ende = text.size();
            Zeile z {nummer++, Felder(text.substr(pos, ende - pos))};
            pos = ende + 1;
            if (z.felder.empty())
                continue;
            if (z.felder[0].starts_with('*')) {
                if (z.felder.size() != 1)
                    z.Falsch("Abschnittsname ohne weitere Werte erwartet");
                abschnitt = z.felder[0];
                if (abschnitt == "*enddata")
                    return;
                continue;
            }
            zeileLesen(abschnitt, z);
        }
    }

    void LeseElement(System& s, const Zeile& z)
    {
        z.Anzahl(16);
        Element e {z.Ganz(0), z.Ganz(2), z.Ganz(3), z.Ganz(5), z.Ganz(6), z.Zahl(15)};
        if (z.Ganz(1) != 1)
            z.Falsch("nur Balkenelemente (Typ 1) werden unterstützt");
        if (z.Ganz(4) != e.Querschnitt)
            z.Falsch("veränderliche Querschnitte werden nicht unterstützt");
        for (std::size_t i = 7; i < 13; ++i)
            if (z.Ganz(i) != 1)
                z.Falsch("Stabendgelenke werden nicht unterstützt");
        if (z.felder[13] != "GL")
            z.Falsch("Bezugssystem 'GL' erwartet");
        if (z.Zahl(14) != 0.0)
            z.Falsch("Exzentrizitäten werden nicht unterstützt");
        if (e.Material < 1 || e.Material > static_cast<int>(s.Materialien.size()))
            z.Falsch(Text("Material ", std::to_string(e.Material), " fehlt"));
        if (e.Querschnitt < 1 || e.Querschnitt > static_cast<int>(s.Querschnitte.size()))
            z.Falsch(Text("Querschnitt ", std::to_string(e.Querschnitt), " fehlt"));
        s.Elemente.push_back(e);
    }

    void PruefeSystem(const System& s)
    {
        if (s.KnotenListe.empty())
            throw Fehler("Das System hat keine Knoten.");
        // By number: a member's ends are found at once, not by a walk over all nodes.
        std::unordered_map<int, const Knoten*> nummern;
        std::unordered_set<int> elemente;
        for (const Knoten& k : s.KnotenListe)
            if (!nummern.emplace(k.Nummer, &k).second)
                throw Fehler(Text("Knoten ", std::to_string(k.Nummer), " ist doppelt definiert."));
        for (const Lager& l : s.LagerListe)
            if (!nummern.contains(l.Knoten))
                throw Fehler(Text("Lager an Knoten ", std::to_string(l.Knoten), ", der nicht existiert."));
        for (const Element& e : s.Elemente) {
            const std::string name = Text("Element ", std::to_string(e.Nummer));
            if (!elemente.insert(e.Nummer).second)
                throw Fehler(Text(name, " ist doppelt definiert."));
            const auto a = nummern.find(e.KnotenA);
            const auto b = nummern.find(e.KnotenB);
            if (a == nummern.end() || b == nummern.end())
                throw Fehler(Text(name, " verweist auf einen Knoten, der nicht existiert."));
            double l2 = 0;
            for (int i = 0; i < 3; ++i)
                l2 += (b->second->x[i] - a->second->x[i]) * (b->second->x[i] - a->second->x[i]);
            if (std::sqrt(l2) < MinLaenge)
                throw Fehler(Text(name, " hat die Länge 0."));
        }
    }

}  // namespace

int ZeilenIn(std::string_view text)
{
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

DeckTeile TeileDeck(std::string_view deck)
{
    std::size_t pos = 0;
    while (pos < deck.size()) {
        std::size_t ende = deck.find('\n', pos);
        if (ende == std::string_view::npos)
            ende = deck.size();
        // Only section lines can start the loads; the others need no splitting.
        const std::string_view zeile = deck.substr(pos, ende - pos);
        if (zeile.find('*') != std::string_view::npos) {
            const std::vector<std::string_view> f = Felder(zeile);
            if (f.size() == 1 && (f[0] == "*loads" || f[0] == "*lmloads"))
                return {deck.substr(0, pos), deck.substr(pos)};
        }
        pos = ende + 1;
    }
    return {deck, {}};
}

System LeseSystem(std::string_view text)
{
    System s;
    Abschnitte(text, 1, [&](const std::string& abschnitt, const Zeile& z) {
        if (abschnitt == "*material") {
            z.Anzahl(3);
            Material m {z.Zahl(0), z.Zahl(1)};
            if (m.E <= 0 || m.G <= 0)
                z.Falsch("E- und Schubmodul müssen positiv sein");
            s.Materialien.push_back(m);
        } else if (abschnitt == "*sections") {
            z.Anzahl(8);
            Querschnitt q {z.Zahl(0), z.Zahl(1), z.Zahl(2), z.Zahl(3), z.Zahl(4), z.Zahl(5)};
            if (q.A <= 0 || q.It <= 0 || q.I2 <= 0 || q.I3 <= 0 || q.Ay < 0 || q.Az < 0)
                z.Falsch("Querschnittswerte müssen positiv sein");
            s.Querschnitte.push_back(q);
        } else if (abschnitt == "*nodes") {
            z.Anzahl(4);
            s.KnotenListe.push_back({z.Ganz(0), {z.Zahl(1), z.Zahl(2), z.Zahl(3)}});
        } else if (abschnitt == "*constraints") {
            z.Anzahl(11);
            Lager l {z.Ganz(0), {}};
            for (std::size_t i = 0; i < 6; ++i)
                l.fest[i] = z.Ganz(i + 1) > 0;
            if (z.felder[7] != "XYZ" || z.Zahl(8) != 0.0 || z.Zahl(9) != 0.0 || z.Zahl(10) != 0.0)
                z.Falsch("nur Lager in globalen Richtungen (XYZ 0 0 0) werden unterstützt");
            s.LagerListe.push_back(l);
        } else if (abschnitt == "*elements") {
            LeseElement(s, z);
        } else if (abschnitt == "*elastic_constraints") {
            z.Falsch("elastische Lager werden nicht unterstützt");
        } else if (abschnitt != "*precond") {
            z.Falsch("Wert außerhalb eines bekannten Abschnitts");
        }
    });
    PruefeSystem(s);
    return s;
}

Lasten LeseLasten(std::string_view text, int ersteZeile, const System& system)
{
    Lasten l;
    std::unordered_set<int> knoten, elemente;
    for (const Knoten& k : system.KnotenListe)
        knoten.insert(k.Nummer);
    for (const Element& e : system.Elemente)
        elemente.insert(e.Nummer);
    Abschnitte(text, ersteZeile, [&](const std::string& abschnitt, const Zeile& z) {
        if (abschnitt == "*loads") {
            z.Anzahl(3);
            Knotenlast k {z.Ganz(1), z.Ganz(2), z.Zahl(0)};
            if (!knoten.contains(k.Knoten))
                z.Falsch(Text("Last an Knoten ", std::to_string(k.Knoten), ", der nicht existiert"));
            if (k.Freiheit < 1 || k.Freiheit > 6)
                z.Falsch("Freiheitsgrad 1 bis 6 erwartet");
            l.Knotenlasten.push_back(k);
        } else if (abschnitt == "*lmloads") {
            z.Anzahl(5);
            Elementlast e {z.Ganz(1), z.Ganz(2), z.Zahl(3), z.Zahl(4)};
            if (z.Ganz(0) != 1)
                z.Falsch("nur Streckenlasten in globalen Richtungen (Typ 1) werden unterstützt");
            if (!elemente.contains(e.Element))
                z.Falsch(Text("Last auf Element ", std::to_string(e.Element), ", das nicht existiert"));
            if (e.Komponente < 1 || e.Komponente > 3)
                z.Falsch("Lastkomponente 1 bis 3 erwartet");
            l.Elementlasten.push_back(e);
        } else {
            z.Falsch("Wert außerhalb eines Lastabschnitts");
        }
    });
    return l;
}

}  // namespace rimtex

#include "calc/checkbase/NachweisAuswertung.h"

#include "calc/checkbase/BerNachweis.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

constexpr const char* kRestStab = "S1";
constexpr const char* kRestPos = " 0,0";

bool Gebrauchstauglichkeit(const BerNachweis& n)
{
    return n.NachweisArt == "GebtaugLangzeit" || n.NachweisArt == "GebtaugKurzzeit" ||
        n.NachweisArt == "Gebrauchstauglichkeit";
}

bool ImRest(const BerNachweis& n)
{
    return n.StabName == kRestStab && n.PosName == kRestPos;
}

// Sets Typ "NFix" on every item of the Funktion whose Typ is "Wahl".
void Fixieren(XMLParser& pass, int funktion)
{
    pass.SavePosition("Fixieren");
    if (pass.FindElement("/mavrost/Bewehrungsanordnung") && pass.IntoElement())
        while (pass.FindElement("Bewehrung"))
            if (TextToInt(pass.GetAttribute("Funktion")) == funktion && pass.GetAttribute("Typ") == "Wahl")
                pass.SetAttribute("Typ", "NFix");
    pass.RestorePosition("Fixieren");
}

bool HatFunktion(XMLParser& pass, int funktion)
{
    pass.SavePosition("HatFunktion");
    bool hat = false;
    if (pass.FindElement("/mavrost/Bewehrungsanordnung") && pass.IntoElement())
        while (!hat && pass.FindElement("Bewehrung"))
            hat = TextToInt(pass.GetAttribute("Funktion")) == funktion;
    pass.RestorePosition("HatFunktion");
    return hat;
}

// A bending table ("T1", "T1_…" except "T1_04") with a utilisation above 1.
bool BiegungUeberschritten(const std::vector<Tabellenausnutzung>& tabellen)
{
    for (const Tabellenausnutzung& t : tabellen) {
        const std::string name(t.Tabelle);
        if ((name == "T1" || (name.rfind("T1_", 0) == 0 && name != "T1_04")) && t.Wert > 1)
            return true;
    }
    return false;
}

// The table's name is the evaluation's own copy (Tabellenplaene): rows go with their instance.
struct Fuehrung {
    double Ausnutzung = 0;
    std::size_t Index = 0;
    const std::string* Name = nullptr;

    void Bewerben(double wert, std::size_t index, const std::string& tabelle)
    {
        if (wert >= Ausnutzung)
            *this = {wert, index, &tabelle};
    }
};

using Gruppenfuehrung = std::map<std::pair<std::string, int>, Fuehrung>;

// A table's plan at each level, looked up once per table name, not per row and level. Plans alike at a level
// share their number: the tables of one partial result give an instance one key there.
class Tabellenplaene {
public:
    struct Plan {
        const std::vector<Schluesselteil>* Teile = nullptr;  // null where the level does not name the table
        std::size_t Nummer = 0;
    };

    // The table's name and its plans.
    using Eintrag = std::pair<const std::string, std::vector<Plan>>;

    explicit Tabellenplaene(const std::vector<Detailstufe>& stufen) : stufen_(stufen) { }

    // The plans of the table in row `zeile` of an instance: most instances have the tables of the one before in
    // the same rows, so the row's last answer is tried before the table is looked up.
    const Eintrag& Von(const Ttext& tabelle, std::size_t zeile)
    {
        const std::string_view name(static_cast<const char*>(tabelle));
        if (zeile >= zuletzt_.size())
            zuletzt_.resize(zeile + 1, nullptr);
        const Eintrag*& zuletzt = zuletzt_[zeile];
        if (!zuletzt || zuletzt->first != name)
            zuletzt = &Nachschlagen(tabelle);
        return *zuletzt;
    }

private:
    const Eintrag& Nachschlagen(const Ttext& tabelle)
    {
        const std::string_view name(static_cast<const char*>(tabelle));
        auto it = tabellen_.find(name);
        if (it == tabellen_.end()) {
            std::vector<Plan> plaene(stufen_.size());
            for (std::size_t s = 0; s < stufen_.size(); ++s)
                if (const std::vector<Schluesselteil>* teile = stufen_[s].Schluesselplan(tabelle))
                    plaene[s] = {teile, Nummer(s, *teile)};
            it = tabellen_.emplace(std::string(name), std::move(plaene)).first;
        }
        return *it;
    }

    std::size_t Nummer(std::size_t stufe, const std::vector<Schluesselteil>& teile)
    {
        const auto gleich = [](const Schluesselteil& a, const Schluesselteil& b) {
            return a.Lauf == b.Lauf && a.Name == b.Name;
        };
        for (std::size_t i = 0; i < bekannt_.size(); ++i)
            if (bekannt_[i].first == stufe &&
                std::equal(teile.begin(), teile.end(), bekannt_[i].second->begin(), bekannt_[i].second->end(), gleich))
                return i;
        bekannt_.emplace_back(stufe, &teile);
        return bekannt_.size() - 1;
    }

    const std::vector<Detailstufe>& stufen_;
    std::map<std::string, std::vector<Plan>, std::less<>> tabellen_;
    std::vector<std::pair<std::size_t, const std::vector<Schluesselteil>*>> bekannt_;
    std::vector<const Eintrag*> zuletzt_;
};

// The governing entries the instances compete for, by level and plan number: an instance's tables of one plan
// share a key, and so do the next instances while their coordinates at that level stay the same.
class Gruppenorte {
public:
    Gruppenorte(Gruppenfuehrung& fuehrend, const std::vector<Detailstufe>& stufen)
        : fuehrend_(fuehrend), stufen_(stufen), je_(stufen.size())
    {
    }

    void Instanz(BerNachweis& instanz)
    {
        if (bau_)
            bau_->Neu(instanz);
        else
            bau_.emplace(instanz, stufen_);
        for (Stufe& st : je_)
            st.Verglichen = false;
    }

    // The entries of the table's keys at level s, in their order.
    template <class Besuch>
    void Jede(std::size_t s, const Tabellenplaene::Plan& plan, const Ttext& tabelle, Besuch besuch)
    {
        const Detailstufe& stufe = stufen_[s];
        if (stufe.NachGruppennamen) {
            schluessel_.clear();
            bau_->AnhaengenAuf(schluessel_, s, *plan.Teile, tabelle);
            for (TeilnachweisSchluessel& k : schluessel_)
                besuch(fuehrend_[{std::move(k.Schluessel), k.Wert}]);
            return;
        }
        Stufe& st = je_[s];
        if (!st.Verglichen) {
            st.Verglichen = true;
            const std::vector<std::string>& laeufe = bau_->Laeufe(s);
            if (laeufe != st.Laeufe) {
                st.Laeufe = laeufe;
                st.Orte.clear();
            }
        }
        for (const auto& [nummer, f] : st.Orte)
            if (nummer == plan.Nummer) {
                besuch(*f);
                return;
            }
        Fuehrung& f = fuehrend_[{bau_->Teile(s, *plan.Teile), stufe.Wert}];
        st.Orte.emplace_back(plan.Nummer, &f);
        besuch(f);
    }

private:
    // A level's keys are its plan's pieces and the values of its runs: the entries found for the runs' values.
    struct Stufe {
        bool Verglichen = false;
        std::vector<std::string> Laeufe;
        std::vector<std::pair<std::size_t, Fuehrung*>> Orte;
    };

    Gruppenfuehrung& fuehrend_;
    const std::vector<Detailstufe>& stufen_;
    std::optional<Gruppenschluessel> bau_;
    std::vector<Stufe> je_;
    std::vector<TeilnachweisSchluessel> schluessel_;
};

}  // namespace

int MaxDetailstufe(const std::vector<Detailstufe>& stufen)
{
    int max = 0;
    for (const Detailstufe& s : stufen)
        if (s.Wert > max)
            max = s.Wert;
    return max;
}

// Only the rows are wanted of these tables: they are written without element records.
std::vector<Tabellenausnutzung> Zeilen(const BerNachweis& instanz)
{
    const OhneElemente nurZeilen;
    return instanz.Ausnutzungen();
}

bool BewehrungFixieren(Ergebnisliste& liste, XMLParser& pass)
{
    if (!HatFunktion(pass, 18) || !HatFunktion(pass, 17))
        return false;
    bool gefunden = false;
    for (const auto& instanz : liste) {
        if (!ImRest(*instanz))
            continue;
        gefunden = true;
        if (BiegungUeberschritten(Zeilen(*instanz)) && !Gebrauchstauglichkeit(*instanz)) {
            Fixieren(pass, 17);
            return true;
        }
    }
    if (gefunden)
        Fixieren(pass, 18);
    return false;
}

void AuswertungNachweise(Ergebnisliste& liste, XMLParser& pass, Detailstufenstruktur& struktur, bool analyse)
{
    // A walk without instances has nothing to mark nor fix: its levels are not read.
    if (liste.empty())
        return;
    const std::vector<Detailstufe>& stufen = struktur.Von(pass);
    // Asked for every row of every instance: hashed.
    std::unordered_map<std::string, bool> gueltig;
    const auto eintragen = [&gueltig](const ErgebnisMap& namen) {
        for (const auto& [name, wert] : namen)
            gueltig[static_cast<const char*>(name)] = wert;
    };
    // An instance whose names are those the one before it has just set would set them again to the same.
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (i == 0 || !liste[i]->GleicheErgebnisnamen(*liste[i - 1]))
            eintragen(liste[i]->Ergebnisnamen());
    for (const auto& instanz : liste)
        eintragen(instanz->GueltigeErgebnisnamen());
    const bool nurRest = analyse && BewehrungFixieren(liste, pass);
    const int hoechste = MaxDetailstufe(stufen);

    Gruppenfuehrung fuehrend;
    Tabellenplaene plaene(stufen);
    Gruppenorte gruppen(fuehrend, stufen);
    std::string schluessel;
    // The rows of the instance evaluated last, each with its table's plans where its result name is valid
    // (else null): the copies of a result set follow their model.
    std::vector<Tabellenausnutzung> zeilen;
    std::vector<const Tabellenplaene::Eintrag*> zaehlen;
    const BerNachweis* vorige = nullptr;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        BerNachweis& instanz = *liste[i];
        if (nurRest && !ImRest(instanz))
            continue;
        const bool gebrauch = Gebrauchstauglichkeit(instanz);
        gruppen.Instanz(instanz);
        bool gezaehlt = false;
        if (!vorige || !instanz.ZeilenWie(*vorige)) {
            zeilen = Zeilen(instanz);
            zaehlen.clear();
            for (const Tabellenausnutzung& t : zeilen) {
                schluessel.clear();
                instanz.NamensZusatzAnhaengen(schluessel, t.Tabelle);
                if (!t.d.empty())
                    schluessel.append("d").append(t.d);
                const auto g = gueltig.find(schluessel);
                zaehlen.push_back(g != gueltig.end() && !g->second ? nullptr : &plaene.Von(t.Tabelle, zaehlen.size()));
            }
        }
        vorige = &instanz;
        for (std::size_t z = 0; z < zeilen.size(); ++z) {
            if (!zaehlen[z])
                continue;
            const Tabellenausnutzung& t = zeilen[z];
            const Ttext& tabelle = t.Tabelle;
            gezaehlt = true;
            const auto& [name, plan] = *zaehlen[z];
            for (std::size_t s = 0; s < stufen.size(); ++s) {
                if (!plan[s].Teile)
                    continue;
                const double wert = gebrauch && !stufen[s].MitKombination && t.Virtuell ? 0.0 : t.Auswertung;
                gruppen.Jede(s, plan[s], tabelle, [&](Fuehrung& f) { f.Bewerben(wert, i, name); });
            }
        }
        if (gezaehlt && instanz.Gekennzeichnet) {
            Ttext t1("T1");
            instanz.SetTeilnachweis(hoechste, t1);
        }
    }
    // A group whose utilisations were all negative has no governing table.
    for (const auto& [schluessel, f] : fuehrend)
        if (f.Name && !f.Name->empty()) {
            Ttext name(f.Name->c_str());
            liste[f.Index]->SetTeilnachweis(schluessel.second, name);
        }
}

#include "calc/checkbase/Teilnachweise.h"

#include "calc/checkbase/BerNachweis.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

int TeilnachweisMaskeOder(int wort, int stufe)
{
    return wort | stufe;
}

namespace {

// The coordinate of an instance that a criterion word names, or null.
const GeteilterText BerNachweis::*Koordinate(const Ttext& wort)
{
    struct Wort {
        const char* name;
        const GeteilterText BerNachweis::*feld;
    };
    static const Wort woerter[] = {
        {"Stab", &BerNachweis::StabName},
        {"Knoten", &BerNachweis::KnotenName},
        {"Pos", &BerNachweis::PosName},
        {"Seite", &BerNachweis::SeiteName},
        {"Zustand", &BerNachweis::ZustandName},
        {"Nachweis", &BerNachweis::NachweisName},
        {"Dir", &BerNachweis::Dir},
        {"MinMax", &BerNachweis::MinMax},
        {"Kombination", &BerNachweis::Kombination},
        {"ErgName", &BerNachweis::ErgName},
    };
    for (const Wort& w : woerter)
        if (wort == w.name)
            return w.feld;
    return nullptr;
}

Kriterium KriteriumVon(const char* name)
{
    Kriterium k {name};
    k.Koordinate = Koordinate(k.Name);
    k.NachweisKriterien = !k.Koordinate && k.Name == "NachweisKriterien";
    return k;
}

}  // namespace

void Teilergebnis::FromXML(XMLParser& doc)
{
    doc.SavePosition("Teilergebnis");
    Name = doc.GetAttribute("Name").c_str();
    Bezeichnung = doc.GetAttribute("Bezeichnung").c_str();
    if (doc.IntoElement()) {
        while (doc.FindElement("Kriterium"))
            Kriterien.push_back(KriteriumVon(doc.GetAttribute("Name").c_str()));
        doc.OutOfElement();
    }
    doc.RestorePosition("Teilergebnis");
}

void TeilnachweisGruppe::FromXML(XMLParser& doc, const char* name)
{
    doc.SavePosition("Gruppe");
    if (doc.FindElement("/mavrost/TeilNachweise/Gruppen") && doc.IntoElement()) {
        while (doc.FindElementWhere("Gruppe", "Name", name)) {
            Name = name;
            if (doc.IntoElement()) {
                while (doc.FindElement("Teilergebnis")) {
                    Teilergebnisse.emplace_back();
                    Teilergebnisse.back().FromXML(doc);
                }
                doc.OutOfElement();
            }
        }
    }
    doc.RestorePosition("Gruppe");
}

void Detailstufe::FromXML(XMLParser& doc)
{
    doc.SavePosition("Detailstufe");
    Wert = TextToInt(doc.GetAttribute("Wert"));
    if (doc.IntoElement()) {
        while (doc.FindElement("Gruppe")) {
            std::string name = doc.GetAttribute("Name");
            Gruppen.emplace_back();
            Gruppen.back().FromXML(doc, name.c_str());
        }
    }
    doc.RestorePosition("Detailstufe");
    // Every coordinate of the level goes into each of its keys, a partial result's name into the keys of the
    // tables it names.
    for (const TeilnachweisGruppe& gruppe : Gruppen)
        for (const Teilergebnis& teil : gruppe.Teilergebnisse)
            for (const Kriterium& k : teil.Kriterien) {
                NachGruppennamen = NachGruppennamen || (!k.Koordinate && k.NachweisKriterien);
                MitKombination = MitKombination || k.Koordinate == &BerNachweis::Kombination;
                if (!k.Koordinate && !k.NachweisKriterien)
                    Schluesselplaene.try_emplace(static_cast<const char*>(k.Name));
            }
    if (Schluesselplaene.empty())
        return;
    // A run ends at any other word and with its partial result: joined, the pieces give the same key. Every plan
    // takes each run where it ends, a table's plan also the name of each partial result that names the table.
    Koordinatenlauf lauf;
    const auto laufDazu = [&] {
        if (lauf.empty())
            return;
        auto it = std::find(Laeufe.begin(), Laeufe.end(), lauf);
        if (it == Laeufe.end())
            it = Laeufe.insert(it, lauf);
        lauf.clear();
        const int nummer = static_cast<int>(it - Laeufe.begin());
        for (auto& [tabelle, plan] : Schluesselplaene)
            plan.push_back({nummer, {}});
    };
    for (const TeilnachweisGruppe& gruppe : Gruppen)
        for (const Teilergebnis& teil : gruppe.Teilergebnisse) {
            for (const Kriterium& k : teil.Kriterien) {
                if (k.Koordinate) {
                    lauf.push_back(k.Koordinate);
                    continue;
                }
                laufDazu();
                if (!k.NachweisKriterien)
                    Schluesselplaene.find(std::string_view(static_cast<const char*>(k.Name)))
                        ->second.push_back(
                            {-1,
                             std::string(static_cast<const char*>(teil.Name), strnlen(teil.Name, teil.Name.Length()))});
            }
            laufDazu();
        }
}

const std::vector<Schluesselteil>* Detailstufe::Schluesselplan(const char* tabelle) const
{
    const auto it = Schluesselplaene.find(std::string_view(tabelle));
    return it == Schluesselplaene.end() ? nullptr : &it->second;
}

std::vector<Detailstufe> GetDetailstufenstruktur(XMLParser& doc)
{
    std::vector<Detailstufe> stufen;
    doc.SavePosition("GetDetailstufenstruktur");
    if (doc.FindElement("/mavrost/TeilNachweise/Detailstufen") && doc.IntoElement()) {
        while (doc.FindElement("Detailstufe")) {
            stufen.emplace_back();
            stufen.back().FromXML(doc);
        }
    }
    doc.RestorePosition("GetDetailstufenstruktur");
    return stufen;
}

const std::vector<Detailstufe>& Detailstufenstruktur::Von(XMLParser& pass)
{
    if (!gelesen_) {
        stufen_ = GetDetailstufenstruktur(pass);
        gelesen_ = true;
    }
    return stufen_;
}

void GruppenSchluessel(std::vector<TeilnachweisSchluessel>& schluessel, BerNachweis& instanz,
                       const std::vector<Detailstufe>& stufen, const Ttext& ergebnisName)
{
    Gruppenschluessel(instanz, stufen).Anhaengen(schluessel, ergebnisName);
}

Gruppenschluessel::Gruppenschluessel(BerNachweis& instanz, const std::vector<Detailstufe>& stufen)
    : instanz_(&instanz), stufen_(stufen), laeufe_(stufen.size()), gebildet_(stufen.size(), false)
{
}

void Gruppenschluessel::Neu(BerNachweis& instanz)
{
    instanz_ = &instanz;
    gebildet_.assign(stufen_.size(), false);
}

void Gruppenschluessel::Anhaengen(std::vector<TeilnachweisSchluessel>& schluessel, const Ttext& ergebnisName)
{
    for (std::size_t s = 0; s < stufen_.size(); ++s)
        if (const std::vector<Schluesselteil>* plan = stufen_[s].Schluesselplan(ergebnisName))
            AnhaengenAuf(schluessel, s, *plan, ergebnisName);
}

const std::vector<std::string>& Gruppenschluessel::Laeufe(std::size_t s)
{
    std::vector<std::string>& laeufe = laeufe_[s];
    if (!gebildet_[s]) {
        gebildet_[s] = true;
        const Detailstufe& stufe = stufen_[s];
        laeufe.resize(stufe.Laeufe.size());
        for (std::size_t i = 0; i < laeufe.size(); ++i) {
            laeufe[i].clear();
            for (const GeteilterText BerNachweis::*koordinate : stufe.Laeufe[i]) {
                const Ttext& t = instanz_->*koordinate;
                const char* z = t;
                laeufe[i].append(z, strnlen(z, t.Length()));
            }
        }
    }
    return laeufe;
}

const std::string& Gruppenschluessel::Teile(std::size_t s, const std::vector<Schluesselteil>& plan)
{
    const std::vector<std::string>& laeufe = Laeufe(s);
    teile_.clear();
    for (const Schluesselteil& teil : plan)
        teile_ += teil.Lauf >= 0 ? laeufe[static_cast<std::size_t>(teil.Lauf)] : teil.Name;
    return teile_;
}

void Gruppenschluessel::AnhaengenAuf(std::vector<TeilnachweisSchluessel>& schluessel, std::size_t s,
                                     const std::vector<Schluesselteil>& plan, const Ttext& ergebnisName)
{
    const Detailstufe& stufe = stufen_[s];
    const std::string& teile = Teile(s, plan);
    const bool mitKombination = stufe.MitKombination;
    if (!stufe.NachGruppennamen) {
        schluessel.push_back({teile, stufe.Wert, mitKombination});
        return;
    }
    Ttext name(ergebnisName);
    const std::vector<Ttext> namen = instanz_->Gruppennamen(name);
    if (namen.empty())
        schluessel.push_back({teile, stufe.Wert, mitKombination});
    for (const Ttext& n : namen)
        schluessel.push_back({teile + static_cast<const char*>(n), stufe.Wert, mitKombination});
}

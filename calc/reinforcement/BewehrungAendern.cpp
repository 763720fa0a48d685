// Changing reinforcement items: their bar, their layouts; the arrangement's maxima.
#include "calc/reinforcement/Bewehrung.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

void Bewehrung::SetEisenTyp(const char* typ)
{
    Eisen.reset(typ && std::string_view(typ) == "Matte" ? new BewMatte : new BewEisen);
}

void Bewehrung::SetEisenDefinition(const WahlListeEintrag& e)
{
    BewDefinition laengs;
    laengs.Set(e.Name, e.As, e.ds, e.Gewicht, e.Lagerlaenge);
    if (!Eisen)
        SetEisenTyp(e.Asy == 0 ? "Stab" : "Matte");
    Eisen->Name = e.Name;
    Eisen->Laengs.SetDefinition(laengs);
    if (e.Asy != 0 || e.dsy != 0 || e.Breite != 0) {
        // The width of a mesh stands where a bar has its bearing length.
        BewDefinition quer;
        quer.Set(e.Name, e.Asy, e.dsy, e.Gewicht, e.Breite);
        Eisen->SetQuerDefinition(quer);
    }
}

std::unique_ptr<BewVerlegung> Bewehrung::RemoveVerlegung(int i)
{
    std::unique_ptr<BewVerlegung> v(Verlegungen.at(i)->Clone());
    Verlegungen.erase(Verlegungen.begin() + i);
    return v;
}

void Bewehrung::SetAbstandAlle(double s)
{
    for (Besitz<BewVerlegung>& v : Verlegungen)
        v->SetAbstand(s);
}

void Bewehrung::SetAnzahlAlle(double n)
{
    for (Besitz<BewVerlegung>& v : Verlegungen)
        v->SetAnzahl(n);
}

void Bewehrung::SetAserfAlle(double a)
{
    for (Besitz<BewVerlegung>& v : Verlegungen)
        v->Aserf = a;
}

double Bewehrung::GetAsFaktorSumme() const
{
    double summe = 0;
    for (const Besitz<BewVerlegung>& v : Verlegungen)
        summe += v->GetAsFaktor();
    return summe;
}

double Bewehrung::GetAserfMax() const
{
    double m = 0;
    for (const Besitz<BewVerlegung>& v : Verlegungen)
        m = std::max(m, v->Aserf);
    return m;
}

double Bewehrungsanordnung::GetAsvorhAsMin(int asMin) const
{
    double summe = 0;
    for (const Bewehrung& b : Bewehrungen)
        if (b.AsMin == asMin)
            summe += b.GetAsvorh();
    return summe;
}

namespace {

template <class Wahl> double MaxDs(const std::vector<Bewehrung>& bewehrungen, Wahl wahl)
{
    double m = 0;
    for (const Bewehrung& b : bewehrungen)
        if (b.Eisen && wahl(b))
            m = std::max(m, b.Eisen->GetDs(0));
    return m;
}

}  // namespace

double Bewehrungsanordnung::GetMaxDs(int funktion) const
{
    return MaxDs(Bewehrungen, [funktion](const Bewehrung& b) { return b.Funktion == funktion; });
}

double Bewehrungsanordnung::GetMaxDsRand() const
{
    return MaxDs(Bewehrungen, [](const Bewehrung& b) { return b.Rand; });
}

void Bewehrungsanordnung::AnpassenAlle(double a, double x, double y, double z, bool moveX, bool moveY)
{
    for (Bewehrung& b : Bewehrungen)
        if (!b.Rand)
            for (Besitz<BewVerlegung>& v : b.Verlegungen)
                v->Anpassen(a, x, y, z, moveX, moveY);
}

Ttext Bewehrungsanordnung::NeuerName(Bewehrung& item, Bewehrungsanordnung anordnung)
{
    std::set<std::string> namen;
    for (const Bewehrung& b : anordnung.Bewehrungen)
        namen.insert(static_cast<const char*>(b.Name));
    Ttext name;
    // One of the first size + 1 candidates is always free.
    const int n = static_cast<int>(namen.size());
    for (int i = 1; i <= n + 1; ++i) {
        name.fmtcpy("B%d", i);
        if (!namen.count(static_cast<const char*>(name)))
            break;
    }
    if (item.Lage != 1)
        item.Bezug = item.Name;
    return name;
}

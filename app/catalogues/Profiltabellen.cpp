#include "app/catalogues/Profiltabellen.h"

#include <string_view>

void C_Mat_Stahl::Load(const char* table, MAT_LAGE lage, OldData callback, void* user)
{
    SetOld(callback, user);
    LoadData(table ? table : "", std::nullopt, lage);
}

void C_Mat_Stahl::Spalten(ST_PROFIL_EIN& satz, bool lesen)
{
    Spalte("A", satz.A, lesen);
    Spalte("G", satz.G, lesen);
    if (lage_ != MAT_LAGE_NORMAL && lage_ != MAT_LAGE_GEDREHT)
        return;
    // The first axis is y as stored and z when turned; only y has a static moment.
    const bool gedreht = lage_ == MAT_LAGE_GEDREHT;
    Spalte(gedreht ? "I_z" : "I_y", satz.I1, lesen);
    Spalte(gedreht ? "W_z" : "W_y", satz.W1, lesen);
    Spalte(gedreht ? "j_z" : "j_y", satz.i1, lesen);
    Spalte(gedreht ? "I_y" : "I_z", satz.I2, lesen);
    Spalte(gedreht ? "W_y" : "W_z", satz.W2, lesen);
    Spalte(gedreht ? "j_y" : "j_z", satz.i2, lesen);
    Spalte("S_y", gedreht ? satz.S2 : satz.S1, lesen);
}

void C_Mat_Stahl::Abmessung(const char* spalte, double& wert, bool lesen)
{
    if (lesen) {
        wert = Zahl(spalte) / 10;
    } else {
        Setze(spalte, wert * 10);
    }
}

void C_Mat_St_I::Spalten(ST_PROFIL_EIN& satz, bool lesen)
{
    C_Mat_Stahl::Spalten(satz, lesen);
    Abmessung("h", satz.Abm1, lesen);
    Abmessung("b", satz.Abm2, lesen);
    Abmessung("t_s", satz.Abm3, lesen);
    Abmessung("t_g", satz.Abm4, lesen);
    Abmessung("r", satz.Abm5, lesen);
}

void C_Mat_St_Q::Spalten(ST_PROFIL_EIN& satz, bool lesen)
{
    C_Mat_Stahl::Spalten(satz, lesen);
    Abmessung("b", satz.Abm1, lesen);
    Abmessung("s", satz.Abm2, lesen);
    Abmessung("r", satz.Abm3, lesen);
}

void C_Mat_St_RU::Spalten(ST_PROFIL_EIN& satz, bool lesen)
{
    C_Mat_Stahl::Spalten(satz, lesen);
    Abmessung("d", satz.Abm1, lesen);
    Abmessung("s", satz.Abm2, lesen);
}

void C_Mat_St_RE::Spalten(ST_PROFIL_EIN& satz, bool lesen)
{
    C_Mat_Stahl::Spalten(satz, lesen);
    Abmessung("s", satz.Abm3, lesen);
    Abmessung("r", satz.Abm4, lesen);
    if (lage_ == MAT_LAGE_NORMAL) {
        Abmessung("h", satz.Abm1, lesen);
        Abmessung("b", satz.Abm2, lesen);
    } else if (lage_ == MAT_LAGE_GEDREHT) {
        Abmessung("b", satz.Abm1, lesen);
        Abmessung("h", satz.Abm2, lesen);
        // The table keeps its own name: the turned one is turned back on writing.
        char name[sizeof satz.Name];
        std::string_view(satz.Name).copy(name, sizeof name - 1);
        name[std::string_view(satz.Name).size()] = '\0';
        SwitchName(lesen ? satz.Name : name);
        if (!lesen)
            Setze("Name", static_cast<const char*>(name));
    }
}

void C_Mat_St_RE::SwitchName(char* name)
{
    const std::string text = name;
    const size_t f = text.find('x');
    const size_t l = text.rfind('x');
    if (f == std::string::npos || f == l)
        return;
    const std::string neu = text.substr(f + 1, l - f) + text.substr(0, f + 1) + text.substr(l + 1);
    neu.copy(name, neu.size());
}

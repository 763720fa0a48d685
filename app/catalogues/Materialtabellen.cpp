#include "app/catalogues/Materialtabellen.h"

namespace {

std::string Gleich(const char* spalte, long wert)
{
    return std::string(spalte) + " = " + std::to_string(wert);
}

}  // namespace

void C_Mat_BSt_Beton::Load(OldData callback, void* user)
{
    SetOld(callback, user);
    LoadData("BETON", std::nullopt, MAT_LAGE_NORMAL);
}

void C_Mat_BSt_Beton::Spalten(BETON& satz, bool lesen)
{
    Spalte("Sigma", satz.Sigma, lesen);
}

void C_Mat_BSt_Stahlbeton::Load(OldData callback, void* user)
{
    SetOld(callback, user);
    LoadData("STAHL", std::nullopt, MAT_LAGE_NORMAL);
}

void C_Mat_BSt_Stahlbeton::Load(const std::vector<int>& typen, OldData callback, void* user)
{
    SetOld(callback, user);
    if (typen.empty())
        return;
    std::string where;
    for (int typ : typen)
        where += (where.empty() ? "" : " OR ") + Gleich("Typ", typ);
    LoadData("STAHL", where, MAT_LAGE_NORMAL, {},
             typen.size() == 1 ? std::optional<int32_t>(typen.front()) : std::nullopt);
}

void C_Mat_BSt_Stahlbeton::Load(int matNr)
{
    LoadData("MAT", Gleich("MATnr", matNr), MAT_LAGE_NORMAL);
}

void C_Mat_BSt_Stahlbeton::Load(const char* name)
{
    LoadData("MAT", "Name = ?", MAT_LAGE_NORMAL, {odbc::Wert::Text(name ? name : "")});
}

long C_Mat_BSt_Stahlbeton::GetRecNr(int index)
{
    const auto nr = NrVon("M_STAHL", GetData(static_cast<unsigned>(index)).Name);
    return nr && *nr ? **nr : -1;
}

void C_Mat_BSt_Stahlbeton::Spalten(STAHL& satz, bool lesen)
{
    Spalte("Sigma", satz.Sigma, lesen);
    Spalte("EModul", satz.EModul, lesen);
    Spalte("Typ", satz.Typ, lesen);
}

void C_Mat_SpannDehn::Load(TYP typ)
{
    if (typ != Beton && typ != Stahl)
        return;
    LoadData(typ == Beton ? "BETON" : "STAHL", std::nullopt, MAT_LAGE_NORMAL);
}

void C_Mat_SpannDehn::Spalten(SPANNDEHN& satz, bool lesen)
{
    Spalte("Festigkeit", satz.Festigkeit, lesen);
    Spalte("FliessDruck", satz.FliessDruck, lesen);
    Spalte("ZugDruck", satz.ZugDruck, lesen);
    Spalte("GrenzDehn", satz.GrenzDehn, lesen);
    Spalte("VorDehn", satz.VorDehn, lesen);
    Spalte("k", satz.k, lesen);
}

void C_Mat_BSt_Stab::Load(int typ)
{
    LoadData("STAB", Gleich("Typ", typ), MAT_LAGE_NORMAL, {}, typ);
}

void C_Mat_BSt_Stab::Load(const char* stahlName)
{
    LoadTypVon("STAB", "M_STAHL", stahlName);
}

void C_Mat_BSt_Stab::UpdateTyp(long typ)
{
    TypAllerZeilen(typ);
}

std::vector<STAB_REC> C_Mat_BSt_Stab::Saetze() const
{
    std::vector<STAB_REC> saetze;
    for (int i = 0; i < GetSize(); ++i)
        saetze.push_back(const_cast<C_Mat_BSt_Stab*>(this)->GetData(static_cast<unsigned>(i)));
    return saetze;
}

void C_Mat_BSt_Stab::Spalten(STAB_REC& satz, bool lesen)
{
    Spalte("ds", satz.ds, lesen);
    Spalte("dsy", satz.dsy, lesen);
    Spalte("As", satz.As, lesen);
    Spalte("Asy", satz.Asy, lesen);
    Spalte("kg", satz.kg, lesen);
    Spalte("Laenge", satz.Laenge, lesen);
    Spalte("Breite", satz.Breite, lesen);
}

C_Mat_St_Gueten::C_Mat_St_Gueten(OldData callback, void* user, C_MavrDB* database) : C_Mat_Base(database)
{
    SetOld(callback, user);
    LoadData("ST_GUETEN", std::nullopt, MAT_LAGE_NORMAL);
}

void C_Mat_St_Gueten::Spalten(BAUSTAHL& satz, bool lesen)
{
    Spalte("E_Modul", satz.E_Modul, lesen);
    Spalte("fu", satz.fu, lesen);
    Spalte("fy", satz.fy, lesen);
    Spalte("v", satz.v, lesen);
    Spalte("alpha", satz.alpha, lesen);
}

void C_Mat_Holz::Load(int typ)
{
    LoadData("HOLZ_B4100", Gleich("Typ", typ), MAT_LAGE_NORMAL, {}, typ);
}

void C_Mat_Holz::Load(const char* typName, OldData callback, void* user)
{
    SetOld(callback, user);
    LoadTypVon("HOLZ_B4100", "M_HOLZTYP_B4100", typName);
}

void C_Mat_Holz::UpdateTyp(long typ)
{
    TypAllerZeilen(typ);
}

void C_Mat_Holz::Spalten(HOLZ& satz, bool lesen)
{
    Spalte("E_Modul_p", satz.E_Modul_p, lesen);
    Spalte("E_Modul_n", satz.E_Modul_n, lesen);
    Spalte("S_Modul", satz.S_Modul, lesen);
    Spalte("sigma_B", satz.sigma_B, lesen);
    Spalte("sigma_Z_p", satz.sigma_Z_p, lesen);
    Spalte("sigma_Z_n", satz.sigma_Z_n, lesen);
    Spalte("sigma_D_p", satz.sigma_D_p, lesen);
    Spalte("sigma_D_n", satz.sigma_D_n, lesen);
    Spalte("tau_A", satz.tau_A, lesen);
    Spalte("tau_Q", satz.tau_Q, lesen);
    Spalte("tau_T", satz.tau_T, lesen);
    Spalte("beta", satz.beta, lesen);
    Spalte("TypKni", satz.TypKni, lesen);
}

void C_Mat_HolzTyp::Load(HolzArt art, OldData callback, void* user)
{
    SetOld(callback, user);
    LoadData("HOLZTYP_B4100", art == 0 ? std::nullopt : std::optional<std::string>(Gleich("Aufbau", art)),
             MAT_LAGE_NORMAL);
}

long C_Mat_HolzTyp::GetRecNr(int index)
{
    const auto nr = NrVon("M_HOLZTYP_B4100", GetData(static_cast<unsigned>(index)).Name);
    return nr && *nr ? **nr : -1;
}

void C_Mat_HolzTyp::Spalten(HOLZTYP& satz, bool lesen)
{
    Spalte("Aufbau", satz.Aufbau, lesen);
}

void C_Mat_Profile::Load(StahlGruppe gruppe, OldData callback, void* user)
{
    SetOld(callback, user);
    LoadData("PROFILE", gruppe == 0 ? std::nullopt : std::optional<std::string>(Gleich("Gruppe", gruppe)),
             MAT_LAGE_NORMAL);
}

void C_Mat_Profile::Load(StahlProfile typ, OldData callback, void* user)
{
    SetOld(callback, user);
    LoadData("PROFILE", typ == 0 ? std::nullopt : std::optional<std::string>(Gleich("Typ", typ)), MAT_LAGE_NORMAL, {},
             typ == 0 ? std::nullopt : std::optional<int32_t>(typ));
}

void C_Mat_Profile::Spalten(ST_PROFIL_TYP& satz, bool lesen)
{
    Spalte("Typ", satz.Typ, lesen);
    Spalte("Gruppe", satz.Gruppe, lesen);
    if (!lesen)
        Setze("OrgName", static_cast<const char*>(satz.Name));
}

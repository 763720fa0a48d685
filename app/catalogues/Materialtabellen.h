// The material tables of the project database, one class per table: concrete and reinforcing-steel grades, bars
// and meshes, structural-steel grades, timber grades and types, profile series.
#pragma once

#include "app/catalogues/C_Mat_Base.h"

#include <vector>

class C_Mat_BSt_Beton : public C_Mat_Base<BETON> {
public:
    using C_Mat_Base::C_Mat_Base;
    void Load(OldData callback = nullptr, void* user = nullptr);

protected:
    void Spalten(BETON& satz, bool lesen) override;
};

class C_Mat_BSt_Stahlbeton : public C_Mat_Base<STAHL> {
public:
    using C_Mat_Base::C_Mat_Base;
    void Load(OldData callback = nullptr, void* user = nullptr);
    // The rows whose Typ is one of the numbers; an empty list loads nothing and keeps the records.
    void Load(const std::vector<int>& typen, OldData callback = nullptr, void* user = nullptr);
    // The rows of table M_MAT of one material number, or of one name.
    void Load(int matNr);
    void Load(const char* name);
    // The record's Nr in M_STAHL, -1 when there is none.
    long GetRecNr(int index);

protected:
    void Spalten(STAHL& satz, bool lesen) override;
    std::string GetSort() override { return "Nr"; }
};

class C_Mat_SpannDehn : public C_Mat_Base<SPANNDEHN> {
public:
    enum TYP { Beton = 0, Stahl = 1 };
    using C_Mat_Base::C_Mat_Base;
    // The whole concrete or steel table; another type does nothing.
    void Load(TYP typ);

protected:
    void Spalten(SPANNDEHN& satz, bool lesen) override;
};

class C_Mat_BSt_Stab : public C_Mat_Base<STAB_REC> {
public:
    using C_Mat_Base::C_Mat_Base;
    void Load(int typ);
    // The bars of one reinforcing-steel grade (the whole table for a grade M_STAHL lacks).
    void Load(const char* stahlName);
    // Sets Typ of every selected row.
    void UpdateTyp(long typ);
    operator std::vector<STAB_REC>() const { return Saetze(); }

protected:
    void Spalten(STAB_REC& satz, bool lesen) override;
    std::string GetSort() override { return "[As]"; }

private:
    std::vector<STAB_REC> Saetze() const;
};

class C_Mat_St_Gueten : public C_Mat_Base<BAUSTAHL> {
public:
    // Loads the whole table.
    explicit C_Mat_St_Gueten(OldData callback = nullptr, void* user = nullptr, C_MavrDB* database = GetGlobalActDB());

protected:
    void Spalten(BAUSTAHL& satz, bool lesen) override;
    std::string GetSort() override { return "Nr"; }
};

class C_Mat_Holz : public C_Mat_Base<HOLZ> {
public:
    using C_Mat_Base::C_Mat_Base;
    void Load(int typ);
    // The grades of one timber type (the whole table for a type M_HOLZTYP_B4100 lacks).
    void Load(const char* typName, OldData callback = nullptr, void* user = nullptr);
    void UpdateTyp(long typ);

protected:
    void Spalten(HOLZ& satz, bool lesen) override;
};

class C_Mat_HolzTyp : public C_Mat_Base<HOLZTYP> {
public:
    using C_Mat_Base::C_Mat_Base;
    // The types of one build-up, all for 0.
    void Load(HolzArt art, OldData callback = nullptr, void* user = nullptr);
    long GetRecNr(int index);

protected:
    void Spalten(HOLZTYP& satz, bool lesen) override;
    std::string GetSort() override { return "Nr"; }
};

class C_Mat_Profile : public C_Mat_Base<ST_PROFIL_TYP> {
public:
    using C_Mat_Base::C_Mat_Base;
    // The series of one group, or of one type; all for 0.
    void Load(StahlGruppe gruppe, OldData callback = nullptr, void* user = nullptr);
    void Load(StahlProfile typ, OldData callback = nullptr, void* user = nullptr);

protected:
    void Spalten(ST_PROFIL_TYP& satz, bool lesen) override;
    std::string GetSort() override { return "Nr"; }
};

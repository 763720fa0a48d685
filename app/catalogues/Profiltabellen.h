// The profile tables of the project database, one per series: section values by the profile's position, and the
// dimensions of I sections and of square, rectangular and circular hollow sections (mm in the table, cm here).
#pragma once

#include "app/catalogues/C_Mat_Base.h"

class C_Mat_Stahl : public C_Mat_Base<ST_PROFIL_EIN> {
public:
    using C_Mat_Base::C_Mat_Base;
    // The series' own table "M_" + table.
    void Load(const char* table, MAT_LAGE lage, OldData callback = nullptr, void* user = nullptr);

protected:
    void Spalten(ST_PROFIL_EIN& satz, bool lesen) override;
    // A dimension column into one of the record's fields and back, mm in the table.
    void Abmessung(const char* spalte, double& wert, bool lesen);
};

class C_Mat_St_I : public C_Mat_Stahl {
public:
    using C_Mat_Stahl::C_Mat_Stahl;

protected:
    void Spalten(ST_PROFIL_EIN& satz, bool lesen) override;
    std::string GetSort() override { return "h"; }
};

class C_Mat_St_Q : public C_Mat_Stahl {
public:
    using C_Mat_Stahl::C_Mat_Stahl;

protected:
    void Spalten(ST_PROFIL_EIN& satz, bool lesen) override;
    std::string GetSort() override { return "b, s"; }
};

class C_Mat_St_RE : public C_Mat_Stahl {
public:
    using C_Mat_Stahl::C_Mat_Stahl;

protected:
    void Spalten(ST_PROFIL_EIN& satz, bool lesen) override;
    std::string GetSort() override { return "h, b, s"; }
    // "200x100x5" as "100x200x5": the first two dimensions change places; with fewer than two "x" unchanged.
    static void SwitchName(char* name);
};

class C_Mat_St_RU : public C_Mat_Stahl {
public:
    using C_Mat_Stahl::C_Mat_Stahl;

protected:
    void Spalten(ST_PROFIL_EIN& satz, bool lesen) override;
    std::string GetSort() override { return "D, s"; }
};

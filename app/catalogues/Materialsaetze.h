// The records of the project database's material tables: a fixed name field each, then the values of the
// table's columns; and the enumerations that select rows.
#pragma once

#include <cstdint>

struct BETON {
    char Name[24];
    double Sigma;
};

struct STAHL {
    char Name[24];
    double Sigma;
    double EModul;
    int32_t Typ;
};

struct SPANNDEHN {
    char Name[24];
    double Festigkeit;
    double FliessDruck;
    double ZugDruck;
    double GrenzDehn;
    double VorDehn;
    int32_t k;
};

struct STAB_REC {
    char Name[12];
    double ds;
    double dsy;
    double As;
    double Asy;
    double kg;
    double Laenge;
    double Breite;
};

struct BAUSTAHL {
    char Name[20];
    double E_Modul;
    double fu;
    double fy;
    double v;
    double alpha;
};

struct HOLZ {
    char Name[16];
    double E_Modul_p;
    double E_Modul_n;
    double S_Modul;
    double sigma_B;
    double sigma_Z_p;
    double sigma_Z_n;
    double sigma_D_p;
    double sigma_D_n;
    double tau_A;
    double tau_Q;
    double tau_T;
    double beta;
    int32_t TypKni;
};

struct HOLZTYP {
    char Name[20];
    int32_t Aufbau;
};

struct ST_PROFIL_TYP {
    char Name[20];
    int32_t Typ;
    int32_t Gruppe;
};

// Section values in cm units, the first axis the one the position names; dimensions held in cm.
struct ST_PROFIL_EIN {
    char Name[24];
    double A;
    double G;
    double I1, W1, i1, S1;
    double I2, W2, i2, S2;
    double Abm1, Abm2, Abm3, Abm4, Abm5;
};

// A profile as stored (first axis y) or turned by a quarter (first axis z).
enum MAT_LAGE : int32_t { MAT_LAGE_NORMAL = 0, MAT_LAGE_GEDREHT = 1 };

// Values of the series table's columns Gruppe and Typ, and the timber build-up number.
enum StahlGruppe : int32_t {};
enum StahlProfile : int32_t {};
enum HolzArt : int32_t {};

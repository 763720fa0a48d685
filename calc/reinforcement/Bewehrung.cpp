#include "calc/reinforcement/Bewehrung.h"

Bewehrung& Bewehrung::operator=(const Bewehrung& other)
{
    if (this == &other)
        return *this;
    Name = other.Name;
    Funktion = other.Funktion;
    ZugDruck = other.ZugDruck;
    Lage = other.Lage;
    Bezug = other.Bezug;
    Bezeichnung = other.Bezeichnung;
    Typ = other.Typ;
    Konstruktiv = other.Konstruktiv;
    Rand = other.Rand;
    BemForm = other.BemForm;
    InfoForm = other.InfoForm;
    WahlParam = other.WahlParam;
    Darstellung = other.Darstellung;
    AsMin = other.AsMin;
    PosNr = other.PosNr;
    Arbeitswert1 = other.Arbeitswert1;
    Arbeitswert2 = other.Arbeitswert2;
    LaengeVorn = other.LaengeVorn;
    LaengeNach = other.LaengeNach;
    Vorn = other.Vorn;
    Nach = other.Nach;
    Eisen = other.Eisen;
    Verlegungen = other.Verlegungen;
    return *this;
}

Bewehrung::~Bewehrung()
{
    Verlegungen.clear();
    Eisen.reset();
}

// The frame of the fire cross-section tables of a metal member: bending with shear (T12, T13), compression and
// tension (T7, T8), shear (T3, T4) and torsion (T29 to T32) with the fire resistances; steel writes its reduction
// factors, classes and markers, aluminium replaces them with its own.
#pragma once

#include "calc/ec3/Querschnittsschreiber.h"

class Brandschreiber : public Querschnittsschreiber {
public:
    // biegehilfe: the clause of the bending tables' formula help.
    Brandschreiber(MetallStab& s, const Ttext& typ, const char* querkrafthilfe, const char* biegehilfe)
        : Querschnittsschreiber(s, typ, {"M,fi", querkrafthilfe, nullptr, nullptr}), biegehilfe_(biegehilfe)
    {
    }

protected:
    double Widerstandsfaktor() const override { return s_.Brandfaktor(); }
    const char* Fi() const override { return ",fi,"; }
    bool Verweigert() override;

    // The class lines of table T<nummer> (12, 13, 7: the member's class text).
    virtual void Klassenzeilen(int nummer);
    // The resistances at a transverse weld after the resistance line of table T<nummer>; none for steel.
    virtual void Nahtzeilen(int /*nummer*/) { }
    // The axial force's term the bending tables add to the moment's; none for steel, whose fire interaction is
    // (4.21a) to (4.21d).
    virtual double Axialglied() const { return 0; }
    // The reduction factors once per call, and their column.
    virtual void Abminderungsfaktoren();
    virtual void Abminderungsspalte();

    // T12 and T13 of the moments that act.
    void Biegung() override;

    bool abminderung_ = false;

private:
    void Teilfaktor() { t_.Markup("<SZ>gamma</SZ><T>M,fi</T> = %.2f ; ", s_.Gamma_Mfi); }
    void Widerstandsmomente();
    void Widerstandsmomentspalte();
    void T12T13(bool achse2);
    void T7T8(bool druck) override;
    void T3T4(bool achse2) override;
    void T29() override;
    void T30() override;

    const char* biegehilfe_;
};

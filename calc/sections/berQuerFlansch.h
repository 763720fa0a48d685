// Webs with slab flanges: T-beam ("Plattenbalken"), upstand beam ("Überzug") and slab
// step ("Deckensprung"); the web centre is placed at the section's shifts.
#pragma once
#include "calc/sections/berQuer.h"

// What the three share: web b x h, flanges hf1, hf2 (left, right) reaching b1, b2 beyond it.
class berQuerFlanged : public berQuer {
public:
    double b = 0.0;
    double h = 0.0;
    double hf1 = 0.0, hf2 = 0.0;

    double Width(bool smaller) const override;
    double GrossArea() const override { return b * h; }
    double FlangeThickness() const override;
    // The web b x h carries the vertical shear; the flanges give no shear area across it.
    ShearAreas Schubflaechen() const override { return {0.0, b * h}; }

protected:
    // Reads the named fields (all but hEl clamped at 0), the base values and, without a
    // stored outline, builds the corners with the web centre on the shifts.
    void ReadFlanged(XMLParser& doc, std::initializer_list<std::pair<const char*, double*>> fields);
    virtual void Corners(B2dCornerPolygon& p) const = 0;
};

class berQuerPlattenbalken : public berQuerFlanged {
public:
    double hEl = 0.0;
    double b1 = 0.0, b2 = 0.0;

    berQuer* Clone() const override { return new berQuerPlattenbalken(*this); }
    Ttext TypeName() const override { return "Plattenbalken"; }
    void FromXML(XMLParser& doc) override;

protected:
    void Corners(B2dCornerPolygon& p) const override;
};

class berQuerUeberzug : public berQuerFlanged {
public:
    double b1 = 0.0, b2 = 0.0;

    berQuer* Clone() const override { return new berQuerUeberzug(*this); }
    Ttext TypeName() const override
    {
        return "\xdc"
               "berzug";
    }
    void FromXML(XMLParser& doc) override;

protected:
    void Corners(B2dCornerPolygon& p) const override;
};

class berQuerDeckensprung : public berQuerFlanged {
public:
    double b1 = 0.0, b2 = 0.0;
    double h1 = 0.0, h2 = 0.0;  // web top down to the top of the left and the right slab

    berQuer* Clone() const override { return new berQuerDeckensprung(*this); }
    Ttext TypeName() const override { return "Deckensprung"; }
    void FromXML(XMLParser& doc) override;

protected:
    void Corners(B2dCornerPolygon& p) const override;
};

// The bar of a reinforcement item: its catalogue definition, the bar record with
// bending shape and anchorage lengths, and the bar or mesh.
#pragma once

#include "calc/common/Besitz.h"
#include "calc/reinforcement/BewBiegeformen.h"
#include "calc/reinforcement/BewVerlegung.h"
#include "geometry/B3dPoint.h"
#include "kernel/text.h"

#include <vector>

class CMarkupSTL;

class BewDefinition {
public:
    virtual ~BewDefinition() = default;
    virtual BewDefinition* Clone() const { return new BewDefinition(*this); }

    void Set(const char* name, double as, double durchmesser, double gewicht, double lagerlaenge);
    // On the Definition element; the children may stand in any order.
    void FromXML(CMarkupSTL& doc);
    Ttext ToXML() const;

    Ttext Name;
    double As = 0;
    double ds = 0;
    double Gewicht = 0;
    double Lagerlaenge = 0;
};

struct BewStab {
    // On the Stab element. An empty leg throws BewLesefehler.
    void FromXML(CMarkupSTL& doc);
    // The content of the Stab element, without its tags.
    Ttext ToXML() const;
    // A new empty shape of that name when the bar has none yet.
    void BewBiegeformCreate(const char* name);
    // Copies legs and insertion leg; a bar that has a shape keeps its class.
    void SetBiegeform(const BewBiegeform& form);
    // The shape first follows the change of diameter.
    void SetDefinition(const BewDefinition& definition);
    void ResetDefinition() { Definition.reset(); }
    void ResetBiegeform() { Biegeform.reset(); }
    // Sets the varying leg lengths of bar i (from 1) of the layout into the
    // shape and returns it; null when the bar has no shape.
    BewBiegeform* SetVariablen(const BewVerlegung& verlegung, int i);

    Besitz<BewDefinition> Definition;
    Besitz<BewBiegeform> Biegeform;
    double lbdBeginn = 0;
    double lbdEnde = 0;
};

// A bar definition; BewMatte adds the cross bars of a mesh.
class BewEisen {
public:
    virtual ~BewEisen() = default;
    virtual BewEisen* Clone() const { return new BewEisen(*this); }
    // On the Eisen element; the item chooses the class by its Typ.
    virtual void FromXML(CMarkupSTL& doc);
    virtual Ttext ToXML() const;
    // Thickness of the layer the bars take.
    virtual double GetDicke() const { return 1.2 * GetDs(0); }
    virtual const char* TypeName() const { return "Stab"; }
    virtual Ttext GetBezeichnung() const;
    // The shape in the bar's own coordinates, one polyline per bar.
    virtual std::vector<std::vector<B3dPoint>> GetPolylinie() const;
    virtual double GetQuerLagerlaenge() const { return 0; }
    virtual void SetQuerBiegeform(const BewBiegeform&) { }
    virtual void SetQuerDefinition(const BewDefinition&) { }
    virtual void SetQuerStab(const BewStab&) { }
    // A copy of the longitudinal bar for direction 0; a plain bar has no other.
    virtual BewStab GetStab(int richtung) const { return richtung == 0 ? Laengs : BewStab(); }
    virtual const BewDefinition* GetQuerDefinition() const { return nullptr; }
    virtual const BewBiegeform* GetQuerBiegeform() const { return nullptr; }
    // The definition of the bar GetStab gives for that direction, without copying it; null when none.
    virtual const BewDefinition* GetDefinition(int richtung) const
    {
        return richtung == 0 ? Laengs.Definition.get() : nullptr;
    }

    // 0 when that direction has no definition.
    double GetDs(int richtung) const;
    double GetAs(int richtung) const;
    void SetStab(const BewStab& stab) { Laengs = stab; }
    // Extent of all polylines per axis, the origin included.
    B3dPoint GetAusdehnung() const;

    Ttext GetName() const { return Name; }
    Ttext GetListe() const { return Liste; }
    Ttext GetMaterial() const { return Material; }
    Ttext GetTyp() const { return Typ; }

    Ttext Name;
    Ttext Liste;
    Ttext Material;
    Ttext Typ;
    BewStab Laengs;

protected:
    // A Stab child of the given Typ; a plain bar reads only "Längs".
    virtual void StabFromXML(CMarkupSTL& doc, const std::string& typ);
    Ttext StabXML(const char* typ, const BewStab& stab) const;
};

class BewMatte : public BewEisen {
public:
    BewEisen* Clone() const override { return new BewMatte(*this); }
    Ttext ToXML() const override;
    double GetDicke() const override;
    const char* TypeName() const override { return "Matte"; }
    Ttext GetBezeichnung() const override { return Name; }
    // Copies of the longitudinal bar moved to every cross-bar point, or of the
    // cross bar when it has more points.
    std::vector<std::vector<B3dPoint>> GetPolylinie() const override;
    double GetQuerLagerlaenge() const override;
    void SetQuerBiegeform(const BewBiegeform& form) override { Quer.SetBiegeform(form); }
    void SetQuerDefinition(const BewDefinition& definition) override { Quer.SetDefinition(definition); }
    void SetQuerStab(const BewStab& stab) override { Quer = stab; }
    BewStab GetStab(int richtung) const override { return richtung == 1 ? Quer : Laengs; }
    const BewDefinition* GetQuerDefinition() const override { return Quer.Definition.get(); }
    const BewDefinition* GetDefinition(int richtung) const override
    {
        return (richtung == 1 ? Quer : Laengs).Definition.get();
    }
    const BewBiegeform* GetQuerBiegeform() const override { return Quer.Biegeform.get(); }

    BewStab Quer;

protected:
    void StabFromXML(CMarkupSTL& doc, const std::string& typ) override;
};

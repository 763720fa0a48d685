// The named bending shapes: one class per shape name with its label prefix, bar
// sections, insertion leg and diameter rule, and the factory by name.
#pragma once

#include "calc/reinforcement/BewBiegeform.h"

#include <memory>

struct BewFormArt {
    const char* Name;
    const char* Kurzzeichen = "";
    int Schnittigkeit = 1;
    int Einfuegepunkt = 0;
};

template <class Self, const BewFormArt& Art> class BewBiegeformArt : public BewBiegeform {
public:
    BewBiegeform* Clone() const override { return new Self(static_cast<const Self&>(*this)); }
    const char* TypeName() const override { return Art.Name; }
    const char* Kurzzeichen() const override { return Art.Kurzzeichen; }
    int Schnittigkeit() const override { return Art.Schnittigkeit; }

protected:
    BewBiegeformArt() : BewBiegeform(Art.Einfuegepunkt) { }
};

namespace BewFormArten {
inline constexpr BewFormArt Gerade {.Name = "Gerade", .Einfuegepunkt = 1};
inline constexpr BewFormArt Stehbuegel {.Name = "Stehbügel", .Kurzzeichen = "Bü ", .Schnittigkeit = 2};
inline constexpr BewFormArt Nadel {.Name = "Nadel", .Einfuegepunkt = 2};
inline constexpr BewFormArt Buegel {.Name = "Bügel", .Kurzzeichen = "Bü ", .Schnittigkeit = 2, .Einfuegepunkt = 2};
inline constexpr BewFormArt Buegel2 {.Name = "Bügel2", .Kurzzeichen = "Bü ", .Schnittigkeit = 2};
inline constexpr BewFormArt LBuegel {.Name = "LBügel"};
inline constexpr BewFormArt StandBuegel {.Name = "StandBügel", .Kurzzeichen = "Bü ", .Schnittigkeit = 2};
inline constexpr BewFormArt BuegelRund {.Name = "BügelRund", .Kurzzeichen = "Bü ", .Schnittigkeit = 2};
inline constexpr BewFormArt WandAnschluss {.Name = "WandAnschluss"};
inline constexpr BewFormArt F11 {.Name = "11"};
inline constexpr BewFormArt F15 {.Name = "15"};
inline constexpr BewFormArt F21 {.Name = "21"};
inline constexpr BewFormArt F25 {.Name = "25"};
inline constexpr BewFormArt F26 {.Name = "26"};
inline constexpr BewFormArt F31 {.Name = "31"};
inline constexpr BewFormArt F41 {.Name = "41"};
inline constexpr BewFormArt F44 {.Name = "44"};
inline constexpr BewFormArt F46 {.Name = "46"};
inline constexpr BewFormArt KonischOben {.Name = "KonischOben"};
inline constexpr BewFormArt KonischUnten {.Name = "KonischUnten"};
inline constexpr BewFormArt Frosch99 {.Name = "99Frosch"};
inline constexpr BewFormArt Konsolenschlaufe {.Name = "Konsolenschlaufe", .Schnittigkeit = 2};
inline constexpr BewFormArt Frei {.Name = "Frei"};
}  // namespace BewFormArten

// Its end legs get the bend length of 5 ds for the new diameter.
class BewBiegeformGerade final : public BewBiegeformArt<BewBiegeformGerade, BewFormArten::Gerade> {
public:
    void SetDurchmesser(double alt, double neu) override;
};

class BewBiegeformStehbuegel final : public BewBiegeformArt<BewBiegeformStehbuegel, BewFormArten::Stehbuegel> {
public:
    void SetDurchmesser(double, double) override { }
};

class BewBiegeformNadel final : public BewBiegeformArt<BewBiegeformNadel, BewFormArten::Nadel> {
public:
    void SetDurchmesser(double alt, double neu) override;
    // The hook legs follow the bar diameter.
    bool AutomatischeHaken = true;
};

class BewBiegeformBuegel final : public BewBiegeformArt<BewBiegeformBuegel, BewFormArten::Buegel> {
public:
    void SetDurchmesser(double alt, double neu) override;
    bool AutomatischeHaken = true;
    // The axis along which the dimensions vary from bar to bar: 0 none, 1 x, 2 y.
    int VariableAchse = 0;
};

class BewBiegeformBuegel2 final : public BewBiegeformArt<BewBiegeformBuegel2, BewFormArten::Buegel2> {
public:
    int Variante = 0;
};

class BewBiegeformLBuegel final : public BewBiegeformArt<BewBiegeformLBuegel, BewFormArten::LBuegel> {
public:
    void SetDurchmesser(double alt, double neu) override;
};

class BewBiegeformStandBuegel final : public BewBiegeformArt<BewBiegeformStandBuegel, BewFormArten::StandBuegel> {
public:
    void SetDurchmesser(double alt, double neu) override;
};

class BewBiegeformBuegelRund final : public BewBiegeformArt<BewBiegeformBuegelRund, BewFormArten::BuegelRund> {
public:
    void SetDurchmesser(double alt, double neu) override;
};

class BewBiegeformWandAnschluss final : public BewBiegeformArt<BewBiegeformWandAnschluss, BewFormArten::WandAnschluss> {
public:
    void SetDurchmesser(double alt, double neu) override;
};

class BewBiegeform11 final : public BewBiegeformArt<BewBiegeform11, BewFormArten::F11> { };
class BewBiegeform15 final : public BewBiegeformArt<BewBiegeform15, BewFormArten::F15> { };
class BewBiegeform21 final : public BewBiegeformArt<BewBiegeform21, BewFormArten::F21> { };
class BewBiegeform25 final : public BewBiegeformArt<BewBiegeform25, BewFormArten::F25> { };
class BewBiegeform26 final : public BewBiegeformArt<BewBiegeform26, BewFormArten::F26> { };
class BewBiegeform31 final : public BewBiegeformArt<BewBiegeform31, BewFormArten::F31> { };
class BewBiegeform41 final : public BewBiegeformArt<BewBiegeform41, BewFormArten::F41> { };
class BewBiegeform44 final : public BewBiegeformArt<BewBiegeform44, BewFormArten::F44> { };
class BewBiegeform46 final : public BewBiegeformArt<BewBiegeform46, BewFormArten::F46> { };
class BewBiegeformKonischOben final : public BewBiegeformArt<BewBiegeformKonischOben, BewFormArten::KonischOben> { };
class BewBiegeformKonischUnten final : public BewBiegeformArt<BewBiegeformKonischUnten, BewFormArten::KonischUnten> { };
class BewBiegeform99Frosch final : public BewBiegeformArt<BewBiegeform99Frosch, BewFormArten::Frosch99> { };
class BewBiegeformFrei final : public BewBiegeformArt<BewBiegeformFrei, BewFormArten::Frei> { };

class BewBiegeformKonsolenschlaufe final
    : public BewBiegeformArt<BewBiegeformKonsolenschlaufe, BewFormArten::Konsolenschlaufe> {
public:
    // The three arcs get the radius of the middle arc plus (a - b) / 2.
    virtual void AnpassenKonsole(double a, double b);
};

// A new shape without legs for one of the names, compared byte for byte; null for any other.
std::unique_ptr<BewBiegeform> BewBiegeformCreate(const char* name);

// The soil pressure inside the control perimeter of a foundation, which does not load it.
#include "calc/punching/DstDaten.h"

#include <algorithm>
#include <functional>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// The areas of the cases around a column of extent X along x and Y along y.
struct Flaechen {
    double voll;
    std::function<double(double)> randY;  // a free edge beyond a side face (c3, c5)
    std::function<double(double)> randZ;  // beyond the lower or upper face (c4, c6)
    std::function<double(double, double)> ecke;  // side edge, lower or upper edge
    double X;
    double Y;
};

Flaechen Formen(const DstDaten& r, double w)
{
    if (r.Stuetzenform == "Rund") {
        const double D = r.c1, R = D / 2 + w, voll = pi * R * R;
        auto halb = [=](double c) { return voll / 2 + (2 * w + D) * (D / 2 + c); };
        return {voll, halb,
                halb, [=](double ch, double cv) { return voll / 4 + (D / 2 + cv) * (ch + D + w) + (D / 2 + ch) * R; },
                D,    D};
    }
    const double C = r.c1, B = r.c2;
    return {pi * w * w + C * B + 2 * w * (C + B),
            [=](double c) { return pi * w * w / 2 + B * w + (2 * w + B) * (c + C); },
            [=](double c) { return pi * w * w / 2 + C * w + (2 * w + C) * (c + B); },
            [=](double ch, double cv) { return pi * w * w / 4 + (ch + C + w) * (cv + B) + (ch + C) * w; },
            C,
            B};
}

// The area inside the perimeter at w for the position code; 0 for a code that matches no case.
double Flaeche(const DstDaten& r, const Flaechen& f, double w)
{
    const Ttext& t = r.Stuetzentyp;
    auto ist = [&t](std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            if (t == c)
                return true;
        return false;
    };
    const double quer = r.c3 + f.X + r.c5, laengs = r.c4 + f.Y + r.c6;
    if (ist({"Innenstütze"}))
        return f.voll;
    if (ist({"Randstütze_y_c3", "Randstütze in Y"}))
        return f.randY(r.c3);
    if (ist({"Randstütze_y_c5"}))
        return f.randY(r.c5);
    if (ist({"Randstütze_z_c4", "Randstütze in X"}))
        return f.randZ(r.c4);
    if (ist({"Randstütze_z_c6"}))
        return f.randZ(r.c6);
    if (ist({"Eckstütze_c3_c4", "Eckstütze"}))
        return f.ecke(r.c3, r.c4);
    if (ist({"Eckstütze_c3_c6"}))
        return f.ecke(r.c3, r.c6);
    if (ist({"Eckstütze_c5_c4"}))
        return f.ecke(r.c5, r.c4);
    if (ist({"Eckstütze_c5_c6"}))
        return f.ecke(r.c5, r.c6);
    if (ist({"Eckstütze_y_c3_c5_2"}))
        return (2 * w + f.Y) * quer;
    if (ist({"Eckstütze_y_c3_c5_c4"}))
        return (f.Y + w + r.c4) * quer;
    if (ist({"Eckstütze_y_c3_c5_c6"}))
        return (f.Y + w + r.c6) * quer;
    if (ist({"Eckstütze_z_c4_c6_2"}))
        return (2 * w + f.X) * laengs;
    if (ist({"Eckstütze_z_c4_c6_c5"}))
        return (f.X + w + r.c5) * laengs;
    if (ist({"Eckstütze_z_c4_c6_c3"}))
        return (f.X + w + r.c3) * laengs;
    return 0;
}

}  // namespace

void DstDaten::BerechneBodenreaktion()
{
    if (Art != "Punktfundament" && Art != "Fundamentplatte")
        return;
    const Flaechen f = Formen(*this, a);
    const double A = std::min(f.voll, Flaeche(*this, f, a));
    DeltaVEd = A / 10000 * sigma;
}

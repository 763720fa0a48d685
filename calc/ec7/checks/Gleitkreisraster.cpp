#include "calc/ec7/checks/Gleitkreisraster.h"

#include "calc/ec7/GrundbauToleranzen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

std::string Zahltext(double wert)
{
    std::string s = std::to_string(wert);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

// Drops every point nearer than the tolerance to the last one kept.
void OhneNahePunkte(std::vector<Rasterpunkt>& punkte)
{
    if (punkte.empty())
        return;
    std::vector<Rasterpunkt> geblieben {punkte.front()};
    for (std::size_t k = 1; k < punkte.size(); ++k)
        if (!(std::abs(punkte[k].x - geblieben.back().x) < grundbauTol::kLamellenAbstand))
            geblieben.push_back(punkte[k]);
    punkte = std::move(geblieben);
}

}  // namespace

std::vector<Rasterpunkt> Mittelpunktversaetze(double raster, double bereichX, double bereichY)
{
    if (!(raster >= 0) || !std::isfinite(raster))
        throw std::invalid_argument(
            "Geländebruch: das Raster der Mittelpunkte muss 0 oder größer sein (Raster = " + Zahltext(raster) + ").");
    if (!std::isfinite(bereichX) || !std::isfinite(bereichY))
        throw std::invalid_argument("Geländebruch: der Bereich der Mittelpunkte muss eine Zahl sein.");
    const double nx = raster == 0 ? 0 : std::floor(bereichX / raster);
    const double ny = raster == 0 ? 0 : std::floor(bereichY / raster);
    if (nx < 0 || ny < 0)
        return {};
    if ((nx + 1) * (ny + 1) > grundbauTol::kGleitkreisMittelpunkte)
        throw std::invalid_argument("Geländebruch: " + Zahltext((nx + 1) * (ny + 1)) +
                                    " Mittelpunkte sind zu viele (höchstens " +
                                    Zahltext(grundbauTol::kGleitkreisMittelpunkte) +
                                    "); Raster größer oder Bereich X, Bereich Y kleiner wählen.");
    std::vector<Rasterpunkt> versaetze;
    versaetze.reserve(static_cast<std::size_t>((nx + 1) * (ny + 1)));
    for (int j = 0; j <= static_cast<int>(ny); ++j)
        for (int i = 0; i <= static_cast<int>(nx); ++i)
            versaetze.push_back({-i * raster, j * raster});
    return versaetze;
}

void PruefeLamellenbreite(double lamBreite)
{
    if (!(lamBreite > 0) || !std::isfinite(lamBreite))
        throw std::invalid_argument(
            "Geländebruch: die Lamellenbreite muss größer als 0 sein (LamBreite = " + Zahltext(lamBreite) + ").");
}

std::vector<Rasterpunkt> Lamellengrenzen(std::vector<Rasterpunkt> punkte, double lamBreite)
{
    PruefeLamellenbreite(lamBreite);
    std::stable_sort(punkte.begin(), punkte.end(),
                     [](const Rasterpunkt& a, const Rasterpunkt& b) { return a.x < b.x; });
    OhneNahePunkte(punkte);
    if (punkte.empty())
        return punkte;
    std::vector<Rasterpunkt> grenzen {punkte.front()};
    for (std::size_t k = 1; k < punkte.size(); ++k) {
        const double x0 = grenzen.back().x;
        if (punkte[k].x - x0 >= lamBreite) {
            double x = x0 + lamBreite;
            grenzen.push_back({x, 0});
            while (punkte[k].x > x + lamBreite) {
                x += lamBreite;
                grenzen.push_back({x, 0});
            }
        }
        grenzen.push_back(punkte[k]);
    }
    OhneNahePunkte(grenzen);
    return grenzen;
}

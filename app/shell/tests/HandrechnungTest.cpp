// The example jobs against hand calculations to EN 1990, EN 1992-1-1/-1-2, EN 1993 and EN 1999-1-1/-1-2: the governing
// values of each run (statics, required reinforcement, utilisations of bending, shear, crack width and fire) within 1
// %.
#include "app/shell/Einzelrechnung.h"
#include "app/shell/KonsolenBrowser.h"
#include "app/shell/tests/EigenerZustand.h"
#include "calc/statics/tests/Huellwert.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The bound between a run and its hand calculation.
constexpr double kHandGenauigkeit = 0.01;

// Calls besuch at every element below the current one, depth first, and leaves the position as it was.
void Unterhalb(XMLParser& doc, const std::function<void(XMLParser&)>& besuch)
{
    doc.IntoElement();
    while (doc.FindElement()) {
        besuch(doc);
        Unterhalb(doc, besuch);
    }
    doc.OutOfElement();
}

// The value of "symbol = value unit; " in an Info text; nothing without it.
std::optional<double> Infowert(const std::string& info, const std::string& symbol)
{
    const std::string muster = symbol + " = ";
    for (std::size_t at = info.find(muster); at != std::string::npos; at = info.find(muster, at + 1))
        if (at == 0 || info[at - 1] == ' ')
            return TextToNumber(info.substr(at + muster.size()));
    return std::nullopt;
}

// How a value is taken from the result: the largest of all result tables `tabelle` of the member `stab`, read as
// their Ausnutzung (`schluessel` empty), a child element of that name anywhere in the table (`Linien/AserfUnten`
// is found as "AserfUnten"), an attribute of the Ausnutzung element ("@Auswertung"), or an Info item whose symbol
// markup starts with "Info:"; or a statics envelope value
// at the path `tabelle` ("Typ Dir Max" in `schluessel`), or with `schluessel` empty the value of the element at that
// path (what a completion wrote into the input). With `pos` only the tables of that position count.
struct Leser {
    const char* stab;
    const char* tabelle;
    const char* schluessel;
    const char* pos = nullptr;
};

std::optional<double> Tabellenwert(XMLParser& doc, const Leser& l)
{
    doc.ResetPosition();
    std::string pfad = std::string("/mavrost/St\xE4"
                                   "be/Stab[@Name='") +
        l.stab + "']";
    if (l.pos)
        pfad += std::string("/Pos[@Name='") + l.pos + "']";
    if (!doc.FindElement(pfad.c_str()))
        return std::nullopt;
    const std::string schluessel = l.schluessel;
    const bool info = schluessel.rfind("Info:", 0) == 0;
    const bool attribut = schluessel.rfind('@', 0) == 0;
    std::optional<double> groesster;
    auto nimm = [&](std::optional<double> w) {
        if (w && (!groesster || *w > *groesster))
            groesster = w;
    };
    Unterhalb(doc, [&](XMLParser& d) {
        if (d.GetTagName() != "Erg" || d.GetAttribute("Name") != l.tabelle)
            return;
        Unterhalb(d, [&](XMLParser& e) {
            const std::string tag = e.GetTagName();
            if (schluessel.empty() && tag == "Ausnutzung")
                nimm(DocumentNumber(e.GetElementData()));
            else if (info && tag == "Info")
                nimm(Infowert(e.GetContent(), schluessel.substr(5)));
            else if (attribut && tag == "Ausnutzung")
                nimm(DocumentNumber(e.GetAttribute(schluessel.c_str() + 1)));
            else if (!info && !attribut && tag == schluessel)
                nimm(DocumentNumber(e.GetElementData()));
        });
    });
    return groesster;
}

std::optional<double> Statikwert(XMLParser& doc, const Leser& l)
{
    std::istringstream teile(l.schluessel);
    std::string typ, dir, maxMin;
    teile >> typ >> dir >> maxMin;
    const double wert = Huellwert(doc, l.tabelle, typ.c_str(), dir.c_str(), maxMin.c_str());
    return std::isnan(wert) ? std::nullopt : std::optional<double>(wert);
}

std::optional<double> Dokumentwert(XMLParser& doc, const Leser& l)
{
    doc.ResetPosition();
    return doc.FindElement(l.tabelle) ? DocumentNumber(doc.GetElementData()) : std::nullopt;
}

struct Handwert {
    const char* job;
    const char* was;
    Leser leser;
    double hand;
    const char* quelle;
    // Criteria taken out of the job's partial-check groups before the run (name prefixes separated by blanks),
    // for a table that its group outranks and so does not write.
    const char* ohneKriterien = nullptr;
};

// The job without the criteria of its partial-check groups whose names start with one of the prefixes (separated
// by blanks).
std::string OhneKriterien(std::string job, const std::string& praefixe)
{
    std::istringstream liste(praefixe);
    for (std::string praefix; liste >> praefix;) {
        const std::string muster = "<Kriterium Name=\"" + praefix;
        for (std::size_t at = job.find(muster); at != std::string::npos; at = job.find(muster, at))
            job.erase(at, job.find("/>", at) + 2 - at);
    }
    return job;
}

std::string Gzt(const std::string& ort, const char* kombination = "GZT", const char* zustand = "GZT")
{
    return ort + "/Zustand[@Name='" + zustand + "']/Statik/Kombination[@Name='" + kombination + "']";
}

std::string Stelle(const char* stab, const char* pos)
{
    return std::string("/mavrost/St\xE4"
                       "be/Stab[@Name='") +
        stab + "']/Pos[@Name='" + pos + "']/Seite";
}

// fcd = 30 / 1.5 = 2.0, fyd = 55 / 1.15 = 47.83 kN/cm2, f_ctm = 0.3 f_ck^(2/3) = 2.896 MPa;
// parabola-rectangle (eps_c2 2, eps_cu2 3.5 per mille), steel without hardening up to 45 per mille,
// gross concrete section (EN 1992-1-1 3.1.7, 3.2.7).
std::vector<Handwert> Handrechnungen()
{
    static const std::string traegerFeld = Gzt(Stelle("S1", "250")), traegerAuflager = Gzt(Stelle("S1", "15")),
                             traegerQs = Gzt(Stelle("S1", "250"), "Quasi-st\xE4ndig", "GZG"),
                             zweifeldStuetze = Gzt(Stelle("S1", "500")), zweifeldFeld = Gzt(Stelle("S1", "250")),
                             zweifeldQsFeld = Gzt(Stelle("S1", "193.75"), "Quasi-st\xE4ndig", "GZG"),
                             zweifeldQsStuetze = Gzt(Stelle("S1", "500"), "Quasi-st\xE4ndig", "GZG"),
                             plattenMitte = Gzt(Stelle("S1", "6/5")), sechsMeterFeld = Gzt(Stelle("S1", "300,0"));
    return {
        // Interior column 40 x 40, d = 20, C30/37, rho_l = 0.008, beta 1.15, V_Ed = 1.35 * 400 + 1.5 * 140 = 750 kN;
        // v_Rd,c = 0.12 * 2 * (0.8 * 30)^(1/3) = 0.69228 N/mm2, u1 = 160 + 80 pi = 411.33 cm, v_Ed = 862.5 / (411.33
        // * 20) = 0.104843 kN/cm2. Links dia 10, 16 a row at 8, 23, 38, 53: rows 1 and 2 count 16 * 0.785 * 0.625
        // = 7.85 cm2, v_Rd,cs = 0.75 * 0.069228 + 1.5 * (20 / 15) * 7.85 * 30 / (411.33 * 20) = 0.109175.
        {"durchstanzen-innenstuetze",
         "T57_7 Ausnutzung",
         {"S1", "T57_7", "", "0"},
         0.96033,
         "EN 1992-1-1 6.4.5 (6.52), f_ywd,ef = 250 + 0.25 d = 300 N/mm2: v_Ed / v_Rd,cs = 0.104843 / 0.109175"},
        {"durchstanzen-innenstuetze",
         "T57_6 Ausnutzung",
         {"S1", "T57_6", "", "0"},
         0.63809,
         "EN 1992-1-1 6.4.5(3), (6.6N): beta V_Ed / (u0 d) / (0.4 nu f_cd) = 862.5 / (160 * 20) / (0.4 * 0.528 * 2.0)"},
        // Beam 30/50, L = 500 cm, w = 1.35 * 0.25 + 1.5 * 0.10 = 0.4875 kN/cm; d = 46 cm (3 dia 20), 2 dia 12
        // at 4.2 cm from the top.
        {"ec2-traeger", "M Feld", {"S1", traegerFeld.c_str(), "M 2 Max"}, 15234.4, "EN 1990 (6.10): w L^2 / 8"},
        {"ec2-traeger",
         "V Auflager",
         {"S1", traegerAuflager.c_str(), "F 3 Max"},
         114.5625,
         "EN 1990 (6.10): w (L / 2 - 15) at the face of the 30 cm wall"},
        {"ec2-traeger", "M quasi-st\xE4ndig", {"S1", traegerQs.c_str(), "M 2 Max"}, 8750, "(g + 0.3 q) L^2 / 8"},
        // M_Rd = 192.06 kNm (x = 7.78 cm, the top bars in compression): A_s,erf = 9.42 * 152.34 / 192.06.
        {"ec2-traeger",
         "T1 AserfUnten",
         {"S1", "T1", "AserfUnten", "250"},
         7.476,
         "EN 1992-1-1 6.1, strain plane with eps_cu2 at the top: A_s,vorh / lambda_M"},
        {"ec2-traeger",
         "T1 Ausnutzung",
         {"S1", "T1", "", "250"},
         0.7932,
         "EN 1992-1-1 6.1: M_Ed / M_Rd = 152.34 / 192.06"},
        // Support face x = 15 (walls 30 cm wide, direct bearing, the bars straight 27 cm past the face). The loads on
        // the top within 2d of the face count with beta = max(a_v, d/2) / 2d (EN 1992-1-1 6.2.2(6), 6.2.3(8); d =
        // 45.8 cm to the top bars, the smaller of the two faces), each with the least share of it that reaches the
        // support, 1 - 1.5 t + 0.5 t^3 (t = x / L): V_Ed,red = 114.5625 - 0.4875 * 36.9054 = 96.571 kN (the integral
        // by the midpoint rule; with the simple span's own share 1 - t EN gives 95.524); unreduced V_Ed = 114.56 kN,
        // M_Ed = w 15 (L - 15) / 2 = 1773.3 kNcm. Anchored shares (8.4.2-8.4.4): f_bd = 2.25 * 2.0 / 1.5 = 3.0 MPa
        // below (good bond), 2.1 MPa for the top bars (eta_1 = 0.7); the shear at the face on the 30 x 30 cm bearing
        // presses by p = 114.56 / 900 = 1.2729 MPa, alpha_5 = 1 - 0.04 p = 0.94908; the bars' cover gives alpha_2
        // (Table 8.2, straight): below c_d = min((10 - 2) / 2, 3) = 3 cm, 1 - 0.15 (3 - 2) / 2 = 0.925, above c_d = 3.6
        // cm, 1 - 0.15 (3.6 - 1.2) / 1.2 = 0.70, the product with alpha_5 at least 0.7 (8.5). So l_bd = 0.925 * 0.94908
        // * 20/4 * 478.3 / 3.0 = 699.8 mm and 0.7 * 12/4 * 478.3 / 2.1 = 478.3 mm: A_s = 9.425 * 27/69.98 = 3.6364
        // cm2 below and 2.262 * 27/47.83 = 1.2770 cm2 above. Strain plane at failure with eps_cu2 at the top and the
        // bottom bars yielding: x = 3.783 cm, the top bars in tension (9.84 kN), F_c = 183.76 kN 1.574 cm below the
        // top: M_Rd = 7752.3 kNcm, 44.426 cm to the bottom bars. The shifted force is the bottom chord's (the top bars
        // lie above the centroid): F_Ed = M_Ed / z_s + 0.5 V_Ed cot 40 = 39.916 + 68.264 = 108.18 kN against F_s,Rd =
        // 3.6364 * 47.826 = 173.92 kN. The beam is symmetric: the right face gives the same.
        {"ec2-traeger",
         "T1 Ausnutzung Auflagerrand",
         {"S1", "T1", "", "15"},
         0.62203,
         "EN 1992-1-1 9.2.1.3(2), (6.18): (M_Ed / z_s + 0.5 V_Ed cot 40) / F_s,Rd = (1773.3 / 44.426 + 68.264) / "
         "173.92"},
        {"ec2-traeger",
         "T1 Ausnutzung rechter Auflagerrand",
         {"S1", "T1", "", "485"},
         0.62203,
         "EN 1992-1-1 9.2.1.3(2), (6.18): as at the left face, (1773.3 / 44.426 + 68.264) / 173.92"},
        {"ec2-traeger",
         "Fred Auflagerrand",
         {"S1", traegerAuflager.c_str(), "Fred 3 Max"},
         96.571,
         "EN 1992-1-1 6.2.3(8): 114.5625 - 0.4875 * integral over 2d of (1 - beta) (1 - 1.5 t + 0.5 t^3)"},
        {"ec2-traeger",
         "T4 Aserf",
         {"S1", "T4", "Aserf", "15"},
         3.8058,
         "EN 1992-1-1 (6.8): a_sw = V_Ed,red / (z f_ywd cot 40) = 96.571 / (44.519 * 47.83 * 1.1918) in cm2/m"},
        {"ec2-traeger",
         "T4 Ausnutzung",
         {"S1", "T4", "", "15"},
         0.56787,
         "EN 1992-1-1 (6.8): V_Ed,red / V_Rd,s = 96.571 / (0.06702 * 44.519 * 47.83 * 1.1918), dia 8 / 15 two legs"},
        // End anchorage at the face: F_E = 0.5 V_Ed cot 40 + M_Ed / z_s = 68.264 + 1773.3 / 44.426 = 108.18 kN
        // (9.2.1.4(2), with the face moment as the program adds it, z_s of the bottom chord), sigma_sd = 108.18 / 9.425
        // = 11.478 kN/cm2 in the 3 dia 20, l_b,rqd = 20/4 * 114.78 / 3.0 = 191.3 mm, l_bd = alpha_2 alpha_5 l_b,rqd =
        // 0.925 * 0.94908 * 191.3 = 167.9 mm (straight bars, c_d = 3 cm as above), at least l_b,min = max(0.3 l_b,rqd,
        // 10 dia, 100 mm) = 200 mm; 270 mm are available past the face. T70_02 (9.2.1.4(1): (9.425 / 4) / 9.425 = 0.25)
        // is not written: a place
        // writes only the governing table of its group.
        {"ec2-traeger",
         "T70_03 Ausnutzung",
         {"S1", "T70_03", "", "15"},
         0.74074,
         "EN 1992-1-1 8.4.4(1), (8.6): max(l_bd, l_b,min) / l_b,vorh = 200 / 270"},
        // The verdict reads the evaluated value, which holds the minimum as well: with l_bd / l_b,vorh = 0.925 *
        // 0.94908 * 191.3 / 270 = 0.622 alone a bar 167.9 mm long would pass where 200 mm are required.
        {"ec2-traeger",
         "T70_03 Auswertung",
         {"S1", "T70_03", "@Auswertung", "15"},
         0.74074,
         "EN 1992-1-1 (8.4), 8.4.4(1), 9.2.1.4(3): max(l_bd, l_b,min) / l_b,vorh = max(167.9, 200) / 270"},
        {"ec2-traeger",
         "T1_01 AsMin",
         {"S1", "T1_01", "AsMin"},
         1.889,
         "EN 1992-1-1 (9.1N): max(0.26 f_ctm / f_yk, 0.0013) b_t d = 0.26 * 2.896 / 550 * 30 * 46"},
        {"ec2-traeger",
         "T4_01 AsMin",
         {"S1", "T4_01", "AsMin"},
         2.725,
         "\xD6NORM B 1992-1-1 9.2.2(5): 0.15 f_ctm / f_yd b_w = 0.15 * 0.2896 / 47.83 * 30 * 100 in cm2/m"},
        {"ec2-traeger",
         "T4_01 Ausnutzung",
         {"S1", "T4_01", ""},
         0.4067,
         "\xD6NORM B 1992-1-1 9.2.2(5): A_sw,min / a_sw,vorh = 2.725 / 6.70"},
        // Crack width under M_qp = 8750 kNcm, long term. Creep by EN 1992-1-1 Annex B: h_0 = 2 * 1500 / 160 = 187.5 mm,
        // f_cm 38 MPa, alpha_1,2,3 = 0.94406, 0.98369, 0.95971, phi_RH = 1.47044, beta(f_cm) = 2.72532,
        // beta(t_0 = 21) = 0.51589, phi_0 = 2.06737, beta_H = 533.37, beta_c(25000) = 0.99368: phi = 2.05431.
        // E_c,eff = 3300 / (1 + phi) = 1080.44 kN/cm2, alpha_e = 20000 / 1080.44 = 18.511 (gross concrete, bars added).
        // Cracked with creep: x = 17.258 cm, I_II = 202664 cm4, sigma_s = 18.511 * 8750 * 28.742 / I_II = 22.971
        // kN/cm2; h_c,ef from the cracked neutral axis (7.3.2(3)) = min(2.5 * 4, (50 - 17.258) / 3, 25) = 10 cm (the
        // uncracked x = 26.627 cm gave 7.791). A_c,eff = 30 * 10 = 300 cm2, rho_p,eff = 9.4248 / 300 = 0.031416;
        // s_r,max = min(sigma_s ds / (3.6 f_ct,eff), ds / (3.6 rho)) = min(44.005, 17.684) = 17.684 cm; eps_sm - eps_cm
        // = max(0.6 sigma_s / E_s, (22.971 - 0.4 * 0.29 / rho (1 + 6.0606 rho)) / 20000) = 0.00092878; w_k = 0.016424
        // cm of 0.03 cm.
        {"ec2-traeger",
         "T14 Ausnutzung",
         {"S1", "T14", ""},
         0.54748,
         "EN 1992-1-1 (7.8), (7.9), Annex B, \xD6NORM B 1992-1-1 7.3.4(3): w_k / 0.3 mm"},
        // Long-term deflection at mid-span against l / 250 = 2.0 cm (EN 1992-1-1 7.4.3 (7.18)): elastic u = 5 w L^4 /
        // (384 E I) + M / (G A_v) = 0.22098 + 8750 / (1269.2 * 1250) = 0.22650 cm (w = 0.28 kN/cm, G = E / 2.6, A_v =
        // 5/6 A); with the
        // creep and sections of the crack width above: I_I = 403009 cm4 (x = 26.627 cm), I_II = 202664 cm4;
        // kappa_0 = M / (E_cm I) = 8.4848e-6, kappa_I = M / (E_c,eff I_I) = 2.0096e-5, kappa_II = 3.9961e-5 per cm;
        // M_cr = f_ctm I / 25 = 3625 kNcm, zeta = 1 - 0.5 (3625 / 8750)^2 = 0.91418: kappa_m / kappa_0 = 4.5088.
        // Shrinkage (3.1.4(6), Annex B, cement N, drying from casting): RH 70 %, h_0 = 187.5 mm, f_cm 38 MPa:
        // beta_RH 1.01835, eps_cd,0 = 0.85 (220 + 440) exp(-0.12 * 3.8) 1e-6 beta_RH = 3.6209e-4, k_h 0.86875,
        // beta_ds = 25000 / (25000 + 0.04 * 187.5^1.5) = 0.99591, eps_ca = 2.5 (30 - 10) 1e-6 = 5.0e-5: eps_cs =
        // 3.6328e-4; (7.21) with alpha_e = 20000 / 1080.45 = 18.511: uncracked S = 131.855 cm3 (about x = 26.627),
        // 1/r_cs = 2.2002e-6, cracked S = 241.350 (x = 17.258), 1/r_cs = 8.0084e-6 per cm; interpolated by zeta
        // 7.5099e-6, on the simply supported span w_cs = 1/r_cs x (L - x) / 2 = 7.5099e-6 * 250 * 250 / 2 = 0.23468.
        {"ec2-traeger",
         "T15 Ausnutzung",
         {"S1", "T15", "", "250"},
         0.62796,
         "EN 1992-1-1 (7.18), (7.19), (7.21): (u kappa_m / kappa_0 + w_cs) / 2.0 = (0.22650 * 4.5088 + 0.23468) / "
         "2.0"},
        // Increment against l / 500 = 1.0 cm, at mid-span where it governs (its result group there is T15's): the
        // short-term run (E_cm, alpha_e = 6.0606, beta 1, no creep, no shrinkage) gives I_I = 343088 cm4 (x = 25.582
        // cm), I_II = 83895 cm4 (x = 11.225 cm), zeta = 1 - (3625 / 8750)^2 = 0.82837: kappa_m / kappa_0 = 3.2419,
        // w_inst = 0.22650 * 3.2419 = 0.73429 cm; w_tot = 1.25592 cm as above.
        {"ec2-traeger",
         "T16 Ausnutzung Feld",
         {"S1", "T16", "", "250"},
         0.52163,
         "EN 1992-1-1 7.4.1(5), 7.4.3: (w_tot - w_inst) / (l / 500) = (1.25592 - 0.73429) / 1.0"},
        // The short beam changed to 6 m, 30/60 and q = 0.15 kN/cm (ec2-traeger-6m-kurz.xml): w = 1.35 * 0.25 + 1.5 *
        // 0.15 = 0.5625 kN/cm; 4 dia 20 at d = 56 cm, 2 dia 12 at 4.2 cm from the top. Strain plane at failure
        // (eps_cu2 at the top, parabola-rectangle, the bottom bars yielding): x = 10.427 cm, the top bars at 2.09 per
        // mille in compression (94.56 kN): M_Rd = 31062 kNcm.
        {"ec2-traeger-6m-kurz",
         "M Feld",
         {"S1", sechsMeterFeld.c_str(), "M 2 Max"},
         25312.5,
         "EN 1990 (6.10): w L^2 / 8 = 0.5625 * 600^2 / 8"},
        {"ec2-traeger-6m-kurz",
         "T1 Ausnutzung",
         {"S1", "T1", "", "300,0"},
         0.81489,
         "EN 1992-1-1 6.1: M_Ed / M_Rd = 25312.5 / 31062"},
        {"ec2-traeger",
         "T17_2 Ausnutzung",
         {"S1", "T17_2", ""},
         1.0,
         "EN 1992-1-2 Table 5.5, R90 with b = 300 mm: a = 40 mm of 40 mm"},
        // The same beam searched from 2 dia 10 at the bottom and the top and links dia 8 / 30: it ends at 3 dia 20
        // (9.42 cm2, the least area of the list that covers) inside links dia 6, d = 50 - 3 - 0.6 - 1.0 = 45.4 cm,
        // with 2 dia 10 at d2 = 4.1 cm; M_Rd = 188.96 kNm (x = 8.15 cm, eps_s = 15.99 per mille, the top bars at
        // 1.74 per mille below yield).
        {"ec2-traeger-suche",
         "T1 AserfUnten",
         {"S1", "T1", "AserfUnten", "250"},
         7.598,
         "EN 1992-1-1 6.1, strain plane with eps_cu2 at the top: 9.425 * 152.34 / 188.96"},
        {"ec2-traeger-suche",
         "T1 Ausnutzung",
         {"S1", "T1", "", "250"},
         0.8062,
         "EN 1992-1-1 6.1: M_Ed / M_Rd = 152.34 / 188.96"},
        // Its bars run 27 cm past the face of the wall, c_d = 3.6 cm, alpha_2 = 1 - 0.15 (3.6 - 2.0) / 2.0 = 0.88,
        // alpha_5 = 0.94908 as for the beam above, alpha_2 alpha_5 = 0.83519 (8.5). With the
        // bars' program law (top bars at f_yd / 2.75 per mille) the failure plane gives M_Rd = 188.79 kNm, z =
        // M_Rd / (9.425 * 47.83) = 41.88 cm: F_E = 68.27 + 1773.3 / 41.88 = 110.61 kN, sigma_sd = 11.736 kN/cm2,
        // l_b,rqd = 20/4 * 117.36 / 3.0 = 195.6 mm, l_bd = 0.83519 * 195.6 = 163.4 mm, l_b,min = 10 dia = 200 mm.
        {"ec2-traeger-suche",
         "T70_03 Ausnutzung",
         {"S1", "T70_03", "", "15"},
         0.74074,
         "EN 1992-1-1 8.4.4(1), (8.6): max(l_bd, l_b,min) / l_b,vorh = 200 / 270"},
        {"ec2-traeger-suche",
         "T70_03 Auswertung",
         {"S1", "T70_03", "@Auswertung", "15"},
         0.74074,
         "EN 1992-1-1 (8.4), 8.4.4(1), Table 8.2: max(l_bd, l_b,min) / l_b,vorh = max(0.83519 * 195.6, 200) / 270"},
        // Two spans of 500 cm, c = 1 + 7.8 I / (A_v L^2) = 1.012414 (shear deformation, G = E / 2.6, the web's
        // shear area A_v = 30 * 50 = 1500 cm2), w = 0.63 kN/cm.
        {"ec2-zweifeldtraeger",
         "M Stuetze",
         {"S1", zweifeldStuetze.c_str(), "M 2 Min"},
         -19446.1,
         "three-moment equation: -w L^2 / 8 / c"},
        {"ec2-zweifeldtraeger",
         "M Feld",
         {"S1", zweifeldFeld.c_str(), "M 2 Max"},
         11700.7,
         "0.405 * 15816.6 (both spans) + 0.225 * 23533.3 (span 1 only)"},
        // End supports (no width given, the bars 12 cm past the axes; the section is taken c + 2.5 = 5.5 cm in from
        // the edge node, but the anchorage counts from the axis, the line of contact of a support without width,
        // 9.2.1.4(3): 120 mm, not the 175 mm to the moved section): V_Ed = 0.405 * 500 (1/2 - 1/(8c)) + 0.225 * 500
        // (1/2 - 1/(16c)) = 125.553 kN with the imposed load on the span alone; no moment, so the bottom chord takes
        // Delta F_td = 0.5 V_Ed cot 40 = 74.814 kN. Their cover c_d = min(a / 2 = 40, c_1 = 40, c = 30) = 30 mm gives
        // alpha_2 = 1 - 0.15 (30 - 20) / 20 = 0.925 (Table 8.2). Of the 3 dia 20 the anchored share 9.4248 * 120 /
        // (0.925 * 797.1) = 1.5339 cm2 carries (l_b,rqd = 20/4 * 478.26 / 3.0 = 797.1 mm, 8.4.3), F_s,Rd = 73.360 kN.
        // With the lever between the resultants (the top bars counted as tension bars, z = 36.5 cm) it read 0.8613
        // at the left end and 0 at the right; with the lengths from the moved section 0.69927.
        {"ec2-zweifeldtraeger",
         "T1 Ausnutzung Endauflager links",
         {"S1", "T1", "", "0"},
         1.01982,
         "EN 1992-1-1 9.2.1.3(2), 9.2.1.4(2), (3): Delta F_td / F_s,Rd = 74.814 / 73.360"},
        {"ec2-zweifeldtraeger",
         "T1 Ausnutzung Endauflager rechts",
         {"S2", "T1", "", "500"},
         1.01982,
         "EN 1992-1-1 9.2.1.3(2), 9.2.1.4(2), (3): Delta F_td / F_s,Rd = 74.814 / 73.360"},
        // Their anchorage (knife edges: no width, EN 1992-1-1 9.2.1.4(3), measured from the axis, no transverse
        // pressure): F_E = Delta F_td = 74.814 kN (no moment), sigma_sd = 74.814 / 9.4248 = 7.938 kN/cm2, l_b,rqd =
        // 20/4 * 79.38 / 3.0 = 132.3 mm, l_bd = 0.925 * 132.3 = 122.4 mm, l_b,min = max(0.3 * 132.3, 10 * 20, 100) =
        // 200 mm against the 120 mm past the axis (200 / 175 = 1.143 when counted from the moved section).
        {"ec2-zweifeldtraeger",
         "T70_03 Ausnutzung Endauflager links",
         {"S1", "T70_03", "", "0"},
         1.66667,
         "EN 1992-1-1 9.2.1.4(3), 8.4.4(1): max(l_bd, l_b,min) / l_b,vorh = 200 / 120"},
        {"ec2-zweifeldtraeger",
         "T70_03 Ausnutzung Endauflager rechts",
         {"S2", "T70_03", "", "500"},
         1.66667,
         "EN 1992-1-1 9.2.1.4(3), 8.4.4(1): max(l_bd, l_b,min) / l_b,vorh = 200 / 120"},
        {"ec2-zweifeldtraeger",
         "T70_03 Auswertung Endauflager",
         {"S1", "T70_03", "@Auswertung", "0"},
         1.66667,
         "EN 1992-1-1 (8.4), 8.4.4(1), 9.2.1.4(3): max(l_bd, l_b,min) / l_b,vorh = max(0.925 * 132.3, 200) / 120"},
        // Near the zero point, 343.75 in span 1 and its mirror 156.25 in span 2: the least moment -6.97 kNm bends the
        // top in tension, the 2 dia 12 there are the chord, F_s,Rd = 2.2619 * 47.826 = 108.18 kN at z_s = 44.49 cm.
        // The envelope's own extremes belong to no instant: its moment meets the shear larger in size, 97.95 kN
        // (the statics; the other extreme 46.65 kN read 0.4400 at 156.25): Delta F_td = 0.5 * 97.95 * cot 40 =
        // 58.366 kN, shifted moment 6.97 + 58.366 * 0.4449 = 32.94 kNm below the support's 194.46.
        {"ec2-zweifeldtraeger",
         "T1 Ausnutzung Nullpunkt Feld 1",
         {"S1", "T1", "", "343.75"},
         0.68435,
         "EN 1992-1-1 9.2.1.3(2): (M_Ed + Delta F_td z_s) / (F_s,Rd z_s) = 32.94 / 48.13"},
        {"ec2-zweifeldtraeger",
         "T1 Ausnutzung Nullpunkt Feld 2",
         {"S2", "T1", "", "156.25"},
         0.68435,
         "EN 1992-1-1 9.2.1.3(2): (M_Ed + Delta F_td z_s) / (F_s,Rd z_s) = 32.94 / 48.13"},
        // Support: 6 dia 20 at the top (d = 46 cm), 3 dia 20 below in compression, web 30 cm: M_Rd = 377.28 kNm.
        {"ec2-zweifeldtraeger",
         "T1 AserfOben",
         {"S1", "T1", "AserfOben", "500"},
         9.716,
         "EN 1992-1-1 6.1: 18.85 * 194.46 / 377.28"},
        // Shear at the middle support (no support width): V_Ed = w L / 2 + |M_B| / L = 157.5 + 38.892 = 196.392 kN;
        // span 1's loads within 2d = 92 cm count with beta = max(a_v, 23) / 92 and the least share 1 - 1.5 t + 0.5 t^3
        // (t = a_v / 500): integral of (1 - beta) times the share = 38.9734 cm (midpoint rule). z = M_Rd / (A_s f_yd)
        // = 37728 / (18.85 * 47.826) = 41.848 cm.
        {"ec2-zweifeldtraeger",
         "Fred Mittelstuetze",
         {"S1", zweifeldStuetze.c_str(), "Fred 3 Min"},
         -171.839,
         "EN 1992-1-1 6.2.3(8): -196.392 + 0.63 * 38.9734"},
        {"ec2-zweifeldtraeger",
         "T4 Ausnutzung Mittelstuetze",
         {"S1", "T4", "", "500"},
         1.07430,
         "EN 1992-1-1 (6.8): V_Ed,red / V_Rd,s = 171.839 / (0.06706 * 41.848 * 47.826 * 1.19175), dia 8 / 15 two legs "
         "of "
         "0.503 cm2"},
        // Quasi-permanent, w = 0.30 + 0.3 * 0.15 = 0.345 kN/cm: the largest span moment at the turning point 193.75
        // (the completion's places), the imposed share on span 1 only; at the support the imposed load is off (the
        // Max entry the crack check reads).
        {"ec2-zweifeldtraeger",
         "M quasi-st\xE4ndig Feld",
         {"S1", zweifeldQsFeld.c_str(), "M 2 Max"},
         6378.1,
         "M_B = -(0.30 / 8 + 0.045 / 16) L^2 / c = -9954.6, A = 0.345 L / 2 + M_B / L = 66.341: A x - w x^2 / 2"},
        {"ec2-zweifeldtraeger",
         "M quasi-st\xE4ndig St\xFCtze",
         {"S1", zweifeldQsStuetze.c_str(), "M 2 Max"},
         -9260.0,
         "three-moment equation: -g L^2 / 8 / c"},
        // Elastic deflection there, a sub point, on the shear-flexible line of span 1 (E = 3300 kN/cm2, I = 596818
        // cm4, w = 0.345 kN/cm): w x (L^3 - 2 L x^2 + x^3) / 24 EI + M_B x (L^2 - x^2) / (6 EI L) + w x (L - x) /
        // (2 G A_v) = 0.069991 cm (the run 0.069980, from end rotations rounded to 1e-6).
        {"ec2-zweifeldtraeger",
         "u quasi-st\xE4ndig Feld",
         {"S1", zweifeldQsFeld.c_str(), "u z Max"},
         -0.069991,
         "simply supported span under w and M_B, plus the shear of the simply supported moment M_0 / (G A_v)"},
        // Long-term deflection at 193.75: M_cr = f_ctm I / 34.545 = 5004.0 kNcm (gross
        // concrete), sigma_sr / sigma_s = M_cr / M = 0.78457 (M = 6378.1), zeta = 1 - 0.5 * 0.78457^2 = 0.69223;
        // per unit M, kappa_I / kappa_0 = E_cm I / (E_c,eff I_I) = 2.42258 (I_I = 759950 cm4, x = 16.847 cm), kappa_II
        // / kappa_0 = E_cm I / (E_c,eff I_II) = 6.60610 (creep and sections as for the crack width below): ratio
        // 5.31854.
        // Shrinkage (3.1.4(6), Annex B, cement N, drying from casting), h_0 = 2 * 3300 / 400 = 165 mm: k_h 0.90250,
        // beta_ds 0.99662, eps_cs = 0.99662 * 0.90250 * 3.6209e-4 + 5.0e-5 = 3.7569e-4; (7.21) with alpha_e =
        // 20000 / (3300 / 3.08477) = 18.696: uncracked S = 245.706 cm3, I = 759950 -> 2.2709e-6; cracked S =
        // 335.683, I = 278694 (x = 9.148) -> 8.4599e-6 per cm; interpolated by zeta 0.69223 6.5551e-6; the span taken
        // as simply supported (its support moment would hold it back: the safe side): w_cs = 6.5551e-6 * 193.75 *
        // 306.25 / 2 = 0.19448 cm: w_tot = 0.069991 * 5.31854 + 0.19448 = 0.56673 cm, 0.28336 of l / 250; the
        // increment below governs the long-term deflection and is the table written.
        // Increment against l / 500 = 1.0 cm: the short-term run (E_cm, beta 1, no creep, no shrinkage) gives
        // zeta = 1 - 0.78457^2 = 0.38445, I_I = 651163, I_II = 102040 (x = 5.527): ratio 2.8128, w_inst =
        // 0.19687; w_zuw = 0.56673 - 0.19687.
        {"ec2-zweifeldtraeger",
         "T16 Ausnutzung Feld",
         {"S1", "T16", "", "193.75"},
         0.36986,
         "EN 1992-1-1 7.4.3: (w_tot - w_inst) / w_zul = (0.56673 - 0.19687) / 1.0"},
        // Crack control, f_ct,eff = f_ctm = 0.28965 kN/cm2, w_k = 0.3 mm, dia 20: sigma_s = sqrt(f_ct,eff 6 w_k E_s /
        // d_s) = 22.833 kN/cm2, k = 1. T-section without bars: centroid 15.455 cm below the top. k_c by (7.2) from the
        // stress at mid-depth at cracking: span -f_ct 9.545 / 34.545 = -0.800 MPa (k_1 = 2/3) gives k_c = 0.56579 with
        // A_ct = 30 * 34.545 = 1036.4 cm2 of web, the 3 dia 20 below; support +f_ct 9.545 / 15.455 = 1.789 MPa
        // (k_1 = 1.5) gives k_c = 0.23529 with A_ct = 30 * 15.455 = 463.6 cm2, the 2 dia 20 and the 2 dia 12 of the
        // web width above (the largest bar, dia 20, sets sigma_s); the table writes two decimals.
        {"ec2-zweifeldtraeger",
         "T18_0 Ausnutzung Feld",
         {"S1", "T18_0", "", "193.75"},
         0.78921,
         "EN 1992-1-1 7.3.2 (7.1), (7.2): k_c f_ct,eff A_ct / sigma_s / A_s,vorh = 7.438 / 9.425"},
        {"ec2-zweifeldtraeger",
         "T18_1 Ausnutzung St\xFCtze",
         {"S1", "T18_1", "", "500"},
         0.16,
         "EN 1992-1-1 7.3.2 (7.1), (7.2): k_c f_ct,eff A_ct / sigma_s / A_s,vorh = 1.384 / 8.545 = 0.162"},
        // The crack widths, which the crack-control tables outrank in their group (the rows run the job without
        // them). Creep by Annex B with h_0 = 2 * 3300 / 400 = 165 mm: phi_RH = 1.49163, phi_0 = 2.09716, beta_H =
        // 498.16, beta_c = 0.99409, phi = 2.08477, E_c,eff = 1069.77 kN/cm2, alpha_e = 18.696 (gross concrete, bars
        // added). Span, M_qp = 6352 kNcm: uncracked x = 16.847 cm, h_c,ef = min(2.5 * 4, 33.15 / 3, 25) = 10 cm;
        // cracked x = 9.148 cm (in the flange), I_II = 278694 cm4, sigma_s = 15.703 kN/cm2; A_c,eff = 30 * 10,
        // rho = 0.031416, s_r,max = min(30.12, 17.684) cm, eps_sm - eps_cm = max(4.711, 5.657) e-4: w_k = 0.010003 cm.
        // Support, M_qp = -9260.0 kNcm, 6 dia 20 in the flange and the 2 dia 12 running over both spans, all at 4 cm
        // (A_s = 21.112 cm2): cracked x = 21.213 cm from the bottom, I_II = 390166 cm4, sigma_s = 18.696 * 9260.0 *
        // 24.787 / 390166 = 10.998 kN/cm2; h_c,ef = min(2.5 * 4, (50 - 21.213) / 3) = 9.5955 cm (7.3.2(3), the cracked
        // neutral axis) over the band of the bars +- 3 dia 20 (92 cm of the 150 cm flange), A_c,eff = 882.79 cm2;
        // rho = 0.023915, phi_eq = (6 * 20^2 + 2 * 12^2) / (6 * 20 + 2 * 12) = 18.667 mm, s_r,max = min(19.689,
        // 21.682) cm, eps_sm - eps_cm = max(3.2995, 2.7257) e-4: w_k = 0.0064963 cm.
        {"ec2-zweifeldtraeger",
         "T14 Ausnutzung Feld",
         {"S1", "T14", "", "193.75"},
         0.33343,
         "EN 1992-1-1 (7.8), (7.9), Annex B, \xD6NORM B 1992-1-1 7.3.4(3): w_k / 0.3 mm",
         "T18"},
        {"ec2-zweifeldtraeger",
         "T14 Ausnutzung St\xFCtze",
         {"S1", "T14", "", "500"},
         0.21654,
         "EN 1992-1-1 (7.8), (7.9), Annex B, \xD6NORM B 1992-1-1 7.3.4(3), 7.3.2(3): w_k / 0.3 mm",
         "T18"},
        {"ec2-zweifeldtraeger",
         "T17_5 Ausnutzung",
         {"S1", "T17_5", ""},
         0.6667,
         "EN 1992-1-2 Table 5.8, R90: flange h_s = 100 mm of 150 mm"},
        // Column 30/30, l_0 = 300 cm, i = 8.66 cm. The job gives r_m = 1 (first-order moments from wind and
        // imperfections, EN 1992-1-1 5.8.3.1(1)): C = 1.7 - 1 = 0.7; 4 dia 20: omega = 12.566 * 47.83 / (900 * 2.0) =
        // 0.3339, B = sqrt(1 + 2 omega) = 1.2915; creep by EN 1992-1-1 Annex B (h_0 = 150 mm, RH 70 %, f_cm 38 MPa,
        // t_0 = 21 d, t = 25000 d): phi = 2.1083, taken as phi_ef, A = 1 / (1 + 0.2 phi_ef) = 0.70341. The governing
        // line has N_Ed = -1395 kN (wind leading): n = 1395 / 1800 = 0.775.
        {"ec2-stuetze",
         "T1 lambda2",
         {"S1", "T1", "Info:<SZ>lambda</SZ><T>2</T>"},
         34.641,
         "EN 1992-1-1 5.8.3.2: l_0 / i"},
        {"ec2-stuetze",
         "T1 lambda2lim",
         {"S1", "T1", "Info:<SZ>lambda</SZ><T>2,lim</T>"},
         14.447,
         "EN 1992-1-1 (5.13N): 20 A B C / sqrt(n) = 20 * 0.70341 * 1.2915 * 0.7 / 0.88034"},
        // Governing at Pos 150: the line with wind leading, N_Ed = 1.35 * -800 + 1.5 * 0.7 * -300 = -1395 kN with
        // M_2 = 1.5 * 2000 = 3000 and M_3 = 1500 kNcm, now slender (lambda 34.64 > 14.45). Second order (5.8.8.3):
        // N_ud = 900 * 2.0 + 12.566 * 47.83 = 2401.0 kN, N_bal = 0.4 * 900 * 2.0 = 720 kN, K_r = (2401.0 - 1395) /
        // (2401.0 - 720) = 0.59845; K_phi = 1 + (0.35 + 30 / 200 - 34.641 / 150) * 1.4758 = 1.3971; 1/r = K_r K_phi
        // eps_yd / (0.45 d) = 0.59845 * 1.3971 * 2.391e-3 / 11.7 = 1.7087e-4 / cm, e_2 = 300^2 / 10 * 1/r = 1.5379 cm;
        // with e_i = 0.75 cm e = 3000 / 1395 + 2.2879 = 4.4384 cm and 1500 / 1395 + 2.2879 = 3.3632 cm. Biaxial strain
        // plane (parabola-rectangle, bars elastic-plastic, eps_cu2 at the compressed corner) by the strip search of
        // the section tests: N_Rd = -1460.01 kN.
        {"ec2-stuetze",
         "T1 Ausnutzung",
         {"S1", "T1", "", "150"},
         0.95547,
         "EN 1992-1-1 5.8.8.3 (5.33), (5.34), 6.1: N_Ed / N_Rd = 1395 / 1460.01"},
        {"ec2-stuetze",
         "T17_1 N_Ed,fi",
         {"S1", "T17_1", "Info:N<T>Edfi</T>"},
         -890,
         "EN 1990 (6.11b), psi_2 for the leading imposed load: -800 + 0.3 * -300, the largest compression"},
        // The Bewehrungsregeln group at Pos 150 is governed by T1_01 in the same load arrangement as T1 (N_Ed = -1530
        // kN,
        // e = 3.2581 / 2.6698 cm): of the arrangements with wind, (-1395, 3000, 1500), (-800, 3000, 1500) and
        // (-1395, 1800, 900) give d = 35.94, 35.81 and 36.19 cm. Its plane (normal at 39.8 deg) puts one corner bar
        // in tension, so d = 26 (cos 39.8 + sin 39.8) = 36.62 cm.
        {"ec2-stuetze",
         "T1_01 AsMin",
         {"S1", "T1_01", "AsMin", "150"},
         1.5039,
         "EN 1992-1-1 (9.1N): max(0.26 f_ctm / f_yk, 0.0013) b_t d = 0.26 * 0.2896 / 55 * 30 * 36.62"},
        {"ec2-stuetze",
         "T1_01 Ausnutzung",
         {"S1", "T1_01", "", "150"},
         0.4787,
         "EN 1992-1-1 (9.1N): A_s,min / A_s,vorh of the tension bars = 1.5039 / 3.1416 (one dia 20)"},
        {"ec2-stuetze",
         "T17_1 Ausnutzung",
         {"S1", "T17_1", ""},
         1.1667,
         "EN 1992-1-2 Table 5.2a, R60, mu_fi = 0.7, a = 40 mm: b_min = 350 mm of 300 mm"},
        // Wall 20 cm per metre, 2 x 5 dia 10 = 7.854 cm2, A_c = 2000 cm2; dia 8 / 20 = 2.513 cm2/m horizontally
        // on each face.
        {"ec2-wand",
         "T1_05 Ausnutzung",
         {"S1", "T1_05", ""},
         0.5093,
         "EN 1992-1-1 9.6.2(1): A_s,vmin / A_s,vorh = 0.002 * 2000 / 7.854",
         "T1_01 T1_04"},
        {"ec2-wand",
         "T1_04 Ausnutzung",
         {"S1", "T1_04", ""},
         0.79586,
         "EN 1992-1-1 9.6.3(1): max(0.001 A_c, 0.25 * 3.927) / A_s,h = 2.0 / 2.513 per face"},
        // Slenderness across the wall: l_0 = 300 cm, i = 20 / sqrt(12) = 5.7735 cm, lambda = 51.96; no moment ratio
        // given, so r_m = 1.0 and C = 0.7 (EN 1992-1-1 5.8.3.1(1)); n = 975 / (2000 * 2.0) = 0.24375, omega = 7.854
        // * 47.83 / 4000 = 0.093915, B = 1.08989; creep by Annex B with h_0 = 2 * 2000 / 240 = 166.7 mm (RH 70 %,
        // t_0 = 21 d): phi = 2.0823, A = 1 / (1 + 0.2 phi) = 0.70597.
        {"ec2-wand",
         "T1 lambda3lim",
         {"S1", "T1", "Info:<SZ>lambda</SZ><T>3,lim</T>"},
         21.818,
         "EN 1992-1-1 (5.13N): 20 A B C / sqrt(n) = 20 * 0.70597 * 1.08989 * 0.7 / 0.49371"},
        {"ec2-wand",
         "T17_1 Ausnutzung",
         {"S1", "T17_1", ""},
         0.85,
         "EN 1992-1-2 Table 5.4, R90, mu_fi = 0.7, exposed on two sides: 170 mm of 200 mm"},
        // One-way slab, L = 500 cm, w = 0.001125 kN/cm2 (cylindrical bending, nu = 0). The 50 cm elements give at
        // their nodes w L^2 / 8 + w a^2 / 12 = 3539 kNcm/m (cubic deflection per element); the run prints 3542.
        {"ec2-platte", "m Mitte", {"S1", plattenMitte.c_str(), "M x Max"}, 3515.6, "w L^2 / 8 in kNcm/m"},
        // Bottom bars dia 10 / 15 at c = 3 cm: A_s,vorh = 0.785 * 100 / 15 = 5.2333 cm2/m, d = 20 - 3 - 0.5 = 16.5 cm.
        // Parabola-rectangle, alpha_R = 0.80952, k_a = 0.41597: x = 5.2333 * 47.826 / (0.80952 * 100 * 2.0)
        // = 1.5459 cm, eps_s = 33.86 per mille, z = 16.5 - 0.41597 * 1.5459 = 15.857 cm, m_Rd = 250.29 * 15.857
        // = 3968.8 kNcm/m. With the run's 3542 kNcm/m the same steps give 4.6705 and 0.89245.
        {"ec2-platte",
         "T1 As1",
         {"S1", "T1", "Info:A<T>s1</T>", "6/5"},
         4.6357,
         "EN 1992-1-1 6.1, strain plane with eps_cu2 at the top: A_s,vorh m_Ed / m_Rd = 5.2333 * 3515.6 / 3968.8"},
        {"ec2-platte",
         "T1 Ausnutzung",
         {"S1", "T1", "", "6/5"},
         0.8858,
         "EN 1992-1-1 6.1: m_Ed / m_Rd = 3515.6 / 3968.8"},
        {"ec2-platte",
         "T1_01 AsMin",
         {"S1", "T1_01", "AsMin", "6/5"},
         2.2593,
         "EN 1992-1-1 9.3.1.1(1), (9.1N): 0.26 f_ctm / f_yk b d = 0.26 * 0.2896 / 55 * 100 * 16.5 per metre"},
        // Shear at the hinged edge (node 1/2, x = 0): the corner twisting leaves m = -0.15 kNm/m, the top face has
        // no bars and stays uncracked (15 * 10 / 66667 = 0.0023 of f_ctd 0.1333 kN/cm2), so the bottom bars are the
        // tension chord (EN 1992-1-1 6.2.2(1), 9.3.1.2(1)): d = 16.5, rho_l = 5.2333 / 1650 = 0.0031717, k = 2,
        // 0.12 * 2 * (100 * 0.0031717 * 30)^(1/3) = 0.5087 < v_min = 0.035 * 2^1.5 * sqrt(30) = 0.54222 N/mm2.
        {"ec2-platte",
         "T2 VRdc Rand",
         {"S1", "T2", "Info:V<T>Rd,c</T>", "1/2"},
         89.466,
         "EN 1992-1-1 (6.2b): v_min b d = 0.54222 * 1000 * 165 / 1000 kN/m"},
        {"ec2-platte",
         "T17_2 Ausnutzung",
         {"S1", "T17_2", ""},
         0.8571,
         "EN 1992-1-2 Table 5.8, R90, one way: a = 30 mm of c + ds / 2 = 35 mm"},
        // Column HEB 200, S235, 4 m pinned and fork supported, N_Ed = 1.35 * 200 + 1.5 * 150 = 495 kN with
        // M_Ed = 1.5 * 20 = 30 kNm at every place; l_k = l_ef = 400 cm, C_m = 1, k_c = 1, gamma_M1 = 1.0.
        {"ec3-stuetze",
         "T19 N_b,3,Rd",
         {"S1", "T19", "Info:N<T>b,3,Rd</T>", "200"},
         1168.05,
         "EN 1993-1-1 6.3.1.2, curve c: N_cr,z = pi^2 E I_z / l^2 = 2594.66 kN, lambda_z = 0.8410, chi_z = 0.6364"},
        {"ec3-stuetze",
         "T20 N_b,2,Rd",
         {"S1", "T20", "Info:N<T>b,2,Rd</T>", "200"},
         1623.87,
         "EN 1993-1-1 6.3.1.2, curve b: N_cr,y = 7378.52 kN, lambda_y = 0.4987, chi_y = 0.8848"},
        {"ec3-stuetze",
         "T20 M_cr",
         {"S1", "T20", "Info:M<T>cr</T>", "200"},
         426.31,
         "EN 1993-1-1 6.3.2.2: C_1 pi^2 E I_z / L^2 sqrt(I_w / I_z + L^2 G I_t / (pi^2 E I_z)), C_1 = 1, G = E / 2.6"},
        {"ec3-stuetze",
         "T20 M_b,Rd",
         {"S1", "T20", "Info:M<T>b,Rd</T>", "200"},
         138.81,
         "EN 1993-1-1 6.3.2.3, curve b (h / b = 1): lambda_LT = 0.5951, chi_LT = 0.9193, W_pl,y 642.55 cm3"},
        {"ec3-stuetze",
         "T20 Ausnutzung",
         {"S1", "T20", "", "200"},
         0.5406,
         "EN 1993-1-1 (6.61), Table B.2: n_y = 0.3048, k_yy = 1.0911: 0.3048 + 1.0911 * 30 / 138.81"},
        {"ec3-stuetze",
         "T19 Ausnutzung",
         {"S1", "T19", "", "200"},
         0.6444,
         "EN 1993-1-1 (6.62), Table B.2: n_z = 0.4238, k_zy = 0.9525, main plane 3,1 with 1 / (1 - 495 / 7378.52): "
         "0.4238 + 1.0719 * 0.9525 * 30 / 138.81"},
        {"ec3-stuetze",
         "T17 h_w / t_w",
         {"S1", "T17", "Info:h<T>w</T> / t<T>w</T>", "200"},
         18.889,
         "EN 1993-1-1 6.2.6(6): 170 / 9 against 72 epsilon / eta = 60"},
        // The same column unprotected in fire, R15, exposed on four sides (EN 1993-1-2): the step method of 4.2.5.1
        // (A_m/V = 115.110 / 78.1 = 147.388 1/m, k_sh = 1, Delta t = 5 s) gives theta_a = 644.74 degC at 15 min;
        // G + 0.3 Q: N_fi = -245 kN, M_fi = -6 kNm; beta_M = 1.1.
        {"ec3-stuetze-brand",
         "T7 k_y,theta",
         {"S1", "T7", "Info:k<T>y,</T><SZ><T>Theta</T></SZ>", "200"},
         0.3626,
         "EN 1993-1-2 Table 3.1 between 600 and 700 degC: 0.47 - 0.24 * 0.4474"},
        {"ec3-stuetze-brand",
         "T7 Ausnutzung",
         {"S1", "T7", "", "200"},
         0.3681,
         "EN 1993-1-2 4.2.3.2: 245 / (A k_y,theta f_y / gamma_M,fi) = 245 / 665.54"},
        {"ec3-stuetze-brand",
         "T20 N_b,2,fi,Rd",
         {"S1", "T20", "Info:N<T>b,2,fi,Rd</T>", "200"},
         430.37,
         "EN 1993-1-2 (4.5), (4.6): lambda_theta = 0.4987 sqrt(0.3626 / 0.2295) = 0.6270, alpha 0.65, chi 0.6467"},
        {"ec3-stuetze-brand",
         "T19 N_b,3,fi,Rd",
         {"S1", "T19", "Info:N<T>b,3,fi,Rd</T>", "200"},
         286.37,
         "EN 1993-1-2 (4.5), (4.6): lambda_theta = 0.8410 sqrt(0.3626 / 0.2295) = 1.0573, chi 0.4303"},
        {"ec3-stuetze-brand",
         "T19 M_b,fi,Rd",
         {"S1", "T19", "Info:M<T>b,fi,Rd</T>", "200"},
         31.82,
         "EN 1993-1-2 4.2.3.3: M_cr with E k_E,theta = 97.82 kNm, lambda_LT,theta = 0.7482, chi_LT,fi = 0.5811"},
        {"ec3-stuetze-brand",
         "T20 Ausnutzung",
         {"S1", "T20", "", "200"},
         1.026,
         "EN 1993-1-2 (4.21a): mu_y = -0.9815, k_y = 1.559: 0.8555 + 1.559 * 6 / 35.13"},
        {"ec3-stuetze-brand",
         "T19 Ausnutzung",
         {"S1", "T19", "", "200"},
         1.047,
         "EN 1993-1-2 (4.21b), main plane 3,1: mu_LT = 0.0245, k_LT = 0.979, 1 / (1 - 245 / 7378.52) = 1.0343 on "
         "M_2: 0.8555 + 1.0343 * 0.979 * 6 / (0.5811 * 35.13)"},
        // The loads of that column centric on an HEB 300 (EN 10365: A 149.1 cm2, I_y 25170, I_z 8563 cm4), 4 m,
        // unprotected, R30 on four sides: perimeter 4 b + 2 h - 2 t_w - (8 - 2 pi) r = 173.165 cm, A_m/V = 116.140
        // 1/m, k_sh = 1; N_fi = 200 + 0.3 * 150 = 245 kN. Own step calculation of EN 1993-1-2 4.2.5.1 (4.25) with
        // the gas temperature (3.4) at the step's end: 789.41 degC with Delta t = 5 s, 788.54 with 1 s.
        {"ec3-stuetze-brand-r30",
         "theta_a R30",
         {"S1", "/mavrost/Querschnitte/Querschnitt[@Name='HEB 300']/Zustand[@Name='Brand']/Temperatur", ""},
         789.41,
         "EN 1993-1-2 4.2.5.1 (4.25), c_a (3.2a-d), alpha_c 25, eps_m 0.7, Delta t 5 s, 30 min"},
        {"ec3-stuetze-brand-r30",
         "T7 k_y,theta",
         {"S1", "T7", "Info:k<T>y,</T><SZ><T>Theta</T></SZ>", "200"},
         0.1227,
         "EN 1993-1-2 Table 3.1 between 700 and 800 degC: 0.23 - 0.12 * 0.8941"},
        {"ec3-stuetze-brand-r30",
         "T7 k_E,theta",
         {"S1", "T7", "Info:k<T>E,</T><SZ><T>Theta</T></SZ>", "200"},
         0.0942,
         "EN 1993-1-2 Table 3.1 between 700 and 800 degC: 0.13 - 0.04 * 0.8941"},
        {"ec3-stuetze-brand-r30",
         "T7 Ausnutzung",
         {"S1", "T7", "", "200"},
         0.5698,
         "EN 1993-1-2 4.2.3.2: 245 / (A k_y,theta f_y / gamma_M,fi) = 245 / 429.94"},
        {"ec3-stuetze-brand-r30",
         "T20 N_b,2,fi,t,Rd",
         {"S1", "T20", "Info:N<T>b,2,fi,Rd</T>", "200"},
         337.69,
         "EN 1993-1-2 (4.5), (4.6): lambda_theta = 0.3278 sqrt(0.1227 / 0.0942) = 0.3741, alpha 0.65, chi 0.7854"},
        {"ec3-stuetze-brand-r30",
         "T19 chi_3,fi",
         {"S1", "T19", "Info:<SZ>chi</SZ><T>3,fi</T>", "200"},
         0.6388,
         "EN 1993-1-2 (4.6), (4.7): lambda_theta = 0.5620 sqrt(0.1227 / 0.0942) = 0.6413, phi = 0.9141, alpha 0.65"},
        {"ec3-stuetze-brand-r30",
         "T19 N_b,3,fi,t,Rd",
         {"S1", "T19", "Info:N<T>b,3,fi,Rd</T>", "200"},
         274.64,
         "EN 1993-1-2 (4.5): chi_z,fi A k_y,theta f_y / gamma_M,fi = 0.6388 * 149.1 * 0.1227 * 23.5"},
        {"ec3-stuetze-brand-r30",
         "T19 Ausnutzung",
         {"S1", "T19", "", "200"},
         0.892,
         "EN 1993-1-2 (4.21b) without moments: 245 / 274.64; R30 reached unprotected"},
        {"ec3-stuetze-brand-r30",
         "T20 Ausnutzung",
         {"S1", "T20", "", "200"},
         0.892,
         "EN 1993-1-2 (4.21a) with chi_min,fi = chi_3,fi, without moments: 245 / 274.64"},
        // Beam IPE 300, S235, L = 6 m, fork supported, q_d = 1.35 * 0.06 + 1.5 * 0.05 = 0.156 kN/cm, k_c = 0.94.
        {"ec3-kipptraeger",
         "T19 M_cr",
         {"S1", "T19", "Info:M<T>cr</T>", "300"},
         102.288,
         "EN 1993-1-1 6.3.2.2 with C_1 = 1 / 0.94^2 = 1.1317: C_1 pi^2 E I_z / L^2 sqrt(I_w / I_z + L^2 G I_t / (pi^2 "
         "E "
         "I_z))"},
        {"ec3-kipptraeger",
         "T19 M_b,Rd",
         {"S1", "T19", "Info:M<T>b,Rd</T>", "300"},
         85.403,
         "EN 1993-1-1 6.3.2.3, curve b (rolled, h / b = 2.0): lambda_LT = 1.2015, chi_LT = 0.5784, W_pl,y 628.36 cm3"},
        {"ec3-kipptraeger",
         "T19 Ausnutzung",
         {"S1", "T19", "", "300"},
         0.822,
         "EN 1993-1-1 (6.54): q_d L^2 / 8 / M_b,Rd = 70.20 / 85.40"},
        {"ec3-kipptraeger",
         "T4 V_pl,Rd",
         {"S1", "T4", "Info:V<T>pl,3,Rd</T>", "0"},
         348.415,
         "EN 1993-1-1 (6.18): A_v f_y / sqrt(3), A_v = A - 2 b t_f + (t_w + 2 r) t_f = 25.6797 cm2"},
        {"ec3-kipptraeger",
         "T25 w",
         {"S1", "T25", "Max", "300"},
         0.73752,
         "g + 0.3 q = 0.075 kN/cm: 5 q L^4 / (384 E I_y) + q L^2 / (8 G A_v) = 0.72125 + 0.01627 cm, G = E / 2.6"},
        // The same beam as a search over IPE 220 ... 330: IPE 220, 240, 270 fail (2.13, 1.55, 1.12), IPE 300 is kept.
        {"ec3-traeger-suche",
         "T19 M_cr IPE 300",
         {"S1", "T19", "Info:M<T>cr</T>", "300"},
         102.288,
         "EN 1993-1-1 6.3.2.2 of the chosen IPE 300, C_1 = 1.1317"},
        {"ec3-traeger-suche",
         "T19 Ausnutzung IPE 300",
         {"S1", "T19", "", "300"},
         0.822,
         "EN 1993-1-1 (6.54): 70.20 / 85.40; IPE 270 before it: M_cr 72.42, chi_LT 0.5491, 70.20 / 62.45 = 1.12"},
        // Cold-formed SHS 200 x 200 x 4, S235, 3.5 m pinned, N_Ed = 1.35 * 200 + 1.5 * 150 = 495 kN: class 4 (walls c/t
        // 46
        // against 42 epsilon, c = b - 2 r_o as the section's plates; EN 1993-1-5 Table 4.1 takes b - 3 t: 1.5 % less).
        {"ec3-hohlstuetze-klasse4",
         "T7 A_eff",
         {"S1", "T7", "Info:A<T>eff</T>", "175"},
         27.99,
         "EN 1993-1-5 4.4: lambda_p = 46 / (28.4 * 2) = 0.8099, rho = 0.8994, 30.95 - 4 (18.4 - 0.8994 * 18.4) 0.4"},
        {"ec3-hohlstuetze-klasse4",
         "T7 N_c,Rd",
         {"S1", "T7", "Info:N<T>c,Rd</T>", "175"},
         657.69,
         "EN 1993-1-1 (6.11): A_eff f_y / gamma_M0 = 27.987 * 23.5"},
        {"ec3-hohlstuetze-klasse4", "T7 Ausnutzung", {"S1", "T7", "", "175"}, 0.753, "EN 1993-1-1 (6.9): 495 / 657.69"},
        {"ec3-hohlstuetze-klasse4",
         "T20 N_b,2,Rd",
         {"S1", "T20", "Info:N<T>b,2,Rd</T>", "175"},
         574.53,
         "EN 1993-1-1 6.3.1.2, curve c: N_cr = pi^2 E I / L^2 = 3329.72 kN, lambda = sqrt(A_eff f_y / N_cr) = 0.4444, "
         "chi = 0.8736"},
        {"ec3-hohlstuetze-klasse4",
         "T20 Ausnutzung",
         {"S1", "T20", "", "175"},
         0.862,
         "EN 1993-1-1 (6.61) without moments: 495 / 574.53"},
        // Aluminium column RHS 120 x 80 x 5, r 15 mm (inner radius r - s), EN AW-6082 T6 (f_o 25, gamma_M1 1.1), 4 m
        // pinned, l_k,3 400 / l_k,2 200 cm, N_Ed = 1.35 * 25 + 1.5 * 37.5 = 90 kN; the rounded outline: A = 96 - 77 -
        // (4 - pi)(1.5^2 - 1^2) = 17.9270 cm2, I2 337.379, I3 180.734 cm4 (rectangles less the corner spandrels).
        {"ec9-stuetze",
         "T7 N_c,Rd",
         {"S1", "T7", "Info:N<T>c,Rd</T>", "200"},
         407.432,
         "EN 1999-1-1 (6.22), class 3 (web (120 - 30) / 5 = 18 > 16 epsilon, Table 6.2): A f_o / gamma_M1"},
        {"ec9-stuetze", "T7 Ausnutzung", {"S1", "T7", "", "200"}, 0.2209, "EN 1999-1-1 (6.20): 90 / 407.43"},
        {"ec9-stuetze",
         "T16 N_cr,2",
         {"S1", "T16", "Info:N<T>cr,2</T>", "200"},
         145.679,
         "EN 1999-1-1 6.3.1.2: pi^2 E I2 / l_k,3^2 = pi^2 * 7000 * 337.379 / 400^2"},
        {"ec9-stuetze",
         "T16 N_b,2,Rd",
         {"S1", "T16", "Info:N<T>b,2,Rd</T>", "200"},
         115.171,
         "EN 1999-1-1 (6.48), Table 6.6 class A (alpha 0.2, lambda_0 0.1): lambda 1.7540, phi 2.2036, chi 0.28268"},
        {"ec9-stuetze",
         "T16 Phi_2",
         {"S1", "T16", "Info:<SZ>Phi</SZ><T>2</T>", "200"},
         2.2036,
         "EN 1999-1-1 (6.49): 0.5 (1 + 0.2 (1.7540 - 0.1) + 1.7540^2)"},
        {"ec9-stuetze",
         "T16 chi_2",
         {"S1", "T16", "Info:<SZ>chi</SZ><T>2</T>", "200"},
         0.28268,
         "EN 1999-1-1 (6.49): 1 / (phi + sqrt(phi^2 - lambda^2)), lambda = sqrt(A f_o / N_cr,2) = 1.7540"},
        {"ec9-stuetze",
         "T15 Phi_3",
         {"S1", "T15", "Info:<SZ>Phi</SZ><T>3</T>", "200"},
         1.3277,
         "EN 1999-1-1 (6.49): lambda = sqrt(A f_o / N_cr,3) = 1.1982"},
        {"ec9-stuetze",
         "T15 chi_3",
         {"S1", "T15", "Info:<SZ>chi</SZ><T>3</T>", "200"},
         0.52644,
         "EN 1999-1-1 (6.49), Table 6.6 class A"},
        {"ec9-stuetze",
         "T15 N_cr,3",
         {"S1", "T15", "Info:N<T>cr,3</T>", "200"},
         312.161,
         "EN 1999-1-1 6.3.1.2: pi^2 * 7000 * 180.734 / 200^2"},
        {"ec9-stuetze",
         "T15 N_b,3,Rd",
         {"S1", "T15", "Info:N<T>b,3,Rd</T>", "200"},
         214.490,
         "EN 1999-1-1 (6.48): lambda 1.1982, phi 1.3277, chi 0.52644 (T15 90 / 214.49 = 0.42)"},
        // Aluminium beam I 200 x 100 x 6 / 10, r 10 mm, EN AW-6082 T6 (5 to 15 mm: f_o 26), 5 m, restrained at mid-span
        // (l_ef,2 250 cm), k_c 1; M_Ed = 1.35 * 6 + 1.5 * 8 = 20.1 kNm, V_Ed = 1.35 * 4.8 + 1.5 * 6.4 = 16.08 kN;
        // W_pl = b t_f (h - t_f) + t_w h_w^2 / 4 + 4 fillets = 246.134 cm3, I3 167.256, I_t = (2 * 10 * 1 + 18 * 0.216)
        // / 3
        // = 7.9627 cm4, I_w = I3 (h - t_f)^2 / 4 = 15094.85 cm6; class 2 (flange c/t 3.7 <= 4.5 epsilon, epsilon
        // 0.9806).
        {"ec9-traeger",
         "T12 M_c,Rd",
         {"S1", "T12", "Info:M<T>2,V,Rd</T>", "250"},
         58.177,
         "EN 1999-1-1 (6.25): W_pl f_o / gamma_M1 = 246.134 * 26 / 1.1 (no reduction: V_Ed < 0.5 V_Rd)"},
        {"ec9-traeger",
         "T4 V_Rd",
         {"S1", "T4", "Info:V<T>pl,3,Rd</T>", "250"},
         147.382,
         "EN 1999-1-1 (6.29): A_v f_o / (sqrt(3) gamma_M1), A_v = h_w t_w = 18 * 0.6"},
        {"ec9-traeger",
         "T17 h_w / t_w",
         {"S1", "T17", "Info:h<T>w</T> / t<T>w</T>", "250"},
         30.0,
         "EN 1999-1-1 6.2.6: 18 / 0.6 against 39 epsilon = 38.24"},
        {"ec9-traeger",
         "T20 M_cr",
         {"S1", "T20", "Info:M<T>cr</T>", "250"},
         26.549,
         "EN 1999-1-1 Annex I, C_1 = 1 / k_c^2 = 1 (safe for the moment between support and restraint), G = E / 2.6: "
         "pi^2 E I3 / l^2 sqrt(I_w / I3 + l^2 G I_t / (pi^2 E I3))"},
        {"ec9-traeger",
         "T20 M_b,Rd",
         {"S1", "T20", "Info:M<T>b,Rd</T>", "250"},
         22.668,
         "EN 1999-1-1 6.3.2.2, alpha_LT 0.10, lambda_0,LT 0.6: lambda_LT 1.5526, phi 1.7529, chi_LT 0.38963"},
        {"ec9-traeger",
         "T12 W_pl,2",
         {"S1", "T12", "Info:W<T>pl,2</T>", "250"},
         246.134,
         "b t_f (h - t_f) + t_w h_w^2 / 4 + 4 (1 - pi / 4) r^2 (h / 2 - t_f - r + r / (6 (1 - pi / 4)))"},
        {"ec9-traeger",
         "T20 lambda_LT",
         {"S1", "T20", "Info:<SZ>lambda</SZ><T>LT</T>", "250"},
         1.5526,
         "EN 1999-1-1 6.3.2.3: sqrt(W_pl f_o / M_cr) = sqrt(246.134 * 26 / 2654.9)"},
        {"ec9-traeger",
         "T20 chi_LT",
         {"S1", "T20", "Info:<SZ>chi</SZ><T>LT</T>", "250"},
         0.38963,
         "EN 1999-1-1 (6.57): 1 / (phi_LT + sqrt(phi_LT^2 - lambda_LT^2)), phi_LT = 1.7529"},
        {"ec9-traeger", "T20 Ausnutzung", {"S1", "T20", "", "250"}, 0.8867, "EN 1999-1-1 (6.63), N = 0: 20.1 / 22.668"},
        {"ec9-traeger",
         "T19 Ausnutzung",
         {"S1", "T19", "", "250"},
         0.8867,
         "EN 1999-1-1 (6.63) about axis 3, N = 0, k = 1: 20.1 / 22.668"},
        // Aluminium tie SHS 80 x 80 x 4, r 12 mm, EN AW-6082 T6 (f_o 25, f_u,haz 18.5), N_Ed = 1.35 * 40 + 1.5 * 60 =
        // 144 kN; A = 64 - 51.84 - (4 - pi)(1.44 - 0.64) = 11.4733 cm2.
        {"ec9-zugstab",
         "T8 N_o,Rd",
         {"S1", "T8", "Info:N<T>t,Rd</T>", "150"},
         260.756,
         "EN 1999-1-1 (6.19a): A f_o / gamma_M1 (no holes: no (6.19b))"},
        {"ec9-zugstab", "T8 Ausnutzung", {"S1", "T8", "", "150"}, 0.5522, "EN 1999-1-1 (6.18): 144 / 260.76"},
        {"ec9-zugstab",
         "T8 N_u,Rd Naht",
         {"S1", "T8", "Info:N<T>u,Rd</T>", "300"},
         169.804,
         "EN 1999-1-1 (6.19c), the butt weld puts the whole section in the HAZ: rho_u,haz A f_u / gamma_M2 = A f_u,haz "
         "/ "
         "1.25"},
        {"ec9-zugstab", "T8 Ausnutzung Naht", {"S1", "T8", "", "300"}, 0.8480, "EN 1999-1-1 (6.18): 144 / 169.80"},
    };
}

struct Handrechnung : EigenerZustand {
    Handrechnung() : EigenerZustand("mavrost-hand-test") { }
};

}  // namespace

TEST_F(Handrechnung, GoverningValuesOfTheEc2Examples)
{
    std::map<std::string, XMLParser> ergebnisse;
    for (const Handwert& h : Handrechnungen()) {
        const std::string zeile = std::string(h.job) + " " + h.was;
        auto [it, neu] = ergebnisse.try_emplace(std::string(h.job) + "|" + (h.ohneKriterien ? h.ohneKriterien : ""));
        if (neu) {
            StillerBrowser browser;
            std::string job = DateiLesen(fs::path(MAVROST_BEISPIELE) / (std::string(h.job) + ".xml"));
            if (h.ohneKriterien)
                job = OhneKriterien(job, h.ohneKriterien);
            ASSERT_TRUE(it->second.SetDocumentString(Einzelrechnung(job, browser).Dokument)) << h.job;
        }
        XMLParser& doc = it->second;
        const std::string tabelle = h.leser.tabelle;
        const std::optional<double> wert = tabelle.front() != '/' ? Tabellenwert(doc, h.leser)
            : *h.leser.schluessel                                 ? Statikwert(doc, h.leser)
                                                                  : Dokumentwert(doc, h.leser);
        const bool passt = wert && std::fabs(*wert - h.hand) <= kHandGenauigkeit * std::fabs(h.hand);
        EXPECT_TRUE(passt) << zeile << ": " << (wert ? std::to_string(*wert) : std::string("no value"))
                           << " instead of " << h.hand << " (" << h.quelle << ")";
    }
}

// The largest utilisation of every result table at each place of the member `stab`, by x and table name.
std::map<std::pair<double, std::string>, double> Ausnutzungen(XMLParser& doc, const std::string& stab)
{
    std::map<std::pair<double, std::string>, double> werte;
    doc.ResetPosition();
    if (!doc.FindElement((std::string("/mavrost/St\xE4"
                                      "be/Stab[@Name='") +
                          stab + "']")
                             .c_str()) ||
        !doc.IntoElement())
        return werte;
    while (doc.FindElement("Pos")) {
        const double x = TextToNumber(doc.GetAttribute("x"));
        Unterhalb(doc, [&](XMLParser& d) {
            if (d.GetTagName() != "Erg")
                return;
            const std::string name = d.GetAttribute("Name");
            Unterhalb(d, [&](XMLParser& e) {
                if (e.GetTagName() != "Ausnutzung")
                    return;
                double& w = werte.try_emplace({x, name}, 0.0).first->second;
                w = std::max(w, DocumentNumber(e.GetElementData()).value_or(0.0));
            });
        });
    }
    return werte;
}

// Symmetric beams: each table at a place near the left end reads what it reads at the mirrored place near the right
// end (the same span L of the members `links` and `rechts`, places up to `bis` from the end), over the whole length.
TEST_F(Handrechnung, TheEndsOfSymmetricBeamsMirror)
{
    struct Fall {
        const char* job;
        const char* links;
        const char* rechts;
        double L;
        double bis;
    };
    const Fall faelle[] = {{"ec2-traeger", "S1", "S1", 500, 500}, {"ec2-zweifeldtraeger", "S1", "S2", 500, 500}};
    for (const Fall& f : faelle) {
        StillerBrowser browser;
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocumentString(
            Einzelrechnung(DateiLesen(fs::path(MAVROST_BEISPIELE) / (std::string(f.job) + ".xml")), browser).Dokument))
            << f.job;
        const auto links = Ausnutzungen(doc, f.links), rechts = Ausnutzungen(doc, f.rechts);
        int verglichen = 0;
        for (const auto& [ort, wert] : links) {
            const auto& [x, tabelle] = ort;
            if (x > f.bis)
                continue;
            const auto spiegel = rechts.find({f.L - x, tabelle});
            ASSERT_TRUE(spiegel != rechts.end()) << f.job << " " << tabelle << " at " << f.L - x;
            // One unit of the printed fourth place, and the serviceability strain search stops within its own
            // tolerance: T16's curvature factor reads 1.679 at one face and 1.680 at the other.
            EXPECT_NEAR(spiegel->second, wert, 1e-4 + 2e-3 * wert)
                << f.job << " " << tabelle << " at " << x << " and " << f.L - x;
            ++verglichen;
        }
        // The end supports' tables are among them.
        EXPECT_TRUE(links.count({0.0, "T1"})) << f.job;
        EXPECT_GT(verglichen, 5) << f.job;
    }
}

// The text with its first `alt` replaced by `neu`; a failure when the job has no `alt`.
std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu)
{
    const std::size_t at = text.find(alt);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << alt;
        return text;
    }
    return text.replace(at, alt.size(), neu);
}

// A member drawn from its other end: every table of `vor` at x is in `zurueck` at L - x and reads the same.
void Gespiegelt(XMLParser& vor, XMLParser& zurueck, double L)
{
    const auto links = Ausnutzungen(vor, "S1"), rechts = Ausnutzungen(zurueck, "S1");
    ASSERT_EQ(links.size(), rechts.size());
    for (const auto& [ort, wert] : links) {
        const auto& [x, tabelle] = ort;
        const auto spiegel = rechts.find({L - x, tabelle});
        ASSERT_TRUE(spiegel != rechts.end()) << tabelle << " at " << L - x;
        EXPECT_NEAR(spiegel->second, wert, 1e-4 + 2e-3 * wert) << tabelle << " at " << x;
    }
    EXPECT_TRUE(links.count({L / 2, "T1"}));
}

std::string GztAnStelle(const char* pos, const char* seite)
{
    return Gzt(Stelle("S1", pos) + "[@Name='" + seite + "']");
}

const char* const kHin = "<Startknoten>K1</Startknoten>\n      <Endknoten>K2</Endknoten>";
const char* const kZurueck = "<Startknoten>K2</Startknoten>\n      <Endknoten>K1</Endknoten>";

// The sample beam drawn from K2 to K1: its member runs against x and keeps its local z up, so the same bars, checks
// and places measured from its own start give every table the beam drawn from K1 gives at the mirrored place, and the
// frame statics the same moment at mid-span, q L^2 / 8 = (1.35 * 0.25 + 1.5 * 0.1) * 500^2 / 8 = 15234 kNcm, with the
// shear at the axis of the first support 0 (the reaction spread over the 15 cm inside the wall).
TEST_F(Handrechnung, ABeamDrawnFromItsOtherEndReadsTheSame)
{
    const std::string beispiel = DateiLesen(fs::path(MAVROST_BEISPIELE) / "ec2-traeger.xml");
    StillerBrowser browser;
    XMLParser vor, zurueck;
    ASSERT_TRUE(vor.SetDocumentString(Einzelrechnung(beispiel, browser).Dokument));
    ASSERT_TRUE(zurueck.SetDocumentString(Einzelrechnung(Ersetzt(beispiel, kHin, kZurueck), browser).Dokument));
    for (XMLParser* d : {&vor, &zurueck}) {
        EXPECT_NEAR(Huellwert(*d, GztAnStelle("250", "links"), "M", "2", "Max"), 15234, 0.5);
        EXPECT_NEAR(Huellwert(*d, GztAnStelle("0", "rechts"), "F", "3", "Max"), 0, 1e-3);
    }
    Gespiegelt(vor, zurueck, 500);
}

// The sample beam stood up as a column from K1 to K2 = (0, 0, 500), its loads along +x, held sideways at both ends
// and upright at its foot: its local z points along -x whichever end it is drawn from, so drawn from its head it
// gives every table at the mirrored place, and both give the beam's moment q L^2 / 8 = 15234 kNcm at mid-height.
TEST_F(Handrechnung, AColumnDrawnFromItsHeadReadsAsFromItsFoot)
{
    std::string stuetze = DateiLesen(fs::path(MAVROST_BEISPIELE) / "ec2-traeger.xml");
    stuetze = Ersetzt(stuetze, "<Knoten Name=\"K2\" x=\"500\" y=\"0\" z=\"0\">",
                      "<Knoten Name=\"K2\" x=\"0\" y=\"0\" z=\"500\">");
    // The foot also holds the turn about the column's axis; the head holds x and leaves z free.
    stuetze = Ersetzt(stuetze, "<Freiheit Dir=\"z\"><u>1</u><r>0</r>", "<Freiheit Dir=\"z\"><u>1</u><r>1</r>");
    stuetze = Ersetzt(stuetze,
                      "<Freiheit Dir=\"x\"><u>0</u><r>0</r></Freiheit><Freiheit Dir=\"y\"><u>1</u><r>0</r>"
                      "</Freiheit><Freiheit Dir=\"z\"><u>1</u>",
                      "<Freiheit Dir=\"x\"><u>1</u><r>0</r></Freiheit><Freiheit Dir=\"y\"><u>1</u><r>0</r>"
                      "</Freiheit><Freiheit Dir=\"z\"><u>0</u>");
    for (int i = 0; i < 2; ++i)
        stuetze = Ersetzt(stuetze, "Art=\"F\" Dir=\"z\"", "Art=\"F\" Dir=\"x\"");
    StillerBrowser browser;
    XMLParser hinauf, herab;
    ASSERT_TRUE(hinauf.SetDocumentString(Einzelrechnung(stuetze, browser).Dokument));
    ASSERT_TRUE(herab.SetDocumentString(Einzelrechnung(Ersetzt(stuetze, kHin, kZurueck), browser).Dokument));
    // The column carries the beam's increment against l / 500 and has no support faces where it could govern its
    // group: it is written at mid-height, as for the beam, (1.25592 - 0.73429) / 1.0 (EN 1992-1-1 7.4.1(5)).
    for (XMLParser* d : {&hinauf, &herab}) {
        EXPECT_NEAR(Huellwert(*d, GztAnStelle("250", "links"), "M", "2", "Max"), 15234, 0.5);
        EXPECT_EQ(Tabellenwert(*d, {"S1", "T16", "", "250"}), 0.5216);
    }
    Gespiegelt(hinauf, herab, 500);
}

// The two-span beam's end supports, from changed jobs. Without the bottom bars at the left end support (they stop
// short of its axis) the end anchorage there cannot be computed and fails; the right end keeps its 200 / 120.
// Without the edge-node names the end supports are known by their nodes, which no other member shares, and keep
// their knife-edge anchorage; the middle support, whose node both spans share, has none.
TEST_F(Handrechnung, TheTwoSpanBeamsEndSupportsAreAnchored)
{
    const std::string beispiel = DateiLesen(fs::path(MAVROST_BEISPIELE) / "ec2-zweifeldtraeger.xml");
    const auto rechne = [](const std::string& job, XMLParser& doc) {
        StillerBrowser browser;
        return doc.SetDocumentString(Einzelrechnung(job, browser).Dokument);
    };
    std::string ohneStaebe = beispiel;
    const std::size_t pos = ohneStaebe.find("<Pos Name=\"0\"");
    ASSERT_NE(pos, std::string::npos);
    std::size_t ende = ohneStaebe.find("</Pos>", pos);
    int entfernt = 0;
    for (std::size_t at = ohneStaebe.find("<Eisen Name=\"U", pos); at < ende;
         at = ohneStaebe.find("<Eisen Name=\"U", at)) {
        const std::size_t bis = ohneStaebe.find("</Eisen>", at) + 8;
        ohneStaebe.erase(at, bis - at);
        ende -= bis - at;
        ++entfernt;
    }
    ASSERT_EQ(entfernt, 3);
    XMLParser doc;
    ASSERT_TRUE(rechne(ohneStaebe, doc));
    EXPECT_EQ(Tabellenwert(doc, {"S1", "T70_03", "", "0"}), 9999);
    EXPECT_EQ(Tabellenwert(doc, {"S2", "T70_03", "", "500"}), 1.6667);

    std::string ohneNamen = beispiel;
    entfernt = 0;
    for (const std::string name : {" RandKnoten=\"K1\"", " RandKnoten=\"K3\""})
        for (std::size_t at = ohneNamen.find(name); at != std::string::npos; at = ohneNamen.find(name)) {
            ohneNamen.erase(at, name.size());
            ++entfernt;
        }
    ASSERT_EQ(entfernt, 2);
    XMLParser namenlos;
    ASSERT_TRUE(rechne(ohneNamen, namenlos));
    EXPECT_EQ(Tabellenwert(namenlos, {"S1", "T70_03", "", "0"}), 1.6667);
    EXPECT_EQ(Tabellenwert(namenlos, {"S2", "T70_03", "", "500"}), 1.6667);
    EXPECT_FALSE(Tabellenwert(namenlos, {"S1", "T70_03", "", "500"}));
    EXPECT_FALSE(Tabellenwert(namenlos, {"S2", "T70_03", "", "0"}));
}

// The associated result sets of one combination at a place: per quantity ("M 2") its sets as "Max Typ", without
// the "Gesamt" values.
std::vector<std::pair<std::string, std::vector<std::string>>> Saetze(XMLParser& doc, const std::string& kombination)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> saetze;
    doc.ResetPosition();
    if (!doc.FindElement(kombination.c_str()) || !doc.IntoElement())
        return saetze;
    while (doc.FindElement("Erg")) {
        auto& [groesse, namen] =
            saetze.emplace_back(doc.GetAttribute("Typ") + " " + doc.GetAttribute("Dir"), std::vector<std::string> {});
        Unterhalb(doc, [&](XMLParser& e) {
            if (e.GetAttribute("Typ").rfind("Gesamt", 0) != 0)
                namen.push_back(e.GetTagName() + " " + e.GetAttribute("Typ"));
        });
    }
    return saetze;
}

// The plate once more with associated values in its ultimate and fire combinations: every check instance reads
// the forces of one load arrangement, the design moments included, so the governing values are those of the
// run with all sets (its expected document), where mid-span gives 0.8925 (hand check above: 0.89245).
TEST_F(Handrechnung, ThePlateWithAssociatedValuesKeepsItsGoverningValues)
{
    const fs::path beispiele(MAVROST_BEISPIELE);
    std::string job = DateiLesen(beispiele / "ec2-platte.xml");
    for (const std::string kombination : {"<Kombination Name=\"GZT\" ", "<Kombination Name=\"Brand\" "}) {
        const std::size_t at = job.find(kombination);
        ASSERT_TRUE(at != std::string::npos && at == job.rfind(kombination)) << kombination;
        job.insert(at + kombination.size(), "Zugeh\xF6rigeWerte=\"Ein\" ");
    }
    StillerBrowser browser;
    XMLParser mit, ohne;
    ASSERT_TRUE(mit.SetDocumentString(Einzelrechnung(job, browser).Dokument));
    ASSERT_TRUE(ohne.SetDocumentString(DateiLesen(beispiele / "ec2-platte.erwartet.xml")));
    EXPECT_EQ(Tabellenwert(mit, {"S1", "T1", "", "6/5"}), 0.8925);
    const Leser leser[] = {{"S1", "T1", "", "6/5"},
                           {"S1", "T1", "Info:A<T>s1</T>", "6/5"},
                           {"S1", "T1", ""},
                           {"S1", "T17_2", ""}};
    for (const Leser& l : leser) {
        const std::optional<double> a = Tabellenwert(mit, l), b = Tabellenwert(ohne, l);
        ASSERT_TRUE(a && b) << l.tabelle << " " << l.schluessel;
        EXPECT_EQ(*a, *b) << l.tabelle << " " << l.schluessel << " " << (l.pos ? l.pos : "");
    }
    // Mid-span: every quantity, the design moments "M 2" and "Mo 1" as much as "M x", carries the same sets under
    // the same names, each name once.
    const auto saetze = Saetze(mit, Gzt(Stelle("S1", "6/5")));
    ASSERT_GE(saetze.size(), 13u);
    const std::vector<std::string>& mx = saetze.front().second;
    ASSERT_FALSE(mx.empty());
    EXPECT_EQ(std::set<std::string>(mx.begin(), mx.end()).size(), mx.size());
    for (const auto& [groesse, namen] : saetze)
        EXPECT_EQ(namen, mx) << groesse;
}

TEST(HandrechnungLeser, InfoItemsAndTablesAreRead)
{
    struct Fall {
        const char* info;
        const char* symbol;
        std::optional<double> wert;
    };
    const Fall faelle[] = {
        {"<SZ>lambda</SZ><T>2</T> = 34.64; <SZ>lambda</SZ><T>2,lim</T> = 11.69; ", "<SZ>lambda</SZ><T>2</T>", 34.64},
        {"<SZ>lambda</SZ><T>2,lim</T> = 11.69; ", "<SZ>lambda</SZ><T>2,lim</T>", 11.69},
        {"<SZ>lambda</SZ><T>2,lim</T> = 11.69; ", "<SZ>lambda</SZ><T>2</T>", std::nullopt},
        // A symbol that ends another one's markup is not that symbol.
        {"A<T>s1</T> = 7.48 cm<H>2</H>; ", "s1</T>", std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Infowert(f.info, f.symbol), f.wert) << f.info;

    XMLParser doc;
    ASSERT_TRUE(
        doc.SetDocument("<mavrost><St\xE4"
                        "be><Stab Name='S1'><Pos Name='0'><Erg Name='T1'><Linien><AserfUnten>2.5</AserfUnten></Linien>"
                        "<Ausnutzung Auswertung='0.25'>0.4</Ausnutzung></Erg></Pos>"
                        "<Pos Name='250'><Erg Name='T1'><Linien><AserfUnten>3.5"
                        "</AserfUnten></Linien><Ausnutzung>0.3</Ausnutzung></Erg><Erg Name='T2'><Ausnutzung>"
                        "0.9</Ausnutzung></Erg></Pos></Stab><Stab Name='S2'><Erg Name='T1'><Ausnutzung>5"
                        "</Ausnutzung></Erg></Stab></St\xE4"
                        "be></mavrost>"));
    EXPECT_EQ(Tabellenwert(doc, {"S1", "T1", "AserfUnten"}), 3.5);
    EXPECT_EQ(Tabellenwert(doc, {"S1", "T1", ""}), 0.4);
    EXPECT_EQ(Tabellenwert(doc, {"S1", "T1", "", "250"}), 0.3);
    EXPECT_EQ(Tabellenwert(doc, {"S1", "T1", "AserfUnten", "0"}), 2.5);
    // The attribute of the Ausnutzung, not the Ausnutzung; a table without it gives nothing.
    EXPECT_EQ(Tabellenwert(doc, {"S1", "T1", "@Auswertung"}), 0.25);
    EXPECT_EQ(Tabellenwert(doc, {"S1", "T2", "@Auswertung"}), std::nullopt);
    EXPECT_EQ(Tabellenwert(doc, {"S1", "T1", "", "500"}), std::nullopt);
    EXPECT_EQ(Tabellenwert(doc, {"S1", "T3", ""}), std::nullopt);
    EXPECT_EQ(Tabellenwert(doc, {"S3", "T1", ""}), std::nullopt);
}

namespace {

// The largest utilisation of the result table of that name anywhere in the result.
double GroessteAusnutzung(XMLParser& doc, const char* tabelle)
{
    double m = -1;
    doc.ResetPosition();
    while (doc.FindElement("//Erg"))
        if (doc.GetAttribute("Name") == tabelle) {
            doc.ResetChildPosition();
            if (doc.FindChildElement("Ausnutzung"))
                m = std::max(m, TextToDouble(doc.GetChildElementData()));
        }
    return m;
}

// A value of the Info line of the first result table of that name; NaN without one.
double Grundbauinfo(XMLParser& doc, const char* tabelle, const std::string& symbol)
{
    doc.ResetPosition();
    while (doc.FindElement("//Erg"))
        if (doc.GetAttribute("Name") == tabelle) {
            doc.SavePosition("tmpGrundbauinfo");
            const bool da = doc.IntoElement() && doc.FindElement("Info");
            const std::string info = da ? doc.GetContent() : "";
            doc.RestorePosition("tmpGrundbauinfo");
            return da ? Infowert(info, symbol).value_or(std::nan("")) : std::nan("");
        }
    return std::nan("");
}

}  // namespace

// The pad search ends at 170 x 170 cm; the plan below it, 160 x 160, fails. T101 (ÖNORM B 4435-1 Formel (1)) at
// F_z 650 kN, e_b = 5000 / 650 cm: 650 / ((b - 2 e_b) b) / 250 kN/m².
TEST_F(Handrechnung, PadSearchEndsAtTheFirstPlanThatPasses)
{
    const std::string suche = DateiLesen(fs::path(MAVROST_BEISPIELE) / "ec7-einzelfundament-suche.xml");
    std::string nachbar = suche;
    const std::size_t von = nachbar.find("<Wahldaten"), bis = nachbar.find("<Analyse Index=\"1\"/>");
    ASSERT_NE(von, std::string::npos);
    ASSERT_NE(bis, std::string::npos);
    nachbar.erase(von, bis + 20 - von);
    const std::string plan = "<L\xE4ngeX>200</L\xE4ngeX><L\xE4ngeY>300</L\xE4ngeY>";
    const std::size_t at = nachbar.find(plan);
    ASSERT_NE(at, std::string::npos);
    nachbar.replace(at, plan.size(), "<L\xE4ngeX>160</L\xE4ngeX><L\xE4ngeY>160</L\xE4ngeY>");
    const struct {
        const std::string* job;
        double laenge, hand;
    } faelle[] = {{&suche, 170, 0.98917}, {&nachbar, 160, 1.12367}};
    for (const auto& f : faelle) {
        StillerBrowser browser;
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocumentString(Einzelrechnung(*f.job, browser).Dokument));
        doc.ResetPosition();
        ASSERT_TRUE(doc.FindElement("/mavrost/Plattensystem/L\xE4ngeX"));
        EXPECT_EQ(TextToDouble(doc.GetElementData()), f.laenge);
        EXPECT_NEAR(GroessteAusnutzung(doc, "T101"), f.hand, 0.0006) << f.laenge;
    }
}

// The pad 200 x 300 of ec7-einzelfundament.xml by hand: T101 (ÖNORM B 4435-1 (1)) 650 / ((2 - 2 · 50/650) · 3) / 250;
// T104 (EN 1997-1 6.5.3) 27 / (464 tan 30° / 1.1); T106 6 · 10/200; settlement after Kany (EN 1997-1 Annex F.1) with
// E_s 50 MN/m², z = 2 · 2 m: f_k the file's entry (a/b 1.5, z/b 2) 0.7260, s_m = V/6 m² · 2 m · 0.726 / 50000;
// f_x bilinear in the file between b/a 0.7, 0.6 and z/a 1, 1.5 (7.9949, 8.2696, 11.3104, 11.6105) at (2/3, 4/3):
// 9.28884, tan α = 5000 kNcm / 100 / (3³ · 50000) · 9.28884 = 3.44031e-4 under both load sets (the moment is
// 500 · 10 and 650 · 7.69), Δs = tan α · 1 m.
// T102 at F_z 864, H 27, M 8550 kNcm (b' = 2 - 2 · 8550/864 cm = 1.802 m, A' = 5.406 m², φ 32.5°, t 1 m, γ 18,
// γ_R,v 1.4): ÖNORM B 4435-2 (3, 4.a) with N_b0 = (N_q0 - 1) tan φ = 15.025 to γ b', m = 0.5 b'/l' = 0.300,
// δ = atan(27/864), i_γ = (1 - δ)^(3.7 - m), i_q = (1 - δ)^(2 - m), s_γ 0.820, s_q 1.323: Q_f,d = 3526.75 kN
// against R = √(864² + 27²) = 864.42.
// EN 1997-1 Annex D (N_γ = 2 (N_q - 1) tan φ = 30.05 to ½ γ B', m_B = 1.625, i_q 0.9497, i_γ 0.9200):
// R_d = 4992.77 / 1.4 = 3566.27, 864 / 3566.27 = 0.24227; the Austrian rule lies 1.1 % on the safe side of it.
TEST_F(Handrechnung, PadFoundationBearingSlidingEccentricityAndSettlement)
{
    StillerBrowser browser;
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(
        Einzelrechnung(DateiLesen(fs::path(MAVROST_BEISPIELE) / "ec7-einzelfundament.xml"), browser).Dokument));
    const double tan = 5000.0 / 100 / (27 * 50000) * 9.288844444;
    const struct {
        const char* tabelle;
        double hand;
    } faelle[] = {
        {"T101", 650 / ((2 - 2 * 50.0 / 650) * 3) / 250},
        {"T104", 27 / (464 * std::tan(std::numbers::pi / 6) / 1.1)},
        {"T102", 864.42 / 3526.75},
        {"T106", 6 * 10.0 / 200},
        {"T108", 1 / tan},
        {"T110", 1 / tan},
        {"T109", (500.0 / 6 * 2 * 0.726 / 50000 + tan) * 100},
        {"T111", (650.0 / 6 * 2 * 0.726 / 50000 + tan) * 100},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(GroessteAusnutzung(doc, f.tabelle), f.hand, 0.01 * f.hand) << f.tabelle;
    const double anhangD = 864 / 3566.27;
    EXPECT_GE(GroessteAusnutzung(doc, "T102"), anhangD);
    EXPECT_LE(GroessteAusnutzung(doc, "T102"), 1.02 * anhangD);
}

// The pad template's example, 200 x 200 cm under G 800, Q 300 and wind 20 kN at 60 cm, by hand: T101 (ÖNORM B 4435-1
// (1)) of G + Q + 0.6 W: 1100 / ((2 - 2 · 720/1100 cm) · 2) / 250 = 1.107, too small a plan for the loads;
// T102 of 1.35 G + 1.5 Q + 0.9 W (ÖNORM B 4435-2 (3, 4.a), m = 0.5 b'/l' = 0.4965, δ = atan(18/1530)):
// b' = 1.9859 m, N_γ 10.157, N_q 37.036, Q_f,d = 2921.26, √(1530² + 18²) / 2921.26; EN 1997-1 Annex D gives
// R_d = 2929.89 and 1530 / 2929.89 = 0.5222; T104 (EN 1997-1 6.5.3) of G + 1.5 W: 30 / (800 tan 30° / 1.1);
// T109 after Kany (f_k 0.6387 at a/b 1, z/b 2; E_s 50 MN/m²): 800/4 · 2 · 0.6387 / 50000 m; T112 (EN 1997-1
// 2.4.7.2) of 0.9 G + 1.5 W: e_b = 1800 / 720 = 2.5 cm against b/2 = 100 cm.
TEST_F(Handrechnung, PadTemplateRunsItsFoundationChecks)
{
    StillerBrowser browser;
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(
        Einzelrechnung(DateiLesen(fs::path(MAVROST_BEISPIELE) / "vorlage-punktfundament.xml"), browser).Dokument));
    const struct {
        const char* tabelle;
        double hand;
    } faelle[] = {
        {"T101", 1100 / ((2 - 2 * 7.2 / 1100) * 2) / 250},
        {"T102", std::hypot(1530.0, 18.0) / 2921.26},
        {"T104", 30 / (800 * std::tan(std::numbers::pi / 6) / 1.1)},
        {"T109", 200.0 * 2 * 0.6387 / 50000 * 100},
        {"T112", 2.5 / 100},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(GroessteAusnutzung(doc, f.tabelle), f.hand, 0.01 * f.hand) << f.tabelle;
    const double anhangD = 1530 / 2929.89;
    EXPECT_GE(GroessteAusnutzung(doc, "T102"), anhangD);
    EXPECT_LE(GroessteAusnutzung(doc, "T102"), 1.02 * anhangD);
}

// The retaining wall of ec7-stuetzmauer.xml (stem 30 × 300, base 290 × 50, heel 200 cm; level soil φ 30°, γ 18, δ 0;
// q 10 kN/m² behind the wall) by hand, levers from the base's middle. Stem: Coulomb K_a = tan²(45° - φ/2) = 1/3, the
// soil's pressure γ K_a h from 0 to 18 kN/m² at the stem's foot, E_a = ½ γ H² K_a = 27 kN/m at H/3 = 100 cm above it.
// External stability: the active wedge from the heel's top end at θ = 45° + φ/2 = 60° to the terrain (δ = φ on the
// plane in the soil) carries the horizontal ½ · 18 · 3² / 3 = 27 kN/m with the vertical 27 tan 60°, the heel's end
// 50 cm the rest of ½ · 18 · 3.5² / 3 = 36.75; q K_a over 3.5 m 11.667 (10 with 10 tan 60° on the plane). The soil
// between the stem and the plane moves with the wall (EN 1997-1 9.5.1, a permanent action like the self weight): a
// trapezoid 200 cm wide at the heel, 200 - 300 / tan 60° = 26.79 cm at the terrain, 18 · 3.402 = 61.23 kN/m at
// 12.72 cm; the q over its top 2.68 kN/m. Permanent vertical force (T106) 36.25 + 22.5 + 61.23 + 46.77 = 166.75,
// with q (T101) 186.75. T106 (ÖNORM B 4435-2 (49)): M_G = -1002.6 kNcm/m, e = 6.01 cm, 6.01 / 290 · 6 = 0.1244.
// T101 (ÖNORM B 4435-1 (1), characteristic): M = M_G + 17.32 · 58.4 - 10 · 200 - 2.68 · 41.6 - 1.667 · 25 = -2144.2,
// e = 11.48 cm, 186.75 / (2.9 - 2 · 0.1148) / 250 = 0.2797. T104 (ÖNORM B 4435-2 (43), GZT "Gruppe B": γ_G 1.35,
// favourable self weight and soil 1.0, γ_Q 1.5, γ_R,h 1.1, δ_d = φ 30°): H = 1.35 · 36.75 + 1.5 · 11.667 = 67.11,
// V = 22.5 + 36.25 + 61.23 + 1.35 · 46.77 + 1.5 · 17.32 = 209.10 (the q on the heel favourable, 0),
// 67.11 / (209.10 tan 30° / 1.1) = 0.6115 (0.8647 without the soil). T102 of the same loads (ÖNORM B 4435-2 (3, 4.a)
// for a strip, m = 0: i_q = (1 - H/V)², i_γ = (1 - H/V)^3.7, N_q0 18.401, N_b0 = (N_q0 - 1) tan φ = 10.047 to γ b',
// t 80 cm, γ_R,v 1.4): M_d = -2620.0, b' = 290 - 2 · 12.53 = 264.94 cm, Q_f,d = 447.72 against
// R = √(209.10² + 67.11²) = 219.61: 0.4905. EN 1997-1 Annex D (N_γ = 2 (N_q - 1) tan φ to ½ γ B', i_γ = (1 - H/V)³,
// against V): 209.10 / 515.1 = 0.406; the Austrian rule lies on the safe side of it.
TEST_F(Handrechnung, RetainingWallWithTheSoilOnItsHeelSlidesOverturnsAndBears)
{
    StillerBrowser browser;
    const std::string ergebnis =
        Einzelrechnung(DateiLesen(fs::path(MAVROST_BEISPIELE) / "ec7-stuetzmauer.xml"), browser).Dokument;
    const std::string stiel = "Stab='S1' Dir='x'><Winkel y='0.0'></Winkel><Wert x='0.00'>";
    const std::size_t erd = ergebnis.find("<Last Name='ERD' Bezeichnung='Ea' Typ='Linien' Art='F' " + stiel);
    ASSERT_NE(erd, std::string::npos);
    // The ordinates at the foot and at the top: the text up to the next '<' or quote.
    const auto zahl = [&ergebnis](std::size_t von, char ende) {
        return TextToDouble(ergebnis.substr(von, ergebnis.find(ende, von) - von));
    };
    const std::size_t anfang = ergebnis.find(stiel, erd) + stiel.size();
    const double fuss = zahl(anfang, '<');
    const std::size_t oben = ergebnis.find("<Wert x='", anfang) + 9;
    const double hoehe = zahl(oben, '\'');
    const double krone = zahl(ergebnis.find('>', oben) + 1, '<');
    EXPECT_EQ(hoehe, 300);
    EXPECT_EQ(krone, 0);
    // [kN/cm over cm]: the triangle's resultant and its height above the foot.
    EXPECT_NEAR(-fuss * hoehe / 2, 0.5 * 18 * 3 * 3 / 3.0, 1e-9);
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(ergebnis));

    // The soil on the heel [cm]: a rectangle o wide at the stem beside the triangle under the plane.
    const double wurzel3 = std::sqrt(3.0), o = 200 - 300 / wurzel3;
    const double boden = 18 * (200 + o) / 2 * 300 / 10000;
    const double xBoden =
        (o * 300 * (90 + o / 2) + (200 - o) * 150 * (90 + o + (200 - o) / 3)) / ((200 + o) * 150) - 145;
    const double ev = 27 * wurzel3, eq = 10 * wurzel3, qFerse = 10 * o / 100;
    const double mEg = -22.5 * 70 + boden * xBoden;
    const double mErd = ev * (290 - 300 / wurzel3 / 3 - 145) - 27 * 150 - 9.75 * 50 * 57 / 117;
    const double mQ = eq * (290 - 150 / wurzel3 - 145) - 10 * 200 - 35.0 / 3 / 3.5 * 0.5 * 25;
    const double vG = 36.25 + 22.5 + boden + ev, mG = mEg + mErd;
    // Characteristic, every load: the q on the heel at o/2 - 55 from the middle.
    const double v = vG + eq + qFerse, e = -(mG + mQ + qFerse * (o / 2 - 55)) / v;
    // GZT with the self weight and the soil favourable, the q on the heel left out.
    const double h = 1.35 * 36.75 + 1.5 * 35 / 3, vd = 22.5 + 36.25 + boden + 1.35 * ev + 1.5 * eq;
    const double ed = -(mEg + 1.35 * mErd + 1.5 * mQ) / vd, b = 2.9 - 2 * ed / 100;
    const double tan = std::tan(std::numbers::pi / 6), nq = std::exp(std::numbers::pi * tan) * 3, k = 1 - h / vd;
    const double qf = b * (18 * b * (nq - 1) * tan * std::pow(k, 3.7) + 18 * 0.8 * nq * k * k) / 1.4;
    const double anhangD = vd / (b * (18 * 0.8 * nq * k * k + 0.5 * 18 * b * 2 * (nq - 1) * tan * k * k * k) / 1.4);
    EXPECT_NEAR(boden, 61.2346, 1e-4);
    EXPECT_NEAR(vG, 166.75, 0.01);
    EXPECT_NEAR(v, 186.75, 0.01);
    EXPECT_NEAR(vd, 209.10, 0.01);
    const struct {
        const char* tabelle;
        const char* symbol;
        double hand;
    } kraefte[] = {
        {"T106", "R<T>G,z</T>", vG},
        {"T101", "R<T>z</T>", v},
        {"T104", "R<T>z,d</T>", vd},
        {"T102", "R<T>z,d</T>", vd},
    };
    for (const auto& f : kraefte)
        EXPECT_NEAR(Grundbauinfo(doc, f.tabelle, f.symbol), f.hand, 0.01) << f.tabelle;
    const struct {
        const char* tabelle;
        double hand, zahl;  // the hand value and its figure above
    } faelle[] = {
        {"T106", std::abs(mG / vG) / 290 * 6, 0.1244},
        {"T101", v / (2.9 - 2 * e / 100) / 250, 0.2797},
        {"T104", h / (vd * tan / 1.1), 0.6115},
        {"T102", std::hypot(vd, h) / qf, 0.4905},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(GroessteAusnutzung(doc, f.tabelle), f.hand, 0.01 * f.hand) << f.tabelle;
        EXPECT_NEAR(f.hand, f.zahl, 1e-4) << f.tabelle;
    }
    EXPECT_GE(GroessteAusnutzung(doc, "T102"), anhangD);
    EXPECT_NEAR(anhangD, 0.406, 1e-3);
}

// The wall statics of ec7-stuetzmauer.xml by hand: three cantilevers from the wall axis on the base's top (node K1
// held). Stem S1 at its foot (Coulomb K_a = 1/3, δ 0): the soil's triangle 0 to γ K_a H = 18 kN/m² over H = 3 m,
// E_a = 27 kN/m at H/3: M = 27 kNm/m, V = 27 kN/m; the traffic's rectangle q K_a = 3.333 kN/m² over 3 m, 10 kN/m at
// H/2: 15 kNm/m (its ordinate is written to four decimals, 0.0333 kN/cm: 14.985, 0.1 % low); the stem's weight
// 0.3 · 3 · 25 = 22.5 kN/m. GZT (EN 1990 6.10): 1.35 · 27 + 1.5 · 15 = 58.95 kNm/m, 1.35 · 27 + 1.5 · 10 = 51.45 kN/m.
// Heel S3 at the stem's earth-side face (x 15 from the axis, 2.0 m to its end) and toe S2 at the air-side face (x 60,
// 0.6 m from its edge), characteristic permanent loads: soil 18 · 3.0 = 54 on the heel and the base 0.5 · 25 = 12.5
// kN/m² down, up the linear base pressure of T106 above (V = 166.75 kN/m, M_G = -1002.5 kNcm/m, e = 6.01 cm to the
// toe: σ = V/B (1 ± 6e/B) = 64.65 at the toe, 50.35 kN/m² at the heel's end). Heel: M = 66.5 · 2² / 2 - 107.27 =
// 25.73 kNm/m, V = 133 - 110.56 = 22.44 kN/m; toe: M = 9.21 kNm/m, V = 37.90 - 7.5 = 30.40 kN/m.
TEST_F(Handrechnung, RetainingWallMembersAreCantileversFromTheWallAxis)
{
    StillerBrowser browser;
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(
        Einzelrechnung(DateiLesen(fs::path(MAVROST_BEISPIELE) / "ec7-stuetzmauer.xml"), browser).Dokument));
    const double b = 290, v = 166.75, e = 1002.5 / v;
    const auto sigma = [&](double x) {  // [kN/m²] at x cm from the toe's edge
        return v / b * 100 * (1 + 6 * e / b * (1 - 2 * x / b));
    };
    // Moment [kNcm] and shear [kN] of the pressure over the length l [cm] beyond the section at x from the toe.
    const auto pressung = [&](double x, double l, double richtung) {
        const double innen = sigma(x), aussen = sigma(x + richtung * l), m = l / 100;
        return std::pair {(aussen * m * m / 2 + (innen - aussen) * m / 2 * m / 3) * 100, (innen + aussen) / 2 * m};
    };
    const auto [mFerse, vFerse] = pressung(90, 200, 1);
    const auto [mSporn, vSporn] = pressung(60, 60, -1);
    const double gFerse = (54 + 12.5) * 2, gSporn = 12.5 * 0.6;
    EXPECT_NEAR(sigma(0), 64.65, 0.01);
    EXPECT_NEAR(sigma(290), 50.35, 0.01);
    const std::string staendig = "Charakteristisch-st\xE4ndig";
    const struct {
        const char* stab;
        const char* pos;
        std::string kombination;
        const char* groesse;
        const char* maxMin;
        double hand, genau;
    } faelle[] = {
        {"S1", "Fu\xDF", staendig, "M", "Max", 2700, 0.5},
        {"S1", "Fu\xDF", staendig, "F", "Max", -27, 0.005},
        {"S1", "Fu\xDF", staendig, "F1", "Min", -22.5, 0.005},
        {"S1", "Fu\xDF", "GZT", "M", "Max", 5895, 5.9},
        {"S1", "Fu\xDF", "GZT", "F", "Min", -51.45, 0.05},
        {"S3",
         "Wandfl\xE4"
         "che",
         staendig, "M", "Min", -(gFerse * 100 - mFerse), 2},
        {"S3",
         "Wandfl\xE4"
         "che",
         staendig, "F", "Max", gFerse - vFerse, 0.02},
        {"S2",
         "Wandfl\xE4"
         "che",
         staendig, "M", "Max", mSporn - gSporn * 30, 2},
        {"S2",
         "Wandfl\xE4"
         "che",
         staendig, "F", "Max", vSporn - gSporn, 0.02},
    };
    for (const auto& f : faelle) {
        const std::string groesse = f.groesse;
        const char* dir = groesse == "M" ? "2" : groesse == "F1" ? "1" : "3";
        const double wert = Huellwert(doc, Gzt(Stelle(f.stab, f.pos), f.kombination.c_str(), "Z1"),
                                      groesse.substr(0, 1).c_str(), dir, f.maxMin);
        EXPECT_NEAR(wert, f.hand, f.genau) << f.stab << " " << f.groesse << " " << f.kombination;
    }
    EXPECT_NEAR(gFerse * 100 - mFerse, 2573, 1);
    EXPECT_NEAR(mSporn - gSporn * 30, 921, 1);
}

// The wall's search ends at the base width 250 cm (toe 110, heel 110); the pass before it, 240 cm with toe 100, fails
// in bearing: the same wall checked with those dimensions shows T102 above 1 and with the chosen ones every table
// within 1.
TEST_F(Handrechnung, RetainingWallSearchEndsAtTheFirstWidthThatPasses)
{
    const fs::path beispiele(MAVROST_BEISPIELE);
    const auto mauer = [&](const char* laenge, const char* c3, const char* vorsprung, const char* ruecksprung) {
        std::string job = DateiLesen(beispiele / "ec7-stuetzmauer.xml");
        const std::pair<std::string, std::string> ersetzt[] = {
            {"<L\xE4ngeX>290</L\xE4ngeX>", std::string("<L\xE4ngeX>") + laenge + "</L\xE4ngeX>"},
            {"<c3>-70</c3>", std::string("<c3>") + c3 + "</c3>"},
            {"\"Vorsprung\">60<", std::string("\"Vorsprung\">") + vorsprung + "<"},
            {"\"Rücksprung\">200<", std::string("\"Rücksprung\">") + ruecksprung + "<"},
        };
        for (const auto& [alt, neu] : ersetzt) {
            const std::size_t at = job.find(alt);
            EXPECT_NE(at, std::string::npos) << alt;
            if (at != std::string::npos)
                job.replace(at, alt.size(), neu);
        }
        return job;
    };
    const std::string suche = DateiLesen(beispiele / "ec7-stuetzmauer-suche.xml");
    const std::string nachbar = mauer("240", "-5", "100", "110"), gewaehlt = mauer("250", "0", "110", "110");
    StillerBrowser browser;
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(Einzelrechnung(suche, browser).Dokument));
    ASSERT_TRUE(doc.FindElement("/mavrost/Plattensystem/L\xE4ngeX"));
    EXPECT_EQ(TextToDouble(doc.GetElementData()), 250);
    const double gleitenSuche = GroessteAusnutzung(doc, "T104");
    ASSERT_TRUE(doc.SetDocumentString(Einzelrechnung(nachbar, browser).Dokument));
    EXPECT_GT(GroessteAusnutzung(doc, "T102"), 1);
    ASSERT_TRUE(doc.SetDocumentString(Einzelrechnung(gewaehlt, browser).Dokument));
    for (const char* tabelle : {"T101", "T102", "T104", "T106", "T107", "T112", "T114"})
        EXPECT_LE(GroessteAusnutzung(doc, tabelle), 1) << tabelle;
    EXPECT_EQ(GroessteAusnutzung(doc, "T104"), gleitenSuche);
}

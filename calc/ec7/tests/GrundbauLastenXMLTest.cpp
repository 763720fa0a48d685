// Load kinds and the texts of one earth-pressure pass: foundation load lists, coefficients and forces.
#include "calc/ec7/earthpressure/GrundbauLastenXML.h"
#include "calc/ec7/earthpressure/Lastarten.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Art {
    int32_t art;
    const char* name;
    const char* staebe;
    const char* zusatz;
};

TEST(Lastarten, BezeichnungStaebeUndZusatz)
{
    const Art arten[] = {
        {0, "Fundament", "S2,S3", ""},
        {3, "Ep Boden", "S1", "-Ep"},
        {5, "Ea Koh. Boden", "S1", ""},
        {6, "Ep Koh. Boden", "S1", ""},
        {8, " ", " ", ""},
        {13, "Ep Linienlast", "S1", "-Ep"},
        {21, "Ep", "S1", "-Ep"},
        {25, " ", " ", ""},
        {47, "H", "S1,S2,S3", ""},
        {15, "Erdl. Fund.Rücksp.", "S3", ""},
        {43, "Fund.Vorspr. V", "S2", ""},
        {61, "Gleichlast Wandachse", "S1", ""},
        {66, "Trapezlast Wandk. rechts", "S1", ""},
        {67, "Einzellast H Wandachse", "S1", ""},
        {60, "Trapezlast Wandk. rechts", "S1", ""},
        {81, "Moment Wandachse", "S1", ""},
        {82, " ", " ", ""},
        {-1, " ", " ", ""},
    };
    for (const Art& a : arten) {
        EXPECT_EQ(std::string(GrundbauLastname(a.art)), a.name) << a.art;
        EXPECT_EQ(std::string(GrundbauStabname(a.art)), a.staebe) << a.art;
        EXPECT_EQ(std::string(GrundbauEpZusatz(a.art)), a.zusatz) << a.art;
    }
}

StuetzmauerModell Wand()
{
    StuetzmauerModell w;
    w.Kontur = {{200, 0}, {200, 40}};
    w.Daten.ErhoehFak_A = w.Daten.ErhoehFak_I = 1.0;
    return w;
}

GrundbauLast Zeile(const char* name, int32_t art, double fx, double fz, double my, double z)
{
    GrundbauLast l;
    l.Name = name;
    l.Typ = "Ständig";
    l.Art = art;
    l.Fx = fx;
    l.Fz = fz;
    l.My = my;
    l.z = z;
    return l;
}

std::string Text(const Ttext& t)
{
    return static_cast<const char*>(t);
}

TEST(GrundbauLastenToXML, KomponentenUndPassivzusatz)
{
    const StuetzmauerModell w = Wand();
    // Only Fz: one element; a moment is written times 100.
    EXPECT_EQ(Text(GrundbauLastenToXML(w, {Zeile("EG", 0, 0, 5, 0, 20)}, {})),
              "<Lasten Typ='Grundbau' Standsicherheit='Äußere'><Last Name='EG' Bezeichnung='Fundament' "
              "Typ='Ständig' Stab='S2,S3' Art='F'><Wert Dir='1'>5.00</Wert><Abstand Dir='x'>0.0</Abstand>"
              "<Abstand Dir='y'>0.0</Abstand><Abstand Dir='z'>20.0</Abstand></Last></Lasten>");
    const std::string moment = Text(GrundbauLastenToXML(w, {}, {Zeile("M", 27, 0, 0, 1.5, 100)}));
    EXPECT_EQ(moment.find("Äußere"), std::string::npos);
    EXPECT_NE(moment.find("Art='M'><Wert Dir='2'>150.00</Wert>"), std::string::npos) << moment;
    // A passive row: its horizontal component is marked in the external list; internally only the suffix.
    const GrundbauLast ep = Zeile("E1", 3, 12.5, 3, 0, 30);
    const std::string beide = Text(GrundbauLastenToXML(w, {ep}, {ep}));
    EXPECT_NE(beide.find("<Last Name='E1-Ep' Bezeichnung='Ep Boden' Typ='Ständig' Stab='' Art='F' Ep='ja'><Wert "
                         "Dir='3'>12.50</Wert>"),
              std::string::npos)
        << beide;
    EXPECT_NE(beide.find("<Last Name='E1' Bezeichnung='Ep Boden' Typ='Ständig' Stab='' Art='F'><Wert Dir='1'>"),
              std::string::npos);
    EXPECT_NE(beide.find("Standsicherheit='Innere'><Last Name='E1-Ep' Bezeichnung='Ep Boden' Typ='Ständig' Stab='' "
                         "Art='F'><Wert Dir='1'>"),
              std::string::npos);
    // Below the base corner (z ≤ 40) the wall row acts on no bar; above it on the stem.
    EXPECT_NE(Text(GrundbauLastenToXML(w, {Zeile("EG", 1, 0, 7, 0, 41)}, {})).find("Stab='S1'"), std::string::npos);
}

TEST(ErddruckBeiwerteToXML, NurWasDaIst)
{
    StuetzmauerModell w = Wand();
    w.Daten.theta_max = 57.126;
    EXPECT_EQ(Text(ErddruckBeiwerteToXML(w, {}, {})), "<theta_max>57.13</theta_max>");

    w.Daten.ErhoehFak_A = 1.25;
    w.Daten.EaAnt_A = 100;
    w.Daten.Ruecksprung = 150;
    w.Daten.LaengeX = 200;
    w.Daten.h = 40;
    w.Daten.hErd = 50;
    ErddruckLastbild kante;
    kante.a_x = 130;
    kante.a_y = 340;
    kante.e_x = 130;
    kante.e_y = 40;
    ErddruckBeiwert b;
    b.K = 1.0 / 3;
    b.kh = 1.0 / 3;
    b.theta = 60;
    kante.Beiwerte = {b};
    ErddruckLastbild waagrecht = kante;
    waagrecht.a_y = 40;
    w.Lastbilder[0] = {kante};
    w.Standsicherheitsbilder[0] = {kante, waagrecht};
    const std::string t = Text(ErddruckBeiwerteToXML(w, {Zeile("E1", 3, 12.5, 0, 1.5, 30)}, {}));
    EXPECT_NE(t.find("<Faktor_A>1.25</Faktor_A><Wandrücken><Punkt><x>30.0</x><y>330.0</y></Punkt>"), std::string::npos)
        << t;
    EXPECT_EQ(t.find("Faktor_I"), std::string::npos);
    EXPECT_NE(t.find("<ErddBeiwerte Typ='äußere Standsicherheit'><ErddBeiwert><Art>Aktiver Erddruck</Art>"
                     "<Erddruckanteil>100.00</Erddruckanteil><Kante><a_x>130.0</a_x><a_y>340.0</a_y><e_x>130.0</e_x>"
                     "<e_y>40.0</e_y><GelKante><K>0.3333</K><kh>0.3333</kh><kv>0.0000</kv><theta>60.00</theta>"
                     "<omega>0.00</omega></GelKante></Kante><Kante><a_x>130.0</a_x><a_y>40.0</a_y><e_x>130.0</e_x>"
                     "<e_y>40.0</e_y></Kante></ErddBeiwert></ErddBeiwerte>"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("innere Standsicherheit"), std::string::npos);
    EXPECT_NE(t.find("<Kraefte Typ='äußere Standsicherheit'><Kraft><Name>E1-Ep</Name><Bezeichnung>Ep Boden"
                     "</Bezeichnung><Typ>Ständig</Typ><Fx>12.50</Fx><Fz>0.00</Fz><My>1.50</My>"),
              std::string::npos)
        << t;
}

}  // namespace

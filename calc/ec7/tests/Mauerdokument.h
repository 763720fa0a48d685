// A retaining-wall component document with the input of the completion "Erddruck".
#pragma once

#include <string>

// Toe 60, stem 30 × 300, heel 120, base 210 × 50 cm (wall axis 30 cm from the centre towards the toe); level soil 3.5 m
// above the base on the earth side, 0.3 m above the toe; φ 30°, γ 18 kN/m³; wall 25 kN/m³; a 10 kN/m² strip from the
// face over 10 m.
inline const std::string kMauer =
    "<mavrost><Knoten><Knoten Name='K1' x='0' z='0'/><Knoten Name='K2' x='0' z='300'/></Knoten>"
    "<Querschnitte><Querschnitt><Zustand Name='Z1'><h>30</h></Zustand></Querschnitt></Querschnitte>"
    "<Plattensystem Art='Stützmauer'><c1>30</c1><c3>-30</c3><h>50</h><LängeY>7</LängeY><LängeX>210</LängeX>"
    "<Sohle><Reibungswinkel>30</Reibungswinkel></Sohle>"
    "<Fundament><Längen><Länge Art='Vorsprung'>60</Länge><Länge Art='Rücksprung'>120</Länge></Längen></Fundament>"
    "<Wand><h>300</h><b>30</b><Kante Seite='Luft'><Neigung>0</Neigung><Reibungswinkel>0</Reibungswinkel></Kante>"
    "<Kante Seite='Erd'><Neigung>0</Neigung><Reibungswinkel>0</Reibungswinkel></Kante></Wand></Plattensystem>"
    "<Gelände><Kanten Seite='Erd'><Kante><a>500</a><t>350</t><Winkel>0</Winkel></Kante></Kanten>"
    "<Kanten Seite='Luft'><Kante><t>80</t><Winkel>0</Winkel></Kante></Kanten>"
    "<Erddruck><EaAnt_A>100</EaAnt_A><EoAnt_A>0</EoAnt_A><EpAnt_A>100</EpAnt_A><EaAnt>100</EaAnt><EoAnt>0</EoAnt>"
    "<EpAnt>0</EpAnt><ErhöhFak_A>1</ErhöhFak_A><ErhöhFak_I>1</ErhöhFak_I></Erddruck></Gelände>"
    "<Böden><Boden Ort='über Fundamentsohle'><gamma>18</gamma><phi>30</phi></Boden>"
    "<Gamma Typ='Gruppe char.'><phi>1</phi><c>1</c><cu>1</cu><qu>1</qu><g>1</g></Gamma>"
    "<Gamma Typ='Gruppe A'><phi>1,25</phi><c>1,25</c><cu>1,4</cu><qu>1,4</qu><g>1</g></Gamma></Böden>"
    "<Lasten><Eigengewicht><Wichte>25</Wichte></Eigengewicht></Lasten>"
    "<Lastfälle><Kombinationen><Zustand Name='Z1'><Kombination Name='K1' Typ='Gruppe char.'/></Zustand>"
    "</Kombinationen></Lastfälle><Erddruck/>"
    "<Ergänzung Typ='Erddruck'><Lasten Typ='Gelände'>"
    "<Last><Name>ERD</Name><Art>Erddruck</Art><Bezeichnung>Erddruck</Bezeichnung></Last>"
    "<Last><Name>Q</Name><Art>Gleichlast</Art><Typ>Verkehr</Typ><Anfang>10</Anfang><Ende>10</Ende>"
    "<Abstand>0</Abstand><Länge>1000</Länge></Last>"
    "<Last><Name>P</Name><Art>Einzellast</Art><Ort>Luftseite</Ort><Typ>Ständig</Typ><Anfang>4</Anfang>"
    "<Abstand>20</Abstand></Last><Last><Name>X</Name><Art>Wind</Art></Last></Lasten>"
    "<Lasten Typ='Wand'><Last><Name>V</Name><Art>Einzellast</Art><Typ>Ständig</Typ><Anfang>12</Anfang>"
    "<Abstand>300</Abstand></Last><Last><Name>H</Name><Art>Einzellast</Art><Ort>rechts</Ort><Richtung>x</Richtung>"
    "<Typ>Wind</Typ><Anfang>3</Anfang><Abstand>150</Abstand></Last>"
    "<Last><Name>T</Name><Art>Trapezlast</Art><Anfang>2</Anfang><Ende>4</Ende><Abstand>0</Abstand>"
    "<Länge>100</Länge></Last><Last><Name>M</Name><Art>Moment</Art><Anfang>5</Anfang></Last></Lasten>"
    "</Ergänzung></mavrost>";

// What the reinforcement tests share: comparing points, reading one element or an arrangement.
#pragma once

#include "calc/reinforcement/BewehrungXML.h"
#include "geometry/B3dPoint.h"
#include "xml/MarkupSTL.h"

#include <gtest/gtest.h>

#include <string>

// Results of a few trigonometric steps on values of some metres agree this closely.
inline constexpr double kRechengenauigkeit = 1e-9;

inline void ExpectPoint(B3dPoint p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, kRechengenauigkeit);
    EXPECT_NEAR(p.y, y, kRechengenauigkeit);
    EXPECT_NEAR(p.z, z, kRechengenauigkeit);
}

// A document of the text with the navigator on its root element.
inline CMarkupSTL Element(const std::string& text)
{
    CMarkupSTL doc;
    EXPECT_TRUE(doc.SetDocumentString(text)) << text;
    doc.FindElement();
    return doc;
}

// Reads the element text into a fresh object and writes it again.
template <class T> std::string Umlauf(const std::string& text, T& objekt)
{
    CMarkupSTL doc = Element(text);
    objekt.FromXML(doc);
    return std::string(objekt.ToXML());
}

// The arrangement of a component document holding the Bewehrung elements; without fehler, reading must not fail.
inline Bewehrungsanordnung LiesAnordnung(const std::string& bewehrungen, std::vector<std::string>* fehler = nullptr)
{
    CMarkupSTL doc;
    EXPECT_TRUE(
        doc.SetDocumentString("<mavrost><Bewehrungsanordnung>" + bewehrungen + "</Bewehrungsanordnung></mavrost>"));
    Bewehrungsanordnung a;
    const std::vector<std::string> f = BewehrungsanordnungFromXML(doc, a);
    if (fehler)
        *fehler = f;
    else
        EXPECT_TRUE(f.empty()) << f.front();
    return a;
}

// Component-document fragments with one section state, and reading a section from them.
#pragma once
#include "calc/sections/SectionXml.h"
#include "calc/sections/berQuer.h"
#include "calc/sections/berQuerCreate.h"
#include "xml/XMLParser.h"
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <string>

namespace sections_test {

inline std::string ComponentDocument(const std::string& typ, const std::string& stateChildren)
{
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<mavrost><Querschnitte>"
           "<Querschnitt Name=\"Q1\" Typ=\"" +
        typ + "\"><Zustand Name=\"Kalt\">" + stateChildren + "</Zustand></Querschnitt></Querschnitte></mavrost>";
}

// Leaves doc at the state element "Kalt" of section "Q1".
inline void OpenState(XMLParser& doc, const std::string& typ, const std::string& stateChildren)
{
    ASSERT_TRUE(doc.SetDocument(ComponentDocument(typ, stateChildren).c_str())) << doc.GetError();
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElement("mavrost"));
    doc.IntoElement();
    ASSERT_TRUE(doc.FindElement("Querschnitte"));
    doc.IntoElement();
    ASSERT_TRUE(doc.FindElement("Querschnitt"));
    doc.IntoElement();
    ASSERT_TRUE(doc.FindElement("Zustand"));
}

// The section of the given class read from a state with these children (not computed).
template <class T> std::unique_ptr<T> Read(const std::string& typ, const std::string& stateChildren, XMLParser& doc)
{
    auto section = std::make_unique<T>();
    OpenState(doc, typ, stateChildren);
    section->Typ = typ.c_str();
    section->FromXML(doc);
    return section;
}

template <class T> std::unique_ptr<T> Read(const std::string& typ, const std::string& stateChildren)
{
    XMLParser doc;
    return Read<T>(typ, stateChildren, doc);
}

// The section the factory makes for the type text, read from a state with these children.
inline std::unique_ptr<berQuer> CreateAndRead(const char* typ, const std::string& stateChildren, XMLParser& doc)
{
    OpenState(doc, typ, stateChildren);
    std::unique_ptr<berQuer> q(berQuerCreate(typ));
    EXPECT_NE(q, nullptr) << typ;
    if (q)
        q->FromXML(doc);
    return q;
}

inline std::string Element(const std::string& name, double value)
{
    return "<" + name + ">" + sections::Fixed(value, 6) + "</" + name + ">";
}

// Direction of an axis line in degrees.
inline double AxisAngle(const SectionAxis& a)
{
    return std::atan2(a.ye - a.ya, a.xe - a.xa) * 180 / std::numbers::pi;
}

}  // namespace sections_test

// One selection as a search pass runs it: the working document standing inside /mavrost/Wahldaten.
#pragma once

#include "calc/checkbase/BerWahl.h"
#include "xml/ArbeitsXML.h"

#include <gtest/gtest.h>

#include <string>

inline std::string Waehlen(BerWahl&& wahl, XMLParser& ablauf, ArbeitsXML& pass)
{
    ablauf.ResetPosition();
    EXPECT_TRUE(ablauf.FindElement("/mavrost/Wahldaten"));
    ablauf.IntoElement();
    ArbeitsXML basis;
    Ttext info;
    const std::string text(wahl.Wahl(ablauf, pass, basis, info));
    EXPECT_NE(ablauf.GetParentIndex(), 0) << "the position stays inside Wahldaten";
    return text;
}

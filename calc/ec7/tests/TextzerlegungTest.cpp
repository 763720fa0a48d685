// Splitting and tokenizing texts as the foundation input gives them.
#include "calc/ec7/Textzerlegung.h"

#include <gtest/gtest.h>

namespace {

using Teile = std::vector<std::string>;

struct Fall {
    const char* text;
    Teile split;
    Teile mitLeeren;
    Teile ohneLeere;
};

const Fall kFaelle[] = {
    {"", {}, {""}, {}},
    {"a", {"a"}, {"a"}, {"a"}},
    {"a;b", {"a", "b"}, {"a", "b"}, {"a", "b"}},
    {"a;b;", {"a", "b"}, {"a", "b", ""}, {"a", "b"}},
    {"a;;b", {"a", "", "b"}, {"a", "", "b"}, {"a", "b"}},
    {";a", {"", "a"}, {"", "a"}, {"a"}},
    {";", {""}, {"", ""}, {}},
    {";;", {"", ""}, {"", "", ""}, {}},
    {" a ; b ", {" a ", " b "}, {" a ", " b "}, {" a ", " b "}},
};

TEST(Textzerlegung, SplitStringLiestWieZeilenweise)
{
    for (const Fall& f : kFaelle) {
        Teile teile {"vorher"};
        SplitString(f.text, ';', teile);
        Teile erwartet {"vorher"};
        erwartet.insert(erwartet.end(), f.split.begin(), f.split.end());
        EXPECT_EQ(teile, erwartet) << '"' << f.text << '"';
    }
}

TEST(Textzerlegung, SplitStringToTextsGibtDieselbenStuecke)
{
    for (const Fall& f : kFaelle) {
        std::vector<Ttext> texte;
        SplitStringToTexts(f.text, ';', texte);
        ASSERT_EQ(texte.size(), f.split.size()) << '"' << f.text << '"';
        for (std::size_t i = 0; i < texte.size(); ++i)
            EXPECT_STREQ(texte[i], f.split[i].c_str());
    }
}

TEST(Textzerlegung, TokenizeStringMitUndOhneLeereStuecke)
{
    for (const Fall& f : kFaelle) {
        Teile mit {"vorher"}, ohne;
        EXPECT_EQ(TokenizeString(f.text, mit, ';', true), static_cast<int>(f.mitLeeren.size())) << '"' << f.text << '"';
        EXPECT_EQ(Teile(mit.begin() + 1, mit.end()), f.mitLeeren) << '"' << f.text << '"';
        EXPECT_EQ(TokenizeString(f.text, ohne, ';', false), static_cast<int>(f.ohneLeere.size()));
        EXPECT_EQ(ohne, f.ohneLeere) << '"' << f.text << '"';
    }
}

TEST(Textzerlegung, Latin1BytesBleibenUnveraendert)
{
    Teile teile;
    SplitString("Stäbe|Knoten", '|', teile);
    ASSERT_EQ(teile.size(), 2u);
    EXPECT_EQ(teile[0], "Stäbe");
}

}  // namespace

// The socket wall bar lists: which layouts of the socket items each wall lists.
#include "calc/completion/KoecherBewehrungen.h"
#include "calc/completion/tests/BewDokument.h"

#include <gtest/gtest.h>

#include <string>

using namespace bewtest;

namespace {

const std::string kKopf = "<Bewehrungen Name = 'Köcher'>";
const std::string kEnde = "</Bewehrungen>";

// 2 bars of As 1.131 per layout.
std::string Eisen(const std::string& name, const std::string& dir, const std::string& verl)
{
    return "<Eisen Name=\"" + name + "\" Dir=\"" + dir + "\" VerlName=\"" + verl +
        "\" Material=\"B550\"><As>2.26</As></Eisen>";
}

std::string Block(const std::string& eisen)
{
    return "<Bewehrung>" + eisen + "</Bewehrung>";
}

}  // namespace

TEST(KoecherBewehrungen, EachWallListsTheOuterLayoutsOfItsItems)
{
    // Vertical links in three rows across y and x; wall stirrups in three heights.
    const std::string items =
        Item("StBüX", "Funktion='19'",
             {{{0, -50, 0}, {0, -50, 100}}, {{0, 0, 0}, {0, 0, 100}}, {{0, 50, 0}, {0, 50, 100}}}) +
        Item("StBüY", "Funktion='19'", {{{-40, 0, 0}, {-40, 0, 100}}, {{40, 0, 0}, {40, 0, 100}}}) +
        Item("BüL", "Funktion='19'", {{{0, 0, 50}, {0, 0, 50}}, {{0, 0, 90}, {0, 0, 90}}, {{0, 0, 10}, {0, 0, 10}}}) +
        Item("BüR", "Funktion='19'", {{{0, 0, 30}, {0, 0, 30}}}) +
        // Not socket reinforcement: never listed, whatever its name.
        Item("BüV", "Funktion='1'", {{{0, 0, 30}, {0, 0, 30}}});
    const Bewehrungsanordnung a = Anordnung(items);
    const struct {
        const char* seite;
        std::string erwartet;
    } faelle[] = {
        {"hinten", Block(Eisen("StBüX", "z", "V3"))},
        {"vorne", Block(Eisen("StBüX", "z", "V1"))},
        {"rechts", Block(Eisen("StBüY", "z", "V2")) + Block(Eisen("BüR", "x", "V1") + Eisen("BüR", "x", "V1"))},
        // The highest layer first, then the lowest, each in layout order.
        {"links", Block(Eisen("StBüY", "z", "V1")) + Block(Eisen("BüL", "x", "V2") + Eisen("BüL", "x", "V3"))},
        {"oben", ""},
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(std::string(KoecherBewehrungen(a, f.seite)), kKopf + f.erwartet + kEnde) << f.seite;
}

TEST(KoecherBewehrungen, WithoutSocketItemsTheBlockIsEmpty)
{
    EXPECT_EQ(std::string(KoecherBewehrungen(Bewehrungsanordnung {}, "links")), kKopf + kEnde);
    // An item without layouts lists nothing and breaks nothing.
    EXPECT_EQ(std::string(KoecherBewehrungen(Anordnung(Item("BüL", "Funktion='19'", {})), "links")), kKopf + kEnde);
}

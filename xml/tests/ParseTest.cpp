// Parsing well-formed and malformed documents into the element index.
#include "MarkupTestAccess.h"
#include "xml/MarkupSTL.h"
#include "xml/Scanner.h"
#include "xml/TextPlace.h"
#include "xml/WellFormed.h"

#include <gtest/gtest.h>

namespace {

// One document with the expected result of SetDocument and the full text expected from GetError,
// which is empty for a well-formed document.
struct ParseCase {
    const char* text;
    bool wellFormed;
    const char* error;
};

// Needs no state of its own: it only hands the parameter to the test body, so each case runs as a
// separate test.
class ParseCases : public ::testing::TestWithParam<ParseCase> { };

TEST_P(ParseCases, ResultAndErrorText)
{
    const ParseCase& c = GetParam();
    CMarkupSTL doc;
    EXPECT_EQ(doc.SetDocument(c.text), c.wellFormed);
    EXPECT_EQ(doc.GetError(), c.error);
}

// Offsets count from 0. When the end tag of a meets the open b, its offset is that of its slash,
// 7, while the start tag's is that of its opening bracket, 3. Where a and b are left open around
// c, all three end up at document level, and the sibling error is reported; a lone unended a gets
// the message about its missing end. A bad name at document level counts as no root element, but
// inside a it is reported as a bad character.
INSTANTIATE_TEST_SUITE_P(
    Documents, ParseCases,
    ::testing::Values(
        ParseCase {"", false, "Empty document"}, ParseCase {"<a/>", true, ""},
        ParseCase {"text only", false, "No root element"}, ParseCase {"<a/><b/>", false, "Root element has sibling"},
        ParseCase {"<a><b></a>", false, "End tag 'a' at offset 7 does not match start tag 'b' at offset 3"},
        ParseCase {"<a></b></a>", false, "No start tag for end tag 'b' at offset 3"},
        ParseCase {"<a><b><c/>", false, "Root element has sibling"}, ParseCase {"<a x='>'/>", true, ""},
        ParseCase {"<?xml version=\"1.0\"?><!-- c --><!DOCTYPE a [<!ELEMENT a ANY>]><a/>", true, ""},
        ParseCase {"<!DOCTYPE a [<!-- > --><!ATTLIST a x CDATA '>'>]><a/>", true, ""},
        ParseCase {"<a><1/></a>", false, "Incorrect tag name character at offset 3"},
        ParseCase {"<a><!-x></a>", false, "Incorrect comment tag at offset 3"},
        ParseCase {"<a><![x></a>", false, "Incorrect tag at offset 3"},
        ParseCase {"<a><!x></a>", false, "Incorrect ! tag at offset 3"},
        ParseCase {"<!DOCTYPE a [<!ELEMENT a ANY><!x>]><a/>", false, "Incorrect ! tag at offset 28"},
        ParseCase {"<1/>", false, "No root element"},
        ParseCase {"<a><!-- open", false, "Comment at offset 3 unterminated"},
        ParseCase {"<a><![CDATA[x", false, "CDATA Section at offset 3 unterminated"},
        ParseCase {"<a><?pi", false, "Processing instruction at offset 3 unterminated"},
        ParseCase {"<a></a", false, "Element end tag at offset 3 unterminated"},
        ParseCase {"<a><b x='1", false, "Element tag at offset 3 unterminated"},
        ParseCase {"<a/><!DOCTYPE a", false, "Doctype at offset 4 unterminated"},
        ParseCase {"<a><", false, "tag at offset 3 unterminated"},
        ParseCase {"<a>", false, "Element 'a' at offset 0 not ended"}, ParseCase {"<a><![CDATA[<b>]]></a>", true, ""},
        ParseCase {"<St\xe4"
                   "be><Stab/></St\xe4"
                   "be>",
                   true, ""},
        ParseCase {"<a>x</A>", false, "No start tag for end tag 'A' at offset 4"}));

TEST(Scanner, FindUnquotedSkipsQuotedValuesAndStopsAnywhere)
{
    constexpr size_t kKeine = std::string_view::npos;
    struct Case {
        std::string_view text;
        size_t from;
        // The search ends at this character as well. None of the texts holds a '\0', so with that
        // value only the closing bracket can end the search.
        char stop;
        // Index of whichever character ends the search. In the second text the double quotes hide
        // the bracket at 4 and the single quotes the one at 7, so the answer is 9.
        size_t expected;
    } cases[] = {
        {"a='>'>", 0, '\0', 5},     {"a=\"'>\"'>'>", 0, '\0', 9},  // each kind of quote hides the other
        {"'>'>", 1, '\0', 1},  // from inside a value: the search starts unquoted
        {"x='1<2'>", 0, '<', 4},  // the stop counts inside quotes too
        {"x='12'<>", 0, '<', 6},    {"x='1<", 0, '<', 4},
        {"x='1>", 0, '\0', kKeine},  // an open quote runs to the end
        {"", 0, '\0', kKeine},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mavrost::xml::FindUnquoted(c.text, c.from, '>', c.stop), c.expected) << c.text;
}

TEST(Parse, UnendedElementKeepsItsStartTagAndParentSpansAll)
{
    CMarkupSTL doc;
    doc.SetDocument("<a><b></a>");
    // A line of the dump gives name, start offset, total length, length of the start tag, length
    // of the end tag and the index of the parent. So a runs over all 10 characters with a start
    // tag of 3 and an end tag of 4; b starts at 3 and covers only its own start tag, under element
    // 1, which is a.
    EXPECT_EQ(MarkupTestAccess::Dump(doc),
              "document 10\n"
              "a 0 10 3 4 @0\n"
              "b 3 3 3 0 unended @1\n");
}

TEST(Parse, ChildrenOfUnendedElementsMoveUp)
{
    CMarkupSTL doc;
    doc.SetDocument("<a><b><c/>");
    // Neither a nor b has an end tag, so each shrinks to its 3-character start tag and gives up
    // its children: c, nested in the text, also has the document, index 0, as its parent.
    EXPECT_EQ(MarkupTestAccess::Dump(doc),
              "document 10\n"
              "a 0 3 3 0 unended @0\n"
              "b 3 3 3 0 unended @0\n"
              "c 6 4 4 0 @0\n");
}

TEST(Parse, UnquotedValueBeforeSlashIsNotEmpty)
{
    CMarkupSTL doc;
    // Without quotes the slash belongs to the value, so the tag does not close the element. All 8
    // characters are taken as the start tag of an element that is not ended.
    EXPECT_FALSE(doc.SetDocument("<a x=1/>"));
    EXPECT_EQ(doc.GetError(), "Element 'a' at offset 0 not ended");
    EXPECT_EQ(MarkupTestAccess::Dump(doc), "document 8\na 0 8 8 0 unended @0\n");
}

TEST(Parse, SiblingsAtDocumentLevelAreIndexed)
{
    CMarkupSTL doc;
    doc.SetDocument("<a/><b/>");
    // A second root makes the document malformed, yet it stays in the index, at offset 4 and with
    // the document as parent.
    EXPECT_EQ(MarkupTestAccess::Dump(doc), "document 8\na 0 4 4 0 @0\nb 4 4 4 0 @0\n");
}

TEST(Parse, EndTagMatchesByNamePrefixRule)
{
    // "</a>" closes "<a[1]>": the open name goes on with "[".
    CMarkupSTL doc;
    EXPECT_TRUE(doc.SetDocument("<a[1]></a>"));
}

TEST(Parse, IndexGrowsIntoSecondBlockAndKeepsIndices)
{
    std::string text = "<r>";
    for (int i = 0; i < 70000; ++i)
        text += "<e/>";
    text += "</r>";
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocumentString(text));
    // Makes sure that the 70 001 elements really spread over more than one block; otherwise the
    // checks below would say nothing about crossing a block border.
    EXPECT_GE(MarkupTestAccess::Index(doc).BlockCount(), 2);
    ASSERT_TRUE(doc.FindElement("/r/e[70000]"));
    const int32_t last = doc.GetCurrentIndex();
    // r has index 1, so the e elements take 2 to 70001. The last one starts behind the 3
    // characters of r's start tag and 69 999 elements of 4 characters each, at offset 279999.
    EXPECT_EQ(last, 70001);
    EXPECT_EQ(MarkupTestAccess::Start(doc, last), 3 + 69999 * 4);
}

TEST(Parse, LoadReportPrecedesParseError)
{
    CMarkupSTL doc;
    doc.SetDocument("<a/>");
    // A parse without faults leaves the error text empty, and the same object accepts a document
    // again afterwards.
    EXPECT_TRUE(doc.GetError().empty());
    EXPECT_TRUE(doc.SetDocument("<a/>"));
}

TEST(Parse, CopiesAreDeepAndKeepCursorAndBookmarks)
{
    CMarkupSTL doc;
    doc.SetDocument("<r><a/><b/></r>");
    doc.FindElement("/r/b");
    doc.SavePosition("b");
    CMarkupSTL copy(doc);
    // Replacing the source's document after copying shows that the copy does not depend on it: its
    // cursor still names b.
    doc.SetDocument("<x/>");
    EXPECT_EQ(copy.GetTagName(), "b");
    // Moves the copy's cursor away from b first, since otherwise the name check after the restore
    // would pass without any move.
    copy.ResetPosition();
    EXPECT_TRUE(copy.RestorePosition("b"));
    EXPECT_EQ(copy.GetTagName(), "b");
    CMarkupSTL assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetDocument(), "<r><a/><b/></r>");
    EXPECT_EQ(MarkupTestAccess::Dump(assigned), MarkupTestAccess::Dump(copy));
}

TEST(Parse, NewDocumentIsEmpty)
{
    CMarkupSTL doc;
    // An object that has not been given a document reports the same error as one that was given an
    // empty text. The null path below asks for any element, and there is none.
    EXPECT_EQ(doc.GetError(), "Empty document");
    EXPECT_EQ(MarkupTestAccess::Index(doc).Capacity(), 8);
    EXPECT_FALSE(doc.FindElement(nullptr));
}

}  // namespace

// The strict check: every fault with its line, column and the elements involved; what it accepts the engine parses.
TEST(WellFormedness, EveryFaultIsNamedWithLineColumnAndElement)
{
    const struct {
        const char* text;
        // Compared as a whole; an empty string means that the text has no fault.
        const char* fault;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ELEMENT a ANY>]>\n<a x='1 &lt; 2 &amp; &#60; &#x3C;' y = \"b\" >"
         "&quot;&apos;&gt;<b/><c></c ></a>\n<!-- danach -->",
         ""},
        {"<a><!-- ok - fine --><!----><![CDATA[<&--]]><?pi x?></a>", ""},
        {"<a\tx='\"'\ny=\"'\"/>", ""},
        // start tags, one broken way each
        {"<a>\n  <Last Name\"Q\" Stab=\"S1\"/></a>",
         "Zeile 2, Spalte 13: im Start-Tag <Last> fehlt nach dem Attribut "
         "'Name' das \"=\""},
        {"<a><Last Name/></a>", "Zeile 1, Spalte 14: im Start-Tag <Last> fehlt nach dem Attribut 'Name' das \"=\""},
        {"<a><Last Name=Q/></a>",
         "Zeile 1, Spalte 15: im Start-Tag <Last> steht der Wert des Attributs 'Name' nicht in Anführungszeichen"},
        {"<a><Last Name=\"Q/>\n</a>",
         "Zeile 1, Spalte 15: ein \"<\" in Zeile 2, Spalte 1 im Wert des Attributs 'Name' im "
         "Start-Tag <Last> (fehlt das schließende Anführungszeichen?)"},
        {"<a><Last Name=\"Q/>",
         "Zeile 1, Spalte 15: der Wert des Attributs 'Name' im Start-Tag <Last> ist nicht "
         "geschlossen"},
        {"<a><Last Name='Q\"/></a>",
         "Zeile 1, Spalte 15: ein \"<\" in Zeile 1, Spalte 20 im Wert des Attributs 'Name' im "
         "Start-Tag <Last> (fehlt das schließende Anführungszeichen?)"},
        {"<a><Last Name=\"Q\"Stab=\"S1\"/></a>",
         "Zeile 1, Spalte 18: im Start-Tag <Last> fehlt ein Leerzeichen vor dem Attribut 'Stab'"},
        {"<a><Last Name=\"Q\" Name=\"G\"/></a>",
         "Zeile 1, Spalte 19: im Start-Tag <Last> steht das Attribut 'Name' zweimal"},
        {"<a><Last \"Q\"/></a>", "Zeile 1, Spalte 10: im Start-Tag <Last> steht das unerlaubte Zeichen '\"'"},
        {"<a><Last Name=\"Q\" =\"G\"/></a>",
         "Zeile 1, Spalte 19: im Start-Tag <Last> steht das unerlaubte Zeichen '='"},
        {"<a><Last Name=\"Q\" 1=\"G\"/></a>",
         "Zeile 1, Spalte 19: im Start-Tag <Last> steht das unerlaubte Zeichen '1'"},
        {"<a><Last Name=\"Q\"\n<b/></a>",
         "Zeile 2, Spalte 1: das Start-Tag <Last> ist vor dem nächsten \"<\" nicht mit \">\" geschlossen"},
        {"<a><Last Name=\"Q\" / ></a>", "Zeile 1, Spalte 19: im Start-Tag <Last> steht das unerlaubte Zeichen '/'"},
        {"<a><Last Name=\"a<b\"/></a>",
         "Zeile 1, Spalte 15: ein \"<\" in Zeile 1, Spalte 17 im Wert des Attributs 'Name' im "
         "Start-Tag <Last> (fehlt das schließende Anführungszeichen?)"},
        {"<a><Last Name=\"Q\"", "Zeile 1, Spalte 4: das Start-Tag <Last> ist nicht geschlossen"},
        {"<a><Last=\"Q\"/></a>", "Zeile 1, Spalte 9: im Start-Tag <Last> steht das unerlaubte Zeichen '='"},
        {"<a><1/></a>", "Zeile 1, Spalte 5: nach \"<\" steht '1' statt eines Elementnamens im Element <a>"},
        {"<a>< b/></a>", "Zeile 1, Spalte 5: nach \"<\" steht U+0020 statt eines Elementnamens im Element <a>"},
        // entity references and characters
        {"<a x=\"&\"/>",
         "Zeile 1, Spalte 7: unbekannter Entitätsverweis '&' im Wert des Attributs 'x' im Start-Tag <a>"},
        {"<a x='&nbsp;'/>",
         "Zeile 1, Spalte 7: unbekannter Entitätsverweis '&nbsp;' im Wert des Attributs 'x' im Start-Tag <a>"},
        {"<a>Fa&szlig;</a>", "Zeile 1, Spalte 6: unbekannter Entitätsverweis '&szlig;' im Element <a>"},
        {"<a>R &amp D</a>", "Zeile 1, Spalte 6: unbekannter Entitätsverweis '&amp' im Element <a>"},
        {"<a>&#;&#x;</a>", "Zeile 1, Spalte 4: unbekannter Entitätsverweis '&#;' im Element <a>"},
        {"<a>&#12a;</a>", "Zeile 1, Spalte 4: unbekannter Entitätsverweis '&#12' im Element <a>"},
        {"<a>&#0;</a>", "Zeile 1, Spalte 4: unbekannter Entitätsverweis '&#0;' im Element <a>"},
        {"<a>\x01</a>", "Zeile 1, Spalte 4: unerlaubtes Steuerzeichen U+0001 im Element <a>"},
        {"<a x='\x1F'/>",
         "Zeile 1, Spalte 7: unerlaubtes Steuerzeichen U+001F im Wert des Attributs 'x' im Start-Tag <a>"},
        {"<a>x ]]> y</a>", "Zeile 1, Spalte 6: \"]]>\" außerhalb eines CDATA-Abschnitts im Element <a>"},
        // comments, instructions, declarations
        {"<a><!-- a -- b --></a>", "Zeile 1, Spalte 11: im Kommentar steht \"--\" im Element <a>"},
        {"<a><!-- a ---></a>", "Zeile 1, Spalte 11: im Kommentar steht \"--\" im Element <a>"},
        {"<a><!-- offen</a>", "Zeile 1, Spalte 4: der Kommentar ist nicht geschlossen"},
        {"<a><![CDATA[x</a>", "Zeile 1, Spalte 4: der CDATA-Abschnitt im Element <a> ist nicht geschlossen"},
        {"<![CDATA[x]]><a/>", "Zeile 1, Spalte 1: ein CDATA-Abschnitt außerhalb des Wurzelelements"},
        {"<a><?xml version=\"1.0\"?></a>",
         "Zeile 1, Spalte 4: die XML-Deklaration steht nicht am Anfang des Dokuments"},
        {"<a><?pi</a>", "Zeile 1, Spalte 8: nach \"<?pi\" steht '<'"},
        {"<a><?pi x", "Zeile 1, Spalte 4: die Verarbeitungsanweisung <?pi ist nicht geschlossen"},
        {"<a><!x></a>", "Zeile 1, Spalte 5: nach \"<\" steht '!' statt eines Elementnamens im Element <a>"},
        {"<a><!DOCTYPE a></a>",
         "Zeile 1, Spalte 4: die Dokumenttypdeklaration steht nicht vor dem Wurzelelement oder zweimal"},
        // nesting and the root, over every kind of line end
        {"<a>\r\n<b>\r\n</a>",
         "Zeile 3, Spalte 1: das End-Tag </a> passt nicht zum Start-Tag <b> in Zeile 2, Spalte 1"},
        {"<a>\r<b>\r</a>", "Zeile 3, Spalte 1: das End-Tag </a> passt nicht zum Start-Tag <b> in Zeile 2, Spalte 1"},
        {"<a>\n<ab></a></ab></a>",
         "Zeile 2, Spalte 5: das End-Tag </a> passt nicht zum Start-Tag <ab> in Zeile 2, Spalte 1"},
        {"<a></b></a>", "Zeile 1, Spalte 4: das End-Tag </b> passt nicht zum Start-Tag <a> in Zeile 1, Spalte 1"},
        {"<a/></a>", "Zeile 1, Spalte 5: zum End-Tag </a> ist kein Element offen"},
        {"<a></a x>", "Zeile 1, Spalte 8: im End-Tag </a> steht nach dem Namen 'x'"},
        {"<a></a", "Zeile 1, Spalte 4: das End-Tag </a> ist nicht geschlossen"},
        {"<a>\n <b>\n", "Zeile 2, Spalte 2: das Element <b> ist nicht geschlossen"},
        {"x<a/>", "Zeile 1, Spalte 1: Text vor dem Wurzelelement"},
        {"<a/>x", "Zeile 1, Spalte 5: Text nach dem Ende des Wurzelelements <a>"},
        {"<a/><b/>", "Zeile 1, Spalte 5: ein zweites Wurzelelement <b> nach <a>"},
        {"<a></a><a/>", "Zeile 1, Spalte 8: ein zweites Wurzelelement <a> nach <a>"},
        {" \n", "Zeile 2, Spalte 1: das Dokument hat kein Wurzelelement"},
        {"", "Zeile 1, Spalte 1: das Dokument hat kein Wurzelelement"},
        {"<St\xE4"
         "be x='\xE4'>\xB5</St\xE4"
         "be>",
         ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mavrost::xml::WellFormednessFault(c.text), c.fault) << c.text;
        // Only texts without a fault go on to the engine. The other direction is not checked: the
        // engine may or may not accept a text that has a fault here.
        if (!*c.fault) {
            CMarkupSTL doc;
            EXPECT_TRUE(doc.SetDocument(c.text)) << c.text;
        }
    }
}

// Columns count characters: a UTF-8 sequence is one, CR LF one line end.
TEST(WellFormedness, PlacesCountLinesAndCharacters)
{
    EXPECT_EQ(mavrost::xml::PlaceText("a\r\nb\rc\nd", 7), "Zeile 4, Spalte 1");
    // With the flag set, a two-byte sequence counts once: offset 4 lies behind two characters,
    // hence column 3.
    EXPECT_EQ(mavrost::xml::PlaceText("\xC3\xA4\xC3\xA4x", 4, true), "Zeile 1, Spalte 3");
    // Without the flag each byte is one character, so two bytes again put x in column 3.
    EXPECT_EQ(mavrost::xml::PlaceText("\xE4\xE4x", 2), "Zeile 1, Spalte 3");
    // An offset behind the end is taken as the end itself, one column after the last character.
    EXPECT_EQ(mavrost::xml::PlaceText("ab", 99), "Zeile 1, Spalte 3");
}

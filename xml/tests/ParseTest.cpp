// Parsing well-formed and malformed documents into the element index.
#include "MarkupTestAccess.h"
#include "xml/MarkupSTL.h"
#include "xml/WellFormed.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* text;
    bool wellFormed;
    const char* error;
};

class ParseCases : public ::testing::TestWithParam<ParseCase> { };

TEST_P(ParseCases, ResultAndErrorText)
{
    const ParseCase& c = GetParam();
    CMarkupSTL doc;
    EXPECT_EQ(doc.SetDocument(c.text), c.wellFormed);
    EXPECT_EQ(doc.GetError(), c.error);
}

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

TEST(Parse, UnendedElementKeepsItsStartTagAndParentSpansAll)
{
    CMarkupSTL doc;
    doc.SetDocument("<a><b></a>");
    EXPECT_EQ(MarkupTestAccess::Dump(doc),
              "document 10\n"
              "a 0 10 3 4 @0\n"
              "b 3 3 3 0 unended @1\n");
}

TEST(Parse, ChildrenOfUnendedElementsMoveUp)
{
    CMarkupSTL doc;
    doc.SetDocument("<a><b><c/>");
    EXPECT_EQ(MarkupTestAccess::Dump(doc),
              "document 10\n"
              "a 0 3 3 0 unended @0\n"
              "b 3 3 3 0 unended @0\n"
              "c 6 4 4 0 @0\n");
}

TEST(Parse, UnquotedValueBeforeSlashIsNotEmpty)
{
    CMarkupSTL doc;
    EXPECT_FALSE(doc.SetDocument("<a x=1/>"));
    EXPECT_EQ(doc.GetError(), "Element 'a' at offset 0 not ended");
    EXPECT_EQ(MarkupTestAccess::Dump(doc), "document 8\na 0 8 8 0 unended @0\n");
}

TEST(Parse, SiblingsAtDocumentLevelAreIndexed)
{
    CMarkupSTL doc;
    doc.SetDocument("<a/><b/>");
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
    EXPECT_GE(MarkupTestAccess::Index(doc).BlockCount(), 2);
    ASSERT_TRUE(doc.FindElement("/r/e[70000]"));
    const int32_t last = doc.GetCurrentIndex();
    EXPECT_EQ(last, 70001);
    EXPECT_EQ(MarkupTestAccess::Start(doc, last), 3 + 69999 * 4);
}

TEST(Parse, LoadReportPrecedesParseError)
{
    CMarkupSTL doc;
    doc.SetDocument("<a/>");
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
    doc.SetDocument("<x/>");
    EXPECT_EQ(copy.GetTagName(), "b");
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
    EXPECT_EQ(doc.GetError(), "Empty document");
    EXPECT_EQ(MarkupTestAccess::Index(doc).Capacity(), 8);
    EXPECT_FALSE(doc.FindElement(nullptr));
}

}  // namespace

// What the engine parses although XML does not allow it, and what it may.
TEST(WellFormedness, FaultsTheEngineAcceptsAreFoundWithTheirOffset)
{
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"<a x='1 &lt; 2 &amp; &#60; &#x3C;'>&quot;&apos;&gt;</a>", ""},
        {"<a><!-- ok - fine --><!----><![CDATA[<&--]]></a>", ""},
        {"<a x='1 < 2'/>", "Raw '<' in an attribute value at offset 8"},
        {"<a x=\"&\"/>", "Undefined entity reference at offset 6"},
        {"<a x='&nbsp;'/>", "Undefined entity reference at offset 6"},
        {"<a>Fa&szlig;</a>", "Undefined entity reference at offset 5"},
        {"<a>R &amp D</a>", "Undefined entity reference at offset 5"},
        {"<a>&#;&#x;</a>", "Undefined entity reference at offset 3"},
        {"<a>&#12a;</a>", "Undefined entity reference at offset 3"},
        {"<a><!-- a -- b --></a>", "'--' inside a comment at offset 10"},
        {"<a><!-- a ---></a>", "'--' inside a comment at offset 10"},
    };
    for (const auto& c : cases) {
        CMarkupSTL doc;
        EXPECT_TRUE(doc.SetDocument(c.text)) << c.text;
        EXPECT_EQ(mavrost::xml::WellFormednessFault(c.text), c.fault) << c.text;
    }
}

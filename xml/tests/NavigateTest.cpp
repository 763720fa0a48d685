// Navigation: cursor moves, paths, names and document order.
#include "xml/MarkupSTL.h"
#include "xml/Scanner.h"

#include <gtest/gtest.h>

namespace {

// "<r><a/><b/><a x='1'/></r>" with the cursor before r's first child.
class Navigate : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.SetDocument("<r><a/><b/><a x='1'/></r>"));
        ASSERT_TRUE(doc.FindElement("r"));
        ASSERT_TRUE(doc.IntoElement());
    }
    // Searches on a copy, so the cursor under test stays where it is. A miss gives -1 rather than
    // 0, because 0 is what GetCurrentIndex returns when there is no current element.
    int32_t Index(const char* path)
    {
        CMarkupSTL probe(doc);
        probe.ResetPosition();
        return probe.FindElement(path) ? probe.GetCurrentIndex() : -1;
    }
    CMarkupSTL doc;
};

// Each search starts behind the current element. The first hit is the a without x, which reads as
// an empty string, the second has x='1', and the third search must fail with the cursor still on
// the last hit.
TEST_F(Navigate, RepeatedNameSearchContinuesAndStopsOnLastMatch)
{
    ASSERT_TRUE(doc.FindElement("a"));
    EXPECT_EQ(doc.GetAttribute("x"), "");
    ASSERT_TRUE(doc.FindElement("a"));
    EXPECT_EQ(doc.GetAttribute("x"), "1");
    const int32_t third = doc.GetCurrentIndex();
    EXPECT_FALSE(doc.FindElement("a"));
    EXPECT_EQ(doc.GetCurrentIndex(), third);
}

// The number in a predicate counts only elements that match the name: r's children are a, b, a, so
// a[2] is the third child, while *[2] counts all names and gives b. Attribute values may stand in
// either kind of quote or in none.
TEST_F(Navigate, PredicatesFromBeforeFirstChild)
{
    const int32_t third = Index("/r/a[@x]");
    const int32_t b = Index("/r/b");
    struct Case {
        const char* path;
        int32_t found;  // -1: not found
    } cases[] = {{"a[2]", third},
                 {"a[3]", -1},
                 {"a[@x]", third},
                 {"a[@x='1']", third},
                 {"a[@x=\"1\"]", third},
                 {"a[@x=1]", third},
                 {"a[@x='2']", -1},
                 {"*[2]", b},
                 {"c", -1},
                 {"A", -1}};
    for (const Case& c : cases) {
        // A fresh copy for each path, because a hit would move the cursor and the next relative
        // search would start behind it.
        CMarkupSTL probe(doc);
        const bool found = probe.FindElement(c.path);
        EXPECT_EQ(found ? probe.GetCurrentIndex() : -1, c.found) << c.path;
        if (!found) {
            EXPECT_EQ(probe.GetCurrentIndex(), 0) << c.path;
        }
    }
}

TEST_F(Navigate, AbsolutePathFromAnywhere)
{
    // The cursor is put on the only b, where a relative search for b would find no further one;
    // the leading slash makes the search begin at the document instead.
    doc.FindElement("b");
    ASSERT_TRUE(doc.FindElement("/r/b"));
    EXPECT_EQ(doc.GetTagName(), "b");
    EXPECT_EQ(doc.GetParentIndex(), Index("/r"));
    EXPECT_FALSE(doc.FindElement("/x"));
    EXPECT_EQ(doc.GetTagName(), "b");
}

TEST(NavigateDocumentOrder, DescendsIntoCurrentElementFirst)
{
    CMarkupSTL doc;
    doc.SetDocument("<r><a n='1'><a n='2'/></a><b><a n='3'/></b></r>");
    // Each hit is the starting point of the next search, so the a inside the first a comes before
    // the one in b. The fourth search fails and leaves the cursor on n='3'.
    for (const char* n : {"1", "2", "3"}) {
        ASSERT_TRUE(doc.FindElement("//a")) << n;
        EXPECT_EQ(doc.GetAttribute("n"), n);
    }
    EXPECT_FALSE(doc.FindElement("//a"));
    EXPECT_EQ(doc.GetAttribute("n"), "3");
    doc.ResetPosition();
    EXPECT_FALSE(doc.FindElement("//r/a"));
    EXPECT_TRUE(doc.FindElement("//*[@n='3']"));
    EXPECT_EQ(doc.GetTagName(), "a");
}

// The walk reads each name at the start it keeps in step: right after leaving several levels at once, beside
// text and comments, and it leaves out the inside of an element it is told not to enter.
TEST(NavigateDocumentOrder, VisitKeepsStartsAndSkipsWhereAsked)
{
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocument("<w><r>t<a><skip><x/></skip><b><c>u</c></b></a><!-- k --><d/></r><e/></w>"));
    std::string names;
    // The return value decides whether the walk enters the element just visited: skip itself is
    // listed, its child x is not. A question mark in the list would show that the walk's name and
    // the one from GetTagNameAt differ.
    doc.VisitInDocumentOrder([&](int32_t element, std::string_view name) {
        names.append(name).append(doc.GetTagNameAt(element) == name ? " " : "? ");
        return name != "skip";
    });
    EXPECT_EQ(names, "w r a skip b c d e ");
}

TEST(NavigatePaths, NoBacktrackingAndChildPredicate)
{
    CMarkupSTL doc;
    doc.SetDocument("<r><a/><a><c/></a><x><q/><a/></x></r>");
    doc.FindElement("r");
    doc.IntoElement();
    // The first a has no child c, the second has one. The search settles on the first and does not
    // go back to try the second.
    EXPECT_FALSE(doc.FindElement("a/c"));
    doc.ResetPosition();
    EXPECT_TRUE(doc.FindElement("r[x]"));
    EXPECT_TRUE(doc.FindElement("/r/x[a]"));
    EXPECT_TRUE(doc.FindElement("/r/x/a"));
}

TEST(NavigatePaths, CommaPredicateTestsOnlyTheFirstCondition)
{
    CMarkupSTL doc;
    doc.SetDocument("<mavrost><Statik Typ='Fem' Name='Extremwerte'/><Statik Typ='Auswertung' Name='X'/></mavrost>");
    // The first Statik fits only the Name condition, the second only the Typ condition. The second
    // is found, so what follows the comma has no say in the result.
    ASSERT_TRUE(doc.FindElement("/mavrost/Statik[@Typ='Auswertung', @Name='Extremwerte']"));
    EXPECT_EQ(doc.GetAttribute("Name"), "X");
    ASSERT_TRUE(doc.IntoElement());
}

TEST(NavigatePaths, EmptyAttributeValueAndEntities)
{
    CMarkupSTL doc;
    doc.SetDocument("<r><a x='1'/><a x=''/><a x='&lt;&amp;'/></r>");
    EXPECT_TRUE(doc.FindElement("/r/a[@x='']"));
    EXPECT_EQ(doc.GetAttribute("x"), "");
    EXPECT_TRUE(doc.FindElement("/r/a[@x='&lt;&amp;']"));
    EXPECT_EQ(doc.GetAttribute("x"), "<&");
}

TEST(NavigatePaths, UnclosedPredicateNeverReadsPastThePath)
{
    CMarkupSTL doc;
    doc.SetDocument("<r><a x='1'/></r>");
    // The paths break off inside a value, an attribute name or a number, or right after a bracket
    // or slash. Whether they find something is left open; each call only has to return.
    for (const char* path : {"/r/a[@x='1", "/r/a[@x", "/r/a[2", "/r/a[", "/r/a[@x=1", "/r/", "//", "/"}) {
        CMarkupSTL probe(doc);
        probe.FindElement(path);  // must not crash or overread
    }
    EXPECT_TRUE(doc.FindElement("//"));
    EXPECT_EQ(doc.GetTagName(), "r");
}

TEST(NavigatePaths, UserValuesAreMatchedLiterally)
{
    CMarkupSTL doc;
    doc.SetDocument("<r><Q Name='a'/><Q Name=\"O'Brien &amp; Co\"/><Q Name=\"x']/..\"/></r>");
    doc.FindElement("r");
    doc.IntoElement();
    // Name and value are separate arguments, so quotes, brackets and slashes in the value are not
    // read as path syntax. The value is compared with the decoded attribute, hence the plain
    // ampersand.
    ASSERT_TRUE(doc.FindElementWhere("Q", "Name", "O'Brien & Co"));
    EXPECT_EQ(doc.GetAttribute("Name"), "O'Brien & Co");
    doc.ResetCurrentPosition();
    ASSERT_TRUE(doc.FindElementWhere("Q", "Name", "x']/.."));
    doc.ResetCurrentPosition();
    EXPECT_FALSE(doc.FindElementWhere("Q", "Name", "&lt;"));
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElementWhere("//Q", "Name", "a"));
    // Makes r current and keeps the Q just found as its child position, so the child search goes
    // on behind it to the second Q.
    doc.OutOfElement();
    ASSERT_TRUE(doc.FindChildElementWhere("Q", "Name", "O'Brien & Co"));
    EXPECT_EQ(doc.GetChildAttribute("Name"), "O'Brien & Co");
}

TEST(NavigateCursor, IntoOutOfAndResets)
{
    CMarkupSTL doc;
    doc.SetDocument("<r><a><b/><c/></a></r>");
    EXPECT_FALSE(doc.OutOfElement());
    EXPECT_FALSE(doc.IntoElement());
    ASSERT_TRUE(doc.FindElement("r"));
    ASSERT_TRUE(doc.FindChildElement("a"));
    EXPECT_EQ(doc.GetTagName(), "r");
    EXPECT_EQ(doc.GetTagNameAt(doc.GetChildIndex()), "a");
    // With a child selected, IntoElement makes that child the current element; without one it
    // leaves no current element.
    ASSERT_TRUE(doc.IntoElement());
    EXPECT_EQ(doc.GetTagName(), "a");
    ASSERT_TRUE(doc.FindChildElement("c"));
    EXPECT_FALSE(doc.FindChildElement("b"));
    // Steps back to before r's first child, so the search for any name (a null path) reaches a
    // again.
    doc.RestartChildSearch();
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_TRUE(doc.FindElement(nullptr));
    EXPECT_EQ(doc.GetTagName(), "a");
    EXPECT_TRUE(doc.FindChildElement("c"));
    doc.ResetChildPosition();
    EXPECT_TRUE(doc.FindChildElement("b"));
    EXPECT_TRUE(doc.OutOfElement());
    EXPECT_EQ(doc.GetTagName(), "r");
    EXPECT_EQ(doc.GetTagNameAt(doc.GetChildIndex()), "a");
    EXPECT_FALSE(doc.OutOfElement());
    doc.RewindToStart();
    EXPECT_EQ(doc.GetParentIndex() + doc.GetCurrentIndex() + doc.GetChildIndex(), 0);
    EXPECT_TRUE(doc.FindElement(nullptr));
    EXPECT_EQ(doc.GetTagName(), "r");
}

TEST(NavigateNames, ByteForByteAndCaseSensitive)
{
    CMarkupSTL doc;
    // The literals are split behind the escape because b and e are hex digits and would otherwise
    // become part of it.
    doc.SetDocument("<mavrost><St\xe4"
                    "be><Stab/></St\xe4"
                    "be><Staebe/></mavrost>");
    EXPECT_TRUE(doc.FindElement("/mavrost/St\xe4"
                                "be/Stab"));
    EXPECT_FALSE(doc.FindElement("/mavrost/St\xc3\xa4"
                                 "be"));
    EXPECT_FALSE(doc.FindElement("/mavrost/stab"));
    EXPECT_FALSE(doc.FindElement("/mavrost/Sta"));
}

// The search's one pass over a name answers as reading the name token and matching it: odd names and steps too.
TEST(NavigateNames, OnePassMatchAnswersAsTokenAndMatch)
{
    const char* const texts[] = {"<Stab/>", "<Stab x='1'>", "< Stab>", "<!x>", "<a[1>", "<a]>", "<=b>", "<St",
                                 "<",       "<a\tb>",       "<a?>",    "<ab",  "<\xe4>"};
    const char* const steps[] = {"Stab", "Stab/Pos", "Stab[2]", "Sta", "Stabe", "Stab=", "Stab b", "!",
                                 "!x",   "a[1]",     "a[1",     "a",   "a]",    "=",     "=b",     "St",
                                 "",     "a\tb",     "a?",      "ab/", "\xe4",  "*",     "]"};
    for (const char* text : texts)
        for (const char* step : steps) {
            const std::string_view name = mavrost::xml::NameToken(text, 1);
            // The one-pass result is the length of the matched name, 4 for Stab; 0 stands both for
            // no name and for a name that does not match.
            const size_t expected = !name.empty() && mavrost::xml::NameMatches(name, step) ? name.size() : 0;
            EXPECT_EQ(mavrost::xml::NameTokenMatch(text, 1, step), expected) << text << " / " << step;
        }
}

}  // namespace

namespace {

// n must not be negative: the product in reserve is unsigned, and a negative n would ask for an
// enormous buffer.
std::string Repeat(const std::string& part, int n)
{
    std::string text;
    text.reserve(part.size() * n);
    for (int i = 0; i < n; ++i)
        text += part;
    return text;
}

}  // namespace

// 100 000 levels: a document-wide search and a step down from the deepest
// element find what is there (a search that walks up every parent for each
// element takes minutes here).
TEST(LargeDocuments, DeepIsSearchedToItsBottom)
{
    constexpr int depth = 100000;
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocumentString(Repeat("<a>", depth) + "<b Nr='7'>tief</b>" + Repeat("</a>", depth)));
    ASSERT_TRUE(doc.FindElement("//b"));
    EXPECT_EQ(doc.GetAttribute("Nr"), "7");
    EXPECT_EQ(doc.GetElementData(), "tief");
    EXPECT_FALSE(doc.FindElement("//b"));
    doc.ResetPosition();
    EXPECT_FALSE(doc.FindElement("//c"));
}

// 100 000 start tags without end: each becomes an unended element and a
// sibling of the next, all under the element that is ended, in document
// order (closing them one by one from the inside moves each again and again).
TEST(LargeDocuments, UnclosedTagsBecomeSiblingsInOrder)
{
    constexpr int count = 100000;
    std::string text = "<r>";
    for (int i = 0; i < count; ++i)
        text += "<a n='" + std::to_string(i) + "'>";
    text += "<b/></r>";
    CMarkupSTL doc;
    EXPECT_FALSE(doc.SetDocumentString(text));
    // The last a tag is 13 characters long (its number is 99999) and 8 characters follow it, so it
    // starts at size - 21. The end tag's offset in this message is that of its slash, hence size -
    // 3 and not size - 4.
    EXPECT_EQ(doc.GetError(),
              "End tag 'r' at offset " + std::to_string(text.size() - 3) + " does not match start tag 'a' at offset " +
                  std::to_string(text.size() - 21));
    ASSERT_TRUE(doc.FindElement("/r"));
    doc.IntoElement();
    int seen = 0;
    while (doc.FindElement("a")) {
        ASSERT_EQ(doc.GetAttribute("n"), std::to_string(seen));
        ++seen;
    }
    EXPECT_EQ(seen, count);
    EXPECT_TRUE(doc.FindElement("//b"));

    CMarkupSTL open;
    EXPECT_FALSE(open.SetDocumentString("<r>" + Repeat("<a>", count)));
    // Here r has no end tag either, so the a elements become its siblings at document level, and
    // that is reported instead of an unended element.
    EXPECT_EQ(open.GetError(), "Root element has sibling");
    open.FindElement("/r");
    EXPECT_TRUE(open.FindElement("//a"));
}

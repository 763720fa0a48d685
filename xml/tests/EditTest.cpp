// Editing documents: adding, removing and changing elements, attributes and content.
#include "MarkupTestAccess.h"
#include "xml/MarkupSTL.h"

#include <cstring>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// AddElement writes this line ahead of the first element when the document is empty.
const std::string Declaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n";

// CompareWithFreshParse returns a description of the difference between the document's index and
// that of its text parsed anew, and an empty string if they agree. As this is a macro, a failure
// is reported at the line of the test that uses it.
#define EXPECT_INDEX_IN_STEP(doc) EXPECT_EQ(MarkupTestAccess::CompareWithFreshParse(doc), "")

TEST(EditAdd, BuildsDocumentFromNothing)
{
    CMarkupSTL doc;
    ASSERT_TRUE(doc.AddElement("mavrost"));
    EXPECT_EQ(doc.GetDocument(), Declaration + "<mavrost/>\r\n");
    EXPECT_EQ(doc.GetTagName(), "mavrost");
    EXPECT_INDEX_IN_STEP(doc);
    const int32_t root = doc.GetCurrentIndex();

    // With InsertAsChild the cursor stays on the parent and the new element becomes the current
    // child. The empty tag of mavrost has to be opened into a start and an end tag first, which
    // moves all text behind it.
    ASSERT_TRUE(doc.AddElement("a", "1", CMarkupSTL::InsertAsChild));
    EXPECT_EQ(doc.GetDocument(), Declaration + "<mavrost>\r\n<a>1</a>\r\n</mavrost>\r\n");
    EXPECT_EQ(doc.GetCurrentIndex(), root);
    EXPECT_EQ(doc.GetTagNameAt(doc.GetChildIndex()), "a");
    EXPECT_INDEX_IN_STEP(doc);

    // Child mode places the element relative to the current child. That is a after the last call,
    // so b lands behind it.
    ASSERT_TRUE(doc.AddElement("b", nullptr, CMarkupSTL::InsertAsChild));
    EXPECT_EQ(doc.GetDocument(), Declaration + "<mavrost>\r\n<a>1</a>\r\n<b/>\r\n</mavrost>\r\n");
    EXPECT_INDEX_IN_STEP(doc);

    // IntoElement turns the current child into the current element, here b, the one added last.
    ASSERT_TRUE(doc.IntoElement());
    EXPECT_EQ(doc.GetTagName(), "b");
    ASSERT_TRUE(doc.AddElement("c", "x", CMarkupSTL::InsertBefore));
    EXPECT_EQ(doc.GetDocument(), Declaration + "<mavrost>\r\n<a>1</a>\r\n<c>x</c>\r\n<b/>\r\n</mavrost>\r\n");
    EXPECT_EQ(doc.GetTagName(), "c");
    EXPECT_INDEX_IN_STEP(doc);

    // Element c holds only text and has no current child, so InsertBefore means the very front of
    // its content: n comes ahead of the x. The line break is written after n and none before it.
    ASSERT_TRUE(doc.AddElementInt("n", -7, CMarkupSTL::InsertAsChild | CMarkupSTL::InsertBefore));
    EXPECT_EQ(doc.GetDocument(),
              Declaration + "<mavrost>\r\n<a>1</a>\r\n<c><n>-7</n>\r\nx</c>\r\n<b/>\r\n</mavrost>\r\n");
    EXPECT_INDEX_IN_STEP(doc);
}

// A document moved or given away: the taker holds text, index and bookmarks as they were, edited records
// and all; the giver is an empty document that parses again.
TEST(EditMove, TheTakerHoldsTheDocumentAndTheGiverIsEmpty)
{
    CMarkupSTL quelle;
    ASSERT_TRUE(quelle.SetDocument("<a><b/><c><d/></c></a>"));
    ASSERT_TRUE(quelle.FindElement("a") && quelle.IntoElement() && quelle.FindElement("b"));
    // Removing b before the move means that the index handed over is one changed by an edit, with
    // records that no longer belong to an element, and not one straight from the parser.
    ASSERT_TRUE(quelle.RemoveElement());
    ASSERT_TRUE(quelle.FindElement("c"));
    ASSERT_TRUE(quelle.SavePosition("c"));
    const std::string text = quelle.GetDocument();

    CMarkupSTL ziel;
    ASSERT_TRUE(ziel.SetDocument("<alt/>"));
    // The target already holds a document. Its text, index and bookmarks have to be replaced as a
    // whole, since records left from the old text would point to wrong offsets.
    ziel = std::move(quelle);
    EXPECT_EQ(ziel.GetDocument(), text);
    EXPECT_INDEX_IN_STEP(ziel);
    // The cursor is cleared first, so that reaching c can only be the work of the bookmark that
    // came along.
    ziel.ResetPosition();
    ASSERT_TRUE(ziel.RestorePosition("c"));
    EXPECT_EQ(ziel.GetTagName(), "c");
    ASSERT_TRUE(ziel.AddElement("e", "1", CMarkupSTL::InsertAsChild));
    EXPECT_INDEX_IN_STEP(ziel);

    // The moved-from document is read on purpose: its class promises an empty document and not
    // just some valid state. The bookmark must be gone as well, since its element now lives in the
    // other document.
    EXPECT_EQ(quelle.GetDocument(), "");
    EXPECT_FALSE(quelle.RestorePosition("c"));
    ASSERT_TRUE(quelle.SetDocument("<x><y/></x>"));
    EXPECT_TRUE(quelle.FindElement("x") && quelle.IntoElement() && quelle.FindElement("y"));
    EXPECT_INDEX_IN_STEP(quelle);

    // TakeDocument hands out the text and leaves the document empty, so a search finds nothing
    // until a new text is set.
    const std::string gegeben = ziel.TakeDocument();
    EXPECT_NE(gegeben.find("<e>1</e>"), std::string::npos);
    EXPECT_EQ(ziel.GetDocument(), "");
    EXPECT_FALSE(ziel.FindElement("a"));
    ASSERT_TRUE(ziel.SetDocument(gegeben.c_str()));
    EXPECT_INDEX_IN_STEP(ziel);
}

TEST(EditAdd, PlacementTable)
{
    // With no current element, flags of 0 append behind the last child and InsertBefore puts the
    // element ahead of the first. With a current element the place is directly behind or directly
    // before it. InsertAsChild goes one level down, and opens a if it was an empty tag.
    struct Case {
        const char* path;  // current element before the call ("" = none, inside r)
        int flags;
        const char* result;
    } cases[] = {
        {"", 0, "<r>\r\n<a/>\r\n<b/>\r\n<n/>\r\n</r>"},
        {"", CMarkupSTL::InsertBefore, "<r>\r\n<n/>\r\n<a/>\r\n<b/>\r\n</r>"},
        {"a", 0, "<r>\r\n<a/>\r\n<n/>\r\n<b/>\r\n</r>"},
        {"b", CMarkupSTL::InsertBefore, "<r>\r\n<a/>\r\n<n/>\r\n<b/>\r\n</r>"},
        {"a", CMarkupSTL::InsertAsChild, "<r>\r\n<a>\r\n<n/>\r\n</a>\r\n<b/>\r\n</r>"},
    };
    for (const Case& c : cases) {
        CMarkupSTL doc;
        doc.SetDocument("<r>\r\n<a/>\r\n<b/>\r\n</r>");
        doc.FindElement("r");
        doc.IntoElement();
        if (*c.path)
            doc.FindElement(c.path);
        ASSERT_TRUE(doc.AddElement("n", nullptr, c.flags)) << c.path;
        EXPECT_EQ(doc.GetDocument(), c.result) << c.path << " " << c.flags;
        EXPECT_INDEX_IN_STEP(doc);
    }
}

TEST(EditAdd, EmptyContentUnendedAndRefusals)
{
    CMarkupSTL doc;
    doc.SetDocument("<mavrost></mavrost>");
    doc.FindElement(nullptr);
    // A start tag directly followed by its end tag is treated like an empty tag: the child gets a
    // line break before and after it.
    ASSERT_TRUE(doc.AddElement("x", nullptr, CMarkupSTL::InsertAsChild));
    EXPECT_EQ(doc.GetDocument(), "<mavrost>\r\n<x/>\r\n</mavrost>");
    EXPECT_INDEX_IN_STEP(doc);

    // Element u has no end tag, which the parser tolerates. Giving it a child makes an end
    // necessary, so the insertion writes the missing end tag, and the new text then parses without
    // error.
    doc.SetDocument("<r><u></r>");
    doc.FindElement("/r/u");
    ASSERT_TRUE(doc.AddElement("x", nullptr, CMarkupSTL::InsertAsChild));
    EXPECT_EQ(doc.GetDocument(), "<r><u>\r\n<x/>\r\n</u></r>");
    EXPECT_TRUE(doc.SetDocumentString(doc.GetDocument()));

    // Child mode needs a current element as the parent. After the reset there is none, and the
    // call is refused.
    doc.ResetPosition();
    EXPECT_FALSE(doc.AddElement("x", nullptr, CMarkupSTL::InsertAsChild));
    doc.FindElement(nullptr);
    // A name is refused if it is empty, starts with a digit, or holds a blank, a slash, a quote or
    // an angle bracket. Any of these would change how the tag reads back.
    for (const char* bad : {"", "a b", "a>", "a/", "1a", "a\"", "<a"})
        EXPECT_FALSE(doc.AddElement(bad, "v", CMarkupSTL::InsertAsChild)) << bad;
    EXPECT_FALSE(doc.AddElement(nullptr));
}

TEST(EditAdd, ValuesAreEncoded)
{
    CMarkupSTL doc;
    doc.SetDocument("<r/>");
    doc.FindElement("r");
    // Written raw, the end tag inside this value would close the root early. The next value is
    // added with EncodeKeepReferences: what already looks like a reference stays as it is, and
    // only the lone ampersand is escaped. Reading b gives the same characters back, as the unknown
    // reference x is left undecoded.
    doc.AddElement("a", "1 < 2 & </r>", CMarkupSTL::InsertAsChild);
    doc.AddElement("b", "&x; &", CMarkupSTL::InsertAsChild | CMarkupSTL::EncodeKeepReferences);
    EXPECT_EQ(doc.GetDocument(), "<r>\r\n<a>1 &lt; 2 &amp; &lt;/r&gt;</a>\r\n<b>&x; &amp;</b>\r\n</r>");
    EXPECT_EQ(doc.GetElementDataAt(doc.GetChildIndex()), "&x; &");
    EXPECT_INDEX_IN_STEP(doc);
}

TEST(EditSubDocument, OneSeveralAndIllFormedFragments)
{
    CMarkupSTL doc;
    doc.SetDocument("<r>\r\n<a/>\r\n</r>");
    doc.FindElement("r");
    doc.IntoElement();
    doc.FindElement("a");
    // Blanks around the fragment are dropped, while the markup inside is taken over as written,
    // single quotes included.
    ASSERT_TRUE(doc.AddSubDocument("  <Erg Name='T1'><Formel>x</Formel></Erg> "));
    EXPECT_EQ(doc.GetDocument(), "<r>\r\n<a/>\r\n<Erg Name='T1'><Formel>x</Formel></Erg>\r\n</r>");
    EXPECT_EQ(doc.GetTagName(), "Erg");
    EXPECT_INDEX_IN_STEP(doc);

    // A fragment with more than one top element is inserted in full, and yet the call returns
    // false, with the cursor on the first of them. So false alone does not tell that the document
    // is unchanged.
    EXPECT_FALSE(doc.AddSubDocument("<p/><q/>"));
    EXPECT_EQ(doc.GetTagName(), "p");
    EXPECT_EQ(doc.GetDocument(), "<r>\r\n<a/>\r\n<Erg Name='T1'><Formel>x</Formel></Erg>\r\n<p/><q/>\r\n</r>");
    EXPECT_INDEX_IN_STEP(doc);

    const std::string before = doc.GetDocument();
    const int32_t current = doc.GetCurrentIndex();
    // Each of these is refused before any text moves, so text, cursor and index all stay. The lone
    // end tag of r matters most: pasted in, it would close the host's root.
    const char* bads[] = {"<a>", "", "text only", "<a></b>", "</r>", "<a><!-- x", "<a/><", nullptr};
    for (const char* bad : bads) {
        EXPECT_FALSE(doc.AddSubDocument(bad)) << (bad ? bad : "null");
        EXPECT_EQ(doc.GetDocument(), before);
        EXPECT_EQ(doc.GetCurrentIndex(), current);
        EXPECT_INDEX_IN_STEP(doc);
    }
    // The offset in the message counts from the start of the fragment, not from the place in the
    // document where it was to go.
    EXPECT_FALSE(doc.AddSubDocument("<a>"));
    EXPECT_EQ(doc.GetError(), "Element 'a' at offset 0 not ended");
}

TEST(EditSubDocument, ChildModeAndFirstChild)
{
    CMarkupSTL doc;
    doc.SetDocument("<r><Pos><Seite/></Pos></r>");
    doc.FindElement("/r/Pos");
    // The cursor stays on Pos and Erg becomes its current child. The next call has no InsertBefore
    // and therefore puts Ende behind Erg, not behind Seite at the end of the content.
    ASSERT_TRUE(doc.AddSubDocument("<Erg/>", CMarkupSTL::InsertAsChild | CMarkupSTL::InsertBefore));
    EXPECT_EQ(doc.GetDocument(), "<r><Pos><Erg/>\r\n<Seite/></Pos></r>");
    EXPECT_EQ(doc.GetTagName(), "Pos");
    EXPECT_EQ(doc.GetTagNameAt(doc.GetChildIndex()), "Erg");
    EXPECT_INDEX_IN_STEP(doc);
    ASSERT_TRUE(doc.AddSubDocument("<Ende x='1'/>", CMarkupSTL::InsertAsChild));
    EXPECT_EQ(doc.GetDocument(), "<r><Pos><Erg/>\r\n<Ende x='1'/>\r\n<Seite/></Pos></r>");
    EXPECT_INDEX_IN_STEP(doc);
}

// Taking another document's content with its index gives what parsing that content again gives.
TEST(EditSubDocument, ContentOfAnotherDocumentAsIfParsedAgain)
{
    // One case: the content of one element in the source goes to a place in the target, once as
    // text and once with the source's records.
    struct Fall {
        const char* quelle;
        const char* element;  // path in the source
        const char* ziel;
        const char* stelle;  // path in the target, or nullptr for the document level
        int flags;
    };
    const Fall faelle[] = {
        {"<job><Ablauf><mavrost><Statik Typ='Fem'/></mavrost></Ablauf></job>", "/job/Ablauf", "<?xml version=\"1.0\"?>",
         nullptr, 0},
        {"<job><E>\r\n  <!-- c --> <a x='1'><b>t&amp;x</b><c/></a> text <d><e><f/></e></d>\r\n</E></job>", "/job/E",
         "<?xml version=\"1.0\"?>", nullptr, 0},
        {"<job><E><a><b/></a></E></job>", "/job/E", "<r><x/><y/></r>", "/r/x", 0},
        {"<job><E><a><b/></a><c/></E></job>", "/job/E", "<r><x/><y/></r>", "/r/y", CMarkupSTL::InsertBefore},
        {"<job><E><a><b/></a></E></job>", "/job/E", "<r><x/></r>", "/r", CMarkupSTL::InsertAsChild},
        {"<job><E><a><b/></a></E></job>", "/job/E", "<r/>", "/r", CMarkupSTL::InsertAsChild},
        {"<job><E>only text</E></job>", "/job/E", "<r/>", "/r", CMarkupSTL::InsertAsChild},
        {"<job><E/></job>", "/job/E", "<r/>", "/r", CMarkupSTL::InsertAsChild},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.quelle);
        CMarkupSTL quelle;
        ASSERT_TRUE(quelle.SetDocument(f.quelle));
        ASSERT_TRUE(quelle.FindElement(f.element));
        const std::string vorher = quelle.GetDocument();
        CMarkupSTL geparst, kopiert;
        // Both targets start from the same text and the same cursor, so any difference after the
        // insertion comes from the way the content was taken over.
        for (CMarkupSTL* d : {&geparst, &kopiert}) {
            d->SetDocument(f.ziel);
            if (f.stelle) {
                ASSERT_TRUE(d->FindElement(f.stelle));
            }
        }
        // The parsing path supplies the expected result, its return value included. That covers
        // the cases where the source holds several elements, only text or nothing, without an
        // expectation written for each.
        const bool a = geparst.AddSubDocument(quelle.GetContent().c_str(), f.flags);
        EXPECT_EQ(kopiert.AddContentOf(quelle, quelle.GetCurrentIndex(), f.flags), a);
        EXPECT_EQ(kopiert.GetDocument(), geparst.GetDocument());
        EXPECT_EQ(kopiert.GetTagName(), geparst.GetTagName());
        EXPECT_INDEX_IN_STEP(kopiert);
        EXPECT_EQ(quelle.GetDocument(), vorher);
        // The copied records take edits like parsed ones.
        kopiert.ResetPosition();
        // Some sources have no element a, and then there is nothing to edit. Where there is one,
        // adding a child checks that the links between the copied records are right and not only
        // their offsets.
        if (kopiert.FindElement("//a")) {
            ASSERT_TRUE(kopiert.AddElement("neu", "1", CMarkupSTL::InsertAsChild));
            EXPECT_EQ(kopiert.GetTagNameAt(kopiert.GetChildIndex()), "neu");
            EXPECT_INDEX_IN_STEP(kopiert);
        }
    }
}

// A document taking its own content falls back on parsing it, since the insertion moves that text.
TEST(EditSubDocument, ContentOfItself)
{
    CMarkupSTL doc;
    doc.SetDocument("<r><E><a/><b/></E></r>");
    ASSERT_TRUE(doc.FindElement("/r/E"));
    // The content of E is two elements, so the result is false as with AddSubDocument, although
    // both are inserted. They go behind E as its siblings, since no flag asks for child mode.
    EXPECT_FALSE(doc.AddContentOf(doc, doc.GetCurrentIndex()));
    EXPECT_EQ(doc.GetDocument(), "<r><E><a/><b/></E><a/><b/>\r\n</r>");
    EXPECT_INDEX_IN_STEP(doc);
}

// A fragment that is the document's own text goes in as a copy of it would.
TEST(EditSubDocument, FragmentInTheDocumentsOwnText)
{
    CMarkupSTL doc, kopie;
    for (CMarkupSTL* d : {&doc, &kopie}) {
        d->SetDocument("<x>1</x>");
        ASSERT_TRUE(d->FindElement("x"));
    }
    // The pointer leads into the very buffer that the insertion shifts or replaces. The fragment
    // has to be saved before the first byte moves, or the text written would be damaged. The
    // second document gets a separate string and shows what must come out.
    ASSERT_TRUE(doc.AddSubDocument(doc.GetDocument().c_str(), CMarkupSTL::InsertAsChild));
    ASSERT_TRUE(kopie.AddSubDocument(std::string(kopie.GetDocument()).c_str(), CMarkupSTL::InsertAsChild));
    EXPECT_EQ(doc.GetDocument(), kopie.GetDocument());
    EXPECT_INDEX_IN_STEP(doc);
}

TEST(EditContent, ReplacesChildrenAndDropsTheirBookmarks)
{
    CMarkupSTL doc;
    doc.SetDocument("<r><x><a/>t</x><y/></r>");
    doc.FindElement("/r/x");
    // The bookmark set next is tied to the child a, not to x. When x loses its content the
    // bookmark goes with the child, while the one on r outlives the edit.
    doc.FindChildElement("a");
    doc.SavePosition("a");
    doc.FindElement("/r");
    doc.SavePosition("r");
    doc.FindElement("/r/x");
    ASSERT_TRUE(doc.SetElementContent(""));
    EXPECT_EQ(doc.GetDocument(), "<r><x></x><y/></r>");
    EXPECT_FALSE(doc.RestorePosition("a"));
    EXPECT_TRUE(doc.RestorePosition("r"));
    EXPECT_INDEX_IN_STEP(doc);

    doc.FindElement("/r/y");
    // Setting empty content on an empty tag still writes a start and an end tag; the short form
    // does not come back.
    ASSERT_TRUE(doc.SetElementContent(""));
    EXPECT_EQ(doc.GetDocument(), "<r><x></x><y></y></r>");
    // Unlike AddSubDocument, this call accepts text and several elements side by side and returns
    // true. No child is current afterwards, so a search for a child starts at the first one.
    ASSERT_TRUE(doc.SetElementContent("1<b k='v'><c/></b>2<d/>"));
    EXPECT_EQ(doc.GetDocument(), "<r><x></x><y>1<b k='v'><c/></b>2<d/></y></r>");
    EXPECT_EQ(doc.GetChildIndex(), 0);
    EXPECT_TRUE(doc.FindChildElement("d"));
    EXPECT_INDEX_IN_STEP(doc);

    const std::string before = doc.GetDocument();
    EXPECT_FALSE(doc.SetElementContent("<b>"));
    // This content begins by closing y itself. The content has to be well formed on its own and
    // may not lean on the tags around it.
    EXPECT_FALSE(doc.SetElementContent("</y><z>"));
    EXPECT_EQ(doc.GetDocument(), before);
    EXPECT_INDEX_IN_STEP(doc);
    doc.ResetPosition();
    EXPECT_FALSE(doc.SetElementContent("<b/>"));
}

TEST(EditAttributes, SetAndRemove)
{
    // A changed value is written in double quotes whatever it had before, so both kinds of quotes
    // inside it are escaped. A new attribute goes behind the last one, and a name without a value
    // can be given one. Removing an attribute takes the blank before it along.
    struct Case {
        const char* text;
        const char* name;
        const char* value;  // null: remove
        const char* result;
    } cases[] = {
        {"<a x='1'/>", "x", "2", "<a x=\"2\"/>"},
        {"<a x='1'/>", "y", "a<b", "<a x='1' y=\"a&lt;b\"/>"},
        {"<a x=1 >t</a>", "x", "it's \"q\"", "<a x=\"it&apos;s &quot;q&quot;\" >t</a>"},
        {"<a/>", "y", "", "<a y=\"\"/>"},
        {"<a>t</a>", "y", "1", "<a y=\"1\">t</a>"},
        {"<o selected>t</o>", "selected", "yes", "<o selected=\"yes\">t</o>"},
        {"<a x='1' y=\"2\"><b/></a>", "x", nullptr, "<a y=\"2\"><b/></a>"},
        {"<a x='1' y=2><b/></a>", "y", nullptr, "<a x='1'><b/></a>"},
        {"<o selected k='1'/>", "selected", nullptr, "<o k='1'/>"},
    };
    for (const Case& c : cases) {
        CMarkupSTL doc;
        // The z behind the tested element shows whether the elements after an edit are moved by
        // the right distance, forward for a longer tag and back for a shorter one.
        doc.SetDocument((std::string("<r>") + c.text + "<z/></r>").c_str());
        doc.FindElement("/r/*");
        const int32_t a = doc.GetCurrentIndex();
        // An attribute edit may change neither the index of the element nor its bookmark, as both
        // are kept by callers across edits.
        doc.SavePosition("a");
        ASSERT_TRUE(c.value ? doc.SetAttributeAt(a, c.name, c.value) : doc.RemoveAttribute(a, c.name)) << c.text;
        EXPECT_EQ(doc.GetDocument(), std::string("<r>") + c.result + "<z/></r>") << c.text;
        EXPECT_INDEX_IN_STEP(doc);
        doc.ResetPosition();
        ASSERT_TRUE(doc.RestorePosition("a"));
        EXPECT_EQ(doc.GetCurrentIndex(), a);
        if (c.value) {
            EXPECT_EQ(doc.GetAttribute(c.name), c.value);
        }
    }
    CMarkupSTL doc;
    doc.SetDocument("<a x='1'/>");
    EXPECT_FALSE(doc.SetAttributeAt(1, "x", "2"));  // no current element
    doc.FindElement(nullptr);
    // Index 0 stands for no element, so it is refused as a target. Names with a blank or a quote
    // are refused too, and removing an attribute that is not there returns false.
    EXPECT_FALSE(doc.SetAttributeAt(0, "x", "2"));
    EXPECT_FALSE(doc.SetAttributeAt(1, "x y", "2"));
    EXPECT_FALSE(doc.SetAttributeAt(1, "x'", "2"));
    EXPECT_FALSE(doc.RemoveAttribute(1, "y"));
    EXPECT_TRUE(doc.SetAttributeIntAt(1, "n", 42));
    EXPECT_EQ(doc.GetDocument(), "<a x='1' n=\"42\"/>");
}

TEST(EditData, SetElementData)
{
    CMarkupSTL doc;
    doc.SetDocument("<r><a/><b>old</b><c><d/></c><u></r>");
    doc.FindElement("/r/a");
    ASSERT_TRUE(doc.SetElementDataAt(doc.GetCurrentIndex(), "1 < 2"));
    ASSERT_TRUE(doc.FindSetData("/r/b", ""));
    // Data can only be set on an element without child elements. Element c holds d, so the call is
    // refused and does not wipe it.
    EXPECT_FALSE(doc.FindSetData("/r/c", "x"));
    EXPECT_FALSE(doc.FindSetData("/r/missing", "x"));
    doc.FindElement("/r/u");
    // Element u has no end tag in the text; setting its data writes the tag along with the value.
    ASSERT_TRUE(doc.SetElementDataIntAt(doc.GetCurrentIndex(), 5));
    EXPECT_EQ(doc.GetDocument(), "<r><a>1 &lt; 2</a><b></b><c><d/></c><u>5</u></r>");
    EXPECT_TRUE(doc.SetDocumentString(doc.GetDocument()));
}

// The cursor keeps the start of its parent while it moves: an edit before that parent moves it, and every read
// at the cursor afterwards must answer as on a fresh parse of the edited text.
TEST(EditCursor, ReadsAtTheCursorFollowAnEditBeforeIt)
{
    const char* text = "<r><a k='1'><a1>v</a1></a><b><c><d k='d'>x</d><e k='e'><f g='h'/></e></c></b></r>";
    struct Fall {
        // The edit gets the index of a and of its child a1, so it can work on them by index and
        // leave the cursor where it is.
        const char* name;
        std::function<bool(CMarkupSTL&, int32_t a, int32_t a1)> edit;
    };
    // All the edits touch only a or its child, which lie ahead of the cursor in b. Most make the
    // text longer, and the removed attribute makes it shorter, so the starts behind it have to
    // move in both directions.
    const Fall faelle[] = {
        {"longer attribute", [](CMarkupSTL& doc, int32_t a, int32_t) { return doc.SetAttributeAt(a, "k", "longer"); }},
        {"new attribute", [](CMarkupSTL& doc, int32_t a, int32_t) { return doc.SetAttributeAt(a, "n", "w"); }},
        {"attribute removed", [](CMarkupSTL& doc, int32_t a, int32_t) { return doc.RemoveAttribute(a, "k"); }},
        {"data", [](CMarkupSTL& doc, int32_t, int32_t a1) { return doc.SetElementDataAt(a1, "longer data"); }},
        {"replaced",
         [](CMarkupSTL& doc, int32_t a, int32_t) {
             return doc.ReplaceElements({{a, "<a><a1>w</a1><a2/></a>"}});
         }},
        {"last child",
         [](CMarkupSTL& doc, int32_t a, int32_t) {
             return doc.AddLastChildren({{a, "<a3>t</a3>"}});
         }},
    };
    // Gathers what is read at and around the cursor into one string. The edited document and the
    // fresh one go through the same calls, so the strings differ as soon as one read does, and the
    // failure message shows where.
    const auto lesen = [](CMarkupSTL& doc) {
        std::string s = doc.GetTagName() + "|" + doc.GetAttribute("k") + "|" + doc.GetElemXml() + "|" +
            doc.GetElementData() + "|" + std::to_string(doc.FindElement("e")) + doc.GetAttribute("k") + "|" +
            std::to_string(doc.FindChildElement("f")) + doc.GetChildAttribute("g") + "|";
        doc.IntoElement();
        s += doc.GetTagName() + "|" + doc.GetAttribute("g") + "|";
        doc.OutOfElement();
        doc.OutOfElement();
        s += doc.GetTagName() + "|" + doc.GetElemXml() + "|";
        // The bookmark is set after the edit, the cursor is sent elsewhere and then brought back.
        // This covers a return to an element by way of its record and not by a search.
        doc.SavePosition("c");
        doc.FindElement("/r/b/c/d");
        doc.RestorePosition("c");
        return s + doc.GetTagName() + "|" + std::to_string(doc.FindChildElement("d")) + doc.GetChildAttribute("k");
    };
    for (const Fall& f : faelle) {
        CMarkupSTL doc;
        ASSERT_TRUE(doc.SetDocument(text));
        ASSERT_TRUE(doc.FindElement("/r/a"));
        const int32_t a = doc.GetCurrentIndex();
        ASSERT_TRUE(doc.FindElement("/r/a/a1"));
        const int32_t a1 = doc.GetCurrentIndex();
        // The cursor is placed before the edit and not touched by the test until the reads.
        // Searching again after the edit would renew its position and hide a stale start.
        ASSERT_TRUE(doc.FindElement("/r/b/c/d"));
        ASSERT_TRUE(f.edit(doc, a, a1)) << f.name;
        CMarkupSTL fresh;
        ASSERT_TRUE(fresh.SetDocument(doc.GetDocument().c_str()));
        ASSERT_TRUE(fresh.FindElement("/r/b/c/d"));
        EXPECT_EQ(lesen(doc), lesen(fresh)) << f.name;
        CMarkupSTL copy;
        // The copy takes the cursor over with the text. The first pass has moved both cursors
        // alike, so the second pass starts from matching places and needs no new search.
        copy = doc;
        EXPECT_EQ(lesen(copy), lesen(fresh)) << f.name << ", copied";
    }
}

TEST(EditRemove, CursorAndLineBreak)
{
    CMarkupSTL doc;
    doc.SetDocument("<r>\r\n<a/>\r\n<b><c/>\r\n<d/>\r\n</b>\r\n<e/>\r\n</r>");
    doc.FindElement("r");
    doc.IntoElement();
    doc.FindElement("a");
    // The line break behind a goes with it, so no blank line stays. As a was the first child, no
    // element is current afterwards, and the next FindElement gives b, the one that followed it.
    ASSERT_TRUE(doc.RemoveElement());
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_EQ(doc.GetDocument(), "<r>\r\n<b><c/>\r\n<d/>\r\n</b>\r\n<e/>\r\n</r>");
    EXPECT_INDEX_IN_STEP(doc);
    ASSERT_TRUE(doc.FindElement(nullptr));
    EXPECT_EQ(doc.GetTagName(), "b");
    ASSERT_TRUE(doc.FindChildElement("d"));
    // Removing a child makes the one before it the current child, here c. In the same way,
    // removing e below moves the cursor back to b.
    ASSERT_TRUE(doc.RemoveChildElement());
    EXPECT_EQ(doc.GetTagNameAt(doc.GetChildIndex()), "c");
    EXPECT_INDEX_IN_STEP(doc);
    doc.FindElement("e");
    ASSERT_TRUE(doc.RemoveElement());
    EXPECT_EQ(doc.GetTagName(), "b");
    EXPECT_EQ(doc.GetDocument(), "<r>\r\n<b><c/>\r\n</b>\r\n</r>");
    EXPECT_INDEX_IN_STEP(doc);
    doc.ResetPosition();
    EXPECT_FALSE(doc.RemoveElement());
}

TEST(EditRemove, RecordsAreReused)
{
    CMarkupSTL doc;
    doc.SetDocument("<r><a><b/></a></r>");
    doc.FindElement("/r/a");
    const int32_t a = doc.GetCurrentIndex();
    // Removing a frees two records, its own and that of its child b, and x and y take them over.
    // So y ends up at a or a + 1 and not at a new, higher index. An index kept from before a
    // removal can thus come to name a different element.
    doc.RemoveElement();
    doc.AddElement("x");
    doc.AddElement("y");
    EXPECT_TRUE(doc.GetCurrentIndex() == a || doc.GetCurrentIndex() == a + 1);
    EXPECT_INDEX_IN_STEP(doc);
}

// Random edits on a small document: after each one the index must equal a
// fresh parse of the text.
TEST(EditSequence, IndexStaysEqualToFreshParse)
{
    // The seed is fixed and the numbers are cut down with the remainder operator instead of a
    // library distribution. The same sequence of edits therefore runs each time, and the step
    // number in a failure can be reached again.
    std::mt19937 random(12345);
    CMarkupSTL doc;
    doc.SetDocument("<mavrost>\r\n<Statik Typ='Fem'><Erg/></Statik>\r\n<Nachweise/>\r\n<St\xe4"
                    "be></St\xe4"
                    "be>\r\n"
                    "</mavrost>\r\n");
    const char* fragments[] = {"<Erg Name='T'><Wert>1,5</Wert></Erg>", "<p/><q>x</q>", "<Zeile a=\"1\"/>"};
    for (int step = 0; step < 3000; ++step) {
        doc.ResetPosition();
        doc.FindElement("mavrost");
        // Goes down 0 to 3 levels from the root.
        int depth = static_cast<int>(random() % 4);
        while (depth-- > 0 && doc.IntoElement()) {
            // The count is tested before it is lowered and 0 still passes, so this makes 1 to 3
            // moves: a value of 0 gives one FindElement, a value of 2 gives three. It stops early
            // when there is no further sibling.
            int hops = static_cast<int>(random() % 3);
            while (hops-- >= 0 && doc.FindElement(nullptr)) { }
            if (doc.GetCurrentIndex() == 0)
                break;
        }
        // In about half the steps a child is current too, since child mode, SetElementContent and
        // RemoveChildElement depend on it.
        if (random() % 2)
            doc.FindChildElement(nullptr);
        const int32_t c = doc.GetCurrentIndex();
        // This yields 0 or one, two or three times InsertBefore. Which placements are covered
        // depends on the numeric values of the flag constants, so renumbering them changes what is
        // tested here.
        const int flags = static_cast<int>(random() % 4) * CMarkupSTL::InsertBefore;
        // The results of the edits are not looked at, because many draws land where the call is
        // refused, such as removing an attribute that is not there. A refusal has to leave the
        // index in step just as a success does.
        switch (random() % 8) {
        case 0:
            doc.AddElement("Zeile", random() % 2 ? "v<&>" : nullptr, flags);
            break;
        case 1:
            doc.AddSubDocument(fragments[random() % 3], flags);
            break;
        case 2:
            doc.SetAttributeAt(c, random() % 2 ? "Name" : "k", "a\"'b");
            break;
        case 3:
            doc.RemoveAttribute(c, "Name");
            break;
        case 4:
            doc.SetElementDataAt(c, "d & e");
            break;
        case 5:
            doc.SetElementContent(random() % 2 ? "" : "t<x/><y a='1'>u</y>");
            break;
        case 6:
            // An element with parent 0 is the root. It is kept, as each step starts by searching
            // for mavrost.
            if (doc.GetParentIndex() != 0)
                doc.RemoveElement();
            break;
        case 7:
            doc.RemoveChildElement();
            break;
        }
        const std::string difference = MarkupTestAccess::CompareWithFreshParse(doc);
        ASSERT_EQ(difference, "") << "step " << step << "\n" << doc.GetDocument();
        // Each step parses the whole text again, so a document that has grown past this size is
        // replaced by a small one to keep the run short.
        if (doc.GetDocument().size() > 20000)
            doc.SetDocument("<mavrost>\r\n<Statik/>\r\n</mavrost>");
    }
}

}  // namespace

namespace {

// Odd but parseable markup: edits that would read back differently are
// refused or written so that they read back the same.
TEST(EditOddMarkup, EditsReadBackAsTheyWereIndexed)
{
    CMarkupSTL doc;
    // The comment is never closed and runs to the end of the text. Adding beside a, adding inside
    // it and setting its content are all refused here, and the text stays byte for byte the same.
    doc.SetDocument("<a/><!-- open");
    doc.FindElement(nullptr);
    EXPECT_FALSE(doc.AddElement("b"));
    EXPECT_FALSE(doc.AddSubDocument("<b/>", CMarkupSTL::InsertAsChild));
    EXPECT_FALSE(doc.SetElementContent("<b/>"));
    EXPECT_EQ(doc.GetDocument(), "<a/><!-- open");

    // The angle bracket belongs to the tag name here, and the element is not ended. The end tag
    // that is added has to repeat the name exactly as the start tag has it, or the result would
    // not parse.
    doc.SetDocument("<r><a<b></r>");
    doc.FindElement("/r/a");
    ASSERT_TRUE(doc.AddElement("c", nullptr, CMarkupSTL::InsertAsChild));
    EXPECT_EQ(doc.GetDocument(), "<r><a<b>\r\n<c/>\r\n</a<b></r>");
    EXPECT_TRUE(doc.SetDocumentString(doc.GetDocument()));

    doc.SetDocument("<r><o sel/></o><a x=1/></a><e x=\"1\"y=\"2\"/></r>");
    doc.FindElement("/r/o");
    EXPECT_FALSE(doc.SetAttributeAt(doc.GetCurrentIndex(), "sel", "v"));  // would make "<o sel=\"v\"/>" empty
    doc.FindElement("/r/a");
    // The slash is part of the unquoted value, not the mark of an empty tag. The new attribute
    // goes behind it, and the element keeps its separate end tag.
    ASSERT_TRUE(doc.SetAttributeAt(doc.GetCurrentIndex(), "y", "2"));
    doc.FindElement("/r/e");
    // No blank separates the two attributes. After x is removed, one still has to stand between
    // the tag name and y.
    ASSERT_TRUE(doc.RemoveAttribute(doc.GetCurrentIndex(), "x"));
    EXPECT_EQ(doc.GetDocument(), "<r><o sel/></o><a x=1/ y=\"2\"></a><e y=\"2\"/></r>");
    EXPECT_INDEX_IN_STEP(doc);
}

}  // namespace

namespace {

// The index of the elements at the paths, in the document's order of the paths given.
std::vector<CMarkupSTL::Replacement> Ersetzungen(CMarkupSTL& doc,
                                                 std::initializer_list<std::pair<const char*, const char*>> liste)
{
    // All paths are looked up before any edit, so they refer to the unchanged document. A path
    // that is not found is reported with EXPECT, because ASSERT returns without a value and cannot
    // be used in a function that returns one.
    std::vector<CMarkupSTL::Replacement> r;
    for (const auto& [pfad, markup] : liste) {
        doc.ResetPosition();
        EXPECT_TRUE(doc.FindElement(pfad)) << pfad;
        r.push_back({doc.GetCurrentIndex(), markup});
    }
    return r;
}

}  // namespace

TEST(EditReplaceElements, TheTextAndTheIndexAreThoseOfTheReplacedTextParsedAgain)
{
    struct Fall {
        const char* dokument;
        std::initializer_list<std::pair<const char*, const char*>> ersatz;
        const char* ergebnis;
    };
    // The id attributes serve only to find the elements; the new markup drops them. In the case
    // with line ends, the two blanks before f vanish as well: they belong to the gap behind e that
    // is replaced with it. The last e brings no line end, so the end tag of r follows it directly.
    const Fall faelle[] = {
        {"<r><a><e n='1' id='7'/></a></r>",
         {{"/r/a/e", "<e n='1'>\r\n<T>x</T>\r\n</e>\r\n"}},
         "<r><a><e n='1'>\r\n<T>x</T>\r\n</e>\r\n</a></r>"},
        // Entries of several parents and depths; later siblings and ancestors' siblings move.
        {"<r><s n='1'><p><e id='1'/><e id='2'/></p><p><e id='3'/></p></s><s n='2'><e id='4'/><q/></s></r>",
         {{"/r/s/p/e[@id='1']", "<e/>\r\n"},
          {"/r/s/p/e[@id='2']", "<e><E a='&amp;'>1</E><E>2</E></e>"},
          {"/r/s/p[2]/e", "<e>t</e>"},
          {"/r/s[@n='2']/e", "<e><x><y/></x></e>\r\n"}},
         "<r><s n='1'><p><e/>\r\n<e><E a='&amp;'>1</E><E>2</E></e></p><p><e>t</e></p></s><s "
         "n='2'><e><x><y/></x></e>\r\n<q/></s></r>"},
        // An element with content loses it; a shorter markup moves the rest back.
        {"<r><e id='1'><old><older/></old></e><f/></r>", {{"/r/e", "<e/>"}}, "<r><e/><f/></r>"},
        {"<r><e/><f/></r>", {}, "<r><e/><f/></r>"},
        // A longer markup after a shorter one, and a shorter one after a longer one.
        {"<r><e id='1'><old/></e><f id='2'/></r>",
         {{"/r/e", "<e/>"}, {"/r/f", "<f><g/><g/><g/></f>"}},
         "<r><e/><f><g/><g/><g/></f></r>"},
        {"<r><e/><f id='2'><old/></f></r>",
         {{"/r/e", "<e><x>12345678901234</x></e>"}, {"/r/f", "<f/>"}},
         "<r><e><x>12345678901234</x></e><f/></r>"},
        // The line end after an element goes with it, as GetElemXml shows it.
        {"<r>\r\n<e id='1'/>\r\n  <f/>\r\n<e id='2'/>\r\n</r>",
         {{"/r/e", "<e>x</e>\r\n"}, {"/r/e[@id='2']", "<e/>"}},
         "<r>\r\n<e>x</e>\r\n<f/>\r\n<e/></r>"},
        // Shorter, longer and shorter again: the text between them moves to the front, back and to the front.
        {"<r><a id='1'/><b/><c/><d id='4'/><e/><f id='6'/><g/></r>",
         {{"/r/a", "<a/>"}, {"/r/c", "<c><x>1234567890</x></c>"}, {"/r/d", "<d/>"}, {"/r/f", "<f/>"}},
         "<r><a/><b/><c><x>1234567890</x></c><d/><e/><f/><g/></r>"},
        {"<r><a id='1'/><b/><c id='3'/><d/></r>",
         {{"/r/a", "<a><x/><x/></a>"}, {"/r/c", "<c/>"}},
         "<r><a><x/><x/></a><b/><c/><d/></r>"},
    };
    // Each markup as text, and as a document whose records are taken over; the document's text in a room just
    // its size, and in a room that holds the new text, where it is written in place.
    for (const bool imRaum : {false, true})
        for (const bool kopiert : {false, true})
            for (const Fall& f : faelle) {
                SCOPED_TRACE(std::string(f.dokument) + (kopiert ? " (copied records)" : "") +
                             (imRaum ? " (in its room)" : ""));
                CMarkupSTL doc;
                ASSERT_TRUE(doc.SetDocument(f.dokument));
                // Twice the length of the expected result is enough for the new text, so the edit
                // has no need to move to another buffer.
                if (imRaum)
                    MarkupTestAccess::Room(doc, 2 * std::strlen(f.ergebnis));
                // Taken after the room was made, since making it may move the text. The same
                // address after the edit shows that the text was changed in place.
                const char* raum = doc.GetDocument().data();
                auto ersatz = Ersetzungen(doc, f.ersatz);
                // The vector has its full size from the start because the entries keep pointers to
                // its elements; growing it later would leave them dangling.
                std::vector<CMarkupSTL> kopien(ersatz.size());
                // Without the copied mode the condition fails at once, so the pointers stay null
                // and the markup is used as text.
                for (size_t i = 0; kopiert && i < ersatz.size(); ++i) {
                    ASSERT_TRUE(kopien[i].SetDocument(std::string(ersatz[i].markup).c_str()));
                    ersatz[i].from = &kopien[i];
                }
                ASSERT_TRUE(doc.ReplaceElements(ersatz));
                EXPECT_EQ(doc.GetDocument(), f.ergebnis);
                if (imRaum) {
                    EXPECT_EQ(doc.GetDocument().data(), raum);
                }
                // Checked in all four combinations, as writing in place and taking over records
                // each compute the new starts in their own way.
                EXPECT_INDEX_IN_STEP(doc);
                // The indices stay: the replaced elements read as their new markup (with the line end after it).
                for (const CMarkupSTL::Replacement& r : ersatz)
                    EXPECT_EQ(doc.GetElemXmlAt(r.element), r.from ? r.from->GetDocument() : std::string(r.markup));
                // And the records take further edits like parsed ones.
                doc.ResetPosition();
                ASSERT_TRUE(doc.FindElement("/r"));
                ASSERT_TRUE(doc.AddElement("neu", "1", CMarkupSTL::InsertAsChild));
                EXPECT_INDEX_IN_STEP(doc);
            }
}

TEST(EditReplaceElements, TheRecordsOfAnEditedCopyGoInAsItsTextWouldParse)
{
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocument("<r><s><p n='1'/><p n='2'><a/></p></s><t/></r>"));
    std::vector<CMarkupSTL> kopien(2);
    std::vector<CMarkupSTL::Replacement> ersatz;
    for (int i = 0; i < 2; ++i) {
        doc.ResetPosition();
        ASSERT_TRUE(doc.FindElement(i == 0 ? "/r/s/p" : "/r/s/p[2]"));
        CMarkupSTL& kopie = kopien[static_cast<size_t>(i)];
        // The copy holds only the element's own markup, so its offsets start at 0. They have to be
        // moved to the element's place when its records go in.
        ASSERT_TRUE(kopie.SetDocument(doc.GetElemXml().c_str()));
        ASSERT_TRUE(kopie.FindElement());
        // Inside p and on no child, the first Seite is appended behind what is there. It is then
        // current, so the second one with InsertBefore goes ahead of it. The records are therefore
        // no longer in the order of the text, which a plain block copy of them must not assume.
        ASSERT_TRUE(kopie.IntoElement());
        ASSERT_TRUE(kopie.AddSubDocument("<Seite><Erg Typ='M'><Max>3</Max></Erg></Seite>"));
        ASSERT_TRUE(kopie.AddSubDocument("<Seite/>", CMarkupSTL::InsertBefore));
        // The markup stays empty: with a source document given, its text and records are what goes
        // in.
        ersatz.push_back({doc.GetCurrentIndex(), {}, &kopie});
    }
    ASSERT_TRUE(doc.ReplaceElements(ersatz));
    EXPECT_EQ(doc.GetDocument(),
              "<r><s><p n='1'>\r\n<Seite/>\r\n<Seite><Erg Typ='M'><Max>3</Max></Erg></Seite>\r\n</p><p "
              "n='2'><a/><Seite/>\r\n<Seite><Erg Typ='M'><Max>3</Max></Erg></Seite>\r\n</p></s><t/></r>");
    EXPECT_INDEX_IN_STEP(doc);
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElement("/r/s/p[2]/Seite[2]/Erg/Max"));
    EXPECT_EQ(doc.GetElementData(), "3");
}

TEST(EditReplaceElements, AnyFaultLeavesTheDocumentAsItWas)
{
    struct Fall {
        const char* was;
        std::initializer_list<std::pair<const char*, const char*>> ersatz;
    };
    // The list has to be in document order, without repeats and without one element inside
    // another. Each markup must be exactly one element, with nothing before it and no text behind
    // it. One bad entry stops the whole call, even when the entries ahead of it are fine.
    const Fall faelle[] = {
        {"out of document order", {{"/r/b", "<b/>"}, {"/r/a", "<a/>"}}},
        {"the same element twice", {{"/r/a", "<a/>"}, {"/r/a", "<a/>"}}},
        {"one inside another", {{"/r/b", "<b/>"}, {"/r/b/c", "<c/>"}}},
        {"two elements", {{"/r/a", "<a/><x/>"}}},
        {"text before", {{"/r/a", " <a/>"}}},
        {"text after", {{"/r/a", "<a/>text"}}},
        {"not closed", {{"/r/a", "<a><b></a>"}}},
        {"no element", {{"/r/a", ""}}},
        {"the second ill-formed", {{"/r/a", "<a/>"}, {"/r/b", "<b>"}}},
        // A copy whose records would be taken: ill-formed, empty, or the document itself.
        {"copy: ill-formed", {{"/r/a", "kopie:<a><b></a>"}}},
        {"copy: empty", {{"/r/a", "kopie:"}}},
        {"copy: the document itself", {{"/r/a", "selbst:"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CMarkupSTL doc;
        ASSERT_TRUE(doc.SetDocument("<r><a/><b><c/></b></r>"));
        auto ersatz = Ersetzungen(doc, f.ersatz);
        CMarkupSTL kopie;
        // The prefixes belong to this test's table and are no markup. One turns the rest of the
        // string into a separate source document, the other names the edited document as its own
        // source. One such document is enough, as no case has more than one of these entries.
        for (CMarkupSTL::Replacement& r : ersatz)
            if (r.markup.starts_with("kopie:")) {
                // The result is ignored, since the ill-formed and the empty copy are meant to fail
                // here; the refusal has to come from ReplaceElements.
                kopie.SetDocument(std::string(r.markup.substr(6)).c_str());
                r.from = &kopie;
            } else if (r.markup == "selbst:") {
                r.from = &doc;
            }
        doc.ResetPosition();
        // The cursor is set to b so that the checks below also show whether a refused call has
        // moved it.
        ASSERT_TRUE(doc.FindElement("/r/b"));
        EXPECT_FALSE(doc.ReplaceElements(ersatz));
        EXPECT_EQ(doc.GetDocument(), "<r><a/><b><c/></b></r>");
        EXPECT_EQ(doc.GetTagName(), "b");
        EXPECT_INDEX_IN_STEP(doc);
    }
}

TEST(EditReplaceElements, WithRefusedTheIllFormedStayAndTheOthersGoIn)
{
    struct Fall {
        const char* was;
        std::initializer_list<std::pair<const char*, const char*>> ersatz;
        const char* ergebnis;
        // The positions of the refused entries in the given list, counted from 0, and not their
        // element indices.
        std::vector<size_t> abgelehnt;
    };
    // The paths consist of r and a name of one letter. The check at the end relies on this when it
    // takes the character at position 3 as the tag name.
    const Fall faelle[] = {
        {"the first refused",
         {{"/r/a", "<a>"}, {"/r/b", "<b>2</b>"}, {"/r/d", "<d/>"}},
         "<r><a/><b>2</b><d/></r>",
         {0}},
        {"the middle one",
         {{"/r/a", "<a>1</a>"}, {"/r/b", "<b/>x"}, {"/r/d", "<d>3</d>"}},
         "<r><a>1</a><b><c/></b><d>3</d></r>",
         {1}},
        {"all refused", {{"/r/a", ""}, {"/r/d", "<d><e></d>"}}, "<r><a/><b><c/></b><d/></r>", {0, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CMarkupSTL doc;
        ASSERT_TRUE(doc.SetDocument("<r><a/><b><c/></b><d/></r>"));
        const auto ersatz = Ersetzungen(doc, f.ersatz);
        std::vector<size_t> abgelehnt;
        // With the second argument given, the call returns true even if each entry was refused.
        // Only the list tells the caller which elements kept their old markup.
        ASSERT_TRUE(doc.ReplaceElements(ersatz, &abgelehnt));
        EXPECT_EQ(doc.GetDocument(), f.ergebnis);
        EXPECT_EQ(abgelehnt, f.abgelehnt);
        EXPECT_INDEX_IN_STEP(doc);
        // A refused element keeps its index and its markup.
        for (const size_t i : abgelehnt)
            EXPECT_EQ(doc.GetTagNameAt(ersatz[i].element), std::string(1, f.ersatz.begin()[i].first[3]));
    }
    // A fault of the list itself still leaves everything as it was.
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocument("<r><a/><b><c/></b><d/></r>"));
    std::vector<size_t> abgelehnt;
    // Entry b comes before a, which is against document order. That is a fault of the list and not
    // of one markup, so passing a place for refusals does not help.
    EXPECT_FALSE(doc.ReplaceElements(Ersetzungen(doc, {{"/r/b", "<b/>"}, {"/r/a", "<a/>"}}), &abgelehnt));
    EXPECT_EQ(doc.GetDocument(), "<r><a/><b><c/></b><d/></r>");
}

// The document twice: for an edit at once and the same edit piece by piece.
void ZweimalLaden(const char* dokument, CMarkupSTL& zusammen, CMarkupSTL& einzeln)
{
    // A failed ASSERT in here ends only this helper, and the calling test goes on.
    ASSERT_TRUE(zusammen.SetDocument(dokument));
    ASSERT_TRUE(einzeln.SetDocument(dokument));
}

TEST(EditLastChildren, TheSameTextAndIndexAsEachInsertedOnItsOwn)
{
    struct Fall {
        const char* dokument;
        std::initializer_list<std::pair<const char*, const char*>> kinder;
    };
    const Fall faelle[] = {
        // Elements with children, empty ones, ones without content, in and out of document order.
        {"<r><s><z n='1'><a/></z><z n='2'/></s><s><z n='3'></z></s><t/></r>",
         {{"/r/s/z[@n='2']", "<N>2</N>"}, {"/r/s/z", "<N>1</N><M/>"}, {"/r/s[2]/z", "<N a='&amp;'>3</N>"}}},
        {"<r>\r\n<z>\r\n<a/>\r\n</z>\r\n<z/>\r\n</r>", {{"/r/z", "<N/>\r\n"}, {"/r/z[2]", "<N/>"}}},
        // One inside another and one named twice: each in turn.
        {"<r><z><y/></z></r>", {{"/r/z", "<N/>"}, {"/r/z/y", "<M/>"}}},
        {"<r><z/></r>", {{"/r/z", "<N/>"}, {"/r/z", "<M/>"}}},
        {"<r><z/></r>", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.dokument);
        CMarkupSTL zusammen;
        CMarkupSTL einzeln;
        ZweimalLaden(f.dokument, zusammen, einzeln);
        std::vector<CMarkupSTL::LastChildren> kinder;
        for (const auto& [pfad, markup] : f.kinder) {
            einzeln.ResetPosition();
            ASSERT_TRUE(einzeln.FindElement(pfad)) << pfad;
            // The index is looked up in the document edited piece by piece but used in the other
            // one. This works because both were parsed from the same text and adding children
            // leaves the index of existing elements alone.
            kinder.push_back({einzeln.GetCurrentIndex(), markup});
            einzeln.IntoElement();
            // Going in and restarting the search leaves no current child, and without one
            // AddSubDocument appends behind the last child.
            einzeln.RestartChildSearch();
            // The result is not checked: a piece with two elements gives false here although it is
            // inserted. AddLastChildren accepts such a piece and returns true.
            einzeln.AddSubDocument(markup);
        }
        zusammen.FindElement("/r");
        const int32_t cursor = zusammen.GetCurrentIndex();
        EXPECT_TRUE(zusammen.AddLastChildren(kinder));
        EXPECT_EQ(zusammen.GetDocument(), einzeln.GetDocument());
        EXPECT_INDEX_IN_STEP(zusammen);
        EXPECT_EQ(zusammen.GetCurrentIndex(), cursor);
    }
}

TEST(EditLastChildren, TheElementsBehindThePlacesMoveOncePerListOfSiblings)
{
    // An entry in the state of every position: moved insertion by insertion, every later position would move
    // each time, n * n / 2 starts.
    const auto verschoben = [](int positionen) {
        std::string text = "<r>";
        for (int i = 0; i < positionen; ++i)
            text += "<p><z/></p>";
        text += "</r>";
        CMarkupSTL doc;
        EXPECT_TRUE(doc.SetDocument(text.c_str()));
        std::vector<CMarkupSTL::LastChildren> kinder;
        doc.FindElement("/r");
        doc.IntoElement();
        while (doc.FindElement("p")) {
            doc.IntoElement();
            doc.FindElement("z");
            kinder.push_back({doc.GetCurrentIndex(), "<N/>"});
            doc.OutOfElement();
        }
        // The counter is shared by all documents and keeps running, so only the difference around
        // the call counts.
        const size_t vorher = CMarkupSTL::ShiftedStarts();
        EXPECT_TRUE(doc.AddLastChildren(kinder));
        const size_t anzahl = CMarkupSTL::ShiftedStarts() - vorher;
        EXPECT_INDEX_IN_STEP(doc);
        return anzahl;
    };
    const size_t hundert = verschoben(100);
    // This allows four moves for each position. Moved insertion by insertion, a hundred positions
    // would need about 100 * 100 / 2 = 5000.
    EXPECT_LE(hundert, 400U);
    // Four times the positions may cost at most four times the moves. Quadratic growth would give
    // about sixteen times as many.
    EXPECT_LE(verschoben(400), 4 * hundert);
}

TEST(EditLastChildren, AMarkupThatDoesNotParseIsLeftOut)
{
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocument("<r><a/><b/></r>"));
    const auto kinder = Ersetzungen(doc, {{"/r/a", "<N>"}, {"/r/b", "<M/>"}});
    // False means here that at least one piece was left out, not that nothing happened: the child
    // of b is in the document. ReplaceElements without a list of refusals instead leaves all as it
    // was.
    EXPECT_FALSE(doc.AddLastChildren({{kinder[0].element, "<N>"}, {kinder[1].element, "<M/>"}}));
    EXPECT_EQ(doc.GetDocument(), "<r><a/><b>\r\n<M/>\r\n</b></r>");
    EXPECT_INDEX_IN_STEP(doc);
}

// Markup written one piece after another into a room goes in as each piece inserted on its own would: in
// document order the text is put together in the room, which the document takes (the room gets the old
// text), also where a piece lies out of order or serves two places; where it lies behind its place, the pieces
// are copied, and the room stays.
TEST(EditBuiltChildren, PiecesOfARoomGoInAsEachOnItsOwn)
{
    struct Kind {
        const char* pfad;
        const char* markup;
        // True inserts ahead of the first child, false behind the last.
        bool vorne;
    };
    struct Fall {
        const char* dokument;
        // In the order they are written into the room.
        std::initializer_list<Kind> kinder;
        // Whether the document is expected to take the room over as its new text buffer.
        bool genommen;
    };
    // The last two cases differ only in length. In the one that is copied, the long N fills 29
    // bytes, so M lies at 29 in the room but belongs at 8, behind the start tags of r and z and a
    // line break. The text put together from the front would overwrite it. In the case before, the
    // piece for z lies at 4 and belongs at 8.
    const Fall faelle[] = {
        // Last and first children, into an element with children, an empty one and one without content.
        {"<r><s><z n='1'><a/></z><z n='2'/></s><s><z n='3'></z></s><t/></r>",
         {{"/r/s/z", "<N>1</N><M/>", false},
          {"/r/s/z[@n='2']", "<N>2</N>", true},
          {"/r/s[2]/z", "<N a='&amp;'>3</N>", false},
          {"/r/t", "<T/>", true}},
         true},
        {"<r>\r\n<z>\r\n<a/>\r\n</z>\r\n<z/>\r\n</r>", {{"/r/z", "<N/>\r\n", true}, {"/r/z[2]", "<N/>", false}}, true},
        // Out of document order: taken where each piece lies before its place and every place behind the
        // pieces still to move, else copied.
        {"<r><z/><y/></r>", {{"/r/y", "<M/>", false}, {"/r/z", "<N>lang genug</N>", false}}, true},
        {"<r><z/><y/></r>", {{"/r/y", "<N>lang genug, lang genug</N>", false}, {"/r/z", "<M/>", false}}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.dokument);
        CMarkupSTL zusammen;
        CMarkupSTL einzeln;
        ZweimalLaden(f.dokument, zusammen, einzeln);
        std::string raum;
        // Offsets and not views, because the room grows while it is written and may move.
        std::vector<size_t> anfaenge;
        // A deque keeps its elements in place when more are appended, so the pointers stored in
        // the entries stay valid. A vector would move them.
        std::deque<std::vector<mavrost::xml::Bauelement>> elemente;
        std::vector<CMarkupSTL::BuiltChildren> kinder;
        for (const Kind& k : f.kinder) {
            einzeln.ResetPosition();
            ASSERT_TRUE(einzeln.FindElement(k.pfad)) << k.pfad;
            const int32_t element = einzeln.GetCurrentIndex();
            einzeln.IntoElement();
            einzeln.RestartChildSearch();
            einzeln.AddSubDocument(k.markup, k.vorne ? CMarkupSTL::InsertBefore : 0);
            mavrost::xml::Markupbau bau;
            bau.Pruefen(k.markup);
            ASSERT_TRUE(bau.Wohlgeformt());
            elemente.push_back(bau.Elemente());
            anfaenge.push_back(raum.size());
            raum += k.markup;
            kinder.push_back({element, {}, &elemente.back(), k.vorne});
        }
        // Only now, with the room complete, can the views be taken; they have to point into the
        // room itself for it to be recognised as their source.
        for (size_t i = 0; i < kinder.size(); ++i)
            kinder[i].markup =
                std::string_view(raum).substr(anfaenge[i], std::string_view(f.kinder.begin()[i].markup).size());
        // Kept for the case that the room is not taken, where it must come back unchanged.
        const std::string geschrieben = raum;
        EXPECT_TRUE(zusammen.AddBuiltChildren(kinder, &raum));
        EXPECT_EQ(zusammen.GetDocument(), einzeln.GetDocument());
        EXPECT_INDEX_IN_STEP(zusammen);
        // When the room is taken, the two buffers are exchanged, and the caller finds the old
        // document text in it. The views of the entries no longer show their pieces then.
        EXPECT_EQ(raum, f.genommen ? std::string(f.dokument) : geschrieben);
    }
    // One piece for two elements: put together in the room as well.
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocument("<r><z/><y/></r>"));
    std::string raum = "<N/>";
    mavrost::xml::Markupbau bau;
    bau.Pruefen(raum);
    doc.FindElement("/r/z");
    const int32_t z = doc.GetCurrentIndex();
    doc.FindElement("/r/y");
    const int32_t y = doc.GetCurrentIndex();
    // Both entries point to the same four bytes. The piece has to survive its first use, since the
    // second place needs it again, and the room is still taken over.
    EXPECT_TRUE(doc.AddBuiltChildren({{z, raum, &bau.Elemente()}, {y, raum, &bau.Elemente()}}, &raum));
    EXPECT_EQ(doc.GetDocument(), "<r><z>\r\n<N/>\r\n</z><y>\r\n<N/>\r\n</y></r>");
    EXPECT_INDEX_IN_STEP(doc);
    EXPECT_EQ(raum, "<r><z/><y/></r>");
}

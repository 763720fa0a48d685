// The document classes above the engine: parser, component and work documents.
#include "xml/ArbeitsXML.h"
#include "xml/XMLMavr.h"
#include "xml/XMLParser.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The paths start below the mavrost root, and the root's own name is never a step. Reading a
// missing path gives an empty string and creates nothing, while SetValue and EnsurePath add the
// steps that are missing.
TEST(XMLMavrTest, DottedPaths)
{
    XMLMavr doc;
    EXPECT_EQ(doc.GetValue("A.B"), "");
    doc.SetValue("A.B", "1");
    EXPECT_EQ(doc.GetContentAt(1), "\r\n<A>\r\n<B>1</B>\r\n</A>\r\n");
    EXPECT_EQ(doc.GetValue("A.B"), "1");
    // Empty steps are skipped, so a doubled, leading or trailing dot still leads to the same B.
    EXPECT_EQ(doc.GetValue("A..B"), "1");
    EXPECT_EQ(doc.GetValue(".A.B."), "1");
    EXPECT_FALSE(doc.GotoPath("A.C"));
    EXPECT_TRUE(doc.EnsurePath("A.C"));
    EXPECT_EQ(doc.GetTagName(), "C");
    EXPECT_EQ(doc.GetContentAt(1), "\r\n<A>\r\n<B>1</B>\r\n<C/>\r\n</A>\r\n");
    // The empty path puts the cursor inside the root but on no child: the current index is 0 while
    // the parent is mavrost.
    EXPECT_TRUE(doc.GotoPath(""));
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_EQ(doc.GetTagNameAt(doc.GetParentIndex()), "mavrost");
    doc.SetValue("A", "x");  // A has children: left alone
    EXPECT_EQ(doc.GetValue("A"), "");
    doc.SetValue("HOLZBAU.Brand", "a<b");
    EXPECT_EQ(doc.GetValue("HOLZBAU.Brand"), "a<b");
    EXPECT_TRUE(doc.SetDocumentString(doc.GetDocument()));

    XMLMavr copy(doc);
    EXPECT_EQ(copy.GetValue("A.B"), "1");
    // With a root other than mavrost both path calls fail, and SetValue returns with the text
    // unchanged.
    doc.SetDocument("<other/>");
    EXPECT_FALSE(doc.GotoPath("A"));
    EXPECT_FALSE(doc.EnsurePath("A"));
    doc.SetValue("A", "1");
    EXPECT_EQ(doc.GetDocument(), "<other/>");
}

TEST(XMLMavrTest, SplitPath)
{
    std::string path = "a.b.c", step;
    // SplitPath cuts the first step off the path in place and returns true only if it found a
    // separator. On false the step still holds the last name and the path is empty, so a caller
    // has to handle that step too.
    EXPECT_TRUE(XMLMavr::SplitPath('.', path, step));
    EXPECT_EQ(step, "a");
    EXPECT_EQ(path, "b.c");
    std::string single(1, 'c');
    path.swap(single);
    EXPECT_FALSE(XMLMavr::SplitPath('.', path, step));
    EXPECT_EQ(step, "c");
    EXPECT_EQ(path, "");
}

TEST(ArbeitsXMLTest, SectionBookmarks)
{
    ArbeitsXML doc;
    // The literal is split after the hex escape because b and e are hex digits and would otherwise
    // be read as part of it.
    ASSERT_TRUE(doc.SetDocument("<mavrost><Statik/><Nachweise><Erg/></Nachweise><St\xe4"
                                "be/></mavrost>"));
    // No SavePosition comes before this: parsing through ArbeitsXML sets a bookmark for each
    // section. Restoring one leaves the cursor inside the section and on no child, so the next
    // FindElement searches the section's children.
    ASSERT_TRUE(doc.RestorePosition("Nachweise"));
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    ASSERT_TRUE(doc.FindElement("Erg"));
    EXPECT_TRUE(doc.RestorePosition("Statik"));
    EXPECT_TRUE(doc.RestorePosition("St\xe4"
                                    "be"));
    // A text that fails to parse also drops the section bookmarks of the document before it.
    EXPECT_FALSE(doc.SetDocument("<mavrost><Statik>"));
    EXPECT_FALSE(doc.RestorePosition("Statik"));

    // Through the base class pointer as well.
    CMarkupSTL& base = doc;
    base.SetDocument("<mavrost><Statik/></mavrost>");
    EXPECT_FALSE(doc.RestorePosition("Statik"));
}

TEST(ArbeitsXMLTest, TakesAParsedDocumentOverWithItsSections)
{
    XMLParser parsed;
    ASSERT_TRUE(parsed.SetDocument("<mavrost><Statik><Stab/></Statik><Nachweise/></mavrost>"));
    ArbeitsXML doc;
    doc.SetDocument(static_cast<const CMarkupSTL&>(parsed));
    EXPECT_EQ(doc.GetDocument(), parsed.GetDocument());
    ASSERT_TRUE(doc.RestorePosition("Statik"));
    EXPECT_TRUE(doc.FindElement("Stab"));
    EXPECT_TRUE(doc.RestorePosition("Nachweise"));
    // The copy is its own: editing it leaves the source as it was.
    doc.AddElement("Neu");
    EXPECT_EQ(parsed.GetDocument(), "<mavrost><Statik><Stab/></Statik><Nachweise/></mavrost>");
}

TEST(ArbeitsXMLTest, LoadIndexesSections)
{
    std::string name = "arbeits_";
    // The process id keeps test processes that run at the same time from sharing one file.
    name += std::to_string(::getpid());
    name += ".xml";
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(path, std::ios::binary) << "<mavrost><Statik><Stab/></Statik></mavrost>";
    ArbeitsXML doc;
    ASSERT_TRUE(doc.Load(path.c_str()));
    ASSERT_TRUE(doc.RestorePosition("Statik"));
    EXPECT_TRUE(doc.FindElement("Stab"));
    std::filesystem::remove(path);
    ArbeitsXML copy(doc);
    EXPECT_TRUE(copy.RestorePosition("Statik"));
}

TEST(XMLParserTest, StringOperations)
{
    XMLParser doc;
    doc.SetDocument("<r><x>1</x><y n='a'/><x>2</x></r>");
    ASSERT_TRUE(doc.FindIntoElement("r"));
    EXPECT_FALSE(doc.FindIntoElement("missing"));
    doc.FindElement("y");
    EXPECT_EQ(doc.GetAttribute(std::string("n")), "a");
    EXPECT_TRUE(doc.SetAttribute("n", "b&c"));
    EXPECT_EQ(doc.GetAttribute("n"), "b&c");
    // The search starts at the first child whatever the cursor is on: it stands on y here, and
    // still the x before y is found. A miss leaves no current element.
    EXPECT_EQ(doc.FindFirstElementData("x"), "1");
    EXPECT_EQ(doc.FindFirstElementData("missing"), "");
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    doc.FindElement("y");
    EXPECT_TRUE(doc.AddChildElement("k", "v"));
    EXPECT_EQ(doc.GetChildElementData(), "v");
    EXPECT_TRUE(doc.SetChildAttribute("z", "1"));
    EXPECT_EQ(doc.GetChildAttribute(std::string("z")), "1");
    EXPECT_EQ(doc.GetDocument(), "<r><x>1</x><y n=\"b&amp;c\">\r\n<k z=\"1\">v</k>\r\n</y><x>2</x></r>");
    // From y there is one level to climb. The surplus steps stop at the outermost element, so the
    // cursor stays on r and is not lost.
    doc.OutOfElements(3);
    EXPECT_EQ(doc.GetParentIndex(), 0);
    EXPECT_EQ(doc.GetTagName(), "r");
    // The value is compared in its decoded form, although the text holds it with the ampersand
    // escaped.
    EXPECT_TRUE(doc.FindElementWhere("//y", "n", std::string("b&c")));
    EXPECT_DOUBLE_EQ(TextToDouble(doc.FindFirstElementData("x")), 1.0);
}

}  // namespace

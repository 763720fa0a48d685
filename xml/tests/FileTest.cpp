// Loading and saving document files, with their encodings.
#include "xml/MarkupSTL.h"
#include "xml/TextFile.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = "xml_files_";
        name += std::to_string(::getpid());
        name += '_';
        name += ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = fs::temp_directory_path() / name;
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Path(const char* name) const { return (folder / name).string(); }
    void Write(const char* name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Read(const char* name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path folder;
};

TEST_F(Files, ThreeFormsReadAndWrittenBack)
{
    struct Case {
        std::string bytes;
        std::string document;
        int flags;
        std::string loadReport;
        std::string saveReport;
    } cases[] = {
        {std::string("\xFF\xFE<\0a\0/\0>\0", 10), "<a/>", CMarkupSTL::DocUtf16LE,
         "UTF-16LE BOM + 4 wide chars to 4 bytes", "4 bytes to UTF-16LE BOM + 4 wide chars"},
        {"\xEF\xBB\xBF<a/>", "<a/>", CMarkupSTL::DocUtf8Bom, "UTF-8 BOM + 4 bytes", "UTF-8 BOM + 4 bytes"},
        {"<a/>", "<a/>", 0, "4 bytes", "4 bytes"},
        {"<St\xe4"
         "be/>",
         "<St\xe4"
         "be/>",
         0, "8 bytes", "8 bytes"},
        {std::string("\xFF\xFE<\0\xe4\0/\0>\0\x3d\xd8\x00\xde", 14), "<\xc3\xa4/>\xf0\x9f\x98\x80",
         CMarkupSTL::DocUtf16LE, "UTF-16LE BOM + 6 wide chars to 9 bytes", "9 bytes to UTF-16LE BOM + 6 wide chars"},
    };
    for (const Case& c : cases) {
        Write("in.xml", c.bytes);
        CMarkupSTL doc;
        ASSERT_TRUE(doc.Load(Path("in.xml").c_str())) << c.loadReport << ": " << doc.GetError();
        EXPECT_EQ(doc.GetDocument(), c.document);
        EXPECT_EQ(doc.GetDocFlags(), c.flags);
        EXPECT_EQ(doc.GetError(), c.loadReport);
        ASSERT_TRUE(doc.Save(Path("out.xml").c_str()));
        EXPECT_EQ(doc.GetError(), c.saveReport);
        EXPECT_EQ(Read("out.xml"), c.bytes);
    }
}

TEST_F(Files, FlagsDescribeOnlyTheLastFileRead)
{
    Write("wide.xml", std::string("\xFF\xFE<\0a\0/\0>\0", 10));
    Write("plain.xml", "<b/>");
    CMarkupSTL doc;
    doc.Load(Path("wide.xml").c_str());
    doc.SetDocument("<c/>");
    EXPECT_EQ(doc.GetDocFlags(), CMarkupSTL::DocUtf16LE);
    doc.Load(Path("plain.xml").c_str());
    doc.Save(Path("out.xml").c_str());
    EXPECT_EQ(Read("out.xml"), "<b/>");
}

TEST_F(Files, EmptyMissingAndIllFormedFiles)
{
    Write("empty.xml", "");
    Write("bad.xml", "<a><b>");
    CMarkupSTL doc;
    EXPECT_FALSE(doc.Load(Path("empty.xml").c_str()));
    EXPECT_EQ(doc.GetError(), "0 bytes, Empty document");
    EXPECT_FALSE(doc.Load(Path("bad.xml").c_str()));
    EXPECT_EQ(doc.GetError(), "6 bytes, Root element has sibling");

    doc.SetDocument("<keep/>");
    doc.FindElement(nullptr);
    doc.SavePosition("k");
    EXPECT_FALSE(doc.Load(Path("missing.xml").c_str()));
    EXPECT_EQ(doc.GetError(), std::strerror(ENOENT));
    EXPECT_EQ(doc.GetDocument(), "<keep/>");
    EXPECT_TRUE(doc.RestorePosition("k"));
}

TEST_F(Files, FailedSaveKeepsWhatWasThere)
{
    // The rename over a folder fails after the new text was written in full.
    fs::create_directory(folder / "old.xml");
    Write("old.xml/inside", "<old/>");
    CMarkupSTL doc;
    doc.SetDocument("<new/>");
    EXPECT_FALSE(doc.Save(Path("old.xml").c_str()));
    EXPECT_EQ(doc.GetError(), std::strerror(EISDIR));
    EXPECT_EQ(Read("old.xml/inside"), "<old/>");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(Files, SaveReplacesAndLeavesNoTemporary)
{
    Write("doc.xml", "<old/>");
    ::chmod(Path("doc.xml").c_str(), 0640);
    CMarkupSTL doc;
    doc.SetDocument("<new/>");
    ASSERT_TRUE(doc.Save(Path("doc.xml").c_str()));
    EXPECT_EQ(Read("doc.xml"), "<new/>");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    struct stat st;
    ASSERT_EQ(::stat(Path("doc.xml").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_FALSE(doc.Save(Path("no/such/folder/doc.xml").c_str()));
    EXPECT_EQ(doc.GetError(), std::strerror(ENOENT));
}

// A link, relative or absolute, keeps pointing to the file, which gets the
// new text; the temporary file was made beside the target, not the link.
TEST_F(Files, SaveThroughASymbolicLinkWritesItsTarget)
{
    fs::create_directory(folder / "real");
    Write("real/doc.xml", "<old/>");
    fs::create_symlink("real/doc.xml", folder / "relative.xml");
    fs::create_symlink(folder / "real" / "doc.xml", folder / "absolute.xml");
    const struct {
        const char* link;
        const char* text;
    } cases[] = {{"relative.xml", "<rel/>"}, {"absolute.xml", "<abs/>"}};
    for (const auto& [link, text] : cases) {
        CMarkupSTL doc;
        doc.SetDocument(text);
        ASSERT_TRUE(doc.Save(Path(link).c_str())) << link;
        EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
        EXPECT_EQ(Read("real/doc.xml"), doc.GetDocument()) << link;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "real"), fs::directory_iterator()), 1);
}

// A dangling link gets its target created and stays a link; a chain of links is followed to its end; a loop
// is refused with the system's reason and writes nothing.
TEST_F(Files, SaveThroughDanglingLinksAndLoops)
{
    fs::create_directory(folder / "real");
    fs::create_symlink("real/new.xml", folder / "dangling.xml");
    fs::create_symlink("dangling.xml", folder / "chain.xml");
    fs::create_symlink("loop.xml", folder / "loop.xml");
    CMarkupSTL doc;
    doc.SetDocument("<new/>");
    ASSERT_TRUE(doc.Save(Path("chain.xml").c_str())) << doc.GetError();
    EXPECT_TRUE(fs::is_symlink(folder / "chain.xml"));
    EXPECT_TRUE(fs::is_symlink(folder / "dangling.xml"));
    EXPECT_EQ(Read("real/new.xml"), "<new/>");
    EXPECT_FALSE(doc.Save(Path("loop.xml").c_str()));
    EXPECT_EQ(doc.GetError(), std::strerror(ELOOP));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
}

// A process killed between writing and renaming leaves "<target>.mavrost-tmp-<pid>-<n>": the next save into
// the folder removes those of processes that no longer run, and nothing else.
TEST_F(Files, SaveRemovesTemporariesOfEndedProcessesOnly)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = "doc.xml.mavrost-tmp-" + std::to_string(child) + "-3";
    const char* kept[] = {"doc.xml.mavrost-tmp-1-0", "doc.xml.mavrost-tmp-x-0", "doc.xml.mavrost-tmp-12",
                          "other.tmp123_0"};
    Write(dead.c_str(), "<half");
    for (const char* name : kept)
        Write(name, "<half");
    CMarkupSTL doc;
    doc.SetDocument("<new/>");
    ASSERT_TRUE(doc.Save(Path("doc.xml").c_str())) << doc.GetError();
    EXPECT_FALSE(fs::exists(folder / dead));
    for (const char* name : kept)
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_EQ(Read("doc.xml"), "<new/>");
}

TEST(Utf, ConversionEdges)
{
    using mavrost::xml::Utf16ToUtf8;
    using mavrost::xml::Utf8ToUtf16;
    EXPECT_EQ(Utf16ToUtf8({'a', 0, 'b'}), "a");
    EXPECT_EQ(Utf16ToUtf8({'a', 0xD83D, 0}), "a");
    EXPECT_EQ(Utf16ToUtf8({0x20AC}), "\xe2\x82\xac");
    EXPECT_EQ(Utf8ToUtf16("a\xc3(b"), (std::vector<uint16_t> {'a', '?', '(', 'b'}));
    EXPECT_EQ(Utf8ToUtf16("\xe2\x82"), (std::vector<uint16_t> {'?'}));
    EXPECT_EQ(Utf8ToUtf16(std::string_view("x\0y", 3)), (std::vector<uint16_t> {'x'}));
    EXPECT_EQ(Utf8ToUtf16("\xf0\x9f\x98\x80"), (std::vector<uint16_t> {0xD83D, 0xDE00}));
    EXPECT_EQ(Utf8ToUtf16("\xf7\xbf\xbf\xbf"), (std::vector<uint16_t> {'?'}));
}

}  // namespace

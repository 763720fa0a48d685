// Named files: open modes, stream operations, duplicates and stored paths.
#include "kernel/iobuf.h"
#include "kernel/text.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>

namespace {

std::string str(const Ttext& t)
{
    return static_cast<const char*>(t);
}

TEST(File, WritesReadsAndSeeks)
{
    Scratch s;
    Ttext name(s.path("input.dat").c_str());
    StcFile f;
    ASSERT_TRUE(f.Open(name, StcFile::Write));
    EXPECT_EQ(f.put("abcdef", 6), 6u);
    EXPECT_TRUE(f << 7);  // binary values
    EXPECT_EQ(f.putf("|%d", 42), 3u);
    f.Close();
    // Built with an explicit length because of the zero bytes: six letters, the four bytes of the
    // int 7 with the lowest first, and three characters of text make 13.
    EXPECT_EQ(s.read("input.dat"), std::string("abcdef\x07\0\0\0|42", 13));

    ASSERT_TRUE(f.Open(name, StcFile::Read));
    char buf[4] = {};
    EXPECT_EQ(f.get(buf, 3), 3u);
    EXPECT_EQ(std::string(buf), "abc");
    EXPECT_EQ(f.tell(), 3u);
    // The pushed back X takes the place of c, the last byte read. The seek to 6 then lands on the
    // int, and after it three bytes remain, so a get of four returns 3 and the next one 0.
    EXPECT_EQ(f.unget('X'), 'X');
    EXPECT_EQ(f.get(buf, 1), 1u);
    EXPECT_EQ(buf[0], 'X');
    EXPECT_TRUE(f.seek(6));
    int v = 0;
    EXPECT_TRUE(f >> v);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(f.get(buf, 4), 3u);
    EXPECT_EQ(f.get(buf, 4), 0u);
    EXPECT_GT(f.Handle(), 2u);
}

TEST(File, FlagsChooseTheMode)
{
    Scratch s;
    s.write("a.txt", "one");
    Ttext a(s.path("a.txt").c_str()), missing(s.path("none.txt").c_str());
    // answer is what Open returns, opened whether a handle is there afterwards. They differ for
    // 0x08, which just asks whether the name exists, so true alone is no proof of an open file.
    const struct {
        const Ttext* name;
        unsigned flags;
        bool answer;
        bool opened;
    } cases[] = {
        {&a, 8, true, false},  {&missing, 8, false, false}, {&a, 0x89, false, false},    {&a, 0x80, false, false},
        {&a, 4, false, false}, {&a, 0, false, false},       {&missing, 1, false, false}, {&missing, 3, false, false},
        {&a, 1, true, true},   {&a, 3, true, true},         {&a, 0x29, true, false},  // 0x08 wins over append
    };
    for (const auto& c : cases) {
        StcFile f;
        EXPECT_EQ(f.Open(*c.name, c.flags), c.answer) << std::hex << c.flags;
        EXPECT_EQ(f.Handle() != ~std::uintptr_t(0), c.opened) << std::hex << c.flags;
    }
    StcFile f;
    ASSERT_TRUE(f.Open(a, 0x22));  // append: 0x02 is cleared by 0x20
    f.put("+two", 4);
    // Opens again without a Close; the final content shows that the first text is in the file
    // before the second is appended.
    ASSERT_TRUE(f.Open(a, 0x21));
    f.put("+three", 6);
    f.Close();
    EXPECT_EQ(s.read("a.txt"), "one+two+three");
}

TEST(File, OperationsWithoutAFileDoNothing)
{
    StcFile f;
    char c;
    EXPECT_EQ(f.put("x", 1), 0u);
    EXPECT_EQ(f.get(&c, 1), 0u);
    EXPECT_EQ(f.unget('x'), 0);
    EXPECT_EQ(f.tell(), 0u);
    EXPECT_FALSE(f.seek(0));
    Thandle* dup = nullptr;
    EXPECT_FALSE(f.Dup(dup));
    EXPECT_EQ(f.Handle(), ~std::uintptr_t(0));
    f.Close();
}

TEST(File, AnswersItsInterfaces)
{
    StcFile f;
    EXPECT_EQ(f.Query(Tiobuf::ID), static_cast<Thandle*>(&f));
    EXPECT_EQ(f.Query(Tstream::ID), static_cast<Tstream*>(&f));
    EXPECT_EQ(f.Query(Tbuffer::ID), static_cast<Tstream*>(&f));
    EXPECT_EQ(f.Query(Thandle::ID), static_cast<Thandle*>(&f));
}

TEST(File, DuplicatesWriteIntoTheSameFile)
{
    Scratch s;
    // Update keeps the old content and starts at its beginning: a replaces 0, and b lands behind
    // it. If the duplicate had a position of its own, b would overwrite a and the file would hold
    // just "b".
    const struct {
        unsigned flags;
        const char* want;
    } cases[] = {{StcFile::Write, "ab"}, {StcFile::Append, "0ab"}, {StcFile::Update, "ab"}};
    for (const auto& c : cases) {
        s.write("log.txt", "0");
        auto* f = new StcFile;
        ASSERT_TRUE(f->Open(Ttext(s.path("log.txt").c_str()), c.flags));
        f->put("a", 1);
        Thandle* dup = nullptr;
        ASSERT_TRUE(f->Dup(dup));
        f->Close();
        // The original is closed and destroyed before the duplicate writes, so the duplicate must
        // hold the file by itself.
        delete f;
        auto* stream = dynamic_cast<Tstream*>(dup->Query(Tstream::ID));
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(stream->put("b", 1), 1u) << c.flags;
        dup->Close();
        EXPECT_EQ(s.read("log.txt"), c.want) << c.flags;
    }
}

TEST(File, StandardStreamsAreSharedAndNeverClosed)
{
    {
        Tiobuf out(stdout);
        Thandle* dup = nullptr;
        ASSERT_TRUE(out.Dup(dup));
        EXPECT_EQ(dup->Handle(), 1u);
        dup->Close();
    }
    // By now the duplicate is closed and out destroyed; fcntl would give -1 if either had closed
    // descriptor 1.
    EXPECT_NE(fcntl(1, F_GETFD), -1);
    EXPECT_EQ(std::fflush(stdout), 0);
}

TEST(File, NormalisesTheStoredPath)
{
    const struct {
        const char* name;
        const char* source;
        const char* path;
        const char* file;
        const char* title;
    } cases[] = {
        {"C:\\data\\run\\input.dat", "C:/data/run/input.dat", "C:/data/run/", "input.dat", "input"},
        {"C:/data/./run/input.dat", "C:/data/run/input.dat", "C:/data/run/", "input.dat", "input"},
        {"//server/share/a.xml", "/server/share/a.xml", "/server/share/", "a.xml", "a"},
        {"C:/a/../b.txt", "C:/a/../b.txt", "C:/a/../", "b.txt", "b"},
        {"/tmp/x.tar.gz", "/tmp/x.tar.gz", "/tmp/", "x.tar.gz", "x.tar"},
        {"/tmp/noext", "/tmp/noext", "/tmp/", "noext", "noext"},
    };
    // The parts are stored although the open fails. Backslashes become slashes, "/./" and the
    // doubled slash shrink to one slash, but ".." stays. The title loses just the last extension,
    // so x.tar.gz gives x.tar.
    for (const auto& c : cases) {
        StcFile f;
        EXPECT_FALSE(f.Open(Ttext(c.name), StcFile::Read));  // the name does not exist
        EXPECT_EQ(str(f.Source()), c.source);
        EXPECT_EQ(str(f.Path()), c.path);
        EXPECT_EQ(str(f.Name()), c.file);
        EXPECT_EQ(str(f.Title()), c.title);
    }
}

TEST(File, RelativeNamesOpenAgainstTheCurrentDirectory)
{
    Scratch s;
    std::filesystem::create_directory(s.path("run"));
    s.write("run/x.dat", "x");
    // The folder names below use 250 of these characters, as a file name on Linux usually may have
    // at most 255 bytes.
    std::string deep(300, 'd');  // no fixed limit on a path part
    std::filesystem::create_directory(s.path("run/" + deep.substr(0, 250)));
    auto saved = std::filesystem::current_path();
    std::filesystem::current_path(s.dir());
    StcFile f;
    EXPECT_TRUE(f.Open(Ttext("run/x.dat"), StcFile::Read));
    EXPECT_EQ(str(f.Source()), s.dir() + "/run/x.dat");
    EXPECT_FALSE(f.Open(Ttext("run\\x.dat"), StcFile::Read));  // opened as given
    EXPECT_EQ(str(f.Source()), s.dir() + "/run/x.dat");
    std::filesystem::current_path(s.path("run/" + deep.substr(0, 250)));
    f.Open(Ttext("y.txt"), 8);
    EXPECT_EQ(str(f.Path()), s.dir() + "/run/" + deep.substr(0, 250) + "/");
    // The checks above are EXPECTs, which do not leave the test, so this way back is reached after
    // a failed one too.
    std::filesystem::current_path(saved);
}

}  // namespace

namespace {

// In a child process: opens a file, uses up every descriptor, duplicates.
[[noreturn]] void duplicate_without_descriptors()
{
    Scratch s;
    StcFile f;
    if (!f.Open(Ttext(s.path("d.txt").c_str()), StcFile::Write))
        std::_Exit(2);
    // Lowered once f is open, so the file already has its descriptor and the loop has few left to
    // use up.
    rlimit limit {64, 64};
    setrlimit(RLIMIT_NOFILE, &limit);
    while (open("/dev/null", O_RDONLY) >= 0) { }
    Thandle* dup = nullptr;
    // 0 needs both a refusal and a pointer that is still null; 2 is kept for a failed set-up.
    // _Exit ends the child without running destructors.
    std::_Exit(f.Dup(dup) || dup ? 1 : 0);
}

TEST(File, DuplicateFailsWhenNoDescriptorIsLeft)
{
    // The lowered limit stays in the child process, so later tests keep their descriptors.
    EXPECT_EXIT(duplicate_without_descriptors(), testing::ExitedWithCode(0), "");
}

}  // namespace

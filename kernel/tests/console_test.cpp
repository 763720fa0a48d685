// Console streams over attached handles, and the process's message prints.
#include "kernel/console.h"
#include "kernel/iobuf.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "kernel/seh.h"
#include "kernel/text.h"
#include "language.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

std::string str(const Ttext& t)
{
    return static_cast<const char*>(t);
}

// A handle whose duplicate fails.
struct NoDup : Thandle { };

// Points cerr at a file for the time of a test.
class CapturedErr {
public:
    CapturedErr() { EXPECT_TRUE(cerr.Open(Ttext(dir_.path("err.txt").c_str()), StcFile::Write)); }
    ~CapturedErr() { restore(); }
    CapturedErr(const CapturedErr&) = delete;
    CapturedErr& operator=(const CapturedErr&) = delete;
    // cerr is pointed back before the file is read, so a Report that follows text() no longer
    // lands in it. The destructor then calls restore() a second time, which must stay harmless.
    std::string text()
    {
        restore();
        return dir_.read("err.txt");
    }

private:
    // Frame answers Tiobuf::CERR with the handle to go back to; without that answer cerr would
    // stay on the file.
    void restore()
    {
        if (auto* h = query_interface<Thandle>(Frame, Tiobuf::CERR))
            cerr.Attach(*h);
    }
    // Destroyed after the destructor's body has run, so cerr has left the file before the folder
    // object goes.
    Scratch dir_;
};

TEST(Console, StandardStreamsAreAttachedAtLoad)
{
    EXPECT_EQ(cin.Handle(), 0u);
    EXPECT_EQ(cout.Handle(), 1u);
    EXPECT_EQ(cerr.Handle(), 2u);
    // clog has nothing attached at load and still gives handle 0, the number cin has. What tells
    // it apart is that writes to it return 0.
    EXPECT_EQ(clog.Handle(), 0u);
    EXPECT_EQ(clog.putf("x"), 0u);
    EXPECT_EQ(clog << "x", 0u);
    EXPECT_EQ(cout.Query(Tstream::ID), static_cast<Tstream*>(&cout));
    EXPECT_EQ(cout.Query(Tstdio::ID), static_cast<Thandle*>(&cout));
    EXPECT_EQ(cout.Query(Tobject::ID), static_cast<Thandle*>(&cout));
}

TEST(Console, ClogAppendsToItsRunLog)
{
    Scratch s;
    s.write("run.log", "old|");
    Ttext log(s.path("run.log").c_str());
    // 0x22 joins append (0x20) with write (0x02), and append wins, so the old content stays. The
    // eight characters of "stage 1|" follow, then 2.5 and 7 as text with nothing between them,
    // which reads as 2.57.
    ASSERT_TRUE(clog.Open(log, 0x22));
    EXPECT_EQ(clog.putf("%s %d|", "stage", 1), 8u);
    EXPECT_TRUE(clog << 2.5);
    EXPECT_TRUE(clog << 7);
    clog.Close();
    EXPECT_EQ(clog.putf("lost"), 0u);
    EXPECT_EQ(s.read("run.log"), "old|stage 1|2.57");
    ASSERT_TRUE(clog.Open(log, StcFile::Write));
    clog.putf("new");
    clog.Close();
    EXPECT_EQ(s.read("run.log"), "new");
}

TEST(Console, FailedOpenOrAttachLeavesTheStreamUnattached)
{
    Scratch s;
    ASSERT_TRUE(clog.Open(Ttext(s.path("a.log").c_str()), StcFile::Write));
    // A failed Open still lets go of the file that was open before, so the putf after it finds no
    // target and a.log stays empty. The failed Attach further down does the same.
    EXPECT_FALSE(clog.Open(Ttext(s.path("no/such/b.log").c_str()), StcFile::Write));
    EXPECT_EQ(clog.putf("x"), 0u);
    ASSERT_TRUE(clog.Open(Ttext(s.path("a.log").c_str()), StcFile::Write));
    NoDup h;
    EXPECT_FALSE(clog.Attach(h));
    EXPECT_EQ(clog.putf("x"), 0u);
    EXPECT_EQ(s.read("a.log"), "");
}

TEST(Console, ReadsFormattedValuesAndLines)
{
    Scratch s;
    s.write("in.txt", "42 300\r\nsecond line\nlast");
    ASSERT_TRUE(clog.Open(Ttext(s.path("in.txt").c_str()), StcFile::Read));
    int n = 0;
    unsigned char low = 0;
    EXPECT_TRUE(clog >> n);
    // 300 does not fit an unsigned char; the low eight bits are kept, 300 - 256 = 44. The read
    // stops before the line end, so the next line read gets just the carriage return and newline:
    // two characters counted, none stored. A count of 0 therefore means the end of the input, not
    // an empty line.
    EXPECT_TRUE(clog >> low);
    EXPECT_EQ(n, 42);
    EXPECT_EQ(low, 300 % 256);
    Ttext line;
    EXPECT_EQ(clog >> line, 2u);  // the rest of the first line
    EXPECT_EQ(str(line), "");
    EXPECT_GT(clog >> line, 0u);
    EXPECT_EQ(str(line), "second line");
    EXPECT_GT(clog >> line, 0u);
    EXPECT_EQ(str(line), "last");
    EXPECT_EQ(clog >> line, 0u);
    clog.Close();
}

TEST(Report, PrintsFacilitySeverityAndNumber)
{
    Language en("en_US.UTF-8");
    // A code is split by its bits. In 0xA002001A the top two bits, binary 10, give W, the digits
    // 002 give Mdl and the last three give 01A. Top bits 11 give E, and 01 or 00 give M.
    // 0x200A1234 prints as 234, so the digit before the last three is dropped; an unknown number
    // still gets its prefix.
    const struct {
        int code;
        const char* arg;
        int number;
        const char* line;
    } cases[] = {
        {static_cast<int>(0xE0020004), nullptr, 0,
         "Mdl(E#004): Dispatch-ID does not map to a defined property or method\n"},
        {static_cast<int>(0xA002001A), nullptr, 0x2F, "Mdl(W#01A): Interface ID(2F) already assigned\n"},
        {static_cast<int>(0xA0020016), "m1", 0, "Mdl(W#016): Module 'm1' already defined\n"},
        {static_cast<int>(0xE0010001), "x.xml", 0, "Stc(E#001): Unable to open 'x.xml'\n"},
        {static_cast<int>(0x60020021), nullptr, 0, "Mdl(M#021): kormdl [-spxmhlcdtIXS arguments] <file>\n"},
        {static_cast<int>(0xE00A0012), nullptr, 0, "Wnt(E#012): Unknown error code\n"},
        {static_cast<int>(0xE00A0010), nullptr, 0, "Wnt(E#010): Solid modeller: a set operation gave no valid solid\n"},
        {static_cast<int>(0x200A1234), nullptr, 0, "Wnt(M#234): Unknown error code\n"},
    };
    for (const auto& c : cases) {
        CapturedErr err;
        if (c.arg)
            EXPECT_TRUE(Frame.Report(c.code, c.arg));
        else
            EXPECT_TRUE(Frame.Report(c.code, c.number));
        EXPECT_EQ(err.text(), c.line);
    }
}

TEST(Report, GermanAndPlainTexts)
{
    Language de("de_AT.UTF-8");
    {
        CapturedErr err;
        Frame.Report(static_cast<int>(0xE0010007), "tmp");
        EXPECT_EQ(err.text(), "Stc(E#007): Verzeichnis 'tmp' existiert nicht\n");
    }
    {
        CapturedErr err;
        Frame.Report(static_cast<int>(0xE00A0009));
        EXPECT_EQ(err.text(),
                  "Wnt(E#009): Körpermodell: zwei Flächen treffen sich mit entgegengesetzt parallelen "
                  "Normalen auf verschiedenen Ebenen\n");
    }
    {
        CapturedErr err;
        // Code 0 stands for no message: the call succeeds and prints nothing.
        EXPECT_TRUE(Frame.Report(0));
        EXPECT_EQ(err.text(), "");
    }
    Language en("en_US.UTF-8");
    {
        // A text of the system is printed as it is, not used as a format.
        CapturedErr err;
        Frame.Report(2, "ignored");
        EXPECT_EQ(err.text(), "Wnt(M#002): No such file or directory\n");
    }
    Ttext t;
    // %m uses up an argument, the error number 2, where the C library's %m would read errno; the
    // %s after it therefore gets "next".
    t.fmtcpy("%m|%s", 2, "next");
    EXPECT_EQ(str(t), "No such file or directory|next");
}

TEST(Report, RaiseThrowsTheCode)
{
    try {
        Frame.Raise(static_cast<int>(0xE0010005));
        FAIL() << "no exception";
    } catch (const SEH_TYPE& e) {
        EXPECT_EQ(static_cast<unsigned>(e.code), 0xE0010005u);
    }
}

TEST(Report, LastErrorIsTheSystemsErrorNumber)
{
    Language en("en_US.UTF-8");
    errno = ENOENT;
    EXPECT_EQ(Frame.LastError(), ENOENT);
    try {
        Frame.RaiseLastError();
        FAIL() << "no exception";
    } catch (const SEH_TYPE& e) {
        EXPECT_EQ(e.code, ENOENT);
    }
    // The capture is set up before errno is assigned, because opening its file may change errno.
    // EACCES is 13, printed in hex as 00D.
    CapturedErr err;
    errno = EACCES;
    EXPECT_TRUE(Frame.ReportLastError());
    EXPECT_EQ(Frame.LastError(), 0);  // a print clears it
    EXPECT_EQ(err.text(), "Wnt(M#00D): Permission denied\n");
}

TEST(Process, EnvironmentAndDirectory)
{
    EXPECT_EQ(str(Frame.GetEnv("KORDYN_NOT_SET")), "");
    EXPECT_TRUE(Frame.SetEnv("KORDYN_TEST_VAR", "a=b c"));
    EXPECT_EQ(str(Frame.GetEnv("KORDYN_TEST_VAR")), "a=b c");
    Ttext here = Frame.CurrentDirectory();
    EXPECT_TRUE(Frame.ChangeDirectory("."));
    EXPECT_TRUE(Frame.ChangeDirectory(""));
    EXPECT_EQ(str(Frame.CurrentDirectory()), str(here));
    Scratch s;
    EXPECT_TRUE(Frame.ChangeDirectory(s.dir().c_str()));
    EXPECT_EQ(str(Frame.CurrentDirectory()), std::filesystem::canonical(s.dir()).string());
    EXPECT_FALSE(Frame.ChangeDirectory("/no/such/folder"));
    // Goes back before s is destroyed, so that later tests do not start in the scratch folder.
    EXPECT_TRUE(Frame.ChangeDirectory(here));
}

TEST(Process, ArgumentsComeFromTheCommandLine)
{
    EXPECT_NE(str(Frame.Argument(0)), "");
    EXPECT_EQ(str(Frame.Argument(1000)), "");
}

TEST(Process, CommandLineWords)
{
    // An empty answer has two meanings: the word is "" itself, or the line has no word of that
    // number. An empty word still counts, so in the last case q is number 2. An open quote runs to
    // the end, nothing is found behind the comma, and backquotes keep double quotes inside them.
    // The literal with \x01 is split in two because \x01b would be taken as one hex escape.
    const struct {
        const char* line;
        int n;
        const char* word;
    } cases[] = {
        {"prog.exe -x \"a b\" c", 0, "prog.exe"},
        {"prog.exe -x \"a b\" c", 1, "-x"},
        {"prog.exe -x \"a b\" c", 2, "a b"},
        {"prog.exe -x \"a b\" c", 3, "c"},
        {"prog.exe -x \"a b\" c", 4, ""},
        {"a \"b", 1, "b"},
        {"a \"b", 2, ""},
        {"a,b", 0, "a"},
        {"a,b", 1, ""},
        {"p -? /?", 1, "-?"},
        {"p -? /?", 2, "/?"},
        {"p `x \"y\"` z", 1, "x \"y\""},
        {"p /data/Stäbe.xml x", 1, "/data/Stäbe.xml"},
        {"p Müller", 1, "Müller"},
        {"p \x01 q", 1, "q"},
        {"p a\x01"
         "b",
         1, ""},
        {"  lead\ttab", 1, "tab"},
        {"a(b", 0, "a"},
        {"a(b", 1, "(b"},
        {"^x", 0, ""},
        {"p -o=1", 1, "-o=1"},
        {"p \"\" q", 1, ""},
        {"p \"\" q", 2, "q"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(command_line_word(c.line, c.n)), c.word) << c.line << " #" << c.n;
}

}  // namespace

#include "process.h"

#include <cstring>

namespace {

enum Action : unsigned char {
    Skip,
    Keep,
    Fail,
    EndBefore,
    EndSkip,
    EndWith,
    EndOfText,
    NoToken,
    Word,  // a word starts at the character
    Option,  // an option starts at the character
    BackQuote,  // a back-quoted token starts after it
    DoubleQuote,  // a double-quoted token starts after it
    ToOption,  // keep it and go on as an option
};

enum Class : unsigned char {
    End,
    Space,
    Control,
    Quote,
    Tick,
    Apostrophe,
    Joiner,
    Caret,
    Symbol,
    Separator,
    Bar,
    Mark,
    Dash,
    Slash,
    Question,
    Letter,
    High,
    Last,
    ClassCount
};

// Actions by character class and mode: 0 between tokens, 1 back-quoted,
// 2 double-quoted, 3 in a word, 4 in an option, 5 right after '-' or '/'.
constexpr Action kActions[ClassCount][6] = {
    /* End */ {NoToken, EndOfText, EndOfText, EndBefore, EndBefore, EndBefore},
    /* Space */ {Skip, Keep, Keep, EndBefore, EndBefore, EndBefore},
    /* Control */ {Skip, Fail, Fail, Fail, Fail, Fail},
    /* " */ {DoubleQuote, Keep, EndSkip, Keep, EndBefore, Fail},
    /* ` */ {BackQuote, EndSkip, Keep, Keep, EndBefore, Fail},
    /* ' */ {Word, Keep, Keep, Keep, EndBefore, Fail},
    /* & ( ) */ {Word, Keep, Keep, EndBefore, EndBefore, Fail},
    /* ^ */ {Fail, Keep, Keep, EndBefore, EndBefore, Fail},
    /* ! # $ % * + < [ @ */ {Word, Keep, Keep, EndBefore, Keep, Fail},
    /* , ; = > ] */ {Fail, Keep, Keep, EndBefore, Keep, Fail},
    /* | } */ {Fail, Keep, Keep, Keep, Keep, Fail},
    /* . : \ _ { ~ */ {Word, Keep, Keep, Keep, Keep, Fail},
    /* - */ {Option, Keep, Keep, Keep, Keep, ToOption},
    /* / */ {Option, Keep, Keep, Keep, Keep, Fail},
    /* ? */ {Word, Keep, Keep, EndBefore, Keep, EndWith},
    /* letters, digits */ {Word, Keep, Keep, Keep, Keep, ToOption},
    /* 127 */ {Fail, EndSkip, EndSkip, EndBefore, Fail, Fail},
    /* 255 */ {Fail, Fail, Fail, Fail, Fail, Fail},
};

// Bytes from 128 on are letters: a German path is one word.
Class class_of(unsigned char c)
{
    if (c == 0)
        return End;
    if ((c >= 9 && c <= 13) || c == ' ')
        return Space;
    if (c < 32)
        return Control;
    if (c == 127)
        return High;
    if (c >= 128)
        return Letter;
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return Letter;
    switch (c) {
    case '"':
        return Quote;
    case '`':
        return Tick;
    case '\'':
        return Apostrophe;
    case '^':
        return Caret;
    case '-':
        return Dash;
    case '/':
        return Slash;
    case '?':
        return Question;
    default:
        break;
    }
    if (std::strchr("&()", c))
        return Joiner;
    if (std::strchr("!#$%*+<[@", c))
        return Symbol;
    if (std::strchr(",;=>]", c))
        return Separator;
    if (std::strchr("|}", c))
        return Bar;
    return Mark;  // . : \ _ { ~
}

}  // namespace

Ttext command_line_word(const char* line, int n)
{
    if (!line)
        return Ttext("");
    int mode = 0;
    const char* start = line;
    for (const char* p = line;;) {
        Action a = kActions[class_of(static_cast<unsigned char>(*p))][mode];
        const char* end = nullptr;  // where a token that ends here stops
        const char* next = p + 1;
        switch (a) {
        case Skip:
            ++p;
            continue;
        case Keep:
            ++p;
            continue;
        case Fail:
        case NoToken:
            return Ttext("");
        case Word:
            start = p++;
            mode = 3;
            continue;
        case Option:
            start = p++;
            mode = 5;
            continue;
        case BackQuote:
            start = ++p;
            mode = 1;
            continue;
        case DoubleQuote:
            start = ++p;
            mode = 2;
            continue;
        case ToOption:
            ++p;
            mode = 4;
            continue;
        case EndBefore:
            end = p;
            next = p;
            break;
        case EndSkip:
            end = p;
            break;
        case EndWith:
            end = p + 1;
            break;
        case EndOfText:
            end = p;
            next = p;
            break;
        }
        if (--n < 0)
            return Ttext(start, static_cast<unsigned>(end - start));
        if (!*p)
            return Ttext("");
        mode = 0;
        p = next;
    }
}

// The process object: class registry, attached modules, standard streams
// and the process services (directory, environment, command line, exit).
#pragma once

#include "context.h"
#include "kordyn_api.h"
#include "object.h"
#include "text.h"

class KORDYN_API Tprocess : public Thandle, public Tcontext, public Tfactory, public Tresource {
public:
    static constexpr int ID = 0x10A00;

    int _guid() const override;
    // "" when it cannot be read.
    virtual Ttext CurrentDirectory() = 0;
    // "" and "." succeed without a change.
    virtual bool ChangeDirectory(const Ttext& dir) = 0;
    // "" when the variable is not set.
    virtual Ttext GetEnv(const Ttext& name) = 0;
    virtual bool SetEnv(const Ttext& name, const Ttext& value) = 0;
    virtual Ttext CommandLine() = 0;
    // Word n of the command line (0 is the program); "" when there is none.
    virtual Ttext Argument(int n) = 0;
    [[noreturn]] virtual void Exit(int code) = 0;
};

// Word n of a command line, read as the console's shell reads it: quoted
// words, options after '-' or '/', and "" at a character that cannot stand there.
KORDYN_API Ttext command_line_word(const char* line, int n);

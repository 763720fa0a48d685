// The browser client of a page: runs script functions of its main frame.
#pragma once

#include <thread>

class c_cefBrowser {
public:
    virtual ~c_cefBrowser() = default;
    // Calls the named function with the text as its one string argument;
    // false when the browser is gone.
    virtual bool ExecuteJSArg(const char* funktion, const char* text) = 0;

    // The thread that owns the browser's window.
    std::thread::id Fenster = std::this_thread::get_id();
};

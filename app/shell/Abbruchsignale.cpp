#include "app/shell/Abbruchsignale.h"

#include "xml/TextFile.h"

#include <csignal>

namespace {

void Abbruch(int signal)
{
    mavrost::xml::RemovePendingTemporary();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void AbbruchsignaleAbfangen()
{
    struct sigaction aktion { };
    aktion.sa_handler = Abbruch;
    sigemptyset(&aktion.sa_mask);
    for (const int s : {SIGINT, SIGTERM})
        ::sigaction(s, &aktion, nullptr);
}

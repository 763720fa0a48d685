// mavrost-form form|apply|edit|template ...: the reinforcement forms from the command line (see Formularbefehl.h).
#include "app/shell/Formularbefehl.h"

int main(int argc, char** argv)
{
    return Formularbefehl(argc, argv);
}

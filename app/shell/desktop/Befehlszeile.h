// The desktop program's command line: automatic test mode with its test list, the developer channel of service
// packs, and the postfix of the settings key.
#pragma once

#include <string>
#include <vector>

class CMavrCommandLineInfo {
public:
    int m_bServicePack = 0;  // "servicepack": the developer channel
    int m_bAuto = 0;  // "auto": the automatic test run
    std::string m_strTestliste = "TestlaufDefault.xml";  // relative to the program folder
    std::string m_strRegPostfix;  // appended directly to "mavrost" to form the settings key
    int m_bTestlisteWeiter = 0;  // plain arguments still belong to the test-list name

    // One argument without its leading "-" (flag: it had one). The words are found anywhere in a
    // lower-case copy, in the order auto, servicepack, regpostfix, and at most one of them counts.
    void ParseParam(const std::string& param, bool flag, bool last);

    // Every argument after the program's name, as the shell split them.
    void ParseCommandLine(const std::vector<std::string>& argumente);
};

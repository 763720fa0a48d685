#include "app/shell/desktop/Befehlszeile.h"

namespace {

std::string Klein(const std::string& text)
{
    std::string klein = text;
    for (char& c : klein)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return klein;
}

}  // namespace

void CMavrCommandLineInfo::ParseParam(const std::string& param, bool flag, bool /*last*/)
{
    const std::string klein = Klein(param);
    if (!flag && m_bTestlisteWeiter == 1) {
        // A file name with blanks that the shell split is put together again.
        m_strTestliste += " " + klein;
        return;
    }
    m_bTestlisteWeiter = 0;
    if (klein.find("auto") != std::string::npos) {
        m_bAuto = 1;
        if (const size_t xml = klein.find("xml-"); xml != std::string::npos) {
            m_strTestliste = klein.substr(xml + 4);
            m_bTestlisteWeiter = 1;
        }
    } else if (klein.find("servicepack") != std::string::npos) {
        m_bServicePack = 1;
    } else if (klein.find("regpostfix") != std::string::npos) {
        std::string postfix = klein;
        for (size_t bei; (bei = postfix.find("regpostfix:")) != std::string::npos;)
            postfix.erase(bei, 11);
        m_strRegPostfix = postfix;
    }
}

void CMavrCommandLineInfo::ParseCommandLine(const std::vector<std::string>& argumente)
{
    for (size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        // Only "-" marks a switch: on Linux "/" begins a path.
        const bool flag = !a.empty() && a[0] == '-';
        ParseParam(flag ? a.substr(1) : a, flag, i + 1 == argumente.size());
    }
}

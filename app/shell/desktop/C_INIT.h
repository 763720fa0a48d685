// The program's one application-wide state: the active project and section, the state word, the open component,
// the status and conversion windows, the calculation messages, the run's temporary folder, and the names of the
// component kinds and materials.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CDlgMavrStatus;
class CDlgConvertDB;
class CDlgConvertInfo;

// The component in work, as its row stores it.
struct BAUTEIL {
    int32_t BTLnr = 0;
    int32_t info[6] = {};  // [0] the kind number, [1] flags (bit 0: not yet stored; bits 16, 17: the material)
    std::string BTLkurz;  // at most 49 bytes
    std::string BTLlang;  // at most 99 bytes: the designation of printed output
    int32_t info2[2] = {};
};

class C_INIT {
public:
    // Capacities of the text fields in ISO-8859-1 bytes; a longer text is cut.
    static constexpr size_t kKurz = 49, kLang = 99, kOrt = 127, kPfad = 259;

    static C_INIT& Get();

    int32_t activeProNr = 1;  // 1 is the hidden system project: none
    std::string activeProKurz, activeProLang, activeBauherr, activeOrt;
    int32_t activeAbsNr = 1;
    std::string activeAbsKurz, activeAbsLang;
    uint32_t statFlag = 0;  // bits 0 to 4: the kind of window opened last (16 a component window)
    BAUTEIL bauteil;
    std::string tempDir;  // the run's temporary folder with a trailing "/"
    std::vector<std::string> calcInfo;
    const std::map<int, std::string> bauteilTypen;
    const std::map<int, std::string> bauteilMaterialien;

    // How a message box with a text and a box type is shown, returning its answer; until the windows set one,
    // the process's message box with OK (1).
    std::function<int(const std::string& text, int typ)> meldungsbox;

    // A text cut to a field's capacity.
    static std::string Kuerzen(const std::string& text, size_t kapazitaet) { return text.substr(0, kapazitaet); }
    void SetzeProjekt(int32_t nr, const std::string& kurz, const std::string& lang, const std::string& bauherr,
                      const std::string& ort);
    void SetzeAbschnitt(int32_t nr, const std::string& kurz, const std::string& lang);

    // "P: <project> A: <section> " for the caption, each part only with its name; "" with no project active.
    std::string GetActivePathText() const;
    // No text empties the list (1). With show the box's answer. Else a text not yet held goes to the open status
    // window as an error line or, without one, to the list (1).
    int AddCalcInfo(const std::string& text, bool show = false, int typ = 0);
    // A status line in the status window when it is open; 0.
    int AddStatusText(const std::string& text);

    // The windows, made on first use (the toolkit must run by then).
    CDlgMavrStatus& Status();
    CDlgConvertDB& ConvertDB();
    CDlgConvertInfo& ConvertInfo();
    // Whether the status window has been made and is open.
    bool StatusOffen() const;
    // Ends the windows while the toolkit still runs (at shut-down).
    void FensterEntfernen();

    C_INIT();
    ~C_INIT();
    C_INIT(const C_INIT&) = delete;
    C_INIT& operator=(const C_INIT&) = delete;

private:
    std::unique_ptr<CDlgMavrStatus> status_;
    std::unique_ptr<CDlgConvertDB> convertDB_;
    std::unique_ptr<CDlgConvertInfo> convertInfo_;
};

// The numbers of the window messages and commands the desktop's windows exchange: the private messages of the
// main frame (1025 to 1080), the class library's window messages and the command identifiers.
#pragma once

namespace nachricht {

// Window messages of the class library, with the numbers they always had.
inline constexpr unsigned kClose = 0x0010;  // WM_CLOSE
inline constexpr unsigned kCommand = 0x0111;  // WM_COMMAND: wParam the command, lParam the receiving window

inline constexpr unsigned kUpdateToolbars = 1026;
inline constexpr unsigned kSaveAndClose = 1030;
inline constexpr unsigned kBtlNew = 1034;
inline constexpr unsigned kUpdateCaption = 1039;
inline constexpr unsigned kZoomMaxPaper = 1040;
inline constexpr unsigned kStartWnd = 1041;
inline constexpr unsigned kShowCalcInfo = 1042;
inline constexpr unsigned kBtlOpen = 1044;
inline constexpr unsigned kShowStatusDlg = 1050;
inline constexpr unsigned kEndStatusDlg = 1051;
inline constexpr unsigned kBtlSave = 1054;
inline constexpr unsigned kBtlSaveAs = 1055;
inline constexpr unsigned kBtlLoad = 1056;
inline constexpr unsigned kAutoDbCalc = 1058;
inline constexpr unsigned kBtlGlobalParam = 1061;
inline constexpr unsigned kGlobalParamSave = 1062;
inline constexpr unsigned kTestBauteil = 1068;
inline constexpr unsigned kDbTreeRename = 1075;
inline constexpr unsigned kDbTreeAdd = 1076;
inline constexpr unsigned kDbTreeDelete = 1077;
inline constexpr unsigned kDbTreeSetAktiv = 1078;
inline constexpr unsigned kDbTreeUpdateIcon = 1079;
inline constexpr unsigned kCancelClose = 1080;

}  // namespace nachricht

namespace befehl {

inline constexpr int kDateiNeu = 57600;
inline constexpr int kDateiOeffnen = 57601;
inline constexpr int kDateiSchliessen = 57602;
inline constexpr int kDateiSpeichern = 57603;
inline constexpr int kDateiSpeichernUnter = 57604;
inline constexpr int kInfo = 57664;
inline constexpr int kBeenden = 57665;
inline constexpr int kSchriftart = 42034;
inline constexpr int kKurztext = 42035;
inline constexpr int kAusgabetabelle = 42036;
inline constexpr int kWerkzeugleiste = 42039;
inline constexpr int kBtlDelete = 42061;
inline constexpr int kProjektverwaltung = 42072;
inline constexpr int kStartseite = 42075;
inline constexpr int kGlobalParam = 42076;
inline constexpr int kKeinText = 42087;
// The edit commands the frame hands to the active view, and the view's numbers for them.
inline constexpr int kKopieren = 42126, kEinfuegen = 42127, kLoeschen = 42128, kEigenschaften = 42139;
inline constexpr int kAnsichtLoeschen = 50000, kAnsichtKopieren = 50001, kAnsichtEinfuegen = 50002,
                     kAnsichtEigenschaften = 50003;
inline constexpr int kHilfeHandbuch = 42206;
inline constexpr int kAutoUpdate = 42210;
inline constexpr int kFernwartung = 42211;
// The help: F1, and the Hilfe menu's contents and index entries of the class library.
inline constexpr int kHilfe = 57670;
inline constexpr int kHilfeInhalt = 57666, kHilfeIndex = 57667, kHilfeFinden = 57671;
// Commands of this range are posted again as the first of it, with their own number in lParam, for the active
// child window.
inline constexpr int kUmleitung = 40000, kUmleitungEnde = 40999;
inline constexpr int kZoomMaxPaperBefehl = 40049;
// The start page's catalogue administration windows.
inline constexpr int kMaterialverwaltung = 42168;
inline constexpr int kQuerschnittsverwaltung = 42169;
inline constexpr int kBewehrungsverwaltung = 42171;
inline constexpr int kOrteverwaltung = 42172;
inline constexpr int kEinwirkungenverwaltung = 42173;

}  // namespace befehl

// The test facilities of a test run, in one folder made for the owner alone: dialogs answered from the file
// "antworten" (one answer a line, an empty line cancels, "ja" says Yes to a question, the component dialog takes
// what its OK sends: "Pfad=P%5CA&Bezeichnung=T") with every text logged to "dialoge.log", pages of "gui/" in place of
// the GUI folder's, files a page writes without asking below the folder, and the control socket "steuerung" that takes
// one command a line:
//   eval <page> <script>   the script's value, a Promise awaited: "ok <value>" or "fehler <reason>"
//   wait-ready [<page>]     once every page (or that one) has said it is ready
//   grab <page> <png>       the page's view as a PNG below the folder, showing what the page drew before
//                           (a shown view only)
//   quit                    ends the program
// A page is named by the end of its path ("Eingabe/Start.htm").
#pragma once

#include <filesystem>
#include <functional>

// False when the folder or the socket cannot be made. quit calls beenden (QCoreApplication::quit when empty).
bool TestbetriebStarten(const std::filesystem::path& ordner, std::function<void()> beenden = {});
void TestbetriebBeenden();
// Starts in the folder that MAVROST_TESTBETRIEB names, when it is set and the build has the test facilities.
bool TestbetriebAusUmgebung();

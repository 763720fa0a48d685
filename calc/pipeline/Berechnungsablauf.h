// The run of one calculation job: pass by pass over the stages, with the
// error gate, the stop rule, the stop request and the run log.
#pragma once

#include <string>

class XMLParser;
class BerJob;

// Thread message: stop after the current pass.
inline constexpr unsigned kStopAnfrage = 1059;
// Window message: the job (wParam) is finished.
inline constexpr unsigned kBerechnungFertig = 1064;
// A search ends with a Fehler after this many passes.
inline constexpr int kMaxDurchgaenge = 100;

// On return eingabe holds the result document with the run log under
// /mavrost/Log. Without a job no progress messages are sent. auftragsFehler:
// the Fehler elements of the job itself, reported by every pass. Answers
// whether the result carries a Fehler anywhere.
bool Berechnungsablauf(XMLParser& ablauf, XMLParser& eingabe, BerJob* job, const std::string& auftragsFehler = {});

// The worker thread's procedure: runs the job, answers it with its Fehler
// flag and posts 1064 to the job's window; never lets a failure out.
int BerechnungsThread(BerJob* job);

// mavrost-run --seite REQUEST PAGE.xml [ANSWER.xml | -]: one page command on a page's document.
#pragma once

// argv holds the words after "--seite". Exit status: 0 answer without
// Fehler, 1 answer with a Fehler, 2 unknown command or parameter, files or
// arguments unusable.
int Seitenlauf(int argc, char** argv);

// Plain number conversion of document texts, independent of the locale:
// leading white space skipped, the longest valid prefix taken, 0 without one.
#pragma once

double Zahl(const char* text);
int GanzeZahl(const char* text);

// What the program's start-up prepares before the first calculation run.
#pragma once

// Opens clog on the run log in the user's state folder (from the start),
// resets the heap statistics and writes the log's opening line.
void ProgrammStart();

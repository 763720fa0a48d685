# Installs the build into a fresh prefix and runs a frame job with the installed program alone.
# Called with -DBUILD=<build tree> -DPREFIX=<fresh folder> -DJOB=<job> -DSOLL=<text the result must hold>.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install into ${PREFIX} failed: ${status}")
endif()
# No library path from outside: the program must find its libraries through its own rpath.
execute_process(COMMAND env -u LD_LIBRARY_PATH "XDG_STATE_HOME=${PREFIX}/state"
    "${PREFIX}/bin/mavrost-run" "${JOB}" "${PREFIX}/ergebnis.xml"
  RESULT_VARIABLE status ERROR_VARIABLE fehler OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "installed mavrost-run answered ${status}: ${fehler}")
endif()
file(READ "${PREFIX}/ergebnis.xml" ergebnis)
string(FIND "${ergebnis}" "${SOLL}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the result lacks '${SOLL}'")
endif()
file(REMOVE_RECURSE "${PREFIX}")

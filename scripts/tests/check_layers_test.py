#!/usr/bin/env python3
"""The layering check on small generated trees: each fault it must find, and what it must let pass."""
import pathlib
import subprocess
import sys
import tempfile

SCRIPT = pathlib.Path(__file__).resolve().parent.parent / "check-layers"

# A tree that passes: kernel, xml on it, a statics folder, the frame solver and two checks.
BASE = {
    "kernel/CMakeLists.txt": "add_library(kordyn SHARED text.cpp)\n",
    "kernel/text.h": "",
    "kernel/text.cpp": '#include "kernel/text.h"\n',
    "xml/CMakeLists.txt": "add_library(mavrost_xml STATIC Doc.cpp)\ntarget_link_libraries(mavrost_xml PUBLIC kordyn)\n",
    "xml/Doc.h": '#include "kernel/text.h"\n',
    "xml/Doc.cpp": '#include "Doc.h"\n#include <string>\n',
    "xml/tests/CMakeLists.txt": "mavrost_add_tests(xml_tests SOURCES DocTest.cpp LIBS mavrost_xml)\n",
    "xml/tests/DocTest.cpp": '#include "xml/Doc.h"\n#include <gtest/gtest.h>\n',
    "rimtex/CMakeLists.txt": "add_library(rimtex_core STATIC Rahmen.cpp)\nadd_library(Rimtex SHARED calc_beam.cpp)\n"
    "target_link_libraries(Rimtex PRIVATE rimtex_core)\n",
    "rimtex/Rimtex.h": "",
    "rimtex/Rahmen.h": "",
    "rimtex/Rahmen.cpp": '#include "Rahmen.h"\n',
    "rimtex/calc_beam.cpp": '#include "rimtex/Rimtex.h"\n#include "rimtex/Rahmen.h"\n',
    "calc/statics/CMakeLists.txt": "add_library(statics STATIC Rahmenstatik.cpp)\n"
    "target_link_libraries(statics PUBLIC mavrost_xml Rimtex)\n",
    "calc/statics/Rahmenstatik.cpp": '#include "rimtex/Rimtex.h"\n#include "../../xml/Doc.h"\n',
    "calc/ec2/CMakeLists.txt": "add_library(ec2 STATIC Biegung.cpp)\ntarget_link_libraries(ec2 PUBLIC statics)\n",
    "calc/ec2/Biegung.cpp": '#include "calc/statics/Rahmenstatik.hpp"\n',
    "calc/statics/Rahmenstatik.hpp": "",
    "calc/ec5/CMakeLists.txt": "add_library(ec5 STATIC Holz.cpp)\ntarget_link_libraries(ec5 PUBLIC statics)\n",
    "calc/ec5/Holz.cpp": "",
}


def run(changes):
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for rel, text in {**BASE, **changes}.items():
            if text is None:
                continue
            path = root / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        done = subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True)
        return done.stdout.splitlines()


CASES = [
    ("the base tree passes", {}, None),
    ("a relative include upwards", {"xml/Doc.cpp": '#include "../calc/ec2/Biegung.h"\n', "calc/ec2/Biegung.h": ""},
     "xml/Doc.cpp:1: includes calc/ec2/Biegung.h from a higher layer"),
    ("an angle-bracket include of the tree upwards",
     {"kernel/text.cpp": '#include <xml/Doc.h>\n'}, "kernel/text.cpp:1: includes xml/Doc.h from a higher layer"),
    ("a .hpp upwards", {"calc/statics/Rahmenstatik.cpp": '#include "calc/ec2/Tabellen.hpp"\n#include "rimtex/Rimtex.h"\n',
                        "calc/ec2/Tabellen.hpp": ""},
     "calc/statics/Rahmenstatik.cpp:1: includes calc/ec2/Tabellen.hpp from a higher layer"),
    ("a header of the tree that does not exist", {"xml/Doc.cpp": '#include "xml/Fehlt.h"\n'},
     "xml/Doc.cpp:1: includes xml/Fehlt.h, which is no file of the tree"),
    ("the frame solver's internals", {"calc/statics/Rahmenstatik.cpp": '#include "rimtex/Rahmen.h"\n'},
     "calc/statics/Rahmenstatik.cpp:1: includes rimtex/Rahmen.h; the frame solver is reached through rimtex/Rimtex.h"),
    ("the frame solver's core library",
     {"calc/statics/CMakeLists.txt": "add_library(statics STATIC Rahmenstatik.cpp)\n"
      "target_link_libraries(statics PUBLIC mavrost_xml Rimtex rimtex_core)\n"},
     "calc/statics: statics links rimtex_core; the frame solver is linked as Rimtex"),
    ("a link line upwards",
     {"xml/CMakeLists.txt": "add_library(mavrost_xml STATIC Doc.cpp)\ntarget_link_libraries(mavrost_xml PUBLIC kordyn statics)\n"},
     "xml: mavrost_xml links statics from a higher layer"),
    ("an include its library does not link",
     {"xml/CMakeLists.txt": "add_library(mavrost_xml STATIC Doc.cpp)\n"}, "xml/Doc.h:1: includes kernel, which its library does not link"),
    ("an include its tests do not link",
     {"xml/tests/DocTest.cpp": '#include "xml/Doc.h"\n#include "calc/statics/Rahmenstatik.hpp"\n'},
     "xml/tests/DocTest.cpp:2: includes calc/statics, which its tests does not link"),
    ("a check including another on its line",
     {"calc/ec5/Holz.cpp": '#include "calc/ec2/Biegung.h"\n', "calc/ec2/Biegung.h": ""},
     "calc/ec5/Holz.cpp:1: includes calc/ec2/Biegung.h from another check on its line"),
    ("a check linking another on its line",
     {"calc/ec5/CMakeLists.txt": "add_library(ec5 STATIC Holz.cpp)\ntarget_link_libraries(ec5 PUBLIC statics ec2)\n"},
     "calc/ec5: ec5 links ec2 from another check on its line"),
    ("the completion including a check",
     {"calc/completion/CMakeLists.txt": "add_library(completion STATIC Erg.cpp)\ntarget_link_libraries(completion PUBLIC wind)\n",
      "calc/completion/Erg.cpp": '#include "calc/wind/Wind.h"\n', "calc/wind/Wind.h": "",
      "calc/wind/CMakeLists.txt": "add_library(wind STATIC Wind.cpp)\n", "calc/wind/Wind.cpp": ""},
     "calc/completion/Erg.cpp:1: includes calc/wind/Wind.h from a check the completion reaches only through the factory"),
    ("punching including the EC2 check above it",
     {"calc/punching/Dst.cpp": '#include "calc/ec2/Biegung.h"\n', "calc/ec2/Biegung.h": ""},
     "calc/punching/Dst.cpp:1: includes calc/ec2/Biegung.h from a higher layer"),
    ("the shared concrete code including punching",
     {"calc/concrete/Formeln.cpp": '#include "calc/punching/Dst.h"\n', "calc/punching/Dst.h": ""},
     "calc/concrete/Formeln.cpp:1: includes calc/punching/Dst.h from a higher layer"),
    ("a folder without a layer", {"tools/x.cpp": ""}, "tools/x.cpp: folder has no layer"),
]


def main():
    failed = 0
    for name, changes, expected in CASES:
        lines = run(changes)
        ok = all(l.startswith("check-layers:") for l in lines) if expected is None else expected in lines
        if not ok:
            failed += 1
            print(f"FAIL {name}: expected {expected!r}, got {lines}")
    print(f"check_layers_test: {len(CASES) - failed} of {len(CASES)} pass")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()

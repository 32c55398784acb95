# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the layer check on the fixture tree and fails unless it fails too,
# naming each fault the fixture holds.
execute_process(COMMAND ${CHECK} ${FIXTURE}/src ${FIXTURE}/core_sources.txt ${FIXTURE}/core_links.txt ${QTCORE}
                OUTPUT_VARIABLE output RESULT_VARIABLE result)
message("${output}")
if(result EQUAL 0)
    message(FATAL_ERROR "the check passed a tree that breaks every rule")
endif()
foreach(expected
        "layers: game/bad.h includes <QtWidgets/QLabel>, which is not a Qt Core header"
        "layers: game/bad.h includes <QColor>, which is not a Qt Core header"
        "layers: game/bad.cpp includes \"window/form/tform1.h\", a file of the window"
        "layers: game/bad.cpp includes the main window's header"
        "layers: the core library links \"Qt6::Core Qt6::Gui\", not Qt6::Core alone"
        "layers: include circle: game/bad.h -> players/circle.h -> game/bad.h")
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "not reported: ${expected}")
    endif()
endforeach()
foreach(allowed "<QString>")
    string(FIND "${output}" "${allowed}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "reported although allowed: ${allowed}")
    endif()
endforeach()

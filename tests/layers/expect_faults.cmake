# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the layer check on the faulty fixture tree and fails unless the check
# fails too, printing every fault the tree holds and no other line: a line
# beyond these would be an allowed include reported. Each fixture file holds
# one fault, and its name says which.
execute_process(COMMAND ${CHECK} --src ${FIXTURE}/faults/src --generated ${FIXTURE}/faults/generated
                        --core-sources ${FIXTURE}/faults_core_sources.txt
                        --core-links ${FIXTURE}/faults_core_links.txt --qt-include ${QT_INCLUDE}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
message("${output}${errors}")
if(NOT result EQUAL 1)
    message(FATAL_ERROR "the check exited with ${result} on a tree that breaks every rule, not 1")
endif()

set(core_rule "the core library includes only core and generated headers, Qt Core and the system's headers")
set(named_rule "a core file includes only what it can name")
set(no_file "names no file found next to it, in src/, in the generated folder or in Qt's folders")
set(window_rule "the window includes only core and window headers")
set(voice_rule "the module voice includes only core headers and its own folder")
set(main_window_rule "only window/form/ and app/main.cpp include it (a part takes the Game and the few widgets it decorates)")
set(expected
    # The core library links Qt Core alone.
    [[the core library links Qt6::Gui, which is not Qt Core: it links Qt6::Core and nothing else]]
    # Qt headers outside Qt Core, in every spelling, judged by where they live.
    "core/qt/widgets_class_path.h includes <QtWidgets/QLabel>, which is a Qt Widgets header: ${core_rule}"
    "core/qt/widgets_class.h includes <QWidget>, which is a Qt Widgets header: ${core_rule}"
    "core/qt/gui_umbrella.h includes <QtGui>, which is a Qt Gui header: ${core_rule}"
    "core/qt/widgets_umbrella.h includes <QtWidgets>, which is a Qt Widgets header: ${core_rule}"
    "core/qt/gui_lowercase_path.h includes <QtGui/qcolor.h>, which is a Qt Gui header: ${core_rule}"
    "core/qt/widgets_lowercase.h includes <qwidget.h>, which is a Qt Widgets header: ${core_rule}"
    "core/qt/svg_module_path.h includes <QtSvg/QSvgRenderer>, which is a Qt Svg header: ${core_rule}"
    "core/qt/gui_through_qtcore_dotdot.h includes <QtCore/../QtGui/qcolor.h>, which is a Qt Gui header: ${core_rule}"
    "core/qt/widgets_quoted.h includes \"QWidget\", which is a Qt Widgets header: ${core_rule}"
    "core/qt/unknown_qt_name.h includes <QNoSuchClass>, which ${no_file}: ${named_rule}"
    # Files of the other layers, judged by the file the include reaches.
    "core/game/window_relative_from_subfolder.cpp includes \"../../window/form/tform1.h\", which is window/form/tform1.h, a window file: ${core_rule}"
    "core/window_relative.h includes \"../window/widgets/controls.h\", which is window/widgets/controls.h, a window file: ${core_rule}"
    "core/game/window_through_dotdot.h includes \"core/../window/parts/voice.h\", which is window/parts/voice.h, a window file: ${core_rule}"
    "core/game/window_angle.h includes <window/widgets/controls.h>, which is a window file: ${core_rule}"
    "core/game/app_header.h includes \"app/application.h\", which is a file of the app: ${core_rule}"
    "core/game/module_header.h includes \"modules/voice/synth.h\", which is a file of the module voice: ${core_rule}"
    "core/game/no_layer_header.h includes \"ui/stray.h\", which is a file in no layer: ${core_rule}"
    "core/game/outside_src.h includes \"../../../outside/stray.h\", which is outside/stray.h, a file outside src/: ${core_rule}"
    # Includes that name nothing the check can follow.
    "core/game/window_bare_name.h includes \"controls.h\", which ${no_file}: ${named_rule}"
    "core/game/missing_header.h includes \"core/game/nowhere.h\", which ${no_file}: ${named_rule}"
    "core/game/computed_include.h includes CALIMBRA_HEADER, which is a macro: a core file names what it includes, so that it can be checked"
    # A header the core's sources reach is held to the core's rules; a window
    # file among the core's sources too, and its neighbour is a window file.
    "generated/calimbra/gui_reached_from_core.h includes <QtGui/QColor>, which is a Qt Gui header: ${core_rule}"
    [[the core library builds window/widgets/compiled_into_core.cpp, which lies outside core/: the core library's files live in src/core/]]
    "window/widgets/compiled_into_core.cpp includes \"controls.h\", which is window/widgets/controls.h, a window file: ${core_rule}"
    [[ui/stray.h lies in no layer: every file of src/ belongs in core/, window/, modules/<name>/ or app/]]
    # The direction of the layers above the core.
    "window/parts/app_header.cpp includes \"app/application.h\", which is a file of the app: ${window_rule}"
    "window/parts/module_header.cpp includes <modules/voice/synth.h>, which is a file of the module voice: ${window_rule}"
    "modules/voice/window_header.cpp includes \"window/widgets/controls.h\", which is a window file: ${voice_rule}"
    "modules/voice/other_module.cpp includes \"../followup/chart.h\", which is modules/followup/chart.h, a file of the module followup: ${voice_rule}"
    "modules/voice/app_header.cpp includes \"app/application.h\", which is a file of the app: ${voice_rule}"
    # The main window's header, by path and by a relative path.
    "window/parts/main_window_header.cpp includes \"window/form/tform1.h\", which is the main window's header: ${main_window_rule}"
    "window/widgets/main_window_header_relative.cpp includes \"../form/tform1.h\", which is window/form/tform1.h, the main window's header: ${main_window_rule}"
    "app/main_window_header.cpp includes \"window/form/tform1.h\", which is the main window's header: ${main_window_rule}"
    # An include circle, reported once, at the include that closes it.
    [[core/players/circle_b.h includes "core/game/circle_a.h", which closes an include circle: core/game/circle_a.h -> core/players/circle_b.h -> core/game/circle_a.h]])

# Each expected line must be there, whole; once removed, nothing may remain.
set(rest "\n${output}")
foreach(line IN LISTS expected)
    string(FIND "${rest}" "\nlayers: ${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "not reported: layers: ${line}")
    endif()
    string(REPLACE "\nlayers: ${line}\n" "\n" rest "${rest}")
endforeach()
if(NOT rest STREQUAL "\n")
    message(FATAL_ERROR "reported although the fixture allows it:${rest}")
endif()

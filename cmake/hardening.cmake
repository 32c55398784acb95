# SPDX-License-Identifier: GPL-3.0-or-later
# Hardening of the optimised builds (Release, RelWithDebInfo), as Debian builds
# its packages: fortified libc calls, stack protector, position-independent
# executable, read-only relocations bound at start-up. Sanitizer and fuzz builds
# keep their own instrumentation instead.
include(CheckPIESupported)

if(NOT CALIMBRA_SANITIZE AND NOT CALIMBRA_FUZZ)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    set(optimised $<OR:$<CONFIG:Release>,$<CONFIG:RelWithDebInfo>,$<CONFIG:MinSizeRel>>)
    add_compile_options($<${optimised}:-U_FORTIFY_SOURCE> $<${optimised}:-D_FORTIFY_SOURCE=2>
                        $<${optimised}:-fstack-protector-strong>)
    add_link_options($<${optimised}:LINKER:-z,relro,-z,now>)
endif()

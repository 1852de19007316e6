# Installs the build into a fresh prefix and checks what a desktop needs of
# it: the files, the menu entry, the software centre's description and the
# SGF file type, and that the installed program runs from there.
#
#   cmake -DBUILD_DIR=<build> -DPREFIX=<folder> -DSGF=<file> -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(expected
    bin/kelvara
    lib/libzelko98.so
    lib/kelvara/libkelvara_sound.so
    share/kelvara/help/index.html
    share/kelvara/help/guide.html
    share/kelvara/help/igs.html
    share/kelvara/help/go.html
    share/kelvara/help/help.css
    share/kelvara/help/ko/index.html
    share/kelvara/help/ko/guide.html
    share/kelvara/help/ko/igs.html
    share/kelvara/help/ko/go.html
    share/kelvara/tips.txt
    share/kelvara/tips-ko.txt
    share/kelvara/stone1.wav
    share/kelvara/stone2.wav
    share/kelvara/warning1.wav
    share/kelvara/warning4.wav
    share/applications/kelvara.desktop
    share/metainfo/kelvara.metainfo.xml
    share/mime/packages/kelvara-sgf.xml
    share/icons/hicolor/scalable/apps/kelvara.svg)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/kelvara.png)
endforeach()
set(missing)
foreach(path IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${path}")
        list(APPEND missing "${path}")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "not installed: ${missing}")
endif()

# The menu entry starts the program with a file and offers it for SGF files.
set(desktop "${PREFIX}/share/applications/kelvara.desktop")
file(READ "${desktop}" entry)
foreach(line "Exec=kelvara %f" "Icon=kelvara" "MimeType=application/x-go-sgf;" "Type=Application")
    string(FIND "${entry}" "${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "kelvara.desktop lacks the line ${line}")
    endif()
endforeach()

# The SGF type by its file name glob.
file(READ "${PREFIX}/share/mime/packages/kelvara-sgf.xml" mime)
foreach(text [[<mime-type type="application/x-go-sgf">]] [[<glob pattern="*.sgf"/>]])
    string(FIND "${mime}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the MIME entry lacks ${text}")
    endif()
endforeach()

# The desktop's databases took the type, the entry and the icons in, where
# their updaters are installed.
foreach(pair "update-mime-database|share/mime/application/x-go-sgf.xml"
             "update-desktop-database|share/applications/mimeinfo.cache"
             "gtk-update-icon-cache|share/icons/hicolor/icon-theme.cache")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 tool)
    list(GET pair 1 path)
    find_program(updater ${tool})
    if(updater AND NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "the installation did not run ${tool}: no ${path}")
    endif()
    unset(updater CACHE)
endforeach()

# The desktop's own checkers, where they are installed.
macro(check_with tool)
    find_program(checker ${tool})
    if(checker)
        execute_process(COMMAND "${checker}" ${ARGN} RESULT_VARIABLE result
            OUTPUT_VARIABLE said ERROR_VARIABLE said)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "${tool} ${ARGN}: ${said}")
        endif()
    else()
        message(STATUS "${tool} is not installed; not run")
    endif()
    unset(checker CACHE)
endmacro()
check_with(desktop-file-validate "${desktop}")
# The component's id is the program's plain name, as its menu entry is
# named, not a reverse domain name.
check_with(appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info
    "${PREFIX}/share/metainfo/kelvara.metainfo.xml")
check_with(xmllint --noout "${PREFIX}/share/mime/packages/kelvara-sgf.xml"
    "${PREFIX}/share/icons/hicolor/scalable/apps/kelvara.svg")

# The installed program finds its libraries from the prefix and reads a
# game file without a window.
execute_process(COMMAND "${PREFIX}/bin/kelvara" --export "${SGF}" "${PREFIX}/exported.sgf"
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT EXISTS "${PREFIX}/exported.sgf")
    message(FATAL_ERROR "the installed program did not run: ${result} ${errors}")
endif()

# cmake --install: the program and its data files together in a folder of their own (the
# program folder, where the game looks for every file), a launcher on the PATH, a desktop
# menu entry, the icons and the AppStream metainfo. Installing to ~/.local makes the game
# a desktop menu item; cmake/Package.cmake packs the same install for Debian.
set(WT_INSTALL_PROGRAM_DIR "lib/wordtumbler")

install(TARGETS wordtumbler RUNTIME DESTINATION "${WT_INSTALL_PROGRAM_DIR}")
# Everything the data generators put beside the executable, but not the developers' display
# showcase, nor what a run of the game or of the tests left there: the jump log, the board
# dump, the high-score file of the build tree's own games, files half written.
install(DIRECTORY "${WT_PROGRAM_DIR}/" DESTINATION "${WT_INSTALL_PROGRAM_DIR}"
    PATTERN "wordtumbler" EXCLUDE
    PATTERN "wordtumbler-showcase" EXCLUDE
    PATTERN "testjump.txt" EXCLUDE
    PATTERN "TEMP.TXT" EXCLUDE
    PATTERN "HIGHS.TXT" EXCLUDE
    PATTERN "*.tmp" EXCLUDE
    PATTERN "*~" EXCLUDE)

# The launcher finds the program folder from where it is itself, so the whole install
# can move as one tree.
set(WT_LAUNCHER "${CMAKE_BINARY_DIR}/install/wordtumbler")
file(WRITE "${WT_LAUNCHER}" [=[#!/bin/sh
# Starts Wordtumbler from its program folder.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/wordtumbler/wordtumbler" "$@"
]=])
install(PROGRAMS "${WT_LAUNCHER}" DESTINATION bin)

# The menu entry names the launcher by its full path: a desktop session started before
# ~/.local/bin was on the PATH still finds it.
install(CODE "
    file(READ \"${PROJECT_SOURCE_DIR}/data/wordtumbler.desktop\" entry)
    string(REGEX REPLACE \"\\nExec=[^\\n]*\" \"\\nExec=\${CMAKE_INSTALL_PREFIX}/bin/wordtumbler\" entry \"\${entry}\")
    set(target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/wordtumbler.desktop\")
    message(STATUS \"Installing: \${target}\")
    file(WRITE \"\${target}\" \"\${entry}\")
")

foreach(size ${WT_ICON_SIZES})
    install(FILES "${WT_ICON_DIR}/hicolor/${size}x${size}/apps/wordtumbler.png"
        DESTINATION "share/icons/hicolor/${size}x${size}/apps")
endforeach()

# What software centres show of the game.
set(WT_APPSTREAM_ID "io.github.wordtumbler.Wordtumbler")
install(FILES "${PROJECT_SOURCE_DIR}/data/${WT_APPSTREAM_ID}.metainfo.xml" DESTINATION share/metainfo)

include("${CMAKE_CURRENT_LIST_DIR}/Package.cmake")

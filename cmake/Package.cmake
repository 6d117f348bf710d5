# cpack -G DEB (in the build folder, after building): the install of cmake/Install.cmake
# as a Debian package under /usr. The program folder becomes /usr/lib/wordtumbler, which
# players cannot write, so the game keeps their high scores in their own data folder;
# nothing in the package touches a home folder, and removing it leaves those scores.
set(WT_PACKAGE_MAINTAINER "The Wordtumbler developers <wordtumbler@example.org>"
    CACHE STRING "Maintainer field of the Debian package: name <e-mail>")

set(CPACK_PACKAGE_NAME "wordtumbler")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Wordtumbler developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-letter word game")
# The long description, one paragraph; dpkg shows it below the summary.
set(CPACK_PACKAGE_DESCRIPTION [=[Lettered balls roll in along a lane and fall into a board of columns:
steer each ball as it falls so that the rows and columns spell words of
three to seven letters. Every word found scores, rare letters and long
words the most, and the balls come faster every ten words.]=])
set(CPACK_PACKAGE_CONTACT "${WT_PACKAGE_MAINTAINER}")
# Installed to /usr through DESTDIR, so that install scripts see the final prefix: the
# menu entry names /usr/bin/wordtumbler, not cpack's staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX "/usr")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries (SDL2, SDL2_ttf, SDL2_mixer, fontconfig, the C++ runtime) as
# dpkg-shlibdeps finds them; the rest is what the game loads at run time: the font
# families it asks fontconfig for (Liberation Sans, DejaVu Sans, Comic Sans MS answered
# by Comic Neue) and a General MIDI soundfont behind the default-GM.sf2 link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fontconfig, fonts-liberation2, fonts-dejavu-core, fonts-comic-neue, timgm6mb-soundfont | sf2-soundfont-gm")

include(CPack)

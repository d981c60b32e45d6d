# SPDX-License-Identifier: GPL-3.0-or-later
# The licence and the history beside the installed program, and the Debian package that cpack
# makes of the install (scripts/package.sh: a Release build for /usr with the programs in
# games/, then cpack -G DEB).
install(FILES "${CMAKE_SOURCE_DIR}/packaging/copyright" DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(vakkoor_changelog "${CMAKE_BINARY_DIR}/packaging/changelog.gz")
vakkoor_gzip("${CMAKE_SOURCE_DIR}/packaging/changelog" "${vakkoor_changelog}")
add_custom_target(vakkoor_changelog ALL DEPENDS "${vakkoor_changelog}")
install(FILES "${vakkoor_changelog}" DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vakkoor)
set(CPACK_PACKAGE_VENDOR "The Vakkoor developers")
set(CPACK_PACKAGE_CONTACT "Vakkoor-ontwikkelaars <ontwikkelaars@vakkoor.nl>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sudoku program: type in, play, solve and analyse puzzles")
set(CPACK_PACKAGE_DESCRIPTION
    "Vakkoor is a sudoku program with a Dutch user interface. Type in a
puzzle or open one, play it with the digits still possible in each cell
shown and edited by hand, let the solver show one solution after another,
or follow the step-by-step logical analysis, which draws every deduction
on the board and waits for the space bar before it goes on. A photo, scan
or screenshot of a printed puzzle is read too, with the digits it is
unsure of marked for the player to check.
.
The console tool vakkoor-cli gives the same solver and analysis to
scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vakkoor.nl/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without it "arial" falls back to a wider face and the captions are clipped.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)

# Installing the game (cmake --install) and its Debian package (cpack -G DEB).
#
# The programs go to bin/ and find their level files in ../share/hexpop; the desktop entry, the
# icon theme's pictures and the AppStream metainfo go where desktops look for them.
include(GNUInstallDirs)

set(targets hexpop-sim levelgen hexpop-report)
if(TARGET hexpop)
  list(PREPEND targets hexpop)
endif()
install(TARGETS ${targets} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${HEXPOP_ROOT}/assets/Levels DESTINATION ${CMAKE_INSTALL_DATADIR}/hexpop)
install(FILES ${HEXPOP_ROOT}/assets/level-calibration.md DESTINATION ${CMAKE_INSTALL_DATADIR}/hexpop)

configure_file(${HEXPOP_ROOT}/packaging/${HEXPOP_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${HEXPOP_APP_ID}.metainfo.xml @ONLY)
install(FILES ${HEXPOP_ROOT}/packaging/${HEXPOP_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${HEXPOP_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
if(TARGET hexpop-icons)
  foreach(size IN LISTS HEXPOP_ICON_SIZES)
    install(FILES ${HEXPOP_ICON_DIR}/${size}x${size}/apps/${HEXPOP_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()

# The desktop entry and the metainfo are checked with the freedesktop and AppStream validators.
if(HEXPOP_BUILD_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  find_program(APPSTREAMCLI appstreamcli REQUIRED)
  add_test(NAME packaging.desktop-entry
           COMMAND ${DESKTOP_FILE_VALIDATE} ${HEXPOP_ROOT}/packaging/${HEXPOP_APP_ID}.desktop)
  add_test(NAME packaging.metainfo
           COMMAND ${APPSTREAMCLI} validate --no-net ${CMAKE_BINARY_DIR}/packaging/${HEXPOP_APP_ID}.metainfo.xml)
  set_tests_properties(packaging.desktop-entry packaging.metainfo PROPERTIES LABELS packaging)
endif()

set(CPACK_PACKAGE_NAME hexpop)
set(CPACK_PACKAGE_VENDOR "The Hexpop developers")
set(CPACK_PACKAGE_CONTACT "The Hexpop developers <games@hexpop.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bubble-shooter puzzle game on a hexagonal board")
set(CPACK_PACKAGE_DESCRIPTION
    "Aim the launcher, fire coloured bubbles into a hexagonal board, pop groups of three or more and\n"
    "drop whatever no longer hangs from the ceiling: 1115 levels with move limits and stars.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the build's own link (dpkg-shlibdeps); the fonts are read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-quicksand")
# The game's page (rating, review) opens through xdg-open; without it nothing opens.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)

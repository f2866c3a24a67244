# Installing the game as a desktop player expects it, and the Debian package made from that.
#   bin/gloam                                   the executable
#   lib/gloam/gloam_desktop.so                  its desktop front end (window, GL, sound)
#   share/gloam/content/                        everything under content/ (shipped and generated)
#   share/applications/gloam.desktop            the menu entry
#   share/icons/hicolor/256x256/apps/gloam.png  its icon, drawn by scripts/make-icon at build time
#   share/doc/gloam/                            the licences of the libraries compiled into the binary
include(GNUInstallDirs)

find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(GLOAM_ICON ${CMAKE_BINARY_DIR}/packaging/gloam.png)
add_custom_command(OUTPUT ${GLOAM_ICON}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
                   COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/make-icon ${GLOAM_ICON} 256
                   DEPENDS ${CMAKE_SOURCE_DIR}/scripts/make-icon
                   COMMENT "Drawing the desktop icon")
add_custom_target(gloam_icon ALL DEPENDS ${GLOAM_ICON})

install(TARGETS gloam RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The desktop front end, loaded by `gloam play` from ../lib/gloam/ beside bin/.
if(TARGET gloam_desktop)
  install(TARGETS gloam_desktop LIBRARY DESTINATION lib/gloam)
endif()
# A folder, not a file list: whatever a build step has generated into content/ goes too.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gloam/content
        PATTERN ".made" EXCLUDE)  # the generators' stamps
install(FILES ${CMAKE_SOURCE_DIR}/packaging/gloam.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GLOAM_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/licences.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Header-only and static libraries end up inside the binary, so their licences ship with it.
foreach(pkg libimgui-dev libstb-dev nlohmann-json3-dev libglm-dev libcli11-dev)
  if(EXISTS /usr/share/doc/${pkg}/copyright)
    install(FILES /usr/share/doc/${pkg}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}/licences RENAME ${pkg})
  endif()
endforeach()

# The Debian package: shared libraries found by dpkg-shlibdeps, everything else from the "run"
# lines of scripts/packages.txt (the list scripts/install-deps installs from).
file(STRINGS ${CMAKE_SOURCE_DIR}/scripts/packages.txt GLOAM_PACKAGE_LINES REGEX "^[^#].*[ \t]run[ \t]*$")
set(GLOAM_RUN_DEPENDS)
foreach(line ${GLOAM_PACKAGE_LINES})
  string(REGEX REPLACE "^([^ \t]+).*" "\\1" pkg "${line}")
  list(APPEND GLOAM_RUN_DEPENDS ${pkg})
endforeach()
list(JOIN GLOAM_RUN_DEPENDS ", " GLOAM_RUN_DEPENDS)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gloam)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person horror adventure for touch screens and desktops")
set(CPACK_PACKAGE_CONTACT "The gloam developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${GLOAM_RUN_DEPENDS}")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)

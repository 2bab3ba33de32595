# What a Debian user gets from `cmake --install` and the .deb: the program,
# its man page, bash completion, desktop entry with an icon the program draws
# of itself, the copyright file and the Debian changelog.

find_program(VELDAR_GZIP gzip REQUIRED)

# Man page and changelog gzipped as Debian wants them: -n keeps the name and
# the time out of the file, so the package is reproducible.
set(VELDAR_MAN_GZ ${CMAKE_BINARY_DIR}/veldar.1.gz)
add_custom_command(OUTPUT ${VELDAR_MAN_GZ}
  COMMAND ${VELDAR_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/docs/veldar.1 > ${VELDAR_MAN_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/veldar.1
  COMMENT "Compressing the man page")
set(VELDAR_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${VELDAR_CHANGELOG_GZ}
  COMMAND ${VELDAR_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${VELDAR_CHANGELOG_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the Debian changelog")
add_custom_target(veldar_docs ALL DEPENDS ${VELDAR_MAN_GZ} ${VELDAR_CHANGELOG_GZ})

install(FILES ${VELDAR_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/veldar.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions RENAME veldar)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${VELDAR_CHANGELOG_GZ}
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME veldar)

# The desktop entry starts the window; its icon is the program's own layout
# drawing of an 11-element array, 640 x 480 as the monitor shows it, cut to
# the 256 x 256 square around the array.
find_program(VELDAR_CONVERT convert)
if(VELDAR_WINDOW AND VELDAR_CONVERT)
  set(VELDAR_ICON ${CMAKE_BINARY_DIR}/icons/256x256/veldar.png)
  add_custom_command(OUTPUT ${VELDAR_ICON}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/256x256
    COMMAND $<TARGET_FILE:veldar> --keys ${CMAKE_SOURCE_DIR}/packaging/icon.keys
            --png ${CMAKE_BINARY_DIR}/icons/layout-drawing.png --png-aspect 4:3
    COMMAND ${VELDAR_CONVERT} ${CMAKE_BINARY_DIR}/icons/layout-drawing.png
            -crop 256x256+192+0 +repage -strip ${VELDAR_ICON}
    DEPENDS veldar ${CMAKE_SOURCE_DIR}/packaging/icon.keys
    COMMENT "Drawing the icon with veldar --png")
  add_custom_target(veldar_icon ALL DEPENDS ${VELDAR_ICON})
  install(FILES ${VELDAR_ICON} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/256x256/apps)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/veldar.desktop
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
else()
  message(STATUS "No window or no ImageMagick convert: no desktop entry and icon")
endif()

# The Debian package: cpack -G DEB in the build directory.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veldar)
set(CPACK_PACKAGE_VENDOR "The VELDAR developers")
set(CPACK_PACKAGE_CONTACT "VELDAR developers <veldar@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "designer for log-periodic dipole array antennas")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# The package's version is the project's: the changelog's latest entry must say so.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog VELDAR_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT VELDAR_CHANGELOG_TOP MATCHES "^veldar \\(${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}\\) ")
  message(FATAL_ERROR "packaging/changelog's latest entry is not version "
    "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}: ${VELDAR_CHANGELOG_TOP}")
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# The window and the pictures (--png, built always) draw in the console font
# of console-setup-linux.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "nec2c, console-setup-linux")
# The summary above is the synopsis line; this is the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"VELDAR designs log-periodic dipole arrays (LPDA). From the lowest and
highest operating frequencies, the element diameters and either the design
ratio TAU with the relative spacing SIGMA, or the number of elements with
the boom length, it derives the geometry, estimates gain and front-to-back
ratio, lists every element length and spacing, works out the feeder and
input impedance with balun advice, prints a report, draws the array to scale
and saves its design files, NEC-2 decks and wire models.
.
It runs full-screen and menu-driven in a terminal or a window of its own,
headless on a key script, or from the command line: veldar design,
veldar analyse (a frequency sweep through nec2c) and veldar optimise (a
search for the best design with nec2c in the loop).")
include(CPack)

# Debian packages with CPack: `cpack -G DEB` in the build folder makes
# tavrune_VERSION-1_ARCH.deb (component "desktop") and
# tavrune-asm_VERSION-1_ARCH.deb (component "command"). The dependencies are
# those dpkg-shlibdeps finds in the binaries, so the command's package names
# only what tavrune-asm really links; the desktop program's also names Qt's
# translations, which it loads at run time. The long descriptions are written
# without their leading blank: CPack adds it; no line of them may start with
# a full stop, which a control file reads as a paragraph mark.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Tavrune developers <tavrune@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
if(TAVRUNE_BUILD_GUI)
  set(CPACK_COMPONENTS_ALL desktop command)
else()
  set(CPACK_COMPONENTS_ALL command)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Both packages come from one source, whose changelog they carry.
set(CPACK_DEBIAN_PACKAGE_SOURCE tavrune)

set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME tavrune)
set(CPACK_DEBIAN_DESKTOP_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_DESKTOP_PACKAGE_SUGGESTS "tavrune-asm, gputils")
# Qt's own words (file dialogs, context menus) in French; dpkg-shlibdeps adds the libraries.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_DESKTOP_DESCRIPTION "configuration wizard and code generator for the PIC 16F84A
Tavrune defines the power-on configuration of a Microchip PIC 16F84A in
eleven steps (fuses, OPTION_REG and the prescaler, port directions and
levels, interrupt enables, register variables, EEPROM data), saves it as a
project file (.mcq) and writes commented assembler source, in French or
English, that puts the chip into that state.")

set(CPACK_DEBIAN_COMMAND_PACKAGE_NAME tavrune-asm)
set(CPACK_DEBIAN_COMMAND_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_COMMAND_PACKAGE_SUGGESTS gputils)
set(CPACK_DEBIAN_COMMAND_DESCRIPTION "PIC 16F84A assembler source from a Tavrune project file
tavrune-asm writes the assembler source of a Tavrune project file (.mcq),
for build scripts and continuous integration: the same source the Tavrune
wizard generates, without the desktop program.")

include(CPack)

# `cpack -G DEB` from a build tree configured with -DCMAKE_INSTALL_PREFIX=/usr.
set(CPACK_PACKAGE_NAME mirax)
set(CPACK_PACKAGE_VENDOR "Mirax")
set(CPACK_PACKAGE_CONTACT "Mirax <mirax@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Data analysis of physics-lab measurement series")
set(CPACK_PACKAGE_DESCRIPTION "Mirax 4 keeps measurement series in sheets of columns with names,
units and number formats, derives columns, and gives statistics with histograms
and XY graphs with least-squares lines and parabolas, every result rounded with
its uncertainty. Polish interface.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Liberation stands in for the Arial of printouts and pictures; DejaVu is the sans-serif face
# fontconfig falls back to for the windows (with Liberation alone it picks Liberation Mono).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
# xdg-utils opens the help document; desktop-file-utils and shared-mime-info let Debian's
# triggers register the desktop entry and the file types as soon as the package is installed;
# qt6-translations-l10n puts Qt's own dialogs and buttons in Polish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, desktop-file-utils, shared-mime-info, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

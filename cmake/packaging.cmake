# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration files and the Debian package (cpack -G DEB).

# Both written at build time with the translations of the languages that ship
# (po/CMakeLists.txt).
install(FILES ${ZENTORY_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZENTORY_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/hicolor/${size}x${size}/apps/org.zentory.Zentory.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/zentory.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME org.zentory.Zentory.svg)
install(FILES ${CMAKE_SOURCE_DIR}/assets/Readme.html DESTINATION ${CMAKE_INSTALL_DATADIR}/zentory)
# The translated help documents, share/zentory/help/LANG/Readme.html.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/help DESTINATION ${CMAKE_INSTALL_DATADIR}/zentory
        FILES_MATCHING PATTERN "Readme.html")

set(CPACK_PACKAGE_NAME zentory)
set(CPACK_PACKAGE_VENDOR "Zentory Developers")
set(CPACK_PACKAGE_CONTACT "Zentory Developers <dev@zentory.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's typefaces are substituted by these metric-compatible fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-qpa-plugins")
# Qt's own texts (the context menu of a field, standard buttons) in the
# user's language; fonts for the scripts of the translations: Arabic, Persian
# and Devanagari are in fonts-noto-core (12 MB), Chinese and Japanese in
# fonts-noto-cjk (57 MB; the much smaller fonts-wqy-microhei has only the
# Chinese forms of the characters, wrong for Japanese). Recommended, not
# required: a desktop in those languages has such fonts already.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-comic-neue, qt6-translations-l10n, fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-calculator | kcalc | galculator")
include(CPack)

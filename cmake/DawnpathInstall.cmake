# What an installation holds: the two programs, the report helper, the shipped
# data files, the desktop entry, the icons, the AppStream metadata, the manual
# pages and the copyright and changelog.
set(DAWNPATH_APP_ID example.fiscora.Dawnpath)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS dawnpath dawnpath-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# dawnpath-cli looks for its helper beside itself, then here.
install(TARGETS dawnpath-cli-report RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/dawnpath)

# The program copies these into the per-user data folder when it lacks them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dawnpath)

install(FILES ${packaging}/${DAWNPATH_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${DAWNPATH_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog are installed compressed, as the
# distribution's packages are; -n keeps the build's time out of the files.
find_program(GZIP gzip REQUIRED)
set(compressed)
foreach(source man/dawnpath.1 man/dawnpath-cli.1 debian/changelog)
    get_filename_component(name ${source} NAME)
    set(copy ${CMAKE_BINARY_DIR}/compressed/${name})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${packaging}/${source} ${copy}
        COMMAND ${GZIP} -9 -n -f ${copy}
        DEPENDS ${packaging}/${source}
        VERBATIM)
    list(APPEND compressed ${copy}.gz)
endforeach()
add_custom_target(dawnpath-compressed ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/compressed/dawnpath.1.gz
              ${CMAKE_BINARY_DIR}/compressed/dawnpath-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/dawnpath)
install(FILES ${packaging}/debian/copyright DESTINATION ${docdir})
install(FILES ${CMAKE_BINARY_DIR}/compressed/changelog.gz
        DESTINATION ${docdir} RENAME changelog.Debian.gz)
install(FILES ${packaging}/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME dawnpath)

# The icon is drawn once as SVG; the fixed sizes are rendered from it.
set(icon_svg ${packaging}/icons/${DAWNPATH_APP_ID}.svg)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
    set(icon_pngs)
    foreach(size 16 22 24 32 48 64 128 256)
        set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${DAWNPATH_APP_ID}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
            COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${icon_svg}
            DEPENDS ${icon_svg}
            COMMENT "Rendering the ${size}x${size} icon"
            VERBATIM)
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
        list(APPEND icon_pngs ${png})
    endforeach()
    add_custom_target(dawnpath-icons ALL DEPENDS ${icon_pngs})
else()
    message(WARNING "rsvg-convert not found (Debian: librsvg2-bin): "
                    "only the scalable icon is installed")
endif()

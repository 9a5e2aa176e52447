# Installs the build into a scratch folder (as a package would: prefix /usr under DESTDIR) and
# checks that the program, its menu entry, its icons and its man page are where a desktop finds
# them, and that the menu entry is valid.
set(stage "${BUILD_DIR}/install-check")
file(REMOVE_RECURSE "${stage}")
# cmake --install reads DESTDIR from the environment.
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${stage} ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr
                RESULT_VARIABLE result
                OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file
        usr/bin/rotaweave
        usr/share/applications/com.quorrin.Rotaweave.desktop
        usr/share/metainfo/com.quorrin.Rotaweave.metainfo.xml
        usr/share/doc/rotaweave/copyright
        usr/share/doc/rotaweave/changelog.gz
        usr/share/icons/hicolor/scalable/apps/rotaweave.svg
        usr/share/icons/hicolor/16x16/apps/rotaweave.png
        usr/share/icons/hicolor/48x48/apps/rotaweave.png
        usr/share/icons/hicolor/256x256/apps/rotaweave.png
        usr/share/man/man1/rotaweave.1.gz)
    if(NOT EXISTS "${stage}/${file}")
        message(FATAL_ERROR "missing from the install: ${file}")
    endif()
endforeach()
execute_process(COMMAND desktop-file-validate "${stage}/usr/share/applications/com.quorrin.Rotaweave.desktop"
                RESULT_VARIABLE valid OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT valid EQUAL 0)
    message(FATAL_ERROR "the menu entry is not valid: ${said}")
endif()
# The software centre's description, where its validator is installed.
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net "${stage}/usr/share/metainfo/com.quorrin.Rotaweave.metainfo.xml"
                    RESULT_VARIABLE valid OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT valid EQUAL 0)
        message(FATAL_ERROR "the metainfo is not valid: ${said}")
    endif()
endif()
execute_process(COMMAND "${stage}/usr/bin/rotaweave" --version OUTPUT_VARIABLE version RESULT_VARIABLE ran)
if(NOT ran EQUAL 0 OR NOT version MATCHES "^Rotaweave ${EXPECTED_VERSION}")
    message(FATAL_ERROR "--version printed '${version}' (exit ${ran})")
endif()
execute_process(COMMAND "${stage}/usr/bin/rotaweave" --help OUTPUT_VARIABLE help RESULT_VARIABLE ran)
if(NOT ran EQUAL 0 OR NOT help MATCHES "--reset-password")
    message(FATAL_ERROR "--help printed '${help}' (exit ${ran})")
endif()
file(REMOVE_RECURSE "${stage}")

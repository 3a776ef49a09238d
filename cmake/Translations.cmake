# The translations: translations/tallymar_<language>.ts, kept up to date with the sources by
# scripts/update-translations (a test fails when they are not), made into .qm files built into the window and the
# command-line programs.
# The English catalogue translates nothing: the pseudo-translation is made from it, which wraps every text in ⟦ ⟧
# for the test that finds texts shown without translation.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(tallymar_languages de fr nl)
set(tallymar_ts_files)
foreach(language ${tallymar_languages})
    list(APPEND tallymar_ts_files ${CMAKE_CURRENT_SOURCE_DIR}/translations/tallymar_${language}.ts)
endforeach()
set_source_files_properties(${tallymar_ts_files} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/translations)
qt_add_lrelease(tallymar_window TS_FILES ${tallymar_ts_files} QM_FILES_OUTPUT_VARIABLE tallymar_qm_files
                LRELEASE_OPTIONS -silent)
foreach(program tallymar_cli tallymar_window)
    qt_add_resources(${program} ${program}_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}/translations
                     FILES ${tallymar_qm_files})
endforeach()

add_executable(tallymar_pseudo_ts translations/PseudoTranslation.cpp)
target_link_libraries(tallymar_pseudo_ts PRIVATE Qt6::Core)
set(tallymar_pseudo_ts ${CMAKE_CURRENT_BINARY_DIR}/translations/tallymar_pseudo.ts)
set(tallymar_pseudo_qm ${CMAKE_CURRENT_BINARY_DIR}/translations/tallymar_pseudo.qm)
add_custom_command(
    OUTPUT ${tallymar_pseudo_qm}
    COMMAND tallymar_pseudo_ts ${CMAKE_CURRENT_SOURCE_DIR}/translations/tallymar_en.ts ${tallymar_pseudo_ts}
    COMMAND Qt6::lrelease -silent ${tallymar_pseudo_ts} -qm ${tallymar_pseudo_qm}
    DEPENDS tallymar_pseudo_ts ${CMAKE_CURRENT_SOURCE_DIR}/translations/tallymar_en.ts
    VERBATIM)
add_custom_target(tallymar_pseudo_translation ALL DEPENDS ${tallymar_pseudo_qm})

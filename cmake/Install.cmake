# Installs the two libraries, the headers that a host needs, and the CMake package `Morphology`.

include(CMakePackageConfigHelpers)

set(host_header_folder ${CMAKE_INSTALL_INCLUDEDIR}/morphology-${PROJECT_VERSION_MAJOR})
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Morphology)

# Installs the given headers and every header of ours that they include, however indirectly.
function(install_headers_with_includes)
    set(pending ${ARGN})
    set(installed "")
    while(pending)
        list(POP_FRONT pending header)
        if(header IN_LIST installed)
            continue()
        endif()
        list(APPEND installed ${header})

        set(path ${PROJECT_SOURCE_DIR}/include/${header})
        if(NOT EXISTS ${path})
            set(path ${PROJECT_SOURCE_DIR}/platform/${header})
        endif()
        cmake_path(GET header PARENT_PATH folder)
        install(FILES ${path} DESTINATION ${host_header_folder}/${folder})

        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
        file(STRINGS ${path} includes REGEX "^#include \"")
        list(TRANSFORM includes REPLACE "^#include \"([^\"]+)\".*" "\\1")
        list(APPEND pending ${includes})
    endwhile()
endfunction()

# Beside the engine's own, a host needs the named symbols of recognition and the settings.
install_headers_with_includes(morphology/Morphology.h ulmar/Symbols.h vexo/runtime/Setup.h)

# The module finds the platform library beside itself; the platform library looks for a module beside itself
# without a run path. The build tree has the same run path as an install: one written for the build would be
# padded to the length of this one with empty entries, which stand for the current folder, and a program would
# then load libraries from wherever it was started.
set_target_properties(morphology PROPERTIES INSTALL_RPATH $ORIGIN BUILD_WITH_INSTALL_RPATH ON)
set_target_properties(morphology_platform PROPERTIES EXPORT_NAME Platform)
set_target_properties(morphology PROPERTIES EXPORT_NAME Module)
set_target_properties(morphology_host PROPERTIES EXPORT_NAME Host)
install(TARGETS morphology_platform morphology morphology_host
    EXPORT MorphologyTargets
    INCLUDES DESTINATION ${host_header_folder})
install(EXPORT MorphologyTargets NAMESPACE Morphology:: DESTINATION ${package_folder})

write_basic_package_version_file(MorphologyConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/MorphologyConfig.cmake ${PROJECT_BINARY_DIR}/MorphologyConfigVersion.cmake
    DESTINATION ${package_folder})

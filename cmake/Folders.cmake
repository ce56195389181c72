# tavrin_folder(NAME [QML Module] [USES target...])
#
# Makes the current folder of src/ into the library tavrin_NAME, from every source in it. Its headers are
# reachable as "folder/Header.h" only by targets that use it, which is what keeps includes pointing down the
# layers. With QML, its views and registered types form the module Tavrin.Module.
function(tavrin_folder name)
    cmake_parse_arguments(arg "" "QML" "USES" ${ARGN})
    set(target tavrin_${name})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PUBLIC ${arg_USES})
    # Each function and each constant in a section of its own, so that the program's link can put what it uses
    # at launch together.
    target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
    # AUTOMOC watches only the files that it has seen, so it would miss a header that was added since.
    if(NOT "${sources}" STREQUAL "${${target}_sources}")
        set(${target}_sources "${sources}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(view ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${view})

    if(arg_QML)
        file(GLOB views CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
        file(GLOB_RECURSE resources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.svg *.txt)
        list(REMOVE_ITEM resources CMakeLists.txt)
        # Views only lay out and bind, so translating them to C++ would gain nothing but build time.
        set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
        # The generated type registration includes headers by their bare names.
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
        qt_add_qml_module(${target}
            URI Tavrin.${arg_QML} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_LINT NO_IMPORT_SCAN NO_PLUGIN
            OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Tavrin/${arg_QML}
            QML_FILES ${views})
        # Stored as they are: the one table that the closed island reads would otherwise bring the decompressor's
        # code and buffers into the resting program.
        if(resources)
            qt_add_resources(${target} ${target}_files PREFIX /qt/qml/Tavrin/${arg_QML} FILES ${resources}
                OPTIONS --no-compress)
        endif()
        # Whoever links the folder gets its module too. The module registers its types as the program starts, so it
        # needs no plugin; nothing else refers to that registration, though, and the linker would leave it out.
        string(REGEX REPLACE "[^A-Za-z0-9]" "_" registration "qml_register_types_Tavrin.${arg_QML}")
        string(LENGTH ${registration} length)
        target_link_options(${target} INTERFACE "LINKER:--require-defined=_Z${length}${registration}v")
    endif()
endfunction()

# Adds every folder below the current one that has a build file.
macro(tavrin_subfolders)
    file(GLOB build_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    list(TRANSFORM build_files REPLACE "/CMakeLists.txt" "" OUTPUT_VARIABLE subfolders)
    foreach(subfolder IN LISTS subfolders)
        add_subdirectory(${subfolder})
    endforeach()
endmacro()

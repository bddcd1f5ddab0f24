# Puts Montserrat Medium, Montserrat Bold and their licence into DESTINATION. They come from an npm package, which is
# unpacked under DOWNLOADS and fetched only while it is missing or damaged there.
#
#   cmake -DDOWNLOADS=<folder> -DDESTINATION=<folder> -P FetchFonts.cmake

cmake_minimum_required(VERSION 3.25)

set(package @expo-google-fonts/montserrat@0.4.2)
set(members 500Medium/Montserrat_500Medium.ttf 700Bold/Montserrat_700Bold.ttf LICENSE_FONT)
set(names Montserrat-Medium.ttf Montserrat-Bold.ttf Montserrat-OFL.txt)
set(sums
    cd161cba3a3cdcf68ad721920fcd164c87e7b7cc9e6bad510278c3fa378d91d2
    7fa93d7daa5c2f881a6727229c211782de6b76008fbd6346b3d7664e8fc83f43
    8b7141c03fa4f8d44e6345d5d4931709290f0f67875e452e95ac1fd3a027802e)
set(cache ${DOWNLOADS}/montserrat)

# Sets `out` to the members that are missing or have the wrong SHA-256 sum.
function(find_faulty_members out)
    set(faulty "")
    foreach(member expected IN ZIP_LISTS members sums)
        set(sum "")
        if(EXISTS ${cache}/package/${member})
            file(SHA256 ${cache}/package/${member} sum)
        endif()
        if(NOT sum STREQUAL expected)
            list(APPEND faulty ${member})
        endif()
    endforeach()
    set(${out} "${faulty}" PARENT_SCOPE)
endfunction()

function(download)
    find_program(NPM npm REQUIRED)
    execute_process(COMMAND ${NPM} pack --loglevel=error ${package}
        WORKING_DIRECTORY ${cache} OUTPUT_VARIABLE tarball OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "npm could not fetch ${package}. The first build needs the network for it.")
    endif()
    list(TRANSFORM members PREPEND package/ OUTPUT_VARIABLE paths)
    file(ARCHIVE_EXTRACT INPUT ${cache}/${tarball} DESTINATION ${cache} PATTERNS ${paths})
    file(REMOVE ${cache}/${tarball})
endfunction()

file(MAKE_DIRECTORY ${cache} ${DESTINATION})
file(LOCK ${cache} DIRECTORY) # Two presets may be building at once.

find_faulty_members(faulty)
if(faulty)
    download()
    find_faulty_members(faulty)
    if(faulty)
        message(FATAL_ERROR "Wrong SHA-256 sum in ${package}: ${faulty}")
    endif()
endif()

foreach(member name IN ZIP_LISTS members names)
    file(COPY_FILE ${cache}/package/${member} ${DESTINATION}/${name})
endforeach()

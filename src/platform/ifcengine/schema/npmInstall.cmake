# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the npm packages pinned by the project's package.json and package-lock.json into a
# build folder: cmake -DNPM=<npm> -DSOURCE_DIR=<project> -DWORK_DIR=<folder> -DSTAMP=<file> -P ...
# Fails with a clear message when npm cannot install them (the IFC schema tables need them).
file(MAKE_DIRECTORY "${WORK_DIR}")
configure_file("${SOURCE_DIR}/package.json" "${WORK_DIR}/package.json" COPYONLY)
configure_file("${SOURCE_DIR}/package-lock.json" "${WORK_DIR}/package-lock.json" COPYONLY)
execute_process(
    COMMAND "${NPM}" ci --prefer-offline --ignore-scripts --no-audit --no-fund
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "npm could not install the packages pinned in package-lock.json into "
        "${WORK_DIR}; the IFC schema tables are generated from the web-ifc package, so the "
        "build cannot go on without it. Check the network or the npm cache, then build again.\n"
        "${output}")
endif()
file(TOUCH "${STAMP}")

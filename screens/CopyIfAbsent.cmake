# cmake -DSOURCE=... -DDESTINATION=... -P CopyIfAbsent.cmake
# Copies SOURCE to DESTINATION unless DESTINATION already exists.
if(EXISTS "${DESTINATION}")
    return()
endif()
if(NOT EXISTS "${SOURCE}")
    message(WARNING "food-tally: ${SOURCE} is missing; no food table put beside the program")
    return()
endif()
configure_file("${SOURCE}" "${DESTINATION}" COPYONLY)

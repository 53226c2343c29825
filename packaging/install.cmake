# Installs the program into one program folder (the prefix):
#   food-tally           the executable, replaced on every install
#   syokutou.csv         the shipped food table, only when none is there yet
#   food-tally.png       the icon, for the desktop entry
#   food-tally.desktop   a desktop entry pointing at this folder
# The meal log syokujikiroku.csv lives in the same folder and is never
# touched by an install, nor is a food table the user has edited.

install(TARGETS food-tally RUNTIME DESTINATION . BUNDLE DESTINATION .)

set(FOODTALLY_SHIPPED_TABLE "${PROJECT_SOURCE_DIR}/data/syokutou.csv")
set(FOODTALLY_ICON_SOURCE "${PROJECT_SOURCE_DIR}/assets/icon/food-tally-256.png")
set(FOODTALLY_DESKTOP_TEMPLATE "${CMAKE_CURRENT_LIST_DIR}/linux/food-tally.desktop.in")

install(CODE "
    set(SOURCE \"${FOODTALLY_SHIPPED_TABLE}\")
    set(DESTINATION \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/syokutou.csv\")
    include(\"${CMAKE_CURRENT_LIST_DIR}/CopyIfAbsent.cmake\")
")

if(NOT WIN32)
    install(FILES "${FOODTALLY_ICON_SOURCE}" DESTINATION . RENAME food-tally.png)
    install(CODE "
        set(FOODTALLY_FOLDER \"\${CMAKE_INSTALL_PREFIX}\")
        set(FOODTALLY_EXECUTABLE \"\${CMAKE_INSTALL_PREFIX}/food-tally\")
        set(FOODTALLY_ICON \"\${CMAKE_INSTALL_PREFIX}/food-tally.png\")
        configure_file(\"${FOODTALLY_DESKTOP_TEMPLATE}\"
                       \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/food-tally.desktop\" @ONLY)
        message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/food-tally.desktop\")
    ")
endif()

# The windows of the program and the executable.
add_library(screens STATIC
    Program.h Program.cpp
    WindowNames.h
    MainMenu.h MainMenu.cpp
    TotalsWindow.h TotalsWindow.cpp
    CategoryPage.h CategoryPage.cpp
    CaptionLayout.h CaptionLayout.cpp
)
target_include_directories(screens PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(screens PUBLIC platform_ui platform_io core catalogue)
if(TARGET assets)
    target_link_libraries(screens PUBLIC assets)
endif()

qt_add_executable(food-tally WIN32 MACOSX_BUNDLE main.cpp)
target_link_libraries(food-tally PRIVATE screens)
set_target_properties(food-tally PROPERTIES OUTPUT_NAME food-tally)

# The food table is looked for beside the executable. Put the shipped one
# there when none is there yet; an edited one is never overwritten.
add_custom_command(TARGET food-tally POST_BUILD
    COMMAND ${CMAKE_COMMAND}
        -DSOURCE=${PROJECT_SOURCE_DIR}/data/syokutou.csv
        -DDESTINATION=$<TARGET_FILE_DIR:food-tally>/syokutou.csv
        -P ${CMAKE_CURRENT_SOURCE_DIR}/CopyIfAbsent.cmake
    VERBATIM)

if(WIN32)
    target_sources(food-tally PRIVATE ${PROJECT_SOURCE_DIR}/packaging/windows/food-tally.rc)
endif()

include(${PROJECT_SOURCE_DIR}/packaging/install.cmake)

# The third-party libraries behind the engine layer. They are private: their headers stay in its sources.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED bullet fmt glesv2 libcurl openal sdl2 stb)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

target_include_directories(platform SYSTEM PRIVATE ${LIBRARIES_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(platform PRIVATE ${LIBRARIES_LINK_LIBRARIES} Recast Detour)

# The font is assembled into the program, which therefore needs no files beside it.
find_file(FONT_FILE Roboto-Bold.ttf PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF REQUIRED)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/embedded_font.cpp CONTENT [[
asm(".pushsection .rodata\n.balign 16\n.global EmbeddedFont\nEmbeddedFont:\n.incbin \"@FONT_FILE@\"\n.popsection");
]] @ONLY)
target_sources(platform PRIVATE ${CMAKE_BINARY_DIR}/embedded_font.cpp)

# The system's libraries. scripts/packages.txt lists the Debian packages that provide them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(OpenSSL REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET jsoncpp lua5.1 pugixml)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 freetype2 fontconfig)

# What every folder may use.
add_library(corvane_defaults INTERFACE)
target_include_directories(corvane_defaults INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_compile_definitions(corvane_defaults INTERFACE CORVANE_VERSION="${PROJECT_VERSION}")
target_link_libraries(corvane_defaults INTERFACE fmt::fmt PkgConfig::Formats ZLIB::ZLIB Threads::Threads)

# What only the engine and the host may see. Include folders and libraries are taken without the packages' compiler
# flags, which would make the precompiled header unusable.
add_library(corvane_system INTERFACE)
target_include_directories(corvane_system SYSTEM INTERFACE ${Platform_INCLUDE_DIRS})
target_link_libraries(corvane_system INTERFACE ${Platform_LINK_LIBRARIES} Boost::headers CURL::libcurl OpenSSL::SSL)

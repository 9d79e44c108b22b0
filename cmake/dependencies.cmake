find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Qml Sql Svg Test)
find_package(Cups REQUIRED)
find_package(CURL REQUIRED)
find_package(LibXml2 REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Gsf REQUIRED IMPORTED_TARGET libgsf-1)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Sane REQUIRED IMPORTED_TARGET sane-backends)

# Qt's "signals", "slots" and "emit" macros would take those words away from us.
add_compile_definitions(QT_NO_KEYWORDS)

# We use Qt's test library only to send input. Its definitions name the build folder, which would defeat ccache.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS "")

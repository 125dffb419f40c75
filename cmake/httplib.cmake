# cpp-httplib (Debian's libcpp-httplib-dev) with TLS, as the target pikto_httplib: the tests'
# loopback server and the local tool programs serve HTTP with it.
if(NOT TARGET pikto_httplib)
  find_package(Threads REQUIRED)
  pkg_check_modules(PIKTO_CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  add_library(pikto_httplib INTERFACE)
  target_link_libraries(pikto_httplib INTERFACE PkgConfig::PIKTO_CPP_HTTPLIB OpenSSL::SSL OpenSSL::Crypto
                                                Threads::Threads)
endif()

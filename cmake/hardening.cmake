# The hardening flags Debian builds its packages with (dpkg-buildflags with hardening=+all), for
# every build but the sanitizer and fuzz builds, so that the tests run what the package ships.
# Position independent programs are the compiler's default there.
option(CARDHALL_HARDENING
  "Compile and link with Debian's hardening flags (stack protector, fortify, relro, bindnow)" ON)

if(CARDHALL_HARDENING AND NOT CARDHALL_SANITIZE AND NOT CARDHALL_FUZZ)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # The checked string and memory functions need the optimiser; a compiler that fortifies by
  # itself would warn that the macro is redefined.
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  # Relocations read-only once loaded, and every symbol bound at start so that they can be.
  add_link_options(-Wl,-z,relro,-z,now)
endif()

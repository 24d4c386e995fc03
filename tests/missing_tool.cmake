# Run by ctest in place of a test whose tool was not found at configure time:
# the test fails and says what to install, rather than vanishing from the run.
#   cmake -DTEST=name -DPACKAGE=debian-package -P missing_tool.cmake
message(FATAL_ERROR "${TEST} cannot run: it needs Debian's ${PACKAGE}, which is not installed "
                    "(tools/debian-packages.txt names it; make test installs it)")

# The Debian package (scripts/package): cpack -G DEB in a build configured
# with CMAKE_INSTALL_PREFIX=/usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dawnpath)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Fiscora)
set(CPACK_PACKAGE_CONTACT "Fiscora Dawnpath developers <dawnpath@fiscora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "budget wizard and loan analysis for a household or small business")
# Lines of at most 80 characters, as the package tools show them.
set(CPACK_PACKAGE_DESCRIPTION [=[
Fiscora - Dawnpath leads one user through a budget in seven steps (pay,
income, regular expenses, summary, long-term expenses, savings, next step),
turns every entry into a yearly figure and shows the totals with two pie
charts. Beside it stands a loan and mortgage analysis: the blank one of
amount, period and payment solved, repayments after rate movements, an offset
account with deposits and extra payments, and an amortisation schedule. Both
print reports. Check My Statement replays a loan statement and its offset
account's, as the bank exports them, and sets each interest charge against
what the loan's terms give. dawnpath-cli gives scripts the same calculations
and reports.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.fiscora.example/dawnpath/")
# The linked libraries (Qt) come from dpkg-shlibdeps. libofx, for the bank
# statements, is loaded when first needed, so it is named here by the package
# of its version 7 (the one the statement readers load), and .ci/package-check
# holds the package to it. The report layout in centimetres relies on the
# metrics of the Liberation fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libofx7")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

# The Debian package: what `cpack` builds from the install rules. The library dependencies are read from the
# program itself, so they name the versions it was linked against; the fonts are looked up at run time, so they
# are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pentacade)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pentacade developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Five casual games around one home screen and one shared economy")
# Debian asks for lines of the long description under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "A home screen with one shared economy, and five games that pay into it:\n\
a brick-breaker with a spaceship, a snake that climbs through numbered\n\
blocks, a ball shooter, a ball-drop game and the classic grid snake. Every\n\
game ends in a result screen that turns its score into coins and rank.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(PENTACADE_MAINTAINER "Pentacade developers <pentacade@example.org>"
    CACHE STRING "The Maintainer field of the Debian package: a name and an address")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PENTACADE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-dejavu-core, fonts-wqy-microhei, fonts-tlwg-loma-otf")

include(CPack)

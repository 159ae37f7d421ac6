/*
 * Runs the four installers that register the program's resources.
 */
#include "resources/install_resources.h"

void InstallResources() {
    InstallStrings();
    InstallMenus();
    InstallAccelerators();
    InstallImages();
}

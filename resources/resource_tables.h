#pragma once

// Each of the program's resource tables registers itself with the platform:
// strings.cpp, menus.cpp, accelerators.cpp and images.cpp, one each.
void InstallStrings();
void InstallMenus();
void InstallAccelerators();
void InstallImages();

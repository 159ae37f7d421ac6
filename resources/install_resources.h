#pragma once

// Registers the program's strings, menus, accelerator tables, icons and
// bitmaps with the platform. Called once before the main window is made.
void InstallResources();

void InstallStrings();
void InstallMenus();
void InstallAccelerators();
void InstallImages();

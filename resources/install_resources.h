#pragma once

#include "resources/resource_tables.h"

// Registers the program's strings, menus, accelerator tables, icons and
// bitmaps with the platform. Called once before the main window is made.
void InstallResources();

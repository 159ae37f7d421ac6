#pragma once

// Screen readers see the row window as a table: one row per record, the
// columns of the drawing, and the highlight as its selection. Installed once,
// before the first row window is made; the table is built only when an
// assistive technology asks for it.
void InstallRowViewAccessibility();

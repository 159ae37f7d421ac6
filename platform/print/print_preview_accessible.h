#pragma once

// Screen readers read the sheets of a print preview as a document of the
// pages' lines, page after page. Installed once, by the first preview.
void InstallPreviewAccessibility();

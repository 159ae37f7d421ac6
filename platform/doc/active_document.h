#pragma once

class CDocument;

// The document of the active window of the main frame, or null when there is
// none.
CDocument* GetActiveDocument();

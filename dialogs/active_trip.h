#pragma once

class CKelvoraDoc;

// The trip of the active trip window, or null when there is none (or its
// document is not a trip).
CKelvoraDoc* GetActiveTrip();

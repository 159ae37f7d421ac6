#include "dialogs/active_trip.h"

#include "model/trip/kelvora_doc.h"
#include "platform/doc/active_document.h"

CKelvoraDoc* GetActiveTrip() {
    return dynamic_cast<CKelvoraDoc*>(GetActiveDocument());
}

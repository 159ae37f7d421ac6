#include "dialogs/run_record_editor.h"

#include "dialogs/record_editor_factory.h"
#include "model/trip/kelvora_doc.h"

void RunRecordEditor(CKelvoraDoc& doc, Category c, std::size_t index, QWidget* parent) {
    if (index >= doc.List(c).size()) {
        return;
    }
    auto editor = MakeRecordEditor(doc, c, parent);
    editor->OpenAt(index);
    editor->DoModal();
}

#include "dialogs/run_record_editor.h"

#include "dialogs/record_editor_factory.h"
#include "model/text/cp1252.h"
#include "model/trip/kelvora_doc.h"
#include "model/undo/trip_step.h"
#include "platform/dialog/message_box.h"

#include <QString>

void RunRecordEditor(CKelvoraDoc& doc, Category c, std::size_t index, QWidget* parent) {
    if (index >= doc.List(c).size()) {
        return;
    }
    auto editor = MakeRecordEditor(doc, c, parent);
    editor->OpenAt(index);
    editor->DoModal();
}

bool DeleteRecordAfterAsking(CKelvoraDoc& doc, Category c, std::size_t index, QWidget* owner) {
    CRecordList& list = doc.List(c);
    if (index >= list.size()) {
        return false;
    }
    // The editor's caption names the category as its Delete step does.
    const std::string kind = MakeRecordEditor(doc, c)->Template().caption;
    std::string record = kind + " record";
    const QString date = QString::fromStdString(Cp1252ToUtf8(list[index]->m_date)).trimmed();
    if (!date.isEmpty()) {
        record += ' ' + date.toStdString();
    }
    if (MessageBox(owner, "Delete the " + record + "?", kEditorCaption, MsgIcon::Question,
                   MsgButtons::YesNo) != MsgResult::Yes) {
        return false;
    }
    CRecordUndoStep step(doc, c, index, 1);
    std::size_t countAfter = 0;
    if (index == 0) {
        // The first record always stays: it is blanked instead.
        list.front() = NewRecord(c);
        countAfter = 1;
    } else {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }
    doc.SetModifiedFlag();
    doc.RecalcTotals();
    step.Done("Delete " + record, countAfter);
    doc.UpdateAllViews(nullptr);
    return true;
}

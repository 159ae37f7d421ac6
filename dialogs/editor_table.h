#pragma once

#include "dialogs/record_editor.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>

// One input control of a record editor: the record field it edits (none for
// the counter box), how it shows and reads it, and the longest text it takes.
template <class R> struct EditorBox {
    int id;
    BoxKind kind;
    std::string R::*field;
    int maxChars = kAnyLength;
};

// A record editor whose controls are given by a table in exchange order: one
// routine loads, stores and exchanges every editor's values.
template <class R> class CRecordEditorFor : public CRecordEditorDlg {
public:
    // What the controls show, and what Save writes into the current record.
    const R& Values() const { return As(*m_values); }

    void LoadValues(const CRecord& record) final { Copy(As(record), As(*m_values)); }
    void StoreValues(CRecord& record) const final { Copy(As(*m_values), As(record)); }

protected:
    // merchant: the field that takes the name of whoever a receipt is from.
    CRecordEditorFor(CKelvoraDoc& doc, Category category, DlgTemplate tpl, int dateBoxId,
                     std::span<const EditorBox<R>> boxes, std::string R::*merchant, QWidget* parent)
        : CRecordEditorDlg(doc, category, std::move(tpl), dateBoxId, parent),
          m_values(NewRecord(category)), m_boxes(boxes), m_merchant(merchant) {
        // A newly made editor holds empty texts until it is opened at a record.
        for (const EditorBox<R>& box : m_boxes) {
            if (box.field) {
                As(*m_values).*box.field = std::string();
            }
        }
    }

    void DoDataExchange(CDataExchange* pDX) override {
        R& values = As(*m_values);
        for (const EditorBox<R>& box : m_boxes) {
            ExchangeBox(pDX, {box.id, box.kind, box.maxChars},
                        box.field ? &(values.*box.field) : nullptr);
        }
        CheckInBase(pDX);
    }

    std::vector<int> BoxIds() const override {
        std::vector<int> ids;
        for (const EditorBox<R>& box : m_boxes) {
            ids.push_back(box.id);
        }
        return ids;
    }

    ReceiptBoxes BoxesForReceipt() const override {
        ReceiptBoxes found;
        for (const EditorBox<R>& box : m_boxes) {
            if (box.field == static_cast<std::string R::*>(&CRecord::m_date)) {
                found.date = {box.id, box.maxChars};
            } else if (box.field == static_cast<std::string R::*>(&CRecord::m_amount)) {
                found.amount = {box.id, box.maxChars};
            } else if (box.field == static_cast<std::string R::*>(&CRecord::m_currency)) {
                found.currency = {box.id, box.maxChars};
            } else if (box.field == static_cast<std::string R::*>(&CRecord::m_receipt)) {
                found.receipt = {box.id, box.maxChars};
            } else if (box.field == m_merchant) {
                found.merchant = {box.id, box.maxChars};
            }
        }
        return found;
    }

private:
    // Every record an editor meets belongs to its category, so it has the
    // editor's record class; anything else is a fault of the program.
    static const R& As(const CRecord& record) {
        if (auto* typed = dynamic_cast<const R*>(&record)) {
            return *typed;
        }
        throw std::logic_error("a record editor was given a record of another category");
    }
    static R& As(CRecord& record) {
        if (auto* typed = dynamic_cast<R*>(&record)) {
            return *typed;
        }
        throw std::logic_error("a record editor was given a record of another category");
    }

    void Copy(const R& from, R& to) const {
        for (const EditorBox<R>& box : m_boxes) {
            if (box.field) {
                to.*box.field = from.*box.field;
            }
        }
    }

    std::unique_ptr<CRecord> m_values;
    std::span<const EditorBox<R>> m_boxes;
    std::string R::*m_merchant;
};

#pragma once

#include "model/file/file_identity.h"
#include "model/receipts/receipt_folder.h"
#include "model/undo/trip_change.h"
#include "model/undo/trip_step.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a step did to one file of a trip's receipt folder.
struct ReceiptFileDone {
    enum class Kind {
        Added,   // path is the copy made of other, the file the user chose
        Trashed, // path went to the trash, where it is at other
        Deleted, // path was deleted permanently, as the user said
        Renamed, // path is now named other
    };
    Kind kind;
    std::filesystem::path path;
    std::filesystem::path other;
};

// The files one step changed, and the trash that taking back an attached
// copy, or removing a file again, moves a file to.
struct ReceiptFilesDone {
    std::vector<ReceiptFileDone> files;
    TrashFunction trash;

    bool empty() const { return files.empty(); }
};

// A step that changed receipt files, with what it changed in the trip (a
// receipt number), or nothing. Undo and redo take the trip and the files
// together, or neither: before a file moves, each is checked to be the one
// the step left (its device, inode, size and time) and its name to be free,
// since no file is ever replaced; a move that still fails puts back those
// made before it, and the trip. An attached copy taken back goes to the
// trash or, where the trash cannot take it, is deleted while the file it was
// copied from still holds the same bytes; a removed file comes back from the
// trash and leaves the trash's list. Why an exchange cannot be done is said
// in Refusal().
class CReceiptFilesChange final : public CTripChange {
public:
    // The files lie in the receipt folder of doc as it is now; once the
    // trip is saved under another name, whose folder is another, the step
    // refuses for good: its files are the other trip's.
    CReceiptFilesChange(const CKelvoraDoc& doc, std::unique_ptr<CTripChange> trip,
                        ReceiptFilesDone done);
    ~CReceiptFilesChange() override;

    bool Swap(CTrip& trip) override;
    std::string Refusal() const override { return m_refusal; }
    bool RefusedForGood() const override { return m_forGood; }

private:
    struct Entry;
    // Checks, then moves the files one way: undo takes them back.
    bool MoveFiles(bool undo);
    bool Check(const Entry& entry, bool undo);
    bool Move(Entry& entry, bool undo);
    void Refuse(std::string reason, bool forGood = false);

    const CKelvoraDoc& m_doc;
    std::filesystem::path m_folder;
    std::unique_ptr<CTripChange> m_trip;
    std::vector<Entry> m_entries;
    TrashFunction m_trash;
    bool m_inEffect = true;
    std::string m_refusal;
    bool m_forGood = false;
};

// Makes what was done to receipt files one undo step named text, with
// nothing in the trip: "Remove receipt file 114.png".
void AddReceiptFilesStep(CKelvoraDoc& doc, const std::string& text, ReceiptFilesDone files);
// The same with what records changed with them (a receipt number given):
// step.Done(text, countAfter) taking the files along.
void DoneWithReceiptFiles(CKelvoraDoc& doc, CRecordUndoStep& step, const std::string& text,
                          std::size_t countAfter, ReceiptFilesDone files);

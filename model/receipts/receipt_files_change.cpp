/*
 * Takes back and repeats what a step did to receipt files, together with the trip change it came
 * with. AddReceiptFilesStep and DoneWithReceiptFiles wrap a finished step in a CReceiptFilesChange
 * and hand it to the trip's history. The constructor stamps the files as the step left them; Swap
 * then exchanges the trip first and the files second, and m_inEffect tells which way the next
 * exchange goes. MoveFiles runs Check over all entries before the first Move, and Move keeps an
 * entry's trash path and, after a fresh copy, its stamp up to date for the exchange after it.
 */
#include "model/receipts/receipt_files_change.h"

#include "model/receipts/receipt_copy.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_history.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using Kind = ReceiptFileDone::Kind;

std::optional<FileIdentity> Identity(const fs::path& path) {
    return path.empty() ? std::nullopt : IdentityOf(path.string());
}

// Looks at the name itself and not through a link, so a link that leads nowhere still counts as
// taken.
bool Taken(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::string Name(const fs::path& path) {
    return path.filename().string();
}

std::string NameTaken(const fs::path& path) {
    return "the receipt folder " + path.parent_path().string() + " has a file named " + Name(path) +
           " again, and Kelvora replaces no file.";
}

// Reads the whole file into memory; SameContents calls it only once the sizes are known to be
// equal.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whether the two files hold the same bytes.
bool SameContents(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    const auto size = fs::file_size(a, ec);
    if (ec || !fs::is_regular_file(b, ec) || fs::file_size(b, ec) != size || ec) {
        return false;
    }
    return Contents(a) == Contents(b);
}

// A file taken out of the desktop's trash leaves the trash's list too: its
// note "info/<name>.trashinfo" beside the trash's "files" folder.
void ForgetTrashEntry(const fs::path& inTrash) {
    const fs::path files = inTrash.parent_path();
    // Only a file that lay in a folder named "files" has its note looked for; for another place
    // there is nothing to remove.
    if (files.filename() != "files") {
        return;
    }
    std::error_code ec;
    // The error is dropped on purpose of the caller's result: the file is back in the folder by
    // now, and a note left behind does not undo that.
    fs::remove(files.parent_path() / "info" / (Name(inTrash) + ".trashinfo"), ec);
}

} // namespace

// One file and where the step left it.
struct CReceiptFilesChange::Entry {
    ReceiptFileDone done;
    // The file as the step left it, wherever it is: in the folder, in the
    // trash, under its new name.
    std::optional<FileIdentity> stamp;
    // Where the file is in the trash: a file removed, or a copy taken back.
    fs::path inTrash;
};

// Must run right after the step, while the files are still as it left them: the stamps taken here
// are what Check later compares with. The folder is remembered too, so that Swap notices when the
// trip has moved to another one.
CReceiptFilesChange::CReceiptFilesChange(const CKelvoraDoc& doc, std::unique_ptr<CTripChange> trip,
                                         ReceiptFilesDone done)
    : m_doc(doc), m_folder(ReceiptFolderOf(doc.GetPathName())), m_trip(std::move(trip)),
      m_trash(std::move(done.trash)) {
    for (ReceiptFileDone& file : done.files) {
        Entry entry{std::move(file), std::nullopt, {}};
        switch (entry.done.kind) {
        case Kind::Added:
            entry.stamp = Identity(entry.done.path);
            break;
        case Kind::Trashed:
            entry.inTrash = entry.done.other;
            entry.stamp = Identity(entry.inTrash);
            break;
        case Kind::Renamed:
            entry.stamp = Identity(entry.done.other);
            break;
        // A deleted file has nothing left to stamp; Check refuses such an entry before it looks at
        // a stamp.
        case Kind::Deleted:
            break;
        }
        m_entries.push_back(std::move(entry));
    }
}

// Defined here because Entry is complete only in this file, and destroying the vector of entries
// needs the whole type.
CReceiptFilesChange::~CReceiptFilesChange() = default;

void CReceiptFilesChange::Refuse(std::string reason, bool forGood) {
    m_refusal = std::move(reason);
    m_forGood = forGood;
}

// One call undoes, the next redoes. The order matters: the folder is checked before anything
// changes, the trip is exchanged next, and the files move last, so that a failure there needs only
// the trip exchanged back.
bool CReceiptFilesChange::Swap(CTrip& trip) {
    m_refusal.clear();
    m_forGood = false;
    if (const fs::path now = ReceiptFolderOf(m_doc.GetPathName()); !SameFolder(now, m_folder)) {
        Refuse("the trip was saved as " + m_doc.GetPathName() +
                   " since, and its receipt files in " + m_folder.string() +
                   " belong to the trip saved before.",
               true);
        return false;
    }
    if (m_trip && !m_trip->Swap(trip)) {
        Refuse("the trip has changed since in a way its undo steps do not record.", true);
        return false;
    }
    if (!MoveFiles(m_inEffect)) {
        if (m_trip) {
            // The exchange is its own inverse, on the trip it just left.
            m_trip->Swap(trip);
        }
        return false;
    }
    // Turned only after full success, so a refused exchange can be tried again in the same
    // direction.
    m_inEffect = !m_inEffect;
    return true;
}

bool CReceiptFilesChange::MoveFiles(bool undo) {
    // Undo takes the files back last first.
    std::vector<Entry*> order;
    for (Entry& entry : m_entries) {
        order.push_back(&entry);
    }
    if (undo) {
        std::reverse(order.begin(), order.end());
    }
    // These checks all see the folder as it is before the first move, so an entry passes only when
    // its name is free without the help of another entry's move.
    for (const Entry* entry : order) {
        if (!Check(*entry, undo)) {
            return false;
        }
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!Move(*order[i], undo)) {
            // The moves back below may call Refuse themselves; the copy keeps the reason of the
            // first failure for the user.
            const std::string refusal = m_refusal;
            const bool forGood = m_forGood;
            // Starts with the entry before the failed one: when the third move fails, i is 2, and
            // entries 1 and 0 are moved the other way, in that order.
            while (i-- > 0) {
                Move(*order[i], !undo);
            }
            Refuse(refusal, forGood);
            return false;
        }
    }
    return true;
}

// Only looks and never moves a file. A refusal for good is one that waiting cannot mend, such as a
// changed file; a taken name is refused for now, since the user can move that file away and try
// again.
bool CReceiptFilesChange::Check(const Entry& entry, bool undo) {
    const ReceiptFileDone& done = entry.done;
    const fs::path& path = done.path;
    switch (done.kind) {
    case Kind::Added:
        if (undo) {
            // A copy already gone leaves only the number to take back.
            if (Taken(path) && Identity(path) != entry.stamp) {
                Refuse("the receipt file " + Name(path) + " has changed since it was attached.",
                       true);
                return false;
            }
            return true;
        }
        if (Taken(path)) {
            Refuse(NameTaken(path));
            return false;
        }
        // Attaching again needs one of two sources: the copy in the trash, if it is still the
        // stamped one, or else the file the user chose at first. Move tries them in the same
        // order.
        if ((entry.inTrash.empty() || Identity(entry.inTrash) != entry.stamp) &&
            !fs::is_regular_file(done.other)) {
            Refuse("the file it was copied from, " + done.other.string() +
                       ", is no longer there, nor is the copy in the trash.",
                   true);
            return false;
        }
        return true;
    case Kind::Trashed:
        if (undo) {
            if (Identity(entry.inTrash) != entry.stamp) {
                Refuse("the receipt file " + Name(path) + " is no longer in the trash.", true);
                return false;
            }
            if (Taken(path)) {
                Refuse(NameTaken(path));
                return false;
            }
            return true;
        }
        if (Identity(path) != entry.stamp) {
            Refuse("the receipt file " + Name(path) + " has changed since it was put back.", true);
            return false;
        }
        return true;
    // Refuses in both directions, and since the checks come first, one such entry keeps the other
    // files of its step from moving as well.
    case Kind::Deleted:
        Refuse("the receipt file " + Name(path) + " was deleted permanently.", true);
        return false;
    case Kind::Renamed: {
        // A rename leaves the file itself alone, so one stamp serves both directions; only the two
        // names change places.
        const fs::path& from = undo ? done.other : path;
        const fs::path& to = undo ? path : done.other;
        if (Identity(from) != entry.stamp) {
            Refuse("the receipt file " + Name(from) + " is no longer the one renamed.", true);
            return false;
        }
        if (Taken(to)) {
            Refuse(NameTaken(to));
            return false;
        }
        return true;
    }
    }
    return false;
}

// Expects that Check has passed for the same entry and direction, except when MoveFiles calls it
// to put back a move just made. A failure leaves its reason through Refuse.
bool CReceiptFilesChange::Move(Entry& entry, bool undo) {
    const ReceiptFileDone& done = entry.done;
    const fs::path& path = done.path;
    const fs::path folder = path.parent_path();
    std::error_code ec;
    const auto moved = [&](const fs::path& from, const fs::path& to) {
        const FolderResult result = MoveFileNoReplace(from, to);
        if (!result.ok) {
            Refuse(Name(from) + " could not be moved to " + to.string() + " (" + result.detail +
                   ").");
        }
        return result.ok;
    };
    switch (done.kind) {
    case Kind::Added:
        if (undo) {
            // Forgets the path of an earlier round, so that after a deletion the next redo does
            // not look for a copy in the trash.
            entry.inTrash.clear();
            if (!Taken(path)) {
                return true;
            }
            // An empty trash function counts as a trash that cannot take the file, which leads on
            // to the comparison with the source.
            if (const auto there = m_trash ? m_trash(path.string()) : std::nullopt) {
                entry.inTrash = *there;
            } else if (SameContents(done.other, path)) {
                // The program made the copy, and the file it was copied from
                // still holds every byte of it.
                if (!fs::remove(path, ec)) {
                    Refuse(Name(path) + " could not be deleted (" + ec.message() + ").");
                    return false;
                }
            } else {
                Refuse("the trash cannot take the receipt file " + Name(path) +
                       ", and the file it was copied from, " + done.other.string() +
                       ", no longer holds the same: Kelvora keeps the only copy.");
                return false;
            }
            // The folder may have been there for this copy alone; one that still holds something
            // stays.
            RemoveFolderIfEmpty(folder);
            return true;
        }
        if (!entry.inTrash.empty() && Identity(entry.inTrash) == entry.stamp) {
            // The undo may have removed the empty folder. An error here is not looked at, because
            // the move that follows then fails and says why.
            fs::create_directories(folder, ec);
            if (!moved(entry.inTrash, path)) {
                return false;
            }
            // Has to come before inTrash is cleared, since the name of the note is made from it.
            ForgetTrashEntry(entry.inTrash);
            entry.inTrash.clear();
            return true;
        }
        if (const FolderResult copied = CopyReceiptFile(done.other, folder, Name(path));
            !copied.ok) {
            Refuse(done.other.filename().string() + " could not be copied into the folder " +
                   folder.string() + " again (" + copied.detail + ").");
            return false;
        }
        // The fresh copy is another file with another inode; with the old stamp the next undo
        // would refuse it as changed.
        entry.stamp = Identity(path);
        return true;
    case Kind::Trashed:
        if (undo) {
            fs::create_directories(folder, ec);
            if (!moved(entry.inTrash, path)) {
                return false;
            }
            ForgetTrashEntry(entry.inTrash);
            entry.inTrash.clear();
            return true;
        }
        if (const auto there = m_trash ? m_trash(path.string()) : std::nullopt) {
            // The trash may give the file another name than last time, so the path is taken anew
            // for the next undo.
            entry.inTrash = *there;
            RemoveFolderIfEmpty(folder);
            return true;
        }
        Refuse("the trash cannot take the receipt file " + Name(path) + ".");
        return false;
    case Kind::Deleted:
        return false;
    case Kind::Renamed:
        return undo ? moved(done.other, path) : moved(path, done.other);
    }
    return false;
}

// Without a history, or with no files, nothing is recorded and the files stay as the step left
// them. The null trip change makes Swap exchange files only.
void AddReceiptFilesStep(CKelvoraDoc& doc, const std::string& text, ReceiptFilesDone files) {
    CTripHistory* history = doc.GetHistory();
    if (history != nullptr && !files.empty()) {
        history->Add(text, std::make_unique<CReceiptFilesChange>(doc, nullptr, std::move(files)));
    }
}

void DoneWithReceiptFiles(CKelvoraDoc& doc, CRecordUndoStep& step, const std::string& text,
                          std::size_t countAfter, ReceiptFilesDone files) {
    if (files.empty()) {
        step.Done(text, countAfter);
        return;
    }
    CTripHistory* history = doc.GetHistory();
    // Taken from the step even when there is no history; the change is then simply dropped with
    // the list of files.
    std::unique_ptr<CTripChange> change = step.Take(countAfter);
    if (history != nullptr) {
        history->Add(
            text, std::make_unique<CReceiptFilesChange>(doc, std::move(change), std::move(files)));
    }
}

/*
 * Turns a receipt file into a record of the trip and puts the file into the trip's receipt folder.
 * NewRecordFromReceipt drives it through the hooks it is given: file and category are chosen, the
 * file is read with hints from the trip, and the findings go as a ReceiptFill into the category's
 * editor. The trip's lists are not touched until the reading has succeeded. The file is moved or
 * copied only after the editor has saved, because its name comes from the saved record's receipt
 * number.
 */
#include "dialogs/receipt_record.h"

#include "dialogs/read_with_progress.h"
#include "dialogs/receipt_category_dlg.h"
#include "dialogs/receipt_number_change.h"
#include "dialogs/receipt_number_dlg.h"
#include "dialogs/record_editor_factory.h"
#include "model/receipts/receipt_copy.h"
#include "model/receipts/receipt_folder.h"
#include "model/receipts/trip_receipts.h"
#include "model/text/cp1252.h"
#include "model/trip/currency_table.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_dates.h"
#include "model/trip/trip_host.h"
#include "model/undo/trip_step.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/dialog/message_box.h"
#include "platform/doc/doc_manager.h"
#include "platform/doc/doc_shell.h"

#include <QString>
#include <algorithm>

namespace fs = std::filesystem;

namespace {

const std::string kCaption = "Kelvora";

void Tell(CKelvoraDoc& doc, const std::string& text) {
    // A document without a host has no status bar to write to, so the text is dropped.
    if (CTripHost* host = doc.GetHost()) {
        host->ShowStatus(text);
    }
}

// The receipt's languages, the trip's days and its base currency.
ReceiptHints HintsFor(const CKelvoraDoc& doc) {
    ReceiptHints hints;
    hints.languages = {ReceiptLanguage::English, ReceiptLanguage::German, ReceiptLanguage::French};
    // A trip without a date span leaves both day hints unset, and below, a base currency the table
    // does not know leaves hints.baseCurrency unset.
    if (const std::optional<DateSpan> span = TripDateSpan(doc)) {
        hints.tripFirst = span->first;
        hints.tripLast = span->last;
    }
    if (const CurrencyEntry* base = FindCurrencyByName(doc.m_baseCurrency)) {
        hints.baseCurrency = std::string(base->isoCode);
    }
    return hints;
}

// The currency of an ISO code as the trip names it: the name of one of its
// currencies, else the currency list's name, else the code itself.
struct TripCurrency {
    std::string name; // UTF-8
    bool inTrip = false;
};
// Trips hold currency names, not codes, so each name goes through the table to be compared by
// code. For "CHF" in a trip whose names all lead to "EUR", the loop finds nothing and the table's
// name for CHF comes back with inTrip false, which makes ReadingStatus ask for a rate. A code the
// table lacks comes back as itself.
TripCurrency CurrencyOfCode(const CKelvoraDoc& doc, const std::string& code) {
    for (const std::string& name : doc.m_currencyNames) {
        const CurrencyEntry* entry = FindCurrencyByName(name);
        if (entry != nullptr && entry->isoCode == code) {
            return {Cp1252ToUtf8(name), true};
        }
    }
    if (const CurrencyEntry* entry = FindCurrencyByCode(code)) {
        return {Cp1252ToUtf8(std::string(entry->name)), false};
    }
    return {code, false};
}

// What was not found becomes an empty text, so its box in the editor stays empty.
std::string FoundText(const std::optional<ReceiptFinding>& finding) {
    return finding ? finding->value : std::string();
}
std::string SourceText(const std::optional<ReceiptFinding>& finding) {
    return finding ? finding->source : std::string();
}

// "date, amount and currency"; with "or" for what was not found.
std::string Listed(const std::vector<std::string>& items, const std::string& last = "and") {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The separator goes before the item: none before the first, last before the final one, a
        // comma otherwise. Three items give "date, amount and currency", two give "date and
        // amount", and a single one stands without any joining word.
        text += (i == 0 ? "" : i + 1 == items.size() ? " " + last + " " : ", ") + items[i];
    }
    return text;
}

// What the status bar says of a reading while the editor is open.
// What the status bar says of a reading while the editor is open; short
// enough for the bar.
std::string ReadingStatus(const std::string& name, const ReceiptProposal& found,
                          const TripCurrency& currency) {
    std::vector<std::string> read;
    std::vector<std::string> missed;
    // The order here is the order in the message. With date and amount found in a.pdf the text
    // becomes "Read from a.pdf: date and amount; no currency or merchant found. Check them and
    // save."
    const std::pair<const char*, bool> parts[] = {{"date", found.date.has_value()},
                                                  {"amount", found.amount.has_value()},
                                                  {"currency", found.currency.has_value()},
                                                  {"merchant", found.merchant.has_value()}};
    for (const auto& [part, seen] : parts) {
        (seen ? read : missed).push_back(part);
    }
    if (read.empty()) {
        return "Nothing could be read from " + name + ": the boxes are left empty.";
    }
    std::string text = "Read from " + name + ": " + Listed(read);
    if (!missed.empty()) {
        text += "; no " + Listed(missed, "or") + " found";
    }
    // found.currency has to be tested too: where no currency was read, currency is a default
    // TripCurrency, whose inTrip is false as well.
    if (found.currency && !currency.inTrip) {
        return text + ". " + currency.name +
               " is not a currency of this trip: give it a rate in Names/Rates.";
    }
    return text + ". Check them and save.";
}

// Whether the record holds nothing at all, as a list's first record does
// before anything was typed.
bool Untouched(const CRecord& record) {
    const auto fields = record.Fields();
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string* field) { return *field == kBlank; });
}

// The receipt number the saved record's file is filed under: its own, or
// one the user gives where it has none that can name a file.
std::optional<std::string> NumberToFileUnder(QWidget* parent, CKelvoraDoc& doc, CRecord& record) {
    // A number that can name a file is taken without asking; the dialog comes up only for one that
    // cannot.
    if (UsableAsReceiptName(record.m_receipt)) {
        return record.m_receipt;
    }
    CReceiptNumberDlg ask(parent);
    if (ask.DoModal() != IDOK) {
        // No number means that the record stays as saved and its receipt is not filed.
        return std::nullopt;
    }
    WarnIfReceiptNumberShared(parent, doc, record, ask.m_number);
    // The caller's undo step is still open here, so the number given now is undone together with
    // the record.
    record.m_receipt = ask.m_number;
    return ask.m_number;
}

// Puts the receipt into the trip's folder under number: a file of the folder
// that belongs to no record is renamed, any other is copied.
bool FileReceipt(QWidget* parent, const CKelvoraDoc& doc, const fs::path& source,
                 const std::string& number) {
    const fs::path folder = ReceiptFolderOf(doc.GetPathName());
    // The saved record is already in the trip, so its own number is among these.
    const std::vector<std::string> numbers = ReceiptNumbers(doc);
    const ReceiptListing listing = ListReceiptFolder(folder, numbers);
    // File name and folder are compared apart, the folders through SameFolder, because source
    // comes from a dialog or a caller and may spell the same folder differently from the listing.
    const bool unmatched =
        std::any_of(listing.unmatched.begin(), listing.unmatched.end(), [&](const fs::path& p) {
            return p.filename() == source.filename() && SameFolder(p.parent_path(), folder);
        });
    FolderResult filed;
    // A file that already belongs to a record is not renamed even if it lies in this folder, since
    // that record would lose it; it is copied under the next free name for number instead.
    if (unmatched && SameFolder(source.parent_path(), folder)) {
        filed = GiveReceiptFile(source, numbers, number, nullptr);
    } else {
        filed = AddReceiptFile(folder, source,
                               NextReceiptFileName(listing, number, ReceiptExtensionOf(source)));
    }
    // A failure is told to the user but does not take the record back; the caller only changes its
    // closing message.
    if (!filed.ok) {
        MessageBox(parent,
                   "The receipt " + source.filename().string() +
                       " could not be put into the folder " + folder.string() + " (" +
                       filed.detail + "). The record was added without it.",
                   kCaption, MsgIcon::Exclamation);
    }
    return filed.ok;
}

} // namespace

std::optional<std::string> ChooseReceiptFile(QWidget* parent, const std::string& title) {
    FileFilter filter{"Receipts", "", {}};
    for (const std::string& ext : ReceiptExtensions()) {
        filter.patterns.push_back("*" + ext);
    }
    return PromptFileOpen(parent, filter, title);
}

ReceiptRecordHooks DesktopReceiptRecordHooks() {
    return {[](QWidget* parent) { return ChooseReceiptFile(parent, "New Record from Receipt"); },
            [](CKelvoraDoc& doc) {
                CDocShell* shell = GetDocShell();
                // Without a shell nothing can be saved, and false makes NewRecordFromReceipt stop
                // as it does after a cancelled save.
                return shell != nullptr && shell->DocManager().DoFileSave(doc);
            },
            [](const std::string& path, const ReceiptHints& hints, const ReadingWatch& watch) {
                return ReadReceipt(path, hints, watch);
            }};
}

// Each early return before the undo step leaves the lists as they were, though a trip saved at the
// first question stays saved. After that point the only way out without a record is an editor
// closed unsaved, which takes back the record added for it.
bool NewRecordFromReceipt(CKelvoraDoc& doc, QWidget* parent, const ReceiptRecordHooks& hooks,
                          const std::optional<fs::path>& file) {
    if (doc.GetPathName().empty()) {
        // saveTrip is called only after Yes, as the || stops at any other answer. The folder's
        // place is derived from the trip's path, so without a path there is nowhere to file the
        // receipt.
        if (MessageBox(parent,
                       "The receipts of a trip are kept in a folder beside its file. Save the "
                       "trip now?",
                       kCaption, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes ||
            !hooks.saveTrip(doc)) {
            return false;
        }
    }
    fs::path source;
    if (file) {
        source = *file;
    } else if (const std::optional<std::string> chosen = hooks.chooseFile(parent)) {
        source = fs::path(*chosen);
    } else {
        return false;
    }
    const std::string name = source.filename().string();
    // Tested here and not left to the dialog's filter, because file may come from the caller
    // without any dialog.
    if (ReceiptExtensionOf(source).empty()) {
        MessageBox(parent,
                   "The file " + name + " is not a picture or PDF file that Kelvora can print.",
                   kCaption, MsgIcon::Exclamation);
        return false;
    }
    CReceiptCategoryDlg choose(name, parent);
    if (choose.DoModal() != IDOK) {
        return false;
    }
    const Category category = choose.Chosen();

    const ReceiptHints hints = HintsFor(doc);
    const std::string path = source.string();
    // The lambda runs on the reading's own thread, so it carries copies of the hook, path and
    // hints and does not touch doc. No result means the user cancelled; a result with an error
    // text means the file could not be read.
    const std::optional<ReceiptReading> reading =
        ReadWithProgress(parent, name, [read = hooks.read, path, hints](const ReadingWatch& watch) {
            return read(path, hints, watch);
        });
    if (!reading) {
        Tell(doc, "Reading " + name + " was cancelled: no record was added.");
        return false;
    }
    if (!reading->error.empty()) {
        MessageBox(parent,
                   "Kelvora could not read the receipt " + name + ": " + reading->error +
                       ". No record was added.",
                   kCaption, MsgIcon::Exclamation);
        return false;
    }

    const ReceiptProposal& found = reading->proposal;
    const TripCurrency currency =
        found.currency ? CurrencyOfCode(doc, found.currency->value) : TripCurrency{};
    ReceiptFill fill;
    // Each box gets the value together with the receipt text it was found in.
    fill.date = {FoundText(found.date), SourceText(found.date)};
    fill.amount = {FoundText(found.amount), SourceText(found.amount)};
    fill.currency = {currency.name, SourceText(found.currency)};
    fill.merchant = {FoundText(found.merchant), SourceText(found.merchant)};
    // The number is made from the trip's numbers and receipt files, not read from the receipt,
    // hence the empty source.
    fill.receipt = {Cp1252ToUtf8(NewReceiptNumber(ReceiptNumbers(doc), ListTripReceipts(doc))), {}};

    // Everything from here to the record's last Save, the receipt filed
    // and the totals is one step; nothing of it when the user saves nothing.
    CGatheredUndoStep step(doc);
    CRecordList& list = doc.List(category);
    // A list that holds only its untouched first record takes the receipt
    // there, as typing into its editor would.
    const bool added = !(list.size() == 1 && Untouched(*list.front()));
    if (added) {
        list.push_back(NewRecord(category));
    }
    // The filled record is the last one in both cases: a reused first record gives size 1 and
    // index 0, one added to a list of three gives size 4 and index 3.
    const std::size_t index = list.size() - 1;
    auto editor = MakeRecordEditor(doc, category, parent);
    editor->OpenOnFilledRecord(index, fill);
    // Has to come before DoModal, which returns only when the editor has closed.
    Tell(doc, ReadingStatus(name, found, currency));
    editor->DoModal();
    if (!editor->Saved()) {
        // Only a record added here is erased; the untouched first record was in the list before
        // and stays.
        if (added) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        }
        Tell(doc, "No record was added from " + name + ".");
        return false;
    }
    CRecord& record = *list[index];
    const std::optional<std::string> number = NumberToFileUnder(parent, doc, record);
    // Without a number FileReceipt is not called, and the closing message says that the receipt is
    // missing.
    const bool filed = number && FileReceipt(parent, doc, source, *number);
    doc.RecalcTotals();
    doc.SetModifiedFlag();
    // A date of nothing but spaces is left out of the step's name. With the date "03/05" the name
    // ends in "record from receipt 03/05", without one in "record from receipt".
    const QString date = QString::fromStdString(Cp1252ToUtf8(record.m_date)).trimmed();
    step.Done("New " + editor->windowTitle().toStdString() + " record from receipt" +
              (date.isEmpty() ? "" : " " + date.toStdString()));
    doc.UpdateAllViews(nullptr);
    Tell(doc, filed ? "The record was added with its receipt " + name + "."
                    : "The record was added without its receipt " + name + ".");
    // True even when the receipt could not be filed: the result tells of the record, not of the
    // file.
    return true;
}

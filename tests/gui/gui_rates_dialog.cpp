// The Names/Rates command: what the dialog shows, what OK and Cancel store,
// and the restating of the rates against the base currency afterwards.

#include "dialogs/rates_dlg.h"
#include "dialogs/trip_commands.h"
#include "model/trip/convert.h"
#include "model/trip/trip_file.h"
#include "platform/base/command_ids.h"
#include "tests/gui/support_dialogs.h"

#include <QtTest>

namespace {

using Texts = std::vector<std::string>;

// The command goes through CTripCommands instead of building the dialog directly, so whatever
// follows the dialog's closing, such as the warning and the restating, has also run when this
// returns. A failed QVERIFY leaves just this helper; the calling test then goes on to its own
// checks.
void RunNamesRates(CKelvoraDoc& doc, const std::function<void(CDialog&)>& user) {
    CTripCommands commands(doc);
    const bool shown = DriveDialog([&] { commands.OnCmdMsg(ID_DATA_NAMESRATES, nullptr); }, user);
    QVERIFY(shown);
}

// Slot 0 "US $" at 1, slot 1 "Japan ¥" at 100, the base "Japan ¥".
void EnterDollarAndYen(CDialog& d) {
    TypeInto(d, CRatesDlg::IDC_ORGANIZATION, "Sales");
    TypeInto(d, CRatesDlg::IDC_TRAVELER, "Ann Lee");
    TypeInto(d, CRatesDlg::IDC_TRAVEL_DATES, "3/1-3/9");
    // The start of an entry is enough for Choose: "US" here ends up stored as "US $".
    Choose(d, CRatesDlg::kNameIds[0], "US");
    TypeInto(d, CRatesDlg::kRateIds[0], "1");
    Choose(d, CRatesDlg::kNameIds[1], "Japan");
    TypeInto(d, CRatesDlg::kRateIds[1], "100");
    // The base is one of the two names listed above, so OK can restate the rates: 1 / 100 gives
    // "0.0100" for slot 0, and slot 1 becomes "1.0".
    Choose(d, CRatesDlg::IDC_BASE_CURRENCY, "Japan");
}

// Copies the list from position from to the end into a vector, which QCOMPARE can hold against
// Texts(n, value). The default of 0 gives the whole list; from must not exceed its size. The cast
// is there because iterator offsets are signed.
Texts Tail(const CurrencyTexts& v, std::size_t from = 0) {
    return Texts(v.begin() + static_cast<std::ptrdiff_t>(from), v.end());
}

} // namespace

class RatesDialogTest : public QObject {
    Q_OBJECT
private slots:
    void cancelOnNewTripStoresNothing();
    void okStoresAndRestatesRates();
    void reopeningShowsStoredValues();
    void rateBoxBelongsToTheListBesideIt();
    void okWithoutBaseCurrencyWipesNothing();
    void baseCurrencyNotListedStoresAndRestatesNothing();
    void cancelAndUntouchedOkChangeNothing();
    void baseChangedAndChangedBackReturnsTheRates();
    void baseWithoutARateIsRefused();
    void tooLongNameKeepsDialogOpen();
    void rateMustBeANumberNotBelowZero();
};

void RatesDialogTest::cancelOnNewTripStoresNothing() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    RunNamesRates(*doc, [&](CDialog& d) {
        QCOMPARE(d.windowTitle(), QString("Names/Rates"));
        for (int id : {int(CRatesDlg::IDC_ORGANIZATION), int(CRatesDlg::IDC_TRAVELER),
                       int(CRatesDlg::IDC_TRAVEL_DATES)}) {
            QCOMPARE(TextOf(d, id), QString(" "));
        }
        QCOMPARE(TextOf(d, CRatesDlg::IDC_BASE_CURRENCY), QString());
        for (std::size_t i = 0; i < CRatesDlg::kSlots; ++i) {
            QCOMPARE(TextOf(d, CRatesDlg::kNameIds[i]), QString());
            QCOMPARE(TextOf(d, CRatesDlg::kRateIds[i]), QString("0.0"));
        }
        QCOMPARE(d.focusWidget(), Item(d, CRatesDlg::IDC_ORGANIZATION));
        TypeInto(d, CRatesDlg::IDC_TRAVELER, "Nobody");
        Click(d, IDCANCEL);
    });
    QVERIFY(host.warnings.empty());
    QCOMPARE(doc->m_travelerName, std::string());
    QCOMPARE(doc->m_baseCurrency, std::string(" "));
    QCOMPARE(Tail(doc->m_rates), Texts(10, "0.0"));
    QVERIFY(!doc->IsModified());
    // OK on what a new trip's dialog shows stores nothing either.
    const std::vector<std::uint8_t> before = WriteTripBytes(*doc);
    RunNamesRates(*doc, [&](CDialog& d) { Click(d, IDOK); });
    QVERIFY(host.warnings.empty());
    QVERIFY(WriteTripBytes(*doc) == before);
    QVERIFY(!doc->IsModified());
}

void RatesDialogTest::okStoresAndRestatesRates() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    CRecord& ride = *doc->List(Category::Transportation).front();
    ride.m_currency = "US $";
    ride.m_amount = "5";
    RunNamesRates(*doc, [&](CDialog& d) {
        EnterDollarAndYen(d);
        Click(d, IDOK);
    });
    QVERIFY(host.warnings.empty());
    QCOMPARE(doc->m_organization, std::string("Sales"));
    QCOMPARE(doc->m_travelerName, std::string("Ann Lee"));
    QCOMPARE(doc->m_travelDates, std::string("3/1-3/9"));
    QCOMPARE(doc->m_baseCurrency, std::string("Japan \xA5"));
    QCOMPARE(doc->m_currencyNames[0], std::string("US $"));
    QCOMPARE(doc->m_currencyNames[1], std::string("Japan \xA5"));
    QCOMPARE(Tail(doc->m_currencyNames, 2), Texts(8, ""));
    QCOMPARE(doc->m_rates[0], std::string("0.01"));
    QCOMPARE(doc->m_rates[1], std::string("1.0"));
    QCOMPARE(Tail(doc->m_rates, 2), Texts(8, "0.0"));
    // Every record is converted again with the new rates.
    QCOMPARE(ride.m_baseAmount, std::string("500.00"));
    QCOMPARE(doc->Subtotal(Category::Transportation), std::string("500.00"));
    QVERIFY(doc->IsModified());
}

void RatesDialogTest::reopeningShowsStoredValues() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    RunNamesRates(*doc, [&](CDialog& d) {
        EnterDollarAndYen(d);
        Press(d, Qt::Key_Return); // Enter in a box is OK
    });
    doc->SetModifiedFlag(false);
    const CurrencyTexts rates = doc->m_rates;
    for (int closeWith : {int(IDCANCEL), int(IDOK)}) {
        RunNamesRates(*doc, [&](CDialog& d) {
            QCOMPARE(TextOf(d, CRatesDlg::IDC_ORGANIZATION), QString("Sales"));
            QCOMPARE(TextOf(d, CRatesDlg::IDC_TRAVELER), QString("Ann Lee"));
            QCOMPARE(TextOf(d, CRatesDlg::IDC_TRAVEL_DATES), QString("3/1-3/9"));
            QCOMPARE(TextOf(d, CRatesDlg::IDC_BASE_CURRENCY), QString("Japan ¥"));
            QCOMPARE(TextOf(d, CRatesDlg::kNameIds[0]), QString("US $"));
            QCOMPARE(TextOf(d, CRatesDlg::kRateIds[0]), QString("0.01"));
            QCOMPARE(TextOf(d, CRatesDlg::kRateIds[1]), QString("1.0"));
            QCOMPARE(TextOf(d, CRatesDlg::kNameIds[2]), QString());
            Click(d, closeWith);
        });
        // Neither way changes the trip.
        QCOMPARE(doc->m_rates, rates);
        QVERIFY(!doc->IsModified());
    }
    QVERIFY(host.warnings.empty());
}

void RatesDialogTest::rateBoxBelongsToTheListBesideIt() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    RunNamesRates(*doc, [&](CDialog& d) {
        Choose(d, 1075, "Canada");
        TypeInto(d, 1053, "1.25");
        Choose(d, 1084, "Brit");
        TypeInto(d, 1055, "0.625");
        Choose(d, CRatesDlg::IDC_BASE_CURRENCY, "Brit");
        Click(d, IDOK);
    });
    QCOMPARE(doc->m_currencyNames[7], std::string("Canada $"));
    QCOMPARE(doc->m_currencyNames[9], std::string("Britain pound"));
    QCOMPARE(doc->m_rates[7], std::string("2"));
    QCOMPARE(doc->m_rates[9], std::string("1.0"));
}

// Without a base currency chosen nothing is restated: the values are stored
// as typed, and the warning says why the rates were not restated.
void RatesDialogTest::okWithoutBaseCurrencyWipesNothing() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    RunNamesRates(*doc, [&](CDialog& d) {
        Choose(d, CRatesDlg::kNameIds[0], "US");
        TypeInto(d, CRatesDlg::kRateIds[0], "1");
        TypeInto(d, CRatesDlg::kRateIds[3], "4");
        Click(d, IDOK);
    });
    QCOMPARE(host.warnings, Texts{"The BASE CURRENCY must be one of the ten on the list!"});
    QCOMPARE(doc->m_baseCurrency, std::string(" "));
    QCOMPARE(doc->m_rates[0], std::string("1"));
    QCOMPARE(doc->m_rates[1], std::string("0.0"));
    QCOMPARE(doc->m_rates[3], std::string("4"));
    QVERIFY(doc->IsModified());
}

void RatesDialogTest::baseCurrencyNotListedStoresAndRestatesNothing() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    RunNamesRates(*doc, [&](CDialog& d) {
        for (std::size_t i = 0; i < CRatesDlg::kSlots; ++i) {
            Choose(d, CRatesDlg::kNameIds[i], "US");
        }
        TypeInto(d, CRatesDlg::kRateIds[0], "2");
        Choose(d, CRatesDlg::IDC_BASE_CURRENCY, "Canada");
        Click(d, IDOK);
    });
    QCOMPARE(host.warnings, Texts{"The BASE CURRENCY must be one of the ten on the list!"});
    // The values are stored all the same, and so the trip is marked modified;
    // nothing is restated.
    QCOMPARE(doc->m_baseCurrency, std::string("Canada $"));
    QCOMPARE(Tail(doc->m_currencyNames), Texts(10, "US $"));
    QCOMPARE(doc->m_rates[0], std::string("2"));
    QVERIFY(doc->IsModified());
}

// Cancel, and OK on what the dialog showed, leave a trip based in rupiah, with
// rates far below four decimals, byte for byte as it was, records and totals
// included.
void RatesDialogTest::cancelAndUntouchedOkChangeNothing() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    doc->m_organization = "Sales";
    const char* names[] = {"Indonesia rupiah", "US $", "Euro", "Japan \xA5", "Kuwait dinar"};
    const char* rates[] = {"1.0", "0.0000615", "0.0000567", "1e-9", "157.123456789"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        doc->m_currencyNames[i] = names[i];
        doc->m_rates[i] = rates[i];
    }
    doc->m_baseCurrency = "Indonesia rupiah";
    CRecord& dinner = *doc->List(Category::Meals).front();
    dinner.m_currency = "US $";
    dinner.m_amount = "120";
    doc->RecalcTotals();
    QCOMPARE(doc->m_grandTotal, std::string("1951219.51"));
    doc->SetModifiedFlag(false);
    const std::vector<std::uint8_t> before = WriteTripBytes(*doc);
    for (int closeWith : {int(IDCANCEL), int(IDOK)}) {
        RunNamesRates(*doc, [&](CDialog& d) {
            QCOMPARE(TextOf(d, CRatesDlg::kRateIds[3]), QString("1e-9"));
            if (closeWith == IDCANCEL) {
                TypeInto(d, CRatesDlg::kRateIds[1], "7");
                Choose(d, CRatesDlg::IDC_BASE_CURRENCY, "Euro");
            }
            Click(d, closeWith);
        });
        QVERIFY(WriteTripBytes(*doc) == before);
        QVERIFY(!doc->IsModified());
    }
    QVERIFY(host.warnings.empty());
}

// Choosing another base currency and then the first one again gives the
// rates back, and the totals with them.
void RatesDialogTest::baseChangedAndChangedBackReturnsTheRates() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    CRecord& ride = *doc->List(Category::Transportation).front();
    ride.m_currency = "Kuwait dinar";
    ride.m_amount = "30.71";
    RunNamesRates(*doc, [&](CDialog& d) {
        Choose(d, CRatesDlg::kNameIds[0], "US");
        TypeInto(d, CRatesDlg::kRateIds[0], "1.0");
        Choose(d, CRatesDlg::kNameIds[1], "Japan");
        TypeInto(d, CRatesDlg::kRateIds[1], "109.34");
        Choose(d, CRatesDlg::kNameIds[2], "Kuwait");
        TypeInto(d, CRatesDlg::kRateIds[2], "0.3071");
        Choose(d, CRatesDlg::IDC_BASE_CURRENCY, "US");
        Click(d, IDOK);
    });
    const CurrencyTexts typed = doc->m_rates;
    QCOMPARE(typed[2], std::string("0.3071"));
    QCOMPARE(doc->m_grandTotal, std::string("100.00"));
    for (const char* base : {"Japan", "US"}) {
        RunNamesRates(*doc, [&](CDialog& d) {
            Choose(d, CRatesDlg::IDC_BASE_CURRENCY, base);
            Click(d, IDOK);
        });
    }
    QCOMPARE(doc->m_rates, typed);
    QCOMPARE(doc->m_grandTotal, std::string("100.00"));
    QVERIFY(host.warnings.empty());
}

// A base currency whose rate is still "0.0" would turn every other rate into
// "0.0": OK asks for its rate first, and wipes nothing.
void RatesDialogTest::baseWithoutARateIsRefused() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    RunNamesRates(*doc, [&](CDialog& d) {
        Choose(d, CRatesDlg::kNameIds[0], "US");
        TypeInto(d, CRatesDlg::kRateIds[0], "1");
        Choose(d, CRatesDlg::IDC_BASE_CURRENCY, "US");
        Click(d, IDOK);
    });
    doc->SetModifiedFlag(false);
    RunNamesRates(*doc, [&](CDialog& d) {
        Choose(d, CRatesDlg::kNameIds[1], "Japan");
        Choose(d, CRatesDlg::IDC_BASE_CURRENCY, "Japan");
        ShownMessage seen = ExpectMessage([&] { Click(d, IDOK); });
        QCOMPARE(seen.text, std::string("The base currency \"Japan ¥\" has no rate yet. Enter its "
                                        "rate in the box beside it before choosing it as the base "
                                        "currency."));
        QVERIFY(d.isVisible());
        QCOMPARE(d.focusWidget(), Item(d, CRatesDlg::kRateIds[1]));
        TypeInto(d, CRatesDlg::kRateIds[1], "100");
        Click(d, IDOK);
    });
    QCOMPARE(doc->m_rates[0], std::string("0.01"));
    QCOMPARE(doc->m_rates[1], std::string("1.0"));
    QVERIFY(doc->IsModified());
}

void RatesDialogTest::tooLongNameKeepsDialogOpen() {
    struct Case {
        int id;
        int limit;
    };
    const Case cases[] = {{CRatesDlg::IDC_ORGANIZATION, 90},
                          {CRatesDlg::IDC_TRAVELER, 50},
                          {CRatesDlg::IDC_TRAVEL_DATES, 50}};
    for (const Case& c : cases) {
        CRecordingHost host;
        auto doc = NewDialogTrip(host);
        RunNamesRates(*doc, [&](CDialog& d) {
            EnterDollarAndYen(d);
            TypeInto(d, c.id, QString(c.limit + 1, QChar('n')));
            ShownMessage seen = ExpectMessage([&] { Click(d, IDOK); });
            QCOMPARE(seen.text,
                     "Please enter no more than " + std::to_string(c.limit) + " characters.");
            QCOMPARE(seen.caption, std::string("Kelvora Windows Application"));
            QCOMPARE(seen.icon, QMessageBox::Warning);
            QVERIFY(d.isVisible());
            QCOMPARE(d.focusWidget(), Item(d, c.id));
            QCOMPARE(qobject_cast<QLineEdit*>(Item(d, c.id))->selectedText().size(),
                     qsizetype(c.limit + 1));
            TypeInto(d, c.id, QString(c.limit, QChar('n')));
            Click(d, IDOK);
        });
        QVERIFY(host.warnings.empty());
        QCOMPARE(doc->m_rates[0], std::string("0.01"));
        QVERIFY(doc->IsModified());
    }
}

// A rate of "0,79" would be read as 0, and its currency would drop out of the
// report's rates; a negative rate would turn every amount in its currency
// negative. The message names the box by the currency beside it, or by its
// place when none is chosen there.
void RatesDialogTest::rateMustBeANumberNotBelowZero() {
    const std::string notANumber = "\", which is not a number. Use a point for decimals, with no "
                                   "commas, currency signs or letters: for example 0.7932.";
    const std::string belowZero =
        "\", which is below zero. A rate is a positive number: how many units of its currency "
        "make one unit of the base currency (0.0 for a currency not in use).";
    struct Case {
        QString typed;
        std::string refusal; // empty when the rate is kept
    };
    const Case cases[] = {
        {"18,90", notANumber}, {"12 EUR", notANumber}, {"-5", belowZero}, {"1e3", ""}, {" 7 ", ""},
        {"0.0", ""},
    };
    for (const Case& c : cases) {
        CRecordingHost host;
        auto doc = NewDialogTrip(host);
        RunNamesRates(*doc, [&](CDialog& d) {
            EnterDollarAndYen(d);
            TypeInto(d, CRatesDlg::kRateIds[0], c.typed);
            TypeInto(d, CRatesDlg::kRateIds[7], c.typed);
            ShownMessage seen = ExpectMessage([&] { Click(d, IDOK); });
            QCOMPARE(seen.seen, !c.refusal.empty());
            if (c.refusal.empty()) {
                return;
            }
            QCOMPARE(seen.text,
                     "The rate box beside \"US $\" holds \"" + c.typed.toStdString() + c.refusal);
            QCOMPARE(seen.caption, std::string("Kelvora Windows Application"));
            QCOMPARE(d.focusWidget(), Item(d, CRatesDlg::kRateIds[0]));
            QCOMPARE(qobject_cast<QLineEdit*>(Item(d, CRatesDlg::kRateIds[0]))->selectedText(),
                     c.typed);
            TypeInto(d, CRatesDlg::kRateIds[0], "1");
            seen = ExpectMessage([&] { Click(d, IDOK); });
            QCOMPARE(seen.text, "The rate box in row 3 of the right column holds \"" +
                                    c.typed.toStdString() + c.refusal);
            QCOMPARE(d.focusWidget(), Item(d, CRatesDlg::kRateIds[7]));
            Click(d, IDCANCEL);
        });
        // What is kept is stored as typed, and restated as the number it spells.
        const std::string stored =
            c.refusal.empty() ? CConvert().ToBaseRate(c.typed.toStdString(), "100") : "0.0";
        QCOMPARE(doc->m_rates[0], stored);
        QCOMPARE(doc->m_rates[7], stored);
    }
}

// Supplies main with a QApplication, which the dialogs need. The .moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(RatesDialogTest)
#include "gui_rates_dialog.moc"

// Currencies the lists do not offer (from kelvora-cli, a later version or a
// hand-made trip) are shown as they stand and kept by every editor and by
// Names/Rates; the lists offer the currencies of today.

#include "dialogs/meals_dlg.h"
#include "dialogs/rates_dlg.h"
#include "dialogs/taxi_dlg.h"
#include "dialogs/trip_commands.h"
#include "model/trip/trip_file.h"
#include "platform/base/command_ids.h"
#include "tests/gui/support_dialogs.h"

#include <QtTest>

namespace {

// A trip in "Company scrip" with a rate for "Germany DM", neither of which the
// lists offer, and records in them and in the listed "Euro". The meal type
// "Brunch" is not one of the Meals editor's types either, and the meals after
// it have none: browsing onto them must not hand them the one before.
void FillUnlistedTrip(CKelvoraDoc& doc) {
    doc.m_currencyNames.at(0) = "Company scrip";
    doc.m_rates.at(0) = "1.0";
    doc.m_currencyNames.at(1) = "Germany DM";
    doc.m_rates.at(1) = "2.0000";
    doc.m_currencyNames.at(2) = "Euro";
    doc.m_rates.at(2) = "0.5000";
    // A row not in use that holds the blank rather than nothing.
    doc.m_currencyNames.at(3) = " ";
    doc.m_baseCurrency = "Company scrip";
    const char* currencies[] = {"Germany DM", "Company scrip", "Euro"};
    for (Category c : kAllCategories) {
        CRecordList& list = doc.List(c);
        for (std::size_t i = 0; i < std::size(currencies); ++i) {
            if (i > 0) {
                list.push_back(NewRecord(c));
            }
            list[i]->m_date = "03/0" + std::to_string(i + 1) + "/24";
            list[i]->m_currency = currencies[i];
            list[i]->m_amount = std::to_string(10 * (i + 1));
        }
    }
    static_cast<CMeals&>(*doc.List(Category::Meals).front()).m_mealType = "Brunch";
    doc.RecalcTotals();
}

void RunNamesRates(CKelvoraDoc& doc, const std::function<void(CDialog&)>& user) {
    CTripCommands commands(doc);
    QVERIFY(DriveDialog([&] { commands.OnCmdMsg(ID_DATA_NAMESRATES, nullptr); }, user));
}

QStringList ItemsOf(CDialog& d, int id) {
    auto* combo = qobject_cast<QComboBox*>(Item(d, id));
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    return items;
}

} // namespace

class EditorCurrenciesTest : public QObject {
    Q_OBJECT
private slots:
    void everyDialogKeepsNamesOutsideItsList();
    void listsShowUnlistedNamesAtTheTop();
    void listsOfferTheCurrenciesOfToday();
    void typingACodeOrANameChoosesTheCurrency();
};

void EditorCurrenciesTest::everyDialogKeepsNamesOutsideItsList() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    FillUnlistedTrip(*doc);
    QVERIFY(host.warnings.empty());
    QCOMPARE(doc->m_grandTotal, std::string("425.00"));
    const std::vector<std::uint8_t> before = WriteTripBytes(*doc);

    CTripCommands commands(*doc);
    const auto saveEach = [](CDialog& d) {
        for (int i = 0; i < 3; ++i) {
            if (i > 0) {
                Click(d, IDC_EDITOR_NEXT);
            }
            Click(d, IDC_EDITOR_SAVE);
        }
        Click(d, IDC_EDITOR_DONE);
    };
    for (unsigned command :
         {ID_DATA_TRANSPORT, ID_DATA_HOTEL, ID_DATA_MEALS, ID_DATA_OTHER, ID_DATA_BUSENT}) {
        QVERIFY(DriveDialog([&] { commands.OnCmdMsg(command, nullptr); }, saveEach));
    }
    QVERIFY(DriveDialog([&] { commands.OnCmdMsg(ID_DATA_NAMESRATES, nullptr); },
                        [](CDialog& d) { Click(d, IDOK); }));
    QVERIFY(host.warnings.empty());
    QVERIFY(doc->IsModified());
    QCOMPARE(WriteTripBytes(*doc), before);
}

void EditorCurrenciesTest::listsShowUnlistedNamesAtTheTop() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    FillUnlistedTrip(*doc);
    doc->List(Category::Transportation).back()->m_currency = "Lira (old)";
    CTaxiDlg taxi(*doc);
    taxi.OpenAt(0);
    RunModal(taxi, [&](CDialog& d) {
        // The trip's own currencies come first, so new records can be in them.
        QCOMPARE(ItemsOf(d, IDC_EDITOR_CURRENCY).mid(0, 3),
                 (QStringList{"Company scrip", "Germany DM", "Afghanistan afghani"}));
        QCOMPARE(TextOf(d, IDC_EDITOR_CURRENCY), QString("Germany DM"));
        Click(d, IDC_EDITOR_NEXT);
        Click(d, IDC_EDITOR_NEXT);
        // A record's name that neither the list nor the trip knows stands above them.
        QCOMPARE(ItemsOf(d, IDC_EDITOR_CURRENCY).mid(0, 3),
                 (QStringList{"Lira (old)", "Company scrip", "Germany DM"}));
        QCOMPARE(TextOf(d, IDC_EDITOR_CURRENCY), QString("Lira (old)"));
        Click(d, IDC_EDITOR_PREVIOUS);
        QCOMPARE(ItemsOf(d, IDC_EDITOR_CURRENCY).front(), QString("Company scrip"));
        // Choosing another keeps the choice, as with any other record.
        Choose(d, IDC_EDITOR_CURRENCY, "Euro");
        Click(d, IDC_EDITOR_SAVE);
        Click(d, IDC_EDITOR_DONE);
    });
    QCOMPARE(doc->List(Category::Transportation)[1]->m_currency, std::string("Euro"));
    QCOMPARE(doc->List(Category::Transportation)[2]->m_currency, std::string("Lira (old)"));

    CMealsDlg meals(*doc);
    meals.OpenAt(0);
    RunModal(meals, [&](CDialog& d) {
        QCOMPARE(ItemsOf(d, CMealsDlg::IDC_MEAL_TYPE),
                 (QStringList{"Brunch", "breakfast", "lunch", "dinner", "other"}));
        QCOMPARE(TextOf(d, CMealsDlg::IDC_MEAL_TYPE), QString("Brunch"));
        Click(d, IDC_EDITOR_DONE);
    });

    CRatesDlg rates;
    rates.m_header = HeaderOf(*doc);
    RunModal(rates, [&](CDialog& d) {
        for (int id :
             {int(CRatesDlg::IDC_BASE_CURRENCY), CRatesDlg::kNameIds[0], CRatesDlg::kNameIds[9]}) {
            QCOMPARE(ItemsOf(d, id).mid(0, 2), (QStringList{"Company scrip", "Germany DM"}));
        }
        QCOMPARE(TextOf(d, CRatesDlg::kNameIds[1]), QString("Germany DM"));
        QCOMPARE(TextOf(d, CRatesDlg::kNameIds[3]), QString());
        Choose(d, CRatesDlg::IDC_BASE_CURRENCY, "Germany DM");
        Click(d, IDOK);
    });
    QCOMPARE(rates.m_header.baseCurrency, std::string("Germany DM"));
    QCOMPARE(rates.m_header.names[0], std::string("Company scrip"));
}

void EditorCurrenciesTest::listsOfferTheCurrenciesOfToday() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    CRatesDlg rates;
    RunModal(rates, [&](CDialog& d) {
        const QStringList items = ItemsOf(d, CRatesDlg::kNameIds[0]);
        for (const char* name : {"Euro", "Vietnam dong", "UAE dirham", "Romania leu", "US $",
                                 "Japan ¥", "Germany mark"}) {
            QVERIFY2(items.contains(QString::fromUtf8(name)), name);
        }
        // Sorted without regard to case, as ever.
        QStringList sorted = items;
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(items, sorted);
        Choose(d, CRatesDlg::kNameIds[0], "Euro");
        Click(d, IDOK);
    });
    QCOMPARE(rates.m_header.names[0], std::string("Euro"));
}

// A currency is found by its ISO code as well as by its name; the dropped
// list shows the code beside the name, and the name alone is stored.
void EditorCurrenciesTest::typingACodeOrANameChoosesTheCurrency() {
    struct Case {
        const char* typed;
        const char* chosen;
    };
    const Case cases[] = {
        {"KWD", "Kuwait dinar"},      {"kwd", "Kuwait dinar"},
        {"MAD", "Morocco dirham"},    {"Mada", "Madagascar ariary"},
        {"Hong Kong", "Hong Kong $"}, {"CHF", "Switzerland franc"},
        {"Japan", "Japan ¥"},         {"EUR", "Euro"},
    };
    static_assert(std::size(cases) <= CRatesDlg::kSlots);
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    RunNamesRates(*doc, [&](CDialog& d) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            auto* list = qobject_cast<QComboBox*>(Item(d, CRatesDlg::kNameIds[i]));
            list->setFocus();
            QTest::keyClicks(list, QString::fromUtf8(cases[i].typed));
            QCOMPARE(list->currentText(), QString::fromUtf8(cases[i].chosen));
            QVERIFY2(!list->view()->isVisible(), cases[i].typed);
        }
        auto* list = qobject_cast<QComboBox*>(Item(d, CRatesDlg::kNameIds[0]));
        const QModelIndex kuwait = list->model()->index(list->currentIndex(), 0);
        QStyleOptionViewItem option;
        option.initFrom(list->view());
        const int shown = list->view()->itemDelegate()->sizeHint(option, kuwait).width();
        QVERIFY(shown >= list->view()->fontMetrics().horizontalAdvance("Kuwait dinar (KWD)"));
        TypeInto(d, CRatesDlg::kRateIds[0], "0.3071");
        Choose(d, CRatesDlg::IDC_BASE_CURRENCY, "Kuwait");
        Click(d, IDOK);
    });
    QCOMPARE(doc->m_currencyNames[0], std::string("Kuwait dinar"));
    QCOMPARE(doc->m_currencyNames[6], std::string("Japan \xA5"));
    QCOMPARE(doc->m_baseCurrency, std::string("Kuwait dinar"));

    // The editors' list takes codes too.
    CTaxiDlg taxi(*doc);
    taxi.OpenAt(0);
    RunModal(taxi, [&](CDialog& d) {
        auto* list = qobject_cast<QComboBox*>(Item(d, IDC_EDITOR_CURRENCY));
        list->setFocus();
        QTest::keyClicks(list, "JPY");
        QCOMPARE(list->currentText(), QString::fromUtf8("Japan ¥"));
        Click(d, IDC_EDITOR_SAVE);
        Click(d, IDC_EDITOR_DONE);
    });
    QCOMPARE(doc->List(Category::Transportation).front()->m_currency, std::string("Japan \xA5"));
}

QTEST_MAIN(EditorCurrenciesTest)
#include "gui_editor_currencies.moc"

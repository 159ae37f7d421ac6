#pragma once

#include "model/text/statement_date.h"
#include "model/trip/category.h"
#include "model/trip/records.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A statement row read into the fields of a transaction, in the forms the
// trip stores: windows-1252 texts, the date as "mm/dd/yy", the amount as the
// program writes amounts, a currency name.
struct PlannedRecord {
    std::size_t line = 0; // where the row starts in the file, from 1
    std::string date;
    std::string description; // " " when the row has none
    std::string amount;
    std::string currency;
    Category category = Category::Other;
    // The trip already holds a record of the same date, amount and currency.
    bool inTrip = false;
    // Whether the record is to be added; rows already in the trip start out
    // left out.
    bool include = true;
    // Characters of the description that windows-1252 cannot hold and that
    // became their nearest form.
    std::size_t replaced = 0;
    // Money paid in (a refund, a payment): its amount is negative, and it is
    // added, as a negative cost, only when the user ticks it.
    bool credit = false;
    // The date lies outside the trip's days: listed, but not ticked.
    bool outsideTrip = false;
    // A row of the trip's own CSV export: the record it was, every field.
    std::shared_ptr<const CRecord> exact = nullptr;
};

// What a planned row holds besides its texts, in 24 bytes, so that a year's
// statement of a million rows is held in little more than its file's size.
struct PlannedRow {
    // The amount's digits without its point, and how many follow the point;
    // an amount of more digits is held as its text.
    std::int32_t digits = 0;
    std::uint32_t line = 0;
    // Where the row starts in the statement's text, or, for a row held with
    // its texts, its place among them.
    std::uint32_t where = 0;
    std::uint16_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint16_t currency = 0; // among the names the rows use
    std::uint16_t replaced = 0;
    std::uint16_t descriptionLength = 0;
    Category category : 4 = Category::Other;
    std::uint8_t decimals : 2 = 0;
    bool held : 1 = false; // the texts are held, not read again from the file
    bool inTrip : 1 = false;
    bool include : 1 = true;
    bool credit : 1 = false;
    bool outsideTrip : 1 = false;
};
static_assert(sizeof(PlannedRow) == 24);

// The description a statement's cell gives a record: one line, windows-1252,
// cut to what a record holds, " " when empty.
std::string PlannedDescription(std::string_view cell, std::size_t& replaced);
// The length of that description, made only where the cell needs converting.
std::size_t PlannedDescriptionLength(std::string_view cell, std::size_t& replaced);

// The rows of a plan. A row read from a statement holds its fixed fields
// only; its texts are made again when asked for, the description from the
// row in the statement's text, which the store keeps alive. Rows that do not
// fit that form (a trip's own export, a row given whole) keep their texts.
class CPlannedRecords {
public:
    // The text the rows were read from, split as they were.
    struct Source {
        std::shared_ptr<const void> owner; // keeps text alive
        std::string_view text;
        char separator = ',';
        int descriptionColumn = -1;
    };

    CPlannedRecords() = default;
    explicit CPlannedRecords(Source source) : m_source(std::move(source)) {}

    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    void reserve(std::size_t rows) { m_rows.reserve(rows); }

    // The row with its texts.
    PlannedRecord operator[](std::size_t i) const;
    PlannedRow& Row(std::size_t i) { return m_rows[i]; }
    const PlannedRow& Row(std::size_t i) const { return m_rows[i]; }
    PlannedRow& back() { return m_rows.back(); }

    std::string Date(std::size_t i) const;
    std::string Amount(std::size_t i) const;
    std::string Description(std::size_t i) const;
    const std::string& Currency(std::size_t i) const;
    std::size_t DescriptionLength(std::size_t i) const;
    const CRecord* Exact(std::size_t i) const;

    // Adds a row with its texts as they are.
    void push_back(PlannedRecord record);
    // Adds a row read from the source's text at offset: record has every
    // field but the description, whose length and replaced characters it
    // gives.
    void AddRead(PlannedRecord record, const CalendarDate& date, std::size_t offset,
                 std::size_t descriptionLength);
    // Gives every amount the other sign; the credits follow.
    void Negate();

    // The rows in order, with their texts.
    class const_iterator {
    public:
        using value_type = PlannedRecord;
        using difference_type = std::ptrdiff_t;
        const_iterator(const CPlannedRecords* records, std::size_t i)
            : m_records(records), m_i(i) {}
        PlannedRecord operator*() const { return (*m_records)[m_i]; }
        const_iterator& operator++() {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_i == other.m_i; }

    private:
        const CPlannedRecords* m_records;
        std::size_t m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_rows.size()}; }

private:
    std::uint16_t CurrencyIndex(const std::string& name);
    std::string DescriptionAt(std::size_t offset) const;

    Source m_source;
    std::vector<PlannedRow> m_rows;
    std::vector<PlannedRecord> m_held; // the texts of the rows that hold them
    std::vector<std::string> m_currencies;
    std::size_t m_lastCurrency = 0;
};

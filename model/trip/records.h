#pragma once

#include "model/trip/category.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CArchiveReader;
class CArchiveWriter;

// The blank value: a text field that holds nothing holds one space.
inline const std::string kBlank = " ";

// One transaction. The first four fields and the last two are the same in every
// category; the fields between them are the category's own. Every field is a
// text of windows-1252 bytes, exactly as the trip file holds it.
class CRecord {
public:
    virtual ~CRecord() = default;

    virtual Category GetCategory() const = 0;
    // The class name the trip file stores: "CTaxi", "CHotel", ...
    virtual const char* ClassName() const = 0;
    virtual std::unique_ptr<CRecord> Clone() const = 0;

    // Every field in file order.
    std::vector<std::string*> Fields();
    std::vector<const std::string*> Fields() const;

    // The fields as texts, in file order.
    void Write(CArchiveWriter& ar) const;
    void Read(CArchiveReader& ar);

    std::string m_date = kBlank;
    std::string m_receipt = kBlank;
    std::string m_currency = kBlank;
    std::string m_amount = kBlank;
    std::string m_baseAmount = kBlank;
    std::string m_project = kBlank;

protected:
    // The category's own fields, in file order.
    virtual std::vector<std::string*> OwnFields() = 0;
    virtual std::vector<const std::string*> OwnFields() const = 0;

    // One list of fields for a record and for a const one, so reading and
    // writing can never walk different fields.
    template <typename Self> static auto FieldsOf(Self& record) {
        auto fields =
            std::vector{&record.m_date, &record.m_receipt, &record.m_currency, &record.m_amount};
        const auto own = record.OwnFields();
        fields.insert(fields.end(), own.begin(), own.end());
        fields.push_back(&record.m_baseAmount);
        fields.push_back(&record.m_project);
        return fields;
    }
};

class CTaxi final : public CRecord {
public:
    Category GetCategory() const override { return Category::Transportation; }
    const char* ClassName() const override { return "CTaxi"; }
    std::unique_ptr<CRecord> Clone() const override { return std::make_unique<CTaxi>(*this); }

    std::string m_from = kBlank;
    std::string m_to = kBlank;
    std::string m_mode = kBlank;

private:
    template <typename Self> static auto OwnFieldsOf(Self& r) {
        return std::vector{&r.m_from, &r.m_to, &r.m_mode};
    }

protected:
    std::vector<std::string*> OwnFields() override { return OwnFieldsOf(*this); }
    std::vector<const std::string*> OwnFields() const override { return OwnFieldsOf(*this); }
};

class CHotel final : public CRecord {
public:
    Category GetCategory() const override { return Category::Hotel; }
    const char* ClassName() const override { return "CHotel"; }
    std::unique_ptr<CRecord> Clone() const override { return std::make_unique<CHotel>(*this); }

    std::string m_hotelName = kBlank;
    std::string m_location = kBlank;
    std::string m_nights = kBlank;
    std::string m_pricePerNight = kBlank;

private:
    template <typename Self> static auto OwnFieldsOf(Self& r) {
        return std::vector{&r.m_hotelName, &r.m_location, &r.m_nights, &r.m_pricePerNight};
    }

protected:
    std::vector<std::string*> OwnFields() override { return OwnFieldsOf(*this); }
    std::vector<const std::string*> OwnFields() const override { return OwnFieldsOf(*this); }
};

class CMeals final : public CRecord {
public:
    Category GetCategory() const override { return Category::Meals; }
    const char* ClassName() const override { return "CMeals"; }
    std::unique_ptr<CRecord> Clone() const override { return std::make_unique<CMeals>(*this); }

    std::string m_estabName = kBlank;
    std::string m_mealType = kBlank;

private:
    template <typename Self> static auto OwnFieldsOf(Self& r) {
        return std::vector{&r.m_estabName, &r.m_mealType};
    }

protected:
    std::vector<std::string*> OwnFields() override { return OwnFieldsOf(*this); }
    std::vector<const std::string*> OwnFields() const override { return OwnFieldsOf(*this); }
};

// Other costs and business entertainment have the same fields but stay two
// classes, so the two categories stay apart in the lists and in the file.
class CDescribedRecord : public CRecord {
public:
    std::string m_description = kBlank;

private:
    template <typename Self> static auto OwnFieldsOf(Self& r) {
        return std::vector{&r.m_description};
    }

protected:
    std::vector<std::string*> OwnFields() override { return OwnFieldsOf(*this); }
    std::vector<const std::string*> OwnFields() const override { return OwnFieldsOf(*this); }
};

class COther final : public CDescribedRecord {
public:
    Category GetCategory() const override { return Category::Other; }
    const char* ClassName() const override { return "COther"; }
    std::unique_ptr<CRecord> Clone() const override { return std::make_unique<COther>(*this); }
};

class CBusen final : public CDescribedRecord {
public:
    Category GetCategory() const override { return Category::Entertainment; }
    const char* ClassName() const override { return "CBusen"; }
    std::unique_ptr<CRecord> Clone() const override { return std::make_unique<CBusen>(*this); }
};

// A blank record of the given category.
std::unique_ptr<CRecord> NewRecord(Category c);

// One font choice, with the field widths the trip file keeps.
class CUseFont {
public:
    void Write(CArchiveWriter& ar) const;
    void Read(CArchiveReader& ar);
    bool operator==(const CUseFont&) const = default;

    std::int32_t m_height = -17;
    std::int32_t m_width = 0;
    std::int32_t m_escapement = 0;
    std::int32_t m_orientation = 0;
    std::int32_t m_weight = 400;
    std::uint8_t m_italic = 0;
    std::uint8_t m_underline = 0;
    std::int32_t m_strikeOut = 0;
    std::uint8_t m_charSet = 0;
    std::uint8_t m_outPrecision = 0;
    std::uint8_t m_clipPrecision = 0;
    std::uint8_t m_quality = 0;
    std::uint8_t m_pitchAndFamily = 0x20;
    std::string m_faceName = "Arial";
};

using CRecordList = std::vector<std::unique_ptr<CRecord>>;

// A list whose only record has the amount " " counts as having no records: the
// report and the transaction listings leave it out.
bool CountsAsEmpty(const CRecordList& list);

// The field of a record that holds what a statement calls its description:
// the mode of transport, the hotel's name, the establishment's name, or the
// description.
std::string& DescriptionField(CRecord& record);

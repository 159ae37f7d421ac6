#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the user's language writes numbers: the decimal mark and the marks that
// group thousands ("1.234,56" in German, "1 234,56" in French).
struct NumberMarks {
    char decimal = '.';
    std::string groups; // windows-1252 characters, any of which groups digits
};

// A number typed with the decimal comma of the user's language, in the form
// the trip file stores ("18,90" gives "18.90", "-1.234,5" gives "-1234.5"):
// an optional sign, digits grouped in threes by one of the marks (or not
// grouped), an optional decimal mark with digits, blanks and tabs around.
// Nothing when the text is not such a number or the language's decimal mark
// is the point, whose numbers the trip file stores as they are typed.
std::optional<std::string> TypedNumberInFileForm(std::string_view typed, const NumberMarks& marks);

// What a number box keeps of what the user typed.
struct TypedNumber {
    enum class Reading {
        AsTyped,   // the text stands as the trip file stores numbers, or is no number at all
        Converted, // written in the language's form: `text` is the file's form
        TwoWays,   // "1.234" in German: 1234 in the language, 1.234 in the file
    };
    Reading reading = Reading::AsTyped;
    std::string text;
};
// Reads a typed number box in the user's language: the file's own form
// ("18.90", what the box was shown) stays as it is, a number in the
// language's form is converted, and a text that means two different numbers
// is reported so that the user says which.
TypedNumber ReadTypedNumber(std::string_view typed, const NumberMarks& marks);

/*
 * Filters text by code point, so a character outside the BMP, two QChars in a QString, is kept or
 * dropped whole.
 */
#include "platform/dialog/dialog_text.h"

#include "model/cp1252.h"

namespace {

bool Representable(char32_t cp) {
    return CodePointToCp1252(cp).has_value();
}

} // namespace

QString KeepCp1252(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (char32_t cp : text.toUcs4()) {
        if (Representable(cp)) {
            out.append(QString::fromUcs4(&cp, 1));
        }
    }
    return out;
}

bool IsCp1252(const QString& text) {
    for (char32_t cp : text.toUcs4()) {
        if (!Representable(cp)) {
            return false;
        }
    }
    return true;
}

QValidator::State CCp1252Validator::validate(QString& input, int& pos) const {
    if (IsCp1252(input)) {
        return Acceptable;
    }
    // The cursor keeps its place among the characters that stay.
    const QString before = KeepCp1252(input.left(pos));
    // Replaced only after before is taken, which needs the old text: "aЖb" with pos 2 becomes "ab"
    // with pos 1.
    input = KeepCp1252(input);
    pos = static_cast<int>(before.size());
    return Acceptable;
}

#pragma once

#include <QString>
#include <QValidator>

// Only characters that windows-1252 holds, the trip file's character set,
// ever reach a control's value.

// The text without the characters windows-1252 cannot hold.
QString KeepCp1252(const QString& text);
bool IsCp1252(const QString& text);

// Keeps typed and pasted text to characters windows-1252 can hold by leaving
// the others out.
class CCp1252Validator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

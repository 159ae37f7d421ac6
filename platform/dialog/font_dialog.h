#pragma once

#include <QFontDialog>
#include <QString>

class QListView;

// The font dialog of the Fonts menu: Qt's own dialog, the same on every
// desktop, that keeps the style the user chose when another face is chosen.
// Qt's dialog takes a face's first style when the face lacks the one chosen,
// and for some faces (DejaVu Sans Mono) that is the oblique one; this one
// takes the style of the same slant and the nearest weight instead, the
// upright one for an upright choice, also when no style was chosen at all.
// The font accepted is always the style the list shows selected.
class CFontDialog : public QFontDialog {
    Q_OBJECT
public:
    explicit CFontDialog(const QFont& initial, QWidget* parent = nullptr);

    // Whether the face's style is italic or oblique.
    static bool Slanted(const QString& family, const QString& style);

private:
    void FaceChanged();
    void StyleChanged();
    QString CurrentFamily() const;

    QListView* m_families = nullptr;
    QListView* m_styles = nullptr;
    QString m_family; // the face the chosen style belongs to
    bool m_italic = false;
    int m_weight = QFont::Normal;
    bool m_adjusting = false;
};

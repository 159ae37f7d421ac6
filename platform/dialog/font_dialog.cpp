#include "platform/dialog/font_dialog.h"

#include <QFontDatabase>
#include <QItemSelectionModel>
#include <QListView>
#include <QTimer>
#include <cstdlib>
#include <limits>

bool CFontDialog::Slanted(const QString& family, const QString& style) {
    // Oblique styles count as well as italic ones, which is all that
    // QFontDatabase::italic tells.
    return QFontDatabase::font(family, style, 12).style() != QFont::StyleNormal;
}

CFontDialog::CFontDialog(const QFont& initial, QWidget* parent) : QFontDialog(parent) {
    setOption(QFontDialog::DontUseNativeDialog);
    setCurrentFont(initial);
    m_italic = initial.italic();
    m_weight = initial.weight();
    // The dialog's lists, in the order it makes them: faces, styles, sizes.
    const QList<QListView*> lists = findChildren<QListView*>();
    if (lists.size() < 2) {
        return;
    }
    m_families = lists[0];
    m_styles = lists[1];
    m_family = CurrentFamily();
    // Once the dialog has filled the style list for the new face.
    connect(m_families->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { QTimer::singleShot(0, this, [this] { FaceChanged(); }); });
    connect(m_styles->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { StyleChanged(); });
}

QString CFontDialog::CurrentFamily() const {
    return m_families->currentIndex().data().toString();
}

void CFontDialog::StyleChanged() {
    // A style that the dialog picks for a new face is not the user's choice.
    if (m_adjusting || CurrentFamily() != m_family) {
        return;
    }
    const QString style = m_styles->currentIndex().data().toString();
    if (!style.isEmpty()) {
        m_italic = Slanted(m_family, style);
        m_weight = QFontDatabase::weight(m_family, style);
    }
}

void CFontDialog::FaceChanged() {
    m_family = CurrentFamily();
    const QModelIndex current = m_styles->currentIndex();
    if (current.isValid() && m_styles->selectionModel()->isSelected(current) &&
        Slanted(m_family, current.data().toString()) == m_italic &&
        QFontDatabase::weight(m_family, current.data().toString()) == m_weight) {
        return;
    }
    // The face's style of the chosen slant nearest the chosen weight.
    QAbstractItemModel* styles = m_styles->model();
    int best = -1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int row = 0; row < styles->rowCount(); ++row) {
        const QString style = styles->index(row, 0).data().toString();
        if (Slanted(m_family, style) != m_italic) {
            continue;
        }
        const int distance = std::abs(QFontDatabase::weight(m_family, style) - m_weight);
        if (distance < bestDistance) {
            best = row;
            bestDistance = distance;
        }
    }
    if (best >= 0) {
        m_adjusting = true;
        m_styles->setCurrentIndex(styles->index(best, 0));
        m_adjusting = false;
    }
}

#include "platform/base/resource_registry.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QIcon IconOf(const QString& name, std::initializer_list<int> sizes) {
    QIcon icon;
    for (int size : sizes) {
        icon.addFile(QString(":/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
    }
    return icon;
}

constexpr int kW = 16; // one toolbar image
constexpr int kH = 15;

void Page(QPainter& p, int x, int y, int w, int h) {
    p.setBrush(Qt::white);
    p.drawRect(x, y, w, h);
}

// A curved arrow for Undo (pointing left) or Redo (pointing right).
void TurnArrow(QPainter& p, bool right) {
    p.save();
    if (right) {
        p.translate(kW - 1, 0);
        p.scale(-1, 1);
    }
    p.setBrush(Qt::NoBrush);
    QPen pen(QColor(0, 0, 128), 2);
    p.setPen(pen);
    QPainterPath bend;
    bend.moveTo(4, 6);
    bend.cubicTo(10, 3, 15, 8, 9, 13);
    p.drawPath(bend);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    p.drawPolygon(QPolygon({QPoint(1, 6), QPoint(6, 2), QPoint(6, 10)}));
    p.restore();
}

// The buttons' pictures, in the toolbar's order: New, Open, Save, Cut, Copy,
// Paste, Undo, Redo, Print, About, Context Help.
QPixmap ToolbarStrip() {
    QPixmap strip(kW * 11, kH);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setPen(Qt::black);

    // New: a page with a folded corner.
    Page(p, 3, 1, 9, 12);
    p.drawLine(9, 1, 12, 4);

    // Open: a yellow folder.
    p.translate(kW, 0);
    p.setBrush(QColor(255, 255, 0));
    p.drawRect(1, 4, 12, 8);
    p.drawRect(1, 3, 5, 1);

    // Save: a floppy disk.
    p.translate(kW, 0);
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(1, 1, 13, 12);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(4, 9, 7, 4);

    // Cut: scissors.
    p.translate(kW, 0);
    p.setBrush(Qt::NoBrush);
    p.drawLine(5, 1, 9, 9);
    p.drawLine(10, 1, 6, 9);
    p.drawEllipse(2, 9, 4, 4);
    p.drawEllipse(9, 9, 4, 4);

    // Copy: two pages.
    p.translate(kW, 0);
    Page(p, 1, 1, 7, 9);
    Page(p, 6, 4, 7, 9);

    // Paste: a page on a clipboard.
    p.translate(kW, 0);
    p.setBrush(QColor(128, 64, 0));
    p.drawRect(1, 2, 10, 11);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(4, 1, 4, 2);
    Page(p, 6, 5, 8, 9);

    // Undo and Redo: arrows turning back and forth.
    p.translate(kW, 0);
    TurnArrow(p, false);
    p.translate(kW, 0);
    TurnArrow(p, true);

    // Print: a printer with a sheet.
    p.translate(kW, 0);
    Page(p, 4, 1, 7, 5);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(1, 6, 13, 6);
    p.setBrush(QColor(0, 128, 0));
    p.drawRect(11, 8, 1, 1);

    // About: a question mark in a speech bubble.
    p.translate(kW, 0);
    p.setBrush(QColor(255, 255, 192));
    p.drawEllipse(1, 1, 13, 12);
    p.drawText(QRect(1, 1, 13, 12), Qt::AlignCenter, "?");

    // Context help: an arrow and a question mark.
    p.translate(kW, 0);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 11);
    arrow.lineTo(4, 8);
    arrow.lineTo(7, 12);
    arrow.lineTo(8, 11);
    arrow.lineTo(5, 7);
    arrow.lineTo(9, 7);
    arrow.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    p.drawText(QRect(8, 0, 8, 15), Qt::AlignCenter, "?");
    return strip;
}

} // namespace

void InstallImages() {
    const QIcon program = IconOf("kelvora", {16, 22, 24, 32, 48, 64, 128, 256});
    RegisterIcon(IDR_MAINFRAME, program);
    RegisterIcon(IDI_KELVORA, program);
    RegisterIcon(IDR_KVRTYPE, IconOf("kelvora-report", {16, 24, 32, 48}));
    RegisterIcon(IDR_ROWTYPE, IconOf("kelvora-rows", {16, 24, 32, 48}));
    RegisterBitmap(IDR_MAINFRAME, ToolbarStrip());
}

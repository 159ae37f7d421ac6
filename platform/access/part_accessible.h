#pragma once

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QWidget>

// A part of a widget that has no widget of its own, such as a drawn line or
// a cell: it stands at a place in its widget and has no children.
class CPartAccessible : public QAccessibleInterface {
public:
    explicit CPartAccessible(QWidget* owner) : m_owner(owner) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QRect rect() const override;
    void setText(QAccessible::Text, const QString&) override {}
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

protected:
    QWidget* Owner() const { return m_owner.data(); }
    // Where the part stands, in the owner's pixels; called only while valid.
    virtual QRect LocalRect() const = 0;
    // Outside the owner's area, scrolled out of sight.
    bool OutsideOwner() const;

private:
    QPointer<QWidget> m_owner;
};

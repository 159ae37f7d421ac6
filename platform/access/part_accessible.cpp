#include "platform/access/part_accessible.h"

#include <QWindow>

QWindow* CPartAccessible::window() const {
    return m_owner ? m_owner->window()->windowHandle() : nullptr;
}

QRect CPartAccessible::rect() const {
    if (!isValid()) {
        return {};
    }
    const QRect r = LocalRect();
    return QRect(m_owner->mapToGlobal(r.topLeft()), r.size());
}

QAccessibleInterface* CPartAccessible::parent() const {
    return m_owner ? QAccessible::queryAccessibleInterface(m_owner.data()) : nullptr;
}

bool CPartAccessible::OutsideOwner() const {
    return !m_owner->rect().intersects(LocalRect());
}

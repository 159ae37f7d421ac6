#include "platform/frame/toolbar.h"

#include "platform/base/resource_registry.h"
#include "platform/base/translations.h"
#include "platform/frame/mdi_frame.h"

#include <QMainWindow>

CToolBar::CToolBar(QWidget* parent) : QToolBar(parent) {
    setMovable(false);
    setFloatable(false);
}

bool CToolBar::Create(QMainWindow* parent, unsigned id) {
    if (parent == nullptr) {
        return false;
    }
    m_id = id;
    setObjectName(QString("toolbar-%1").arg(id));
    setWindowTitle(Translate("CToolBar", "Toolbar"));
    parent->addToolBar(Qt::TopToolBarArea, this);
    show();
    return true;
}

bool CToolBar::LoadBitmap(const QPixmap& strip, QSize imageSize) {
    if (strip.isNull() || imageSize.width() <= 0) {
        return false;
    }
    m_images.clear();
    for (int x = 0; x + imageSize.width() <= strip.width(); x += imageSize.width()) {
        m_images.push_back(strip.copy(x, 0, imageSize.width(), imageSize.height()));
    }
    setIconSize(imageSize);
    return !m_images.empty();
}

bool CToolBar::SetButtons(const std::vector<unsigned>& ids) {
    clear();
    auto* frame = qobject_cast<CMDIFrameWnd*>(parentWidget());
    if (frame == nullptr) {
        return false;
    }
    std::size_t image = 0;
    for (unsigned id : ids) {
        if (id == 0) {
            addSeparator();
            continue;
        }
        QAction* action = frame->CommandAction(id);
        if (action == nullptr) {
            return false;
        }
        if (image < m_images.size()) {
            action->setIcon(QIcon(m_images[image]));
        }
        ++image;
        addAction(action);
    }
    return image <= m_images.size();
}

QAction* CToolBar::FindButton(unsigned commandId) const {
    for (QAction* action : actions()) {
        if (action->data().toUInt() == commandId && commandId != 0) {
            return action;
        }
    }
    return nullptr;
}

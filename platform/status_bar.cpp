/*
 * Runs a status bar that returns to a standing prompt whenever its temporary message is cleared,
 * with permanent labels for indicators. Each label is stored with its id, which is how its text is
 * found later.
 */
#include "platform/status_bar.h"

#include "platform/resource_registry.h"

#include <QLabel>
#include <QMainWindow>

namespace {

constexpr unsigned kIdleMessage = 57345;

} // namespace

CStatusBar::CStatusBar(QWidget* parent) : QStatusBar(parent) {
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            ShowIdlePrompt();
    });
}

bool CStatusBar::Create(QMainWindow* parent, unsigned id) {
    if (parent == nullptr)
        return false;
    m_id = id;
    setObjectName(QString("statusbar-%1").arg(id));
    parent->setStatusBar(this);
    ShowIdlePrompt();
    return true;
}

bool CStatusBar::SetIndicators(const std::vector<unsigned>& ids) {
    // Deleting a label also takes it out of the bar, so a second call replaces the former set.
    for (auto& [id, label] : m_indicators)
        delete label;
    m_indicators.clear();
    for (unsigned id : ids) {
        // Zero gets no label: ids 0 and 7 give one indicator.
        if (id == 0)
            continue;
        auto* label = new QLabel(QString::fromStdString(LoadResourceString(id)), this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        // Gives short texts a common minimum width, that of "SCRL" plus 8 pixels.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance("SCRL") + 8);
        addPermanentWidget(label);
        m_indicators.emplace_back(id, label);
    }
    return true;
}

QString CStatusBar::IndicatorText(unsigned id) const {
    for (const auto& [indicator, label] : m_indicators) {
        if (indicator == id)
            return label->text();
    }
    return QString();
}

void CStatusBar::ShowIdlePrompt() {
    showMessage(QString::fromStdString(CommandPrompt(kIdleMessage)));
}

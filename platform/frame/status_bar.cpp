#include "platform/frame/status_bar.h"

#include "platform/base/resource_registry.h"
#include "platform/base/string_ids.h"
#include "platform/frame/lock_keys.h"

#include <QLabel>
#include <QMainWindow>
#include <QTimer>

namespace {

constexpr unsigned kCaps = 59137;
constexpr unsigned kNum = 59138;
constexpr unsigned kScroll = 59139;
constexpr int kLockPollMs = 250;

} // namespace

CStatusBar::CStatusBar(QWidget* parent) : QStatusBar(parent) {
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& text) {
        if (text.isEmpty()) {
            ShowIdlePrompt();
        }
    });
    // No event tells when a lock key changes while another program has the
    // keyboard, so the lights are polled.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { UpdateIndicators(); });
    timer->start(kLockPollMs);
}

bool CStatusBar::Create(QMainWindow* parent, unsigned id) {
    if (parent == nullptr) {
        return false;
    }
    m_id = id;
    setObjectName(QString("statusbar-%1").arg(id));
    parent->setStatusBar(this);
    ShowIdlePrompt();
    return true;
}

bool CStatusBar::SetIndicators(const std::vector<unsigned>& ids) {
    for (Indicator& indicator : m_indicators) {
        delete indicator.label;
    }
    m_indicators.clear();
    for (unsigned id : ids) {
        if (id == 0) {
            continue;
        }
        const QString text = QString::fromStdString(LoadResourceString(id));
        auto* label = new QLabel(text, this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 8);
        addPermanentWidget(label);
        m_indicators.push_back(Indicator{id, label, text});
    }
    UpdateIndicators();
    return true;
}

QString CStatusBar::IndicatorText(unsigned id) const {
    for (const Indicator& indicator : m_indicators) {
        if (indicator.id == id) {
            return indicator.label->text();
        }
    }
    return QString();
}

void CStatusBar::UpdateIndicators() {
    const std::optional<LockKeyState> keys = QueryLockKeys();
    for (Indicator& indicator : m_indicators) {
        bool on = true;
        if (keys && indicator.id == kCaps) {
            on = keys->caps;
        } else if (keys && indicator.id == kNum) {
            on = keys->num;
        } else if (keys && indicator.id == kScroll) {
            on = keys->scroll;
        }
        indicator.label->setText(on ? indicator.text : QString());
    }
}

void CStatusBar::ShowIdlePrompt() {
    showMessage(QString::fromStdString(CommandPrompt(IDS_IDLE_MESSAGE)));
}

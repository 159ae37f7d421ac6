/*
 * Builds a dialog's widgets from a template, runs it with or without its own event loop, and
 * handles its keys, focus and commands. DoModal and Create both build the controls, which happens
 * once, and then let OnInitDialog fill them through UpdateData. Clicks, Enter and Escape end in
 * OnCmdMsg, for which the constructor registers OnOK and OnCancel. The controls sit in Body(),
 * either the dialog itself or a scrolled widget on a small screen, so that choice has to be made
 * before the first control is created. The event filter put on the controls sees their keys and
 * focus changes first, and also draws the focus frame on the body. Lookups by id find nothing
 * until the controls exist.
 */
#include "platform/dialog/dialog.h"

#include "platform/base/command_ids.h"
#include "platform/base/resource_registry.h"
#include "platform/dialog/box_entry.h"
#include "platform/dialog/contrast.h"
#include "platform/dialog/controls.h"
#include "platform/dialog/ddx.h"
#include "platform/dialog/dialog_accessible.h"
#include "platform/dialog/dialog_owner.h"
#include "platform/dialog/dialog_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>
#include <algorithm>
#include <limits>

namespace {

bool IsEnter(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// Only plain Enter and Escape belong to the dialog; with Ctrl or Alt they are
// the control's.
bool PlainKey(const QKeyEvent* e) {
    // Shift and the keypad flag are ignored, so Shift+Enter and the keypad's Enter count as plain.
    return (e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
}

// The box whose drop-down list this is; the list's window belongs to the box.
QComboBox* BoxOfList(QObject* watched) {
    auto* view = qobject_cast<QAbstractItemView*>(watched);
    if (view == nullptr || view->parentWidget() == nullptr) {
        return nullptr;
    }
    auto* combo = qobject_cast<QComboBox*>(view->parentWidget()->parentWidget());
    // Having such parents is not enough: the box must name this very view as its list.
    return combo != nullptr && combo->view() == view ? combo : nullptr;
}

// Tab in an open list takes the item it shows lit, as Enter does, and goes on
// to the next box: otherwise the list kept the keys, and what the user typed
// for the next box went into the list instead.
bool TabOutOfList(QComboBox* combo, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return false;
    }
    // This Enter passes through the dialog's event filter as well, which comes back to this
    // function, finds no Tab and lets the list have it.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(combo->view(), &enter);
    if (combo->view()->isVisible()) {
        combo->hidePopup();
    }
    // Keeps the original key and modifiers, so Shift+Tab still goes backwards. It is sent to the
    // box, because the list is closed by now.
    QKeyEvent onwards(QEvent::KeyPress, key->key(), key->modifiers());
    QCoreApplication::sendEvent(combo, &onwards);
    return true;
}

} // namespace

// No controls are made here: during construction metaObject() is still CDialog's, so Translated
// would miss the texts of a derived class. The units read m_template because tpl has been moved
// from, which needs m_template to be initialized before m_units.
CDialog::CDialog(DlgTemplate tpl, QWidget* parent)
    : QDialog(parent), m_template(std::move(tpl)), m_units(DialogFont(m_template.pointSize)) {
    InstallDialogAccessibility();
    OnCommand(IDOK, [this] { OnOK(); });
    OnCommand(IDCANCEL, [this] { OnCancel(); });
}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    m_ended = false;
    CreateControls();
    if (!parentWidget()) {
        // Without a parent the dialog belongs to the window that was active
        // and stands over it, also one that shows itself while it starts.
        if (QWidget* owner = DialogOwner(this)) {
            BelongTo(this, owner);
            // The size is already final here, since CreateControls fixes it through FitOnScreen;
            // centring needs it.
            QRect placed = rect();
            placed.moveCenter(owner->geometry().center());
            // Over its owner, but never with its top or left off the screen.
            if (const QScreen* screen = owner->screen()) {
                const QRect free = screen->availableGeometry();
                // With a free area from 0 to 1079 and a height of 400, a top of 900 becomes 679
                // and a top of -50 becomes 0. The outer max has the last word, so a dialog too
                // tall for the screen loses its bottom and not its title bar.
                placed.moveTop(
                    std::max(free.top(), std::min(placed.top(), free.bottom() - height())));
                placed.moveLeft(
                    std::max(free.left(), std::min(placed.left(), free.right() - width())));
            }
            move(placed.topLeft());
        }
    }
    InitDialog();
    // OnInitDialog may already have called EndDialog; exec would show the dialog again and wait
    // for a second end.
    if (m_ended) {
        return m_result;
    }
    exec();
    return m_result;
}

void CDialog::Create() {
    m_ended = false;
    CreateControls();
    InitDialog();
    // As in DoModal, a dialog that ended itself while starting is not shown.
    if (!m_ended) {
        show();
    }
}

void CDialog::EndDialog(int result) {
    // Set before done(), which has no event loop to stop when this is called from OnInitDialog;
    // the flag is what tells DoModal and Create not to go on.
    m_ended = true;
    m_result = result;
    done(result);
}

QWidget* CDialog::Body() const {
    return m_scroll != nullptr ? m_scroll->widget() : const_cast<CDialog*>(this);
}

QWidget* CDialog::GetDlgItem(int id) const {
    auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second;
}

QButtonGroup* CDialog::RadioGroup(int id) const {
    auto it = m_radioGroups.find(id);
    return it == m_radioGroups.end() ? nullptr : it->second;
}

void CDialog::GotoDlgCtrl(QWidget* control) {
    // Null is ignored. Text boxes also get their whole text selected, so that typing replaces it;
    // other controls only take the focus.
    if (!control) {
        return;
    }
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = dynamic_cast<QLineEdit*>(control)) {
        edit->selectAll();
    } else if (auto* multi = dynamic_cast<QPlainTextEdit*>(control)) {
        multi->selectAll();
    }
}

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        // Only a failed check ends here, with the deferred values dropped along with dx. A
        // std::logic_error from a mismatched control goes on to the caller.
        return false;
    }
    if (saveAndValidate) {
        dx.Commit();
    }
    return true;
}

// True asks InitDialog to focus the first tab stop; an override that has set the focus itself
// returns false. An override also has to call this, or UpdateData(false), for the values to
// appear.
bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

// A dialog without values to exchange needs no override: UpdateData then succeeds with nothing to
// do.
void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    // After a failed check the dialog stays open, with the focus on the control Fail chose.
    if (!UpdateData(true)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    // No UpdateData here, so what was typed never reaches the variables.
    EndDialog(IDCANCEL);
}

void CDialog::reject() {
    // QDialog calls this for the window's close button. It goes the way of the Cancel command, so
    // whatever a dialog does on IDCANCEL also happens here. EndDialog uses done(), so this does
    // not call itself.
    OnCmdMsg(IDCANCEL, nullptr);
}

void CDialog::keyPressEvent(QKeyEvent* event) {
    // In a scrolled dialog the filter sits on the body and not on the dialog, so a key that gets
    // as far as the dialog itself is examined here. What DialogKey takes never reaches QDialog's
    // own handling.
    if (!DialogKey(this, event)) {
        QDialog::keyPressEvent(event);
    }
}

bool CDialog::eventFilter(QObject* watched, QEvent* event) {
    // An open list's keys are its own, but for Tab.
    if (QComboBox* combo = BoxOfList(watched)) {
        // False leaves the key to the list, and returning at once keeps the rest of the filter,
        // with its Enter and Escape handling, away from it.
        return combo->view()->isVisible() && TabOutOfList(combo, event);
    }
    SelectOnEntry(watched, event);
    TellOnLeaving(watched, event);
    if (watched == Body() && event->type() == QEvent::Paint) {
        // Drawn from within the body's paint event, because Qt lets a painter work on a widget
        // only then. Returning false lets the body handle the event too.
        PaintFocusFrame();
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        if (auto* control = qobject_cast<QWidget*>(watched)) {
            ScrollIntoView(control);
            // The box of an editable list is the list's.
            auto* combo = qobject_cast<QComboBox*>(control->parentWidget());
            // The inner line edit is not a direct child of the body, so FrameFocus would ignore
            // it; the frame goes around the whole box.
            FrameFocus(combo != nullptr && combo->lineEdit() == control ? combo : control);
        }
        if (auto* radio = qobject_cast<QRadioButton*>(watched)) {
            if (QButtonGroup* group = radio->group();
                group != nullptr && std::find(m_oneStopGroups.begin(), m_oneStopGroups.end(),
                                              group) != m_oneStopGroups.end()) {
                // Visiting a button while none is chosen makes it the group's tab stop. Groups
                // that are not a single stop are left alone.
                UpdateGroupStop(group);
            }
        }
    }
    if (event->type() == QEvent::KeyPress) {
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            // True keeps the key from the control, so Enter and Escape work the same wherever the
            // focus is.
            return DialogKey(w, static_cast<QKeyEvent*>(event));
        }
    }
    return QDialog::eventFilter(watched, event);
}

// True means the key is used up. The order matters: the control with the focus gets its chance at
// Enter before the default button does.
bool CDialog::DialogKey(QWidget* target, QKeyEvent* event) {
    if (IsStrayAltKey(event)) {
        QApplication::beep();
        return true;
    }
    if (!PlainKey(event)) {
        return false;
    }
    if (event->key() == Qt::Key_Escape) {
        OnCmdMsg(IDCANCEL, nullptr);
        return true;
    }
    if (!IsEnter(event)) {
        return false;
    }
    // A multi-line box that wants Return keeps Enter for a new line; in one that does not, Enter
    // presses the default button.
    if (auto* multi = dynamic_cast<CMultiLineEdit*>(target); multi && multi->WantsReturn()) {
        return false;
    }
    // On a push button, Enter presses that button and not the default one.
    if (auto* button = dynamic_cast<QPushButton*>(target)) {
        button->click();
        return true;
    }
    PressDefault();
    return true;
}

void CDialog::PressDefault() {
    if (m_defaultId == kNoId) {
        OnCmdMsg(IDOK, nullptr);
        return;
    }
    // A disabled default button makes Enter do nothing; the command is sent directly and would
    // otherwise bypass the disabled state.
    if (QWidget* button = GetDlgItem(m_defaultId); button && !button->isEnabled()) {
        return;
    }
    OnCmdMsg(static_cast<unsigned>(m_defaultId), nullptr);
}

void CDialog::InitDialog() {
    // OnInitDialog stands first so that it runs even in a dialog without tab stops.
    if (OnInitDialog() && !m_tabStops.empty()) {
        GotoDlgCtrl(m_tabStops.front());
    }
}

void CDialog::CreateControls() {
    if (m_created) {
        return;
    }
    // The widgets stay for the next DoModal or Create. Building them again would also translate
    // texts that are translated already.
    m_created = true;
    // Has to come before the caption and controls take their texts, because label widths are
    // measured from the translated ones.
    TranslateTemplate();

    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (m_template.systemMenu) {
        // CustomizeWindowHint drops the default title bar buttons, so without a system menu there
        // is no close button.
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
    setWindowTitle(QString::fromStdString(m_template.caption));
    // The controls inherit this font, and CreateControl measures texts and list rows with it, so
    // it is set before they are made.
    setFont(DialogFont(m_template.pointSize));
    setAutoFillBackground(true);
    FitOnScreen({m_units.X(m_template.cx), m_units.Y(m_template.cy)});

    QButtonGroup* group = nullptr;
    bool groupIsStop = false;
    QWidget* previous = nullptr;
    std::vector<QWidget*> widgets;
    for (const DlgControl& c : m_template.controls) {
        // Any other control, or a radio button with kGroup, ends the running group. Radio, radio,
        // check box, radio gives a group of two and a group of one.
        if (c.kind != DlgKind::RadioButton || (c.style & kGroup)) {
            group = nullptr;
        }
        QWidget* w = CreateControl(c);
        // Labels and icons are included, so widgets stays index for index in step with the
        // template's controls for TieLabels.
        widgets.push_back(w);
        if (c.kind == DlgKind::RadioButton) {
            if (!group) {
                group = new QButtonGroup(this);
                group->setExclusive(true);
                // The first button decides for the whole group whether Tab treats it as one stop.
                groupIsStop = (c.style & kTabStop) != 0;
                if (groupIsStop) {
                    MakeGroupOneStop(group);
                }
            }
            group->addButton(static_cast<QRadioButton*>(w));
            if (c.id != kNoId) {
                // Each button's id leads to the group, not only the first one's.
                m_radioGroups[c.id] = group;
            }
        }
        if (c.id != kNoId) {
            m_items[c.id] = w;
        }
        if (c.kind == DlgKind::PushButton && (c.style & kDefault)) {
            m_defaultId = c.id;
        }
        if (c.kind == DlgKind::Label || c.kind == DlgKind::Icon) {
            // Labels and icons never take the focus, so they need neither the key filter nor a
            // place in the tab order.
            w->setFocusPolicy(Qt::NoFocus);
            continue;
        }
        w->installEventFilter(this);
        if (auto* combo = dynamic_cast<QComboBox*>(w)) {
            if (combo->lineEdit() != nullptr) {
                // In an editable box the inner line edit has the focus and gets the keys, so it
                // needs the filter itself.
                combo->lineEdit()->installEventFilter(this);
            }
            // Lets eventFilter see Tab while the list is open.
            combo->view()->installEventFilter(this);
        }

        if (c.kind == DlgKind::RadioButton && groupIsStop) {
            // The buttons of the group follow each other in the focus chain;
            // which of them Tab stops at is decided by MakeGroupOneStop.
            const bool first = group->buttons().size() == 1;
            // The button was just added, so a size of 1 marks the first. It holds the tab stop
            // until UpdateGroupStop moves it; the others still take the focus by click.
            w->setFocusPolicy(first ? Qt::StrongFocus : Qt::ClickFocus);
            if (previous) {
                setTabOrder(previous, w);
            }
            previous = w;
            if (first) {
                m_tabStops.push_back(w);
            }
        } else if (c.style & kTabStop) {
            w->setFocusPolicy(Qt::StrongFocus);
            if (previous) {
                // Linking each stop to the one before makes Tab follow the template's order.
                setTabOrder(previous, w);
            }
            previous = w;
            m_tabStops.push_back(w);
        } else {
            w->setFocusPolicy(Qt::ClickFocus);
        }
    }
    Body()->installEventFilter(this);
    TieLabels(m_template.controls, widgets);
    // Comes last because it measures each label against the final places of the other controls.
    FitLabels();
}

void CDialog::FitOnScreen(QSize wanted) {
    QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : nullptr;
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    // Room for the title bar and the frame the window manager adds.
    const int frame = 2 * fontMetrics().height() + 8;
    // Without a screen the room equals the wanted size, and the dialog is never scrolled.
    QSize room = wanted;
    if (screen != nullptr) {
        room = screen->availableGeometry().size() - QSize(frame / 3, frame);
    }
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) {
        setFixedSize(wanted);
        return;
    }
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("dialogBody"));
    body->setFixedSize(wanted);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // The scroll area takes ownership of body, which was made without a parent.
    m_scroll->setWidget(body);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize size = wanted;
    // The vertical bar takes its width from the content, so the dialog grows by it. With a bar of
    // 16, a wanted 600x900 in a room of 1000x700 becomes 616x700.
    if (size.height() > room.height()) {
        size = {size.width() + bar, room.height()};
    }
    // Tested after the height, as the added bar can itself make the dialog too wide: 990 becomes
    // 1006, over a room of 1000, and is cut to 1000 with a horizontal bar.
    if (size.width() > room.width()) {
        size = {room.width(), std::min(size.height() + bar, room.height())};
    }
    setFixedSize(size);
    m_scroll->setGeometry(rect());
}

QRect CDialog::FocusFrameRect() const {
    // An empty rectangle means no frame; updating it repaints nothing.
    if (m_focused == nullptr || !m_focused->isVisible()) {
        return {};
    }
    // One pixel clear of the control, two wide.
    return m_focused->geometry().adjusted(-3, -3, 3, 3);
}

void CDialog::FrameFocus(QWidget* control) {
    // A focused widget that is not a direct child of the body leaves the frame where it was.
    if (control == m_focused || (control != nullptr && control->parentWidget() != Body())) {
        return;
    }
    // The old frame's area is marked before m_focused changes and the new one's after; otherwise
    // the old frame would stay on the screen.
    Body()->update(FocusFrameRect());
    m_focused = control;
    Body()->update(FocusFrameRect());
}

void CDialog::PaintFocusFrame() {
    const QRect r = FocusFrameRect();
    if (r.isEmpty()) {
        return;
    }
    QPainter painter(Body());
    painter.setPen(
        QPen(FocusFrameColor(palette()), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A 2-pixel pen straddles its line: inset by one to lie within r.
    painter.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
}

void CDialog::ScrollIntoView(QWidget* control) {
    if (m_scroll != nullptr && m_scroll->widget()->isAncestorOf(control)) {
        // The margin of 8 leaves room for the focus frame, which reaches 3 pixels beyond the
        // control.
        m_scroll->ensureWidgetVisible(control, 8, 8);
    }
}

QString CDialog::Translated(const std::string& text) const {
    const QString english = QString::fromStdString(text);
    if (english.trimmed().isEmpty()) {
        return english;
    }
    // Tries the most derived class's context first and works up to CDialog, so a dialog's own
    // translation wins over a shared one. Qt returns the source text when it finds none, which is
    // the sign to go on; a translation identical to the English is therefore passed over too.
    for (const QMetaObject* m = metaObject(); m != nullptr; m = m->superClass()) {
        const QString shown = QCoreApplication::translate(m->className(), text.c_str());
        if (shown != english || m == &CDialog::staticMetaObject) {
            return shown;
        }
    }
    return english;
}

void CDialog::TranslateTemplate() {
    auto translate = [this](std::string& text) { text = Translated(text).toStdString(); };
    translate(m_template.caption);
    for (DlgControl& c : m_template.controls) {
        translate(c.text);
        translate(c.name);
        // Items marked as fixed keep their template text. For tables and trees the items are
        // column headings.
        if (!(c.style & kFixedItems)) {
            for (std::string& item : c.items) {
                translate(item);
            }
        }
    }
}

void CDialog::MakeGroupOneStop(QButtonGroup* group) {
    m_oneStopGroups.push_back(group);
    // Choosing another button signals twice, for the one cleared and the one set. UpdateGroupStop
    // works the stop out afresh each time, so the repeat changes nothing.
    connect(group, &QButtonGroup::buttonToggled, this, [this, group] { UpdateGroupStop(group); });
}

void CDialog::UpdateGroupStop(QButtonGroup* group) {
    // Tab reaches the chosen button; while none is chosen, the one last
    // visited, at first the first one.
    const QList<QAbstractButton*> buttons = group->buttons();
    QAbstractButton* stop = group->checkedButton();
    if (stop == nullptr) {
        if (auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            focused != nullptr && buttons.contains(focused)) {
            stop = focused;
        }
    }
    if (stop == nullptr) {
        for (QAbstractButton* b : buttons) {
            // StrongFocus contains the TabFocus bit and ClickFocus does not, so this finds the
            // button that is the stop now.
            if (b->focusPolicy() & Qt::TabFocus) {
                stop = b;
            }
        }
    }
    if (stop == nullptr && !buttons.isEmpty()) {
        stop = buttons.front();
    }
    for (QAbstractButton* b : buttons) {
        // Leaves exactly one button of the group that Tab can reach.
        b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void CDialog::FitLabels() {
    QWidget* body = Body();
    const QRect inside = body->rect();
    const QList<QLabel*> labels = body->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels) {
        // Icons are labels with a pixmap and keep their size.
        if (!label->pixmap().isNull()) {
            continue;
        }
        // A text that has grown past the dialog's edge, or into the control
        // on its right, is squeezed back into the room it has.
        QRect r = label->geometry().intersected(inside);
        int room = r.width();
        if (label->alignment() & Qt::AlignLeft) {
            for (QWidget* other : body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Other labels do not count as obstacles, only controls that overlap this one.
                if (qobject_cast<QLabel*>(other) || !other->geometry().intersects(r)) {
                    continue;
                }
                if (other->x() > r.x()) {
                    // Leaves one pixel free: a label at 10 and a control at 110 give a room of 99.
                    room = std::min(room, other->x() - r.x() - 1);
                }
            }
        }
        if (room <= 0) {
            continue;
        }
        r.setWidth(room);
        QFont squeezed = label->font();
        const int needed = QFontMetrics(squeezed).horizontalAdvance(label->text()) + 1;
        if (needed > room) {
            // With room for 90 and 120 needed, the stretch starts at 75 percent. Below 50 it never
            // goes, even if the text is still too wide.
            int stretch = std::max(50, 100 * room / needed);
            squeezed.setStretch(stretch);
            // Real glyph widths do not shrink exactly in proportion, so the result is measured and
            // lowered step by step.
            while (stretch > 50 &&
                   QFontMetrics(squeezed).horizontalAdvance(label->text()) >= room) {
                squeezed.setStretch(--stretch);
            }
            label->setFont(squeezed);
        }
        label->setGeometry(r);
    }
}

QWidget* CDialog::CreateControl(const DlgControl& c) {
    const QString text = QString::fromStdString(c.text);
    QRect r = m_units.Rect(c.x, c.y, c.cx, c.cy);
    const int lineHeight = m_units.Y(13);
    QWidget* w = nullptr;
    switch (c.kind) {
    case DlgKind::Label: {
        auto* label = new QLabel(text, Body());
        label->setTextFormat(Qt::PlainText);
        Qt::Alignment align = Qt::AlignLeft;
        if (c.style & kAlignRight) {
            align = Qt::AlignRight;
        } else if (c.style & kAlignCenter) {
            align = Qt::AlignHCenter;
        }
        label->setAlignment(align | Qt::AlignTop);
        // The layouts were drawn for a narrower face: a text that does not fit
        // its box grows away from the edge it is aligned to instead of being cut.
        const int needed = QFontMetrics(font()).horizontalAdvance(text) + 1;
        if (r.width() < needed) {
            const int grow = needed - r.width();
            if (align == Qt::AlignRight) {
                // Moves only the left edge, so the right one stays in line with its column.
                r.setLeft(r.left() - grow);
            } else if (align == Qt::AlignHCenter) {
                // An odd growth is split without losing a pixel: for 5, the left edge moves out by
                // 2 and the right by 3.
                r.adjust(-grow / 2, 0, grow - grow / 2, 0);
            } else {
                r.setWidth(needed);
            }
        }
        w = label;
        break;
    }
    case DlgKind::PushButton: {
        auto* button = new QPushButton(text, Body());
        // Otherwise Qt would make a focused button the default one; Enter is DialogKey's business.
        button->setAutoDefault(false);
        button->setDefault((c.style & kDefault) != 0);
        w = button;
        break;
    }
    case DlgKind::Edit:
        if (c.style & kMultiLine) {
            auto* multi = new CMultiLineEdit((c.style & kWantReturn) != 0, Body());
            multi->setVerticalScrollBarPolicy((c.style & kVScroll) ? Qt::ScrollBarAlwaysOn
                                                                   : Qt::ScrollBarAlwaysOff);
            multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            w = multi;
        } else {
            auto* edit = new QLineEdit(Body());
            // Typing is not limited, and a longer text from the trip is not cut.
            edit->setMaxLength(std::numeric_limits<int>::max());
            edit->setValidator(new CCp1252Validator(edit));
            w = edit;
        }
        break;
    case DlgKind::ComboList:
    case DlgKind::ComboEdit: {
        auto* combo = new QComboBox(Body());
        if (c.kind == DlgKind::ComboEdit) {
            combo->setEditable(true);
            // Enter in the box must not add the typed text to the list.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
            combo->lineEdit()->setValidator(new CCp1252Validator(combo->lineEdit()));
        }
        FillList(combo, c.items, (c.style & kSorted) != 0);
        // The template's height includes the dropped-down list.
        const int closed = std::min(lineHeight, r.height());
        const int itemHeight = QFontMetrics(font()).height();
        // With 121 pixels in the template, 21 of them for the closed box, and rows of 20, the list
        // shows 5 items; it shows at least one.
        combo->setMaxVisibleItems(std::max(1, (r.height() - closed) / itemHeight));
        // The list drops down below the box, as long as the template says,
        // rather than as a menu over it.
        combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        r.setHeight(closed);
        w = combo;
        break;
    }
    case DlgKind::CheckBox:
        w = new CCheckBox(text, Body());
        break;
    case DlgKind::RadioButton:
        w = new CRadioButton(text, Body());
        break;
    case DlgKind::Table:
    case DlgKind::TableView: {
        QTableView* table = nullptr;
        if (c.kind == DlgKind::Table) {
            auto* widget = new QTableWidget(0, static_cast<int>(c.items.size()), Body());
            QStringList headings;
            for (const std::string& item : c.items) {
                headings << QString::fromStdString(item);
            }
            widget->setHorizontalHeaderLabels(headings);
            table = widget;
        } else {
            // Gets no model here, so whoever uses the view has to set one.
            table = new QTableView(Body());
        }
        table->verticalHeader()->hide();
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setWordWrap(false);
        // Tab goes on to the next control, as everywhere in a dialog.
        table->setTabKeyNavigation(false);
        table->horizontalHeader()->setStretchLastSection(true);
        table->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
        w = table;
        break;
    }
    case DlgKind::TreeList: {
        auto* tree = new QTreeWidget(Body());
        QStringList headings;
        for (const std::string& column : c.items) {
            headings << QString::fromStdString(column);
        }
        tree->setHeaderLabels(headings);
        tree->setSelectionMode(QAbstractItemView::SingleSelection);
        tree->setAllColumnsShowFocus(true);
        tree->setUniformRowHeights(true);
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        w = tree;
        break;
    }
    case DlgKind::Icon: {
        auto* icon = new QLabel(Body());
        const int side = 32;
        QIcon image = LoadResourceIcon(c.icon);
        if (image.isNull()) {
            image = QApplication::windowIcon();
        }
        icon->setPixmap(image.pixmap(side, side));
        // An icon is 32 pixels square whatever size the template gives.
        r.setSize({side, side});
        w = icon;
        break;
    }
    }
    if (c.id != kNoId) {
        w->setObjectName(QString::number(c.id));
    }
    if (auto* button = dynamic_cast<QAbstractButton*>(w); button && c.id != kNoId) {
        const unsigned id = static_cast<unsigned>(c.id);
        // clicked comes from the user or click(), not from setChecked, so filling check boxes and
        // radio buttons in an exchange sends no commands.
        connect(button, &QAbstractButton::clicked, this, [this, id] { OnCmdMsg(id, nullptr); });
    }
    // Applied once at the end, because several kinds have changed the rectangle on the way.
    w->setGeometry(r);
    return w;
}

/*
 * Shows one date and time in two display-only fields and lets a picker inside a drop-down menu
 * change it. The shown value lives in m_dateTime, while the picker keeps a working copy of its
 * own. Releasing the left button on a field opens the menu; Save or Cancel sets a flag and closes
 * it, and menuClosing() decides whether the picker's choice is taken over or dropped. Both
 * setDateTime() and a saved choice write the fields' texts, and a changed text is what emits
 * valueChanged().
 */
#include "CustomDateTimeWidget.h"

#include "ControlsResources.h"
#include "ControlsTheme.h"
#include "CustomLineEdit.h"
#include "DateTimePickerWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/Translation.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

CustomDateTimeWidget::CustomDateTimeWidget(QWidget *parent)
    : QWidget(parent)
{
    initControlsResources();
    const QString suffix = darkModeActive() ? QStringLiteral("-dark") : QString();
    setFocusPolicy(Qt::ClickFocus);
    setFixedHeight(36);

    m_dateField = createField("sectionDate", QStringLiteral(":/components/calendar") + suffix);
    m_timeField = createField("sectionTime", QStringLiteral(":/components/clock") + suffix);
    // The whole bar looks hovered when either field is.
    connect(m_dateField, &CustomLineEdit::hoverChanged, this, [this](bool hovered) {
        const QString value = hovered ? QStringLiteral("true") : QStringLiteral("false");
        ControlsTheme::setStyleProperty(m_timeField, "hover", value);
        ControlsTheme::setStyleProperty(m_divider, "hover", value);
    });
    connect(m_timeField, &CustomLineEdit::hoverChanged, this, [this](bool hovered) {
        const QString value = hovered ? QStringLiteral("true") : QStringLiteral("false");
        ControlsTheme::setStyleProperty(m_dateField, "hover", value);
        ControlsTheme::setStyleProperty(m_divider, "hover", value);
    });

    // The hover handlers above read m_divider when they run, not when they are connected, so it
    // may be created after them.
    m_divider = new QFrame(this);
    m_divider->setProperty("type", QStringLiteral("dividerLine"));
    m_divider->setFixedWidth(1);

    m_menu = new QMenu(this);
    m_picker = new DateTimePickerWidget(this);
    m_picker->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_picker->setButtonsVisible(true);
    connect(m_picker, &DateTimePickerWidget::btnSavePressed, this, [this] {
        // Set before close(), because closing emits aboutToHide and so runs menuClosing() at once.
        m_saved = true;
        m_menu->close();
    });
    connect(m_picker, &DateTimePickerWidget::btnCancelPressed, this, [this] {
        m_picker->setDateTime(m_dateTime);
        m_cancelled = true;
        m_menu->close();
    });
    holdInDropDown(m_menu, m_picker);
    connect(m_menu, &QMenu::aboutToHide, this, &CustomDateTimeWidget::menuClosing);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_dateField);
    layout->addWidget(m_divider);
    layout->addWidget(m_timeField);
}

CustomLineEdit *CustomDateTimeWidget::createField(const char *sectionProperty, const QString &icon)
{
    auto *field = new CustomLineEdit(this);
    field->setProperty(sectionProperty, true);
    field->setIcon(QIcon(icon), CustomLineEdit::IconRight);
    // Clicks never give a field the focus, so the fields cannot be typed into.
    field->setFocusProxy(this);
    field->installEventFilter(this);
    field->setContextMenuPolicy(Qt::NoContextMenu);
    connect(field, &QLineEdit::textChanged, this, &CustomDateTimeWidget::valueChanged);
    return field;
}

void CustomDateTimeWidget::setDateTime(const QDateTime &dateTime)
{
    // Stored before the texts, since each changed text emits valueChanged() and a listener may
    // then read dateTime(). A change of both texts emits it twice, and a value that gives the same
    // texts does not emit it.
    m_dateTime = dateTime;
    m_dateField->setText(Translation::instance()->formatDate(dateTime.date(), QLocale::ShortFormat));
    m_timeField->setText(Translation::instance()->formatTime(dateTime.time(), QLocale::ShortFormat));
    m_picker->setDateTime(dateTime);
}

void CustomDateTimeWidget::setErrorState(bool error)
{
    const QString state = error ? QStringLiteral("error") : QString();
    ControlsTheme::setStyleProperty(m_dateField, "displayState", state);
    ControlsTheme::setStyleProperty(m_timeField, "displayState", state);
    ControlsTheme::setStyleProperty(m_divider, "displayState", state);
}

bool CustomDateTimeWidget::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_dateField || watched == m_timeField) && event->type() == QEvent::MouseButtonRelease
        && isEnabled()) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && rect().contains(mouse->position().toPoint()))
            openPopup();
    }
    // The base class filters nothing, so the field still gets the release itself.
    return QWidget::eventFilter(watched, event);
}

void CustomDateTimeWidget::openPopup()
{
    const QPoint below = m_dateField->mapToGlobal(m_dateField->rect().bottomLeft());
    // popup() sizes the menu and may shift it to fit the screen; move() then puts it back at the
    // field's lower left corner.
    m_menu->popup(below);
    m_menu->move(below);
    // The menu's bottom left corner decides whether it fits below the bar; if not, a menu 300 px
    // high starts 300 px above the field's top edge.
    const QScreen *screen = QGuiApplication::screenAt(m_menu->pos());
    // Off every screen the popup stays under the bar.
    if (screen && !screen->geometry().contains(m_menu->geometry().bottomLeft()))
        m_menu->move(m_dateField->mapToGlobal(QPoint(0, -m_menu->height())));
}

void CustomDateTimeWidget::menuClosing()
{
    // Closing by a click elsewhere sets neither flag, so it counts as Cancel and the picker is set
    // back to m_dateTime.
    if (m_saved && !m_cancelled) {
        const Translation *translation = Translation::instance();
        if (m_picker->date() != m_dateTime.date()) {
            m_dateTime.setDate(m_picker->date());
            m_dateField->setText(translation->formatDate(m_dateTime.date(), QLocale::ShortFormat));
        }
        if (m_picker->time() != m_dateTime.time()) {
            m_dateTime.setTime(m_picker->time());
            m_timeField->setText(translation->formatTime(m_dateTime.time(), QLocale::ShortFormat));
        }
    } else {
        m_picker->setDateTime(m_dateTime);
    }
    // Cleared for the next opening; a Save left standing would turn a later click elsewhere into a
    // save.
    m_saved = false;
    m_cancelled = false;
}

// The fields hand their focus to this widget, so its own focus events drive the divider's look.
void CustomDateTimeWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    ControlsTheme::setStyleProperty(m_divider, "selected", QStringLiteral("true"));
}

void CustomDateTimeWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    ControlsTheme::setStyleProperty(m_divider, "selected", QStringLiteral("false"));
}

#include "moc_CustomDateTimeWidget.cpp"

/*
 * Keeps a column of notices in a corner of the parent and decides for each new one whether it is
 * added, rewrites one already shown, or is dropped. The decision rests on the id from messageId():
 * kinds with a fixed id have at most one notice, the others get a fresh id each time.
 * showMessage() fills a notice through setupMessage(), and closing, hiding by kind and the timer
 * all end in removeMessage(). After each change of content the container first takes its new size
 * and then its position, which is worked out from that size.
 */
#include "AppMessageContainerWidget.h"

#include "AppMessageWidget.h"
#include "StandardMultiShadowEffect.h"
#include "desktop/widgets/theme/StyleSheetBuilder.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

void applyThemeStyleSheet(QWidget *widget, bool dark)
{
    widget->setStyleSheet(StyleSheetBuilder::buildStyleSheet(dark));
}

AppMessageContainerWidget::AppMessageContainerWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AppMessageContainerWidget"));
    resize(400, 300);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(10);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setWindowTitle(QString());
    m_inset = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setGraphicsEffect(new StandardMultiShadowEffect(4, this));
}

QString AppMessageContainerWidget::messageId(int type)
{
    // Kinds that share an id replace each other: a refused copy rewrites the notice of an earlier
    // successful one. The random id of the default case never matches a notice already in the
    // hash, so those kinds pile up.
    switch (type) {
    case Vrax::NewVersion:
        return QStringLiteral("newVersion");
    case Vrax::ClipboardCopied:
    case Vrax::ClipboardRefused:
        return QStringLiteral("clipboard");
    case Vrax::BackgroundTasks:
    case Vrax::BackgroundTasksUpdate:
        return QStringLiteral("backgroundtasks");
    default:
        return QUuid::createUuid().toString();
    }
}

// Returns the new notice, or null when none was made, which includes the case where an existing
// one was rewritten. Callers that connect to the result must test it.
AppMessageWidget *AppMessageContainerWidget::showMessage(Vrax::AppMessageType type, const QString &title,
    const QString &message, const QString &confirmationText, const QString &dismissText, int status, int autoHideMs)
{
    const QString id = messageId(type);
    AppMessageWidget *existing = m_messages.value(id);
    if (existing) {
        if (type == Vrax::NewVersion)
            return nullptr;
        if (type == Vrax::ClipboardCopied || type == Vrax::ClipboardRefused || type == Vrax::BackgroundTasksUpdate) {
            setupMessage(existing, type, title, message, confirmationText, dismissText, status);
            existing->adjustSize();
            adjustSize();
            updatePosition();
            return nullptr;
        }
    }
    // A second BackgroundTasks call takes the notice away instead of refreshing it, and an empty
    // message does the same. Refreshing is left to BackgroundTasksUpdate, which is handled above.
    if (type == Vrax::BackgroundTasks && (message.isEmpty() || existing)) {
        removeMessage(id);
        return nullptr;
    }
    // An update with no notice to rewrite must not open one.
    if (type == Vrax::BackgroundTasksUpdate)
        return nullptr;

    auto *widget = new AppMessageWidget(id, this);
    connect(widget, &AppMessageWidget::closeRequested, this, &AppMessageContainerWidget::closeClicked);
    setupMessage(widget, type, title, message, confirmationText, dismissText, status);
    m_layout->insertWidget(0, widget, 0);
    m_layout->setAlignment(widget, Qt::AlignRight);
    // The timer holds the id and not the pointer, since the widget may be deleted before it fires.
    // With 0 or less the notice stays until something removes it.
    if (autoHideMs > 0)
        QTimer::singleShot(autoHideMs, this, [this, id] { removeMessage(id); });
    // A layout leaves hidden widgets out of its size, so the notice is shown before adjustSize().
    widget->show();
    m_messages.insert(id, widget);
    adjustSize();
    updatePosition();
    // removeMessage() hides the container along with its last notice, so the next one has to bring
    // it back and above its siblings.
    if (isHidden()) {
        show();
        raise();
    }
    return widget;
}

void AppMessageContainerWidget::setupMessage(AppMessageWidget *message, int type, const QString &title,
    const QString &text, const QString &confirmationText, const QString &dismissText, int status)
{
    ensurePolished();
    message->setTitle(title);
    message->setMessage(text, Vrax::isFileSavedNotice(type) ? Qt::RichText : Qt::PlainText);
    message->setConfirmationText(confirmationText);
    message->setDismissText(dismissText);
    // The notice may be a reused one, so the close button, the status property and the icon are
    // reset before the status is looked at.
    message->setCloseButtonVisible(true);
    message->setType(type);
    message->setProperty("notification_status", QStringLiteral("none"));
    const bool dark = darkModeActive();
    message->setIcon(QString());
    if (status == 0) {
        message->setIcon(
            dark ? QStringLiteral(":/notifications/warning_dark") : QStringLiteral(":/notifications/warning"));
        message->setProperty("notification_status", QStringLiteral("warning"));
        message->contentVerticalLayout()->setSpacing(4);
        message->statusStripe()->show();
    } else if (status == 1 && type == Vrax::ClipboardCopied) {
        message->setCloseButtonVisible(false);
    }
    // Style rules that test a property are matched when the widget is polished, so the sheet is
    // set after notification_status has its final value.
    applyThemeStyleSheet(message, dark);
}

void AppMessageContainerWidget::removeMessage(const QString &id)
{
    if (!m_messages.contains(id))
        return;
    if (AppMessageWidget *message = m_messages.value(id)) {
        m_layout->removeWidget(message);
        // closeClicked() gets here from a signal of this very notice; deleting it at once would
        // destroy the sender while it is still emitting.
        message->deleteLater();
    }
    m_messages.remove(id);
    if (!m_messages.isEmpty()) {
        adjustSize();
        updatePosition();
    } else {
        hide();
    }
}

void AppMessageContainerWidget::hideMessage(Vrax::AppMessageType type)
{
    // Only kinds with a fixed id can be found again. For a kind with random ids messageId() makes
    // a new one, and removeMessage() finds nothing under it.
    if (type == Vrax::Information)
        return;
    removeMessage(messageId(type));
}

void AppMessageContainerWidget::closeClicked()
{
    // The notice is known only as the sender, so a direct call does nothing.
    auto *message = qobject_cast<AppMessageWidget *>(sender());
    if (message)
        removeMessage(message->id());
}

void AppMessageContainerWidget::updatePosition()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    // In a parent of 1000 x 700, a container of 361 x 100 with an inset of 16 goes to (623, 584).
    // The class does not watch its parent, so this must be called again when the parent's size
    // changes.
    move(parent->rect().width() - width() - m_inset, parent->rect().height() - height() - m_inset);
}

#include "moc_AppMessageContainerWidget.cpp"

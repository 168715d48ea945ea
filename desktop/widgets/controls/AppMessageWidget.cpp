/*
 * Builds one notice from a narrow status stripe on the left and a body with the icon, texts and
 * close button above a row of two text buttons. The constructor creates the parts through
 * setupUi() and hides the optional ones; the setters then show a part when it is given content.
 * Button clicks leave as signals that carry the notice's id, and the widget never closes itself:
 * whoever listens to closeRequested has to remove it.
 */
#include "AppMessageWidget.h"

#include "ControlsResources.h"
#include "CustomToolButton.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextDocument>
#include <QVBoxLayout>

namespace AppMessageWidgetInternal {

// The parent given here owns the button, and the name becomes its object name, by which style
// rules can select it.
CustomToolButton *textButton(QWidget *parent, const char *name, int pointSize, bool bold)
{
    auto *button = new CustomToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setBaseSize(0, 36);
    QFont font;
    font.setFamilies({ QStringLiteral("Roboto") });
    font.setPointSize(pointSize);
    font.setBold(bold);
    button->setFont(font);
    return button;
}

} // namespace AppMessageWidgetInternal

AppMessageWidget::AppMessageWidget(const QString &id, QWidget *parent)
    : QFrame(parent)
    , m_id(id)
{
    initControlsResources();
    // Creates every child widget, so it must run before the lines below use their pointers.
    setupUi();
    // The text buttons stay hidden until setDismissText() or setConfirmationText() gets a text
    // that is not empty. The stripe waits for the owner to show it through statusStripe().
    m_dismissButton->hide();
    m_confirmationButton->hide();
    m_statusWidget->hide();
    m_dismissButton->setButtonType(CustomToolButton::ghostButton);
    m_confirmationButton->setButtonType(CustomToolButton::primaryButton);
    m_closeToastButton->setButtonType(CustomToolButton::controlButton);
    // The theme is read once, at construction, to pick the icon.
    m_closeToastButton->setIcon(
        QIcon(darkModeActive() ? QStringLiteral(":/common/close_icon_dark") : QStringLiteral(":/common/close_icon")));
    // The lambdas add the id, so one slot can serve many notices and still know which one was
    // clicked.
    connect(m_dismissButton, &CustomToolButton::clicked, this, [this] { emit dismissClicked(m_id); });
    connect(m_confirmationButton, &CustomToolButton::clicked, this, [this] { emit confirmationClicked(m_id); });
    setControlAction(m_closeToastButton, tr("Close"));
    connect(m_closeToastButton, &CustomToolButton::clicked, this, [this] { emit closeRequested(m_id); });
}

void AppMessageWidget::setupUi()
{
    using namespace AppMessageWidgetInternal;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AppMessageWidget"));
    resize(361, 235);
    setAutoFillBackground(false);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_statusWidget = new QWidget(this);
    m_statusWidget->setObjectName(QStringLiteral("statusWidget"));
    // Equal least and greatest widths pin the stripe to 4 pixels, while its height is free to
    // follow the notice.
    m_statusWidget->setMinimumSize(4, 0);
    m_statusWidget->setMaximumSize(4, QWIDGETSIZE_MAX);
    outer->addWidget(m_statusWidget);

    auto *body = new QVBoxLayout;
    body->setObjectName(QStringLiteral("verticalLayout_2"));
    body->setSpacing(24);
    body->setContentsMargins(16, 16, 16, 20);
    m_contentLayout = new QHBoxLayout;
    m_contentLayout->setObjectName(QStringLiteral("contentLayout"));
    m_contentLayout->setSpacing(8);
    const QMargins styleMargins = m_contentLayout->contentsMargins();
    // Only the right margin is forced to 0; the others are passed back as they were read.
    m_contentLayout->setContentsMargins(styleMargins.left(), styleMargins.top(), 0, styleMargins.bottom());
    m_contentVerticalLayout = new QVBoxLayout;
    m_contentVerticalLayout->setObjectName(QStringLiteral("contentVerticalLayout"));
    m_contentVerticalLayout->setSpacing(16);
    auto *titleRow = new QHBoxLayout;
    titleRow->setObjectName(QStringLiteral("horizontalLayout"));
    titleRow->setSpacing(16);
    m_toastTitle = new QLabel(this);
    m_toastTitle->setObjectName(QStringLiteral("toastTitle"));
    // A word-wrapped label could otherwise be squeezed into a very narrow column.
    m_toastTitle->setMinimumWidth(280);
    // Notices carry folder names and other local or server texts: shown as they are, never read as mark-up.
    m_toastTitle->setTextFormat(Qt::PlainText);
    m_toastTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_toastTitle->setWordWrap(true);
    m_toastTitle->setProperty("texttype", QStringLiteral("text-bold"));
    titleRow->addWidget(m_toastTitle);
    titleRow->setStretch(0, 1);
    auto *messageRow = new QHBoxLayout;
    messageRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    messageRow->setSpacing(0);
    const QMargins rowMargins = messageRow->contentsMargins();
    messageRow->setContentsMargins(rowMargins.left(), rowMargins.top(), 0, rowMargins.bottom());
    m_toastMessage = new QLabel(this);
    m_toastMessage->setObjectName(QStringLiteral("toastMessage"));
    m_toastMessage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toastMessage->setTextFormat(Qt::PlainText);
    m_toastMessage->setWordWrap(true);
    m_toastMessage->setMargin(0);
    messageRow->addWidget(m_toastMessage);
    m_contentVerticalLayout->addLayout(titleRow);
    m_contentVerticalLayout->addLayout(messageRow);
    // Row 1 is the message, so spare height goes to it and the title keeps its place at the top.
    m_contentVerticalLayout->setStretch(1, 1);
    m_contentLayout->addLayout(m_contentVerticalLayout);
    m_closeToastButton = new CustomToolButton(this);
    m_closeToastButton->setObjectName(QStringLiteral("closeToastButton"));
    m_closeToastButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Top alignment keeps the button level with the title however many lines the message takes.
    m_contentLayout->addWidget(m_closeToastButton, 0, Qt::AlignTop);
    body->addLayout(m_contentLayout);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonRow->setSpacing(20);
    const QMargins buttonMargins = buttonRow->contentsMargins();
    buttonRow->setContentsMargins(buttonMargins.left(), 0, buttonMargins.right(), buttonMargins.bottom());
    // The expanding spacer takes the free width and pushes both buttons to the right edge.
    buttonRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_dismissButton = textButton(this, "dismissButton", 14, true);
    m_confirmationButton = textButton(this, "confirmationButton", 8, false);
    buttonRow->addWidget(m_dismissButton);
    buttonRow->addWidget(m_confirmationButton);
    body->addLayout(buttonRow);
    outer->addLayout(body);

    setWindowTitle(QString());
    m_toastMessage->setText(QString());
    m_dismissButton->setText(QString());
    m_confirmationButton->setText(QString());
}

// Stands in for the minimum that the inner layout would report: a parent layout may narrow the
// notice to 300 pixels, and no least height is asked for.
QSize AppMessageWidget::minimumSizeHint() const
{
    return QSize(300, 0);
}

// The notice is named by its title and its Close button described by its message: the button is the notice's one
// stop of Tab, where a screen reader said only "Close" with no word of what it closes.
void AppMessageWidget::setTitle(const QString &title)
{
    m_toastTitle->setText(title);
    setAccessibleName(title);
}

void AppMessageWidget::setMessage(const QString &message, Qt::TextFormat format)
{
    // The format is set before the text. On a reused notice that last held rich text, the other
    // order would have the label read a new plain message as mark-up for a moment.
    m_toastMessage->setTextFormat(format);
    m_toastMessage->setText(message);
    // The description is meant to be spoken, so tags are taken out of it. AutoText has to be
    // judged here by the text itself, with mightBeRichText(), while PlainText is passed on
    // unchanged even if it contains something like "<b>".
    const bool markup = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(message));
    m_closeToastButton->setAccessibleDescription(markup ? plainTextOfHtml(message) : message);
}

// An empty text hides the button, so a notice without this action needs no other call. A later
// text shows it again.
void AppMessageWidget::setConfirmationText(const QString &text)
{
    m_confirmationButton->setText(text);
    m_confirmationButton->setVisible(!text.isEmpty());
}

void AppMessageWidget::setDismissText(const QString &text)
{
    m_dismissButton->setText(text);
    m_dismissButton->setVisible(!text.isEmpty());
}

void AppMessageWidget::setCloseButtonVisible(bool visible)
{
    m_closeToastButton->setVisible(visible);
}

void AppMessageWidget::setType(int type)
{
    // Only stored for type() to return; it changes nothing in how the notice looks.
    m_type = type;
}

void AppMessageWidget::setIcon(const QString &path)
{
    // The icon label has no member of its own and is found by its object name, so at most one
    // child may bear that name.
    if (auto *existing = findChild<QLabel *>(QStringLiteral("iconLabel"))) {
        m_contentLayout->removeWidget(existing);
        existing->deleteLater();
        // deleteLater keeps the old one findable until the event loop runs; its name must not be found again.
        existing->setObjectName(QString());
    }
    // An empty path ends here, with the old icon removed and none put in its place.
    if (path.isEmpty())
        return;
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("iconLabel"));
    icon->setPixmap(QPixmap(path));
    // Index 0 puts the icon to the left of the texts.
    m_contentLayout->insertWidget(0, icon, 0, Qt::AlignTop);
}

#include "moc_AppMessageWidget.cpp"

#include "desktop/pages/TicketHistoryItemWidget.h"

#include "desktop/records/TicketHistoryItem.h"
#include "desktop/widgets/FlowLayout.h"
#include "desktop/widgets/UiHelpers.h"

#include <QLabel>
#include <QVBoxLayout>

TicketHistoryItemWidget::TicketHistoryItemWidget(QWidget *parent)
    : QFrame(parent)
{
    setupForm();
}

TicketHistoryItemWidget::~TicketHistoryItemWidget() = default;

void TicketHistoryItemWidget::setupForm()
{
    setObjectName(QStringLiteral("TicketHistoryItemWidget"));
    resize(396, 98);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    setProperty("type", QStringLiteral("borderedContainer"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("topContainer"));
    top->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The date and the action flow onto two lines where the page is narrow (long dates of a translation).
    auto *topLayout = new FlowLayout(top, 8, 4, 0);
    topLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_dateTimeLabel = new QLabel(top);
    m_dateTimeLabel->setObjectName(QStringLiteral("dateTimeLabel"));
    m_dateTimeLabel->setMargin(4);
    m_dateTimeLabel->setProperty("texttype", QStringLiteral("text-body2"));
    topLayout->addWidget(m_dateTimeLabel);
    auto *dash = new QLabel(QStringLiteral("-"), top);
    dash->setObjectName(QStringLiteral("label"));
    topLayout->addWidget(dash);
    m_actionLabel = new QLabel(top);
    m_actionLabel->setObjectName(QStringLiteral("assignedToLabel"));
    m_actionLabel->setProperty("texttype", QStringLiteral("text-body"));
    // The action line is built by the client with the user's name escaped: its bold is the only markup.
    m_actionLabel->setTextFormat(Qt::RichText);
    topLayout->addWidget(m_actionLabel);
    layout->addWidget(top);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto *messageLayout = new QVBoxLayout;
    messageLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    messageLayout->setSpacing(0);
    messageLayout->setContentsMargins(8, 8, 8, 8);
    m_messageLabel = new QLabel(this);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    // The decoded message is shown as text: markup the server sent encoded never becomes a live link.
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setWordWrap(true);
    // A word longer than the page (an address) is cut rather than widening the page.
    m_messageLabel->setMinimumWidth(1);
    m_messageLabel->setMargin(8);
    m_messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_messageLabel->setProperty("texttype", QStringLiteral("text-subheader"));
    messageLayout->addWidget(m_messageLabel);
    layout->addLayout(messageLayout);
}

void TicketHistoryItemWidget::setItem(const TicketHistoryItem *item)
{
    if (!item)
        return;
    m_dateTimeLabel->setText(serverDateTimeText(item->dateTime(), item->timeZone(), QLocale::LongFormat));
    m_actionLabel->setText(item->text());
    const QString message = item->content();
    m_messageLabel->setVisible(!message.isEmpty());
    if (message.isEmpty())
        return;
    m_messageLabel->setText(plainTextOfHtml(message));
}

#include "moc_TicketHistoryItemWidget.cpp"

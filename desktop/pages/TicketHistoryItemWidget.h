#pragma once

#include <QFrame>

class QLabel;
class TicketHistoryItem;

// One entry of a ticket's history: when, what was done by whom, and the entry's message as plain text.
class TicketHistoryItemWidget : public QFrame
{
    Q_OBJECT
public:
    explicit TicketHistoryItemWidget(QWidget *parent = nullptr);
    ~TicketHistoryItemWidget() override;

    // Copies the texts; the item is not kept.
    void setItem(const TicketHistoryItem *item);

    QLabel *actionLabel() const { return m_actionLabel; }
    QLabel *messageLabel() const { return m_messageLabel; }

private:
    void setupForm();

    QLabel *m_dateTimeLabel = nullptr;
    QLabel *m_actionLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
};

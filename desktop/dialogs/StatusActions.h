#pragma once

#include "desktop/dialogs/BaseActionDialog.h"

class QDateTimeEdit;
class QHBoxLayout;
class QTextEdit;
class QToolButton;

// The action dialog that changes the monitoring state of objects: pause (for a time, until a moment, or as a
// one-time maintenance window), acknowledge, resume, scan now, simulate an error, priority and favourite. One
// request per object, strictly one after the other.
class StatusActions : public BaseActionDialog
{
    Q_OBJECT
public:
    StatusActions(ActionType type, int optionalValue, const StorageIdList &ids, QWidget *parent = nullptr);
    StatusActions(
        int accountId, ActionType type, int optionalValue, const VraxObject &object, QWidget *parent = nullptr);
    StatusActions(
        int accountId, ActionType type, int optionalValue, const VraxObjectList &objects, QWidget *parent = nullptr);

    // The minutes an "until" pause or acknowledgement lasts: whole minutes from now to until, plus one. Never below
    // one: a moment already past must not turn into 0, which the server reads as "indefinitely".
    static int untilMinutes(const QDateTime &now, const QDateTime &until);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void doAction(const ActionTarget &target) override;

private:
    static bool startsAtOnce(ActionType type);
    void finishSetup();
    void addMaintenanceWindowRow(QHBoxLayout *row);
    void addDurationRow(QHBoxLayout *row);
    void durationChanged(int index);
    QDateTimeEdit *createDateTimeEdit();
    QToolButton *createDateTimeButton(QDateTimeEdit *edit);
    QString message() const;

    QTextEdit *m_messageEdit = nullptr;
    QDateTimeEdit *m_dateTimeEdit = nullptr;
    QDateTimeEdit *m_endDateTimeEdit = nullptr;
    QToolButton *m_dateTimeButton = nullptr;
    QToolButton *m_endDateTimeButton = nullptr;
};

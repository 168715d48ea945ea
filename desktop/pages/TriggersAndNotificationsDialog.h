#pragma once

#include "desktop/viewkit/Navigator.h"

#include <QDialog>

class Account;
class PGDObject;
class BaseNavigationParameters;
class QAction;
class QMenu;
class QPushButton;
class TriggersAndNotifications;

// The notification triggers of one probe, group or device in a window of their own: the object page's trigger tab
// with one "Add Trigger" menu that offers only the kinds the server supports for the object.
class TriggersAndNotificationsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TriggersAndNotificationsDialog(QWidget *parent = nullptr);

    // Shows the triggers of the object without blocking; the dialog deletes itself when rejected. What its
    // navigation requests do is the caller's to connect.
    static TriggersAndNotificationsDialog *showFor(Account *account, const PGDObject &object, QWidget *parent);

    void loadTriggers(Account *account, int objId, int parentId, bool hideInherited);
    void setInheritAll(bool inherit);

    // The menu entries in menu order: state, speed, volume, threshold, change.
    QList<QAction *> addTriggerActions() const;

public slots:
    void addButtonAvailabilityFound(bool showState, bool showThresh, bool showChange, bool showSpeed, bool showVolume);

signals:
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters);

private:
    QAction *addTriggerAction(const QString &text, const char *kind);

    TriggersAndNotifications *m_triggers = nullptr;
    QPushButton *m_addTriggerButton = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_state = nullptr;
    QAction *m_speed = nullptr;
    QAction *m_volume = nullptr;
    QAction *m_threshold = nullptr;
    QAction *m_change = nullptr;
};

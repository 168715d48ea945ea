#pragma once

#include "desktop/viewkit/Navigator.h"

#include <QJsonArray>
#include <QList>
#include <QWidget>

class Account;
class BaseNavigationParameters;
class NotificationsData;
class ObjectTriggerWidget;
class QGroupBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class WrapedPushButton;

// The "Notification Triggers" tab of an object: its own triggers, those it can inherit from its parents and those
// of library objects, each in a trigger editor; one add button per class the object supports, and the choice
// whether the object inherits its parents' triggers.
class TriggersAndNotifications : public QWidget
{
    Q_OBJECT
public:
    explicit TriggersAndNotifications(QWidget *parent = nullptr);

    void hideAddButtons();
    void load(Account *account, int objId, int parentId, bool hideInherited);
    void setInheritChecked(bool inherit);

signals:
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters);
    void updateInheritance(bool inherit);
    void addButtonAvailabilityFound(bool showState, bool showThresh, bool showChange, bool showSpeed, bool showVolume);
    void enableAddButtons(bool enabled);

public slots:
    void clickedAddTrigger();
    void clickedInheritance(bool checked);

private:
    void setupForm();
    QWidget *addListWidget(QWidget *owner, QVBoxLayout *ownerLayout, const char *name, QLabel *emptyLabel);
    void receivedSupportedClasses(const QJsonArray &classes);
    void addTriggerWidget(NotificationsData *trigger, bool isNew);
    void addReadOnlyTriggers(const QList<NotificationsData *> &triggers, QWidget *list, int objId);
    void setAddButtonsEnabled(bool enabled);
    void requestNewTrigger(const QString &triggerClass);
    void setInheritEnabled(bool enabled);
    void sendInheritance(bool inherit);
    void loadInheritedAndLibraryTriggers();
    void newTriggerSaved();
    void triggerRemoved();
    void showLoadFailure(const QString &message);
    int ownEditorCount() const;
    Account *account() const;

    int m_sqlId = -1;
    int m_objId = -1;
    int m_parentId = -1;
    QString m_supportedClasses;
    bool m_ownAddButtons = true;

    QGroupBox *m_objectTriggersGroupBox = nullptr;
    QWidget *m_objectTriggersWidget = nullptr;
    QLabel *m_notriggers1 = nullptr;
    QLabel *m_loadError = nullptr;
    QGroupBox *m_inheritBox = nullptr;
    QRadioButton *m_inheritAll = nullptr;
    QRadioButton *m_inheritNone = nullptr;
    QLabel *m_notriggers2 = nullptr;
    QWidget *m_inheritedTriggersWidget = nullptr;
    QGroupBox *m_libraryTriggersGroupBox = nullptr;
    QWidget *m_libraryTriggerWidget = nullptr;
    QLabel *m_notriggers3 = nullptr;
    QList<WrapedPushButton *> m_addButtons;
};

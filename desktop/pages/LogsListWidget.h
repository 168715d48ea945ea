#pragma once

#include "desktop/viewkit/Navigator.h"

#include <QFrame>
#include <QPointer>

class Account;
class FittedColumns;
class LogsJsonMarshaller;
class LogsListInfiniteLoadItemModel;
class QComboBox;
class QuickAndDateTimeRangePickerWidget;
class TableActionWidget;
class VraxTableView;

// The log entries or the change history of a server object (or of the whole server), newest first, page by page.
// A picked entry is reported, never opened: the page or view around the list decides what to show for it.
class LogsListWidget : public QFrame
{
    Q_OBJECT
public:
    enum class PrimaryItem { All = 0, StatusChanges = 1, SystemEvents = 2, ObjectHistory = 3 };
    Q_ENUM(PrimaryItem)
    enum class StatusChangeItem {
        UpAndDown = 0,
        Down = 1,
        Warning = 2,
        Unusual = 3,
        Up = 4,
        PausedResumed = 5,
        AcknowledgedAlarms = 6
    };
    Q_ENUM(StatusChangeItem)
    enum class SystemEventItem {
        ProbeRelated = 0,
        ClusterRelated = 1,
        AutoDiscovery = 2,
        NotificationRelated = 3,
        StatusMessages = 4
    };
    Q_ENUM(SystemEventItem)
    enum class ObjectHistoryItem {
        MyAccount = 0,
        SystemAdministration = 1,
        NotificationRelated = 2,
        Schedules = 3,
        UserAccounts = 4,
        UserGroups = 5,
        Reports = 6,
        Libraries = 7,
        Maps = 8
    };
    Q_ENUM(ObjectHistoryItem)

    explicit LogsListWidget(QWidget *parent = nullptr);
    ~LogsListWidget() override;

    // The object whose entries are listed; -1 lists those of all objects.
    void setObjectId(int objId);
    // Prepares the list for the account (the first call's account stays) in log or history form; requests nothing.
    void load(Account *account, bool objectHistory);
    void setDateRangeVisible(bool visible);
    void loadInitialPage();
    // Reloads the rows held without emptying the list; an automatic refresh leaves a chosen date range alone.
    void refresh(bool automatic);
    void saveSettings();

    // Fills and shows the log filter box and selects the entry (0 for an index out of range).
    void fillFilterCombo(int primary);
    QComboBox *filterComboBox() const { return m_filterCombo; }
    QComboBox *subFilterComboBox() const { return m_subFilterCombo; }

    int pageSize() const;
    void setPageSize(int rows);
    // The first entry of this object is selected once the next first page has arrived.
    void setPendingSelection(int objId) { m_pendingSelection = objId; }
    int selectedObjectId() const { return m_selectedObjectId; }
    // Milliseconds since the epoch of the selected entry; -1 when nothing is selected.
    qint64 selectedTimestamp() const;
    void selectByObjectId(int objId);
    void selectByTimestamp(qint64 time);

    QString filterQuery() const { return m_filterQuery; }

    static QString statusChangeFilter(StatusChangeItem item);
    static QString systemEventFilter(SystemEventItem item);
    // "My Account" names the account's user, so it is empty without an account.
    static QString objectHistoryFilter(ObjectHistoryItem item, const Account *account);

signals:
    // objId is -1 when the click took the selection away.
    void clicked(const QString &baseType, int objId, const QString &name, bool userInitiated);
    void internalNavigation(Navigator::Destination destination);
    void detailHasChanged(bool show = false);

public slots:
    void initialPageLoaded();
    void filterRangeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupForm();
    void setupColumns(bool objectHistory);
    QString buildFilterQuery() const;
    void primaryFilterChanged(int index);
    void subFilterChanged();
    void fillSubFilterCombo();
    void onItemActivated(const QModelIndex &index, bool userInitiated);
    void selectRow(int role, qint64 value);
    void restoreHeaderState();
    void sizeColumns();
    QString settingsGroup() const;
    Account *account() const;
    int currentPrimary() const;

    QComboBox *m_filterCombo = nullptr;
    QComboBox *m_subFilterCombo = nullptr;
    QWidget *m_dateRangeContainer = nullptr;
    TableActionWidget *m_tableActionWidget = nullptr;
    VraxTableView *m_tableView = nullptr;
    FittedColumns *m_fittedColumns = nullptr;
    int m_accountSqlId = -1;
    int m_objectId = -1;
    bool m_objectHistory = false;
    bool m_loaded = false;
    QString m_settingsPrefix;
    QuickAndDateTimeRangePickerWidget *m_rangePicker = nullptr;
    LogsJsonMarshaller *m_marshaller = nullptr;
    QPointer<LogsListInfiniteLoadItemModel> m_model;
    QStringList m_columnTitles;
    QString m_filterQuery;
    int m_pendingSelection = -1;
    int m_selectedObjectId = -1;
};

#pragma once

#include "desktop/pages/UdpMessageColumn.h"
#include "desktop/storage/VraxError.h"

#include <QFrame>
#include <QMetaObject>

class Account;
class InfiniteLoadItemModel;
class QLabel;
class QMenu;
class QTableView;
class QToolButton;
class QuickAndDateTimeRangePickerWidget;
class UdpMessageFilterWidget;
class UdpMessagesHelper;

// The messages tab of a syslog or trap receiver sensor: the messages newest first, page by page, within a date
// range and a filter built in the filter menu. A row grows to its full text when clicked; a refresh keeps the clicked
// message selected.
class UdpMessagesWidget : public QFrame
{
    Q_OBJECT

public:
    explicit UdpMessagesWidget(QWidget *parent = nullptr);

    // kindText: "udptrap" or "udpsyslog"; any other text leaves the tab unconfigured.
    void configureForMessageType(Account *account, int objId, const QString &kindText);
    // Reloads the rows held silently; a failed reload keeps them and says so.
    void refresh(int = 0);

    int pageSize() const;
    void setPageSize(int size);

    // The column list of a kind: 9 columns for traps, 12 for syslog messages.
    static UdpMessageColumnList columns(int kind);

    QTableView *tableView() const { return m_table; }
    QLabel *filtersLabel() const { return m_allFiltersLabel; }
    QLabel *failureLabel() const { return m_failureLabel; }
    QMenu *filterMenu() const { return m_filterMenu; }
    UdpMessageFilterWidget *filterWidget() const { return m_filterWidget; }
    QuickAndDateTimeRangePickerWidget *rangePicker() const { return m_rangePicker; }

public slots:
    void toggleList(bool notEmpty);

private slots:
    void initialPageLoaded();
    void filterRangeChanged();
    void filterValueChanged();

private:
    void setupForm();
    void loadMessages();
    void rowClicked(const QModelIndex &index);
    void restoreSelection();
    void setRangeQuery(const QDateTime &start, const QDateTime &end);
    UdpMessagesHelper *newLoader(Account *account);
    void showFailure(const QString &message);

    int m_accountSqlId = -1;
    int m_objId = -1;
    int m_kind = -1;
    QString m_rangeQuery;
    qint64 m_selectedKey = -1;
    int m_expandedRow = -1;
    QToolButton *m_showFilters = nullptr;
    QLabel *m_allFiltersLabel = nullptr;
    QLabel *m_failureLabel = nullptr;
    QWidget *m_rangeContainer = nullptr;
    QLabel *m_noMessagesLabel = nullptr;
    QLabel *m_placeholderLabel = nullptr;
    QTableView *m_table = nullptr;
    UdpMessageFilterWidget *m_filterWidget = nullptr;
    QMenu *m_filterMenu = nullptr;
    QuickAndDateTimeRangePickerWidget *m_rangePicker = nullptr;
    InfiniteLoadItemModel *m_model = nullptr;
    QMetaObject::Connection m_firstPage;
};

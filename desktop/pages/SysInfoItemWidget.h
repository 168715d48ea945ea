#pragma once

#include <QWidget>

class GetSysInfoRequest;
class QJsonArray;
class QLabel;
class QStackedWidget;
class QStandardItemModel;
class QTableView;
class QToolButton;
class SpinnerToolButton;

// One category of a device's system information (system, hardware, software, users, services or processes):
// the server's rows under a header with the time of the last retrieval and a button that orders a new one.
class SysInfoItemWidget : public QWidget
{
    Q_OBJECT
public:
    enum Category { System, Hardware, Software, Users, Services, Processes };
    // The detail text of a row, on its first cell.
    static constexpr int DetailRole = Qt::UserRole + 3;

    explicit SysInfoItemWidget(QWidget *parent = nullptr);
    ~SysInfoItemWidget() override;

    void load(int accountSqlId, int deviceId, int category);
    static QString categoryTitle(int category);

    QStandardItemModel *model() const { return m_model; }
    QTableView *tableView() const { return m_table; }
    QStackedWidget *pages() const { return m_pages; }
    QLabel *lastRefreshedLabel() const { return m_lastRefreshed; }
    QLabel *errorMessageLabel() const { return m_errorMessage; }
    QToolButton *checkNowButton() const { return m_checkNowButton; }
    SpinnerToolButton *loadingSpinner() const { return m_spinner; }
    // The text a click on the row shows at the cursor.
    QString detailText(int row) const;

public slots:
    void checkNow();

private:
    void setupForm();
    void requestSysInfo(int mode);
    GetSysInfoRequest *createRequest(int mode, const QString &columns);
    void fill(const QJsonArray &rows);
    void showError(const QString &error);
    void setLoading(bool loading);
    void setupColumns();
    void showDetail(const QModelIndex &index);

    // No account before the first load, so nothing is asked for an undefined category.
    int m_accountSqlId = -1;
    int m_deviceId = -1;
    int m_category = System;
    QString m_sortColumn;
    // Whether the state request of the latest load reported an error: the rows that come after it do not hide it.
    bool m_stateFailed = false;

    QStandardItemModel *m_model = nullptr;
    QLabel *m_sectionName = nullptr;
    QLabel *m_lastRefreshed = nullptr;
    SpinnerToolButton *m_spinner = nullptr;
    QToolButton *m_checkNowButton = nullptr;
    QStackedWidget *m_pages = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_errorIcon = nullptr;
    QLabel *m_errorMessage = nullptr;
};

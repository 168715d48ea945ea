/*
 * Declares a view that ties a selectable list of reports to a stack of per-report pages, numbered
 * by the Tab enum. The selection is shared state: an id and a persistent model index identify the
 * current report. Work that involves the server is split into a starting method and a handler for
 * its outcome, such as loadStoredReports and storedReportsReceived, or submitSettings and
 * settingsSubmitted. Widgets and requests that can disappear on their own are held in QPointer,
 * the fixed parts of the layout in plain pointers.
 */
#pragma once

#include "desktop/api/GetSensorsRequest.h"
#include "desktop/views/BaseView.h"
#include "desktop/web/WebPage.h"

#include <QPersistentModelIndex>
#include <QPointer>

// Forward declarations suffice for types used here through pointers, references or QPointer.
// BaseView, GetSensorsRequest and WebPage need their headers, because one is the base class and
// the others supply nested enums.
class CommentsWidget;
class GetReportsRequest;
class GetStoredReportsRequest;
class QDialogButtonBox;
class QJsonArray;
class QLabel;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QTabBar;
class QToolButton;
class QVBoxLayout;
class QWebEngineView;
class RunReportWidget;
class SensorsTableWidget;
class SinglePixelSplitter;
class SpinnerWidget;
class VraxListView;
class VraxTableView;
class WebFocusWrapper;

// The reports of one server: the list on the left; on the right the selected report's run form, its stored files,
// its settings and sensor selection in the server's own forms, and its comments.
class ReportsView : public BaseView
{
    Q_OBJECT
public:
    // The numbers are written out, so reordering the names leaves them unchanged; code that passes
    // a tab as a plain int depends on that.
    enum Tab {
        RunNowTab = 0,
        StoredReportsTab = 1,
        SettingsTab = 2,
        ManualSensorsTab = 3,
        TagSensorsTab = 4,
        CommentsTab = 5,
    };

    ReportsView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent = nullptr);
    ~ReportsView() override;

    BaseNavigationParameters *activeParameters() override;
    void navigate(BaseNavigationParameters *parameters) override;
    void saveSettings() override;
    QString title(bool translated) const override;
    void refresh(bool automatic) override;
    void showHistoricDataDialog(int accountId, const QString &objectName, int objId) override;

    // Gives -1 until a report id has been stored, so check for it before using the result as an
    // object id.
    int currentReportId() const { return m_currentReportId; }
    // Whether a stored report's link may be opened: only addresses on the server's own scheme, host and port.
    static QUrl storedReportUrl(const QString &server, const QString &link);

signals:
    void changedItemSelection(bool isSelected);

private slots:
    void customContextMenuRequested(const QPoint &pos);
    void itemSelected(const QModelIndex &index);
    void changeItemSelection(bool isSelected);
    void sortStoredReports(int index, Qt::SortOrder order);

private:
    void setupForm();
    QWidget *createReportPage(QWidget *parent);
    QWidget *createSettingsPage(QWidget *parent);
    void setupWebView();
    void connectForm();
    void restoreSettings();

    // The last three parameters recur in reportsReceived, so choices made when loading starts can
    // travel with the reply instead of sitting in members that a second load would overwrite.
    void loadReports(int row, bool automatic, bool openManualSensors);
    void reportsReceived(const QList<QStandardItem *> &items, int row, bool automatic, bool openManualSensors);
    void hideWebView();
    void showReport(int reportId, const QString &name, bool automatic);
    // QTabBar signals index -1 once its last tab is gone, a value outside Tab.
    void tabChanged(int index);
    void removeTabWidget();
    void loadWebForm(Account *account, int form);
    void commentChanged(const QString &comment);
    void updateCommentIcon();

    void settingsPageLoadStarted();
    void settingsPageLoaded(bool ok);
    void settingsValidated(bool canSave);
    void submitSettings();
    void settingsSubmitted(WebPage::SubmitReason action);
    void setLoading(bool on);
    void updateSaveButton(Account *account);

    void loadStoredReports();
    void storedReportsReceived(const QJsonArray &reports);
    void openStoredReport(const QModelIndex &index);
    // A QStandardItem has no QObject parent; the returned item must be put into a model, which
    // then owns it, or be deleted.
    static QStandardItem *createInfoItem(const QString &text);

    void newReportStored();
    void showReportSentMessage();
    void addReport();
    void reportAdded(int newObjId);
    void renameReport(const QModelIndex &index);
    void editReport();
    void cloneReport();
    void deleteReport(const QModelIndex &index);
    void reportDeleted();
    // A failed request is logged once and freed; the view keeps what it shows.
    void dropFailedRequest(BaseRequest *request, const char *what);

    QStandardItemModel *m_reportsModel = nullptr;
    QStandardItemModel *m_storedModel = nullptr;
    int m_currentReportId = -1;
    int m_reportToSelect = -1;
    bool m_generationNoticePending = false;
    // With the descending order below, the initial sort puts the newest files first. This is a
    // sort key and not a column number, so a header index has to be mapped to it.
    GetSensorsRequest::SortBy m_storedSortKey = GetSensorsRequest::DateTime;
    Qt::SortOrder m_storedSortOrder = Qt::DescendingOrder;
    // Follows its row when rows above are inserted or removed, and turns invalid when that row
    // goes or the model is reset; test isValid() before use.
    QPersistentModelIndex m_currentIndex;
    QString m_currentComments;
    // This and the next three pointers become null when their object is destroyed, so test them
    // before each use.
    QPointer<CommentsWidget> m_commentsEditor;
    QPointer<SensorsTableWidget> m_tagSensorsTable;
    QPointer<GetReportsRequest> m_listRequest;
    QPointer<GetStoredReportsRequest> m_storedRequest;

    // From here on the pointers are plain: null until assigned, and not reset if the widget is
    // deleted.
    SinglePixelSplitter *m_splitter = nullptr;
    QToolButton *m_newReportButton = nullptr;
    VraxListView *m_reportList = nullptr;
    QStackedWidget *m_mainContainer = nullptr;
    QWidget *m_reportPage = nullptr;
    QWidget *m_emptyPage = nullptr;
    QVBoxLayout *m_reportPageLayout = nullptr;
    QLabel *m_reportName = nullptr;
    QTabBar *m_tabBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    RunReportWidget *m_runReport = nullptr;
    VraxTableView *m_storedTable = nullptr;
    WebFocusWrapper *m_settingsWrapper = nullptr;
    SpinnerWidget *m_spinner = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QWebEngineView *m_webView = nullptr;
    WebPage *m_page = nullptr;
};

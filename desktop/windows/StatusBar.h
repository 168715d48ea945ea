#pragma once

#include "desktop/api/SensorsRequestType.h"
#include "desktop/core/StatusStore.h"
#include "desktop/widgets/controls/AppMessageType.h"

#include <QList>
#include <QSet>
#include <QWidget>
#include <memory>

class Account;
class ClickableLabel;
class EventBus;
class Navigator;
class QLabel;
class SearchResultWidget;
class QLineEdit;
class QToolButton;
class SpinnerToolButton;
class StatusWidget;
class SuggestionWidget;

// The strip across the top of a server window: back button, server and view name, one notice line, search, the
// refresh button and the eight sensor-state counters of the account (or of all accounts in overall mode).
class StatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);
    ~StatusBar() override;

    void setServerName(const QString &name);
    void setViewName(const QString &name);
    void clearViewName();
    void setAccount(Account *account);
    void setNavigator(Navigator *navigator);
    void setOverloadProtectionActive(bool active);
    void setServerUpdateAvailable(bool available);
    void updateBackgroundTasks(Vrax::AppMessageType type);
    void setServerContentVisible(bool visible);
    void hideBackButton();
    void setOverallMode(bool overall);
    void setSearchPlaceholderText(const QString &text);
    void setSearchVisible(bool visible);
    // The counters alone, as when a server leaves the totals: no refresh ended, so the refresh button keeps its
    // time.
    void showCounts(const StatusStore &statuses);

signals:
    void widgetClicked(Vrax::SensorsRequestType type);
    void closeSearchResults();

public slots:
    void refreshClicked();
    void updateStatus(int sqlId, StatusStore statuses, bool statusOverall);
    void activateSearchField();
    void statusClicked();
    void showSpinner();
    void additionalMessageClicked();
    // Takes the chosen search-history term into the field and searches for it.
    void searchCompleted();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum AdditionalMessage { NoMessage = 0, OverloadProtection, ServerUpdate };

    void setupForm();
    QToolButton *addToolButton(const QString &objectName, const QString &icon);
    void updateNameLabel();
    void updateRefreshIcon();
    void updateAdditionalMessage();
    void setAdditionalMessage(AdditionalMessage message, bool on);
    void showTimeoutMessage();
    void showAccountValidity();
    void startSearch();
    static void setCounter(StatusWidget *counter, int count);

    EventBus *m_eventBus;
    Navigator *m_navigator = nullptr;
    QToolButton *m_backButton = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_lastGoodPollLabel = nullptr;
    ClickableLabel *m_additionalMessageLabel = nullptr;
    QLineEdit *m_searchEdit = nullptr;
    QToolButton *m_searchButton = nullptr;
    SuggestionWidget *m_suggestions = nullptr;
    // A top-level popup: owned here, since it has no parent.
    std::unique_ptr<SearchResultWidget> m_searchResults;
    QToolButton *m_timeoutWarning = nullptr;
    QToolButton *m_backgroundTasks = nullptr;
    SpinnerToolButton *m_refreshButton = nullptr;
    // Left to right: down, partially down, acknowledged, warning, up, paused, unusual, unknown.
    QList<StatusWidget *> m_counters;
    int m_accountId = -1;
    AdditionalMessage m_shownMessage = NoMessage;
    QString m_serverName;
    QString m_viewName;
    QSet<AdditionalMessage> m_pendingMessages;
    bool m_overallMode = false;
};

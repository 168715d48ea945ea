#pragma once

#include <QMainWindow>
#include <QStringList>
#include <QUrl>
#include <functional>

class Account;
class DevicesNavigationParameters;
class QStackedWidget;
class QTimer;
class QWebEnginePage;
class WebPage;
class QWebEngineView;
class SpinnerWidget;

// A window that shows pages of a monitoring server, rotates through several of them, or renders one hidden into a
// PDF file that it opens and then closes itself.
class WebWindow : public QMainWindow
{
    Q_OBJECT
public:
    WebWindow(const QStringList &urls, const QString &pdfFilePath, Account *account, QWidget *parent = nullptr);
    ~WebWindow() override;

    void startRotation(int seconds);
    int currentIndex() const { return m_currentIndex; }
    QWebEnginePage *page() const;

    // The server's system status page, logged in with the account; the credentials are encoded as query values.
    static QUrl systemStatusUrl(const QString &server, const QString &username, const QString &passhash);
    // True when the link points at the given server: same host name, compared without regard to case.
    static bool isOnServer(const QUrl &url, const QString &server);
    // The entry of the sensors view's state selection that a breadcrumb's query selects; -1 for none.
    static int sensorsSelectionForBreadcrumb(const QString &query);
    // A link to one object of the server opens it in the devices view, beside its parent should the object be gone
    // from the tree: asks the server for that parent and hands the destination to navigate, or null when the server
    // knows no parent. Without an "id" in the link nothing is asked.
    static void openLinkedObject(Account *account, const QUrl &url, QObject *context,
        const std::function<void(DevicesNavigationParameters *parameters)> &navigate);
    // A link to the sensors of some states opens the sensors view of the server's window on those states.
    static void openLinkedSensors(const QString &serverGuid, const QString &query);

public slots:
    void titleChanged(const QString &title);
    void loadFinished(bool ok);
    void rotateUrl();
    void loadPDF(const QString &filePath, bool success);
    void clickedBreadcrumb(const QUrl &url);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupForm();

    QStackedWidget *m_stack = nullptr;
    SpinnerWidget *m_spinner = nullptr;
    QWidget *m_webPage = nullptr;
    QWebEngineView *m_view = nullptr;
    QStringList m_urls;
    int m_currentIndex = 0;
    QString m_pdfFilePath;
    int m_accountId = -1;
    QString m_serverGuid;
    QTimer *m_rotationTimer = nullptr;
};

// Opens a server page in a window of its own; with a file path the window stays hidden and writes a PDF instead.
void openWebWindow(const QString &url, const QString &filePath);

#pragma once

#include "desktop/api/CallbackGuard.h"

#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <optional>

class QTimer;

// A server's web page inside the client. The page never follows a link the user clicks in its main frame but
// reports it, and it tells when a form it shows was submitted. In form mode it hides the form's own buttons (the
// host offers its own) and reports whether the form validates.
class WebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    enum SubmitReason {
        // A form was submitted to the page's home path.
        SubmittedToHomePath = 0,
        // A form submission or redirect led to a page of one object.
        SubmittedObject = 1,
    };
    Q_ENUM(SubmitReason)

    explicit WebPage(QObject *parent = nullptr);
    WebPage(QWebEngineProfile *profile, QObject *parent);
    ~WebPage() override;

    // The client's own profile, kept on disk under the application's paths: Qt's default profile is off the
    // record and would keep neither logins nor cached files.
    static QWebEngineProfile *defaultProfile();

    void setHomePath(const QString &path) { m_homePath = path; }
    QString homePath() const { return m_homePath; }
    void setReapplyAfterAjax(bool on) { m_formMode = on; }
    bool reappliesAfterAjax() const { return m_formMode; }
    // After its render process ended abnormally the page loads itself again, at most this many times when a limit
    // is set: a page that crashes its renderer every time would otherwise reload for ever.
    void setMaxReloads(int reloads) { m_maxReloads = reloads; }
    int reloadsAfterCrashes() const { return m_reloads; }

    // How long after a submission the page reports it: the server's answer has been shown by then.
    static constexpr int submitReportDelayMs = 1500;
    // The console message that reports the number of visible validation errors of the form.
    static QString validationPrefix() { return QStringLiteral("validateerror="); }

signals:
    void pageLoaded(bool ok);
    void checkedValidation(bool canSave);
    void changedObject(WebPage::SubmitReason reason);
    void clickedBreadcrumb(const QUrl &url);
    void redirectToOtherObj(int objId);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(
        JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber, const QString &sourceID) override;

private:
    void onLoadFinished(bool ok);
    void reportSubmission(SubmitReason reason);
    void emitPendingSubmission();
    void onRenderProcessTerminated(RenderProcessTerminationStatus status);

    QString m_homePath = QStringLiteral("/editsettings");
    bool m_formMode = false;
    QTimer *m_submitTimer = nullptr;
    SubmitReason m_pendingReason = SubmittedToHomePath;
    std::optional<int> m_maxReloads;
    int m_reloads = 0;
    // Expires with the page's members, before the engine's destructor answers the scripts still pending.
    CallbackGuard m_callbackGuard;
};

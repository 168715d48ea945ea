#pragma once

#include <QUrl>
#include <QWebEnginePage>

// The page of the hosted-service login: a navigation to the loopback redirect address is not loaded but ends the
// login, handing on the authorisation code it carries, provided it answers the login this client started (its
// "state" is the one sent).
class Auth0LoginWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    Auth0LoginWebPage(const QString &redirectUrl, QWebEngineProfile *profile, QObject *parent = nullptr);
    ~Auth0LoginWebPage() override;

    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void setExpectedState(const QString &state);

signals:
    void codeFound(const QString &token);

private:
    QUrl m_redirectUrl;
    QString m_expectedState;
};

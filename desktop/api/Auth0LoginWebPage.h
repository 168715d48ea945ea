#pragma once

#include <QUrl>
#include <QWebEnginePage>

// The page of the hosted-service login: a navigation to the loopback redirect address is not loaded but ends the
// login, handing on the authorisation code it carries.
class Auth0LoginWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    Auth0LoginWebPage(const QString &redirectUrl, QWebEngineProfile *profile, QObject *parent = nullptr);
    ~Auth0LoginWebPage() override;

    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

signals:
    void codeFound(const QString &token);

private:
    QUrl m_redirectUrl;
};

#pragma once

#include "desktop/api/CallbackGuard.h"
#include "desktop/api/WebPopupDialog.h"

#include <QUrl>

// The login at a server's own single sign-on: the user logs in on the server's pages until the requested token page
// shows, whose plain text is the account's token.
class SsoWebPopupDialog : public WebPopupDialog
{
    Q_OBJECT
public:
    SsoWebPopupDialog(QWebEngineProfile *profile, QWidget *parent = nullptr);

    void setUrl(const QUrl &url);
    // Whether a page is the requested token page: same scheme, host, port and path; query and fragment aside.
    static bool isRequestedPage(const QUrl &page, const QUrl &requested);

signals:
    void error(const QString &message);
    void success(const QString &token);

private slots:
    void pageLoadFinished(bool ok);

private:
    QUrl m_url;
    // A dialog closed while the token page's text is read: the page answers with an empty text once the dialog's
    // members are gone, and that is no token.
    CallbackGuard m_callbackGuard;
};

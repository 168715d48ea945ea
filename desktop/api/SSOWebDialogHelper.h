#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>

class WebPopupDialog;

// Opens and closes the single-sign-on login dialog: the identity provider's page for the application's own single
// sign-on (client side), or a server's token page for a server-side login, whose token it hands on.
class SSOWebDialogHelper : public QObject
{
    Q_OBJECT
public:
    explicit SSOWebDialogHelper(QObject *parent = nullptr);
    ~SSOWebDialogHelper() override;

    // The open dialog, if any.
    WebPopupDialog *dialog() const;

signals:
    void error(const QString &message);
    void tokenReceived(const QString &token);

public slots:
    void showAuthDialog(const QUrl &url, bool clientSideSso);
    void showAuthDialogFromQml(const QVariant &url, bool clientSideSso);
    void closeAuthDialog();

private:
    QPointer<WebPopupDialog> m_dialog;
};

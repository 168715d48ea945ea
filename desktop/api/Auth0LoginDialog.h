#pragma once

#include <QDialog>
#include <QUrl>

namespace Ui {
class Auth0LoginDialog;
}

// The login page of hosted-service accounts: an authorisation-code login with PKCE (S256) in an embedded web view.
// When the provider redirects to the loopback address the dialog hands the code and its verifier to its owner and
// closes; the owner exchanges them for tokens.
class Auth0LoginDialog : public QDialog
{
    Q_OBJECT
public:
    Auth0LoginDialog(bool development, QWidget *parent = nullptr);
    ~Auth0LoginDialog() override;

    // Makes a new verifier, loads the provider's authorise page for it and shows the dialog; returns at once.
    void buildAuthorizeUrl();
    // The authorise address of a verifier, as the page is loaded with it.
    QUrl authorizeUrl(const QString &codeVerifier) const;
    QString codeVerifier() const { return m_codeVerifier; }
    // The random "state" of the latest authorise address; the redirect must bring it back.
    QString state() const { return m_state; }

    static QString newCodeVerifier();
    static QString codeChallenge(const QString &codeVerifier);

signals:
    void foundCode(const QString &code, const QString &codeVerifier);

public slots:
    void pageFoundCode(const QString &code);

private:
    Ui::Auth0LoginDialog *m_form;
    bool m_development;
    QString m_codeVerifier;
    QString m_state;
};

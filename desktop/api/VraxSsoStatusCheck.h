#pragma once

#include <QObject>
#include <QPointer>

class Account;
class GetSsoConfigRequest;
class QNetworkAccessManager;

// Whether the server at an address offers single sign-on, as the account form asks while the user types.
class VraxSsoStatusCheck : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SsoState state READ state NOTIFY stateChanged)
public:
    enum SsoState { Unknown = 0, Available = 1, NotAvailable = 2 };
    Q_ENUM(SsoState)

    explicit VraxSsoStatusCheck(QObject *parent = nullptr);
    VraxSsoStatusCheck(QNetworkAccessManager *manager, QObject *parent = nullptr);
    ~VraxSsoStatusCheck() override;

    SsoState state() const { return m_state; }

    // Asks anew for this address; an older question is dropped, so only the latest answer arrives.
    Q_INVOKABLE void updateServerUrl(const QString &serverUrl);

signals:
    void stateChanged();

private slots:
    void ssoConfigReceived(bool ssoEnabled, const QString &ssoProvider);
    void deleteCurrentRequest();

private:
    void setState(SsoState state);

    SsoState m_state = Unknown;
    QNetworkAccessManager *m_manager;
    QPointer<GetSsoConfigRequest> m_currentRequest;
    Account *m_account;
};

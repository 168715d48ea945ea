#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The row form of the certificates page: host and fingerprint above the issuer and the expiry date, the date in red
// once it has passed. The delegate renders it for each paint.
class SettingsCertificateWidgetItem : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsCertificateWidgetItem(QWidget *parent = nullptr);

    void setCertificateData(
        const QString &host, const QString &fingerprint, const QString &issuer, const QDateTime &expiry);

private:
    QVBoxLayout *m_verticalLayout;
    QLabel *m_titleLabel;
    QHBoxLayout *m_horizontalLayout;
    QLabel *m_issuedByLabel;
    QLabel *m_endDateLabel;
};

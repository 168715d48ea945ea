#pragma once

#include "desktop/api/CertificateTrustDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

// Answers the certificate question that a request opens on the GUI thread, after a pause, with Yes or No.
class TrustDialogAnswerer : public QObject
{
public:
    TrustDialogAnswerer(bool trust, int pauseMs)
        : m_trust(trust)
        , m_pauseMs(pauseMs)
    {
        connect(&m_poll, &QTimer::timeout, this, &TrustDialogAnswerer::look);
        m_poll.start(20);
    }
    int questions() const { return m_questions; }
    QString commonName() const { return m_commonName; }
    // The fingerprints the last question showed for a changed certificate: the one trusted before and the one
    // presented; empty when it asked about a first certificate.
    QStringList changedFingerprints() const { return m_changedFingerprints; }

private:
    void look()
    {
        auto *dialog = qobject_cast<CertificateTrustDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_answering)
            return;
        m_answering = dialog;
        ++m_questions;
        m_commonName = dialog->findChild<QLabel *>(QStringLiteral("commonNameLabel"))->text();
        m_changedFingerprints.clear();
        if (dialog->findChild<QWidget *>(QStringLiteral("changedWidget"))->isVisibleTo(dialog)) {
            for (const char *name : { "trustedFingerprintLabel", "presentedFingerprintLabel" })
                m_changedFingerprints << dialog->findChild<QLabel *>(QString::fromLatin1(name))->text();
        }
        QTimer::singleShot(m_pauseMs, dialog, [dialog, trust = m_trust] {
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            buttons->button(trust ? QDialogButtonBox::Yes : QDialogButtonBox::No)->click();
        });
    }

    bool m_trust;
    int m_pauseMs;
    int m_questions = 0;
    QString m_commonName;
    QStringList m_changedFingerprints;
    QPointer<CertificateTrustDialog> m_answering;
    QTimer m_poll;
};

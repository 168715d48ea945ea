/*
 * Lays out one certificate row from three labels: a title line, then issuer and expiry side by
 * side. The constructor builds the empty form and setCertificateData fills it, which can be done
 * repeatedly on the same object.
 */
#include "SettingsCertificateWidgetItem.h"

#include "shared/Translation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace SettingsCertificateWidgetItemInternal {
// Host and issuer come from the certificate: never read as markup.
QLabel *plainLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setProperty("texttype", QString());
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace SettingsCertificateWidgetItemInternal

SettingsCertificateWidgetItem::SettingsCertificateWidgetItem(QWidget *parent)
    : QWidget(parent)
{
    using SettingsCertificateWidgetItemInternal::plainLabel;
    setObjectName(QStringLiteral("SettingsCertificateWidgetItem"));
    resize(632, 114);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    m_verticalLayout->setContentsMargins(8, 8, 8, 8);
    m_titleLabel = plainLabel(this, "titleLabel");
    m_verticalLayout->addWidget(m_titleLabel);
    m_horizontalLayout = new QHBoxLayout;
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_issuedByLabel = plainLabel(this, "issuedByLabel");
    m_endDateLabel = plainLabel(this, "endDateLabel");
    m_endDateLabel->setMargin(8);
    m_horizontalLayout->addWidget(m_issuedByLabel);
    m_horizontalLayout->addWidget(m_endDateLabel);
    // Takes the spare width, so issuer and date stay together on the left.
    m_horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_verticalLayout->addLayout(m_horizontalLayout);
}

void SettingsCertificateWidgetItem::setCertificateData(
    const QString &host, const QString &fingerprint, const QString &issuer, const QDateTime &expiry)
{
    // Passing both texts to one arg call replaces them in a single pass, so a "%2" inside the host
    // would not be filled with the fingerprint.
    m_titleLabel->setText(QStringLiteral("%1 (%2)").arg(host, fingerprint));
    m_issuedByLabel->setText(tr("Issued by %1").arg(issuer));
    const QString date = Translation::instance()->formatDateTime(expiry, QLocale::LongFormat);
    // Compared with the clock at each call, so a row can change to expired at its next paint. The
    // exact moment of expiry still counts as not expired.
    if (QDateTime::currentDateTime() > expiry) {
        m_endDateLabel->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
        m_endDateLabel->setText(tr("Expired on %1").arg(date));
    } else {
        // Clears the red that an earlier call on the same form may have left.
        m_endDateLabel->setStyleSheet(QString());
        m_endDateLabel->setText(tr("Expires on %1").arg(date));
    }
}

#include "moc_SettingsCertificateWidgetItem.cpp"

#include "SsoWebPopupDialog.h"

#include "desktop/storage/GlobalConstants.h"

#include <QDebug>
#include <QFileInfo>
#include <QUrlQuery>
#include <QWebEnginePage>

SsoWebPopupDialog::SsoWebPopupDialog(QWebEngineProfile *profile, QWidget *parent)
    : WebPopupDialog(profile, parent)
{
    connect(page(), &QWebEnginePage::loadFinished, this, &SsoWebPopupDialog::pageLoadFinished);
}

void SsoWebPopupDialog::setUrl(const QUrl &url)
{
    m_url = url;
}

bool SsoWebPopupDialog::isRequestedPage(const QUrl &page, const QUrl &requested)
{
    // The token is read off the page: only the very page asked for, on the same origin, may hand it over.
    return page.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment)
        == requested.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
}

void SsoWebPopupDialog::pageLoadFinished(bool ok)
{
    const QUrl url = page()->url();
    qDebug() << "SsoWebPopupDialog::pageLoadFinished" << url.adjusted(QUrl::RemoveQuery) << "retval:" << ok;
    if (!ok) {
        emit error(tr("Unable to load login page."));
        return;
    }
    const QString fileName = url.fileName(QUrl::FullyDecoded);
    if (fileName == ssoErrorPageName) {
        emit error(QUrlQuery(url).queryItemValue(ssoErrorMessageItem, QUrl::FullyDecoded));
        return;
    }
    if (fileName == QLatin1String("welcome.htm")) {
        // The server's login ended on its start page: the token page is asked for once more.
        page()->load(m_url);
        return;
    }
    if (isRequestedPage(url, m_url))
        page()->toPlainText(m_callbackGuard.wrap([this](const QString &text) { emit success(text); }));
}

#include "moc_SsoWebPopupDialog.cpp"

#include "WebPopupDialog.h"

#include "desktop/api/WebPopupDialogPage.h"
#include "desktop/widgets/QuickSurface.h"
#include "shared/CredentialMask.h"

#include <QVBoxLayout>
#include <QWebEngineView>

WebPopupDialog::WebPopupDialog(QWebEngineProfile *profile, QWidget *parent)
    : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QuickSurface::prepare();
    m_view = new QWebEngineView(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    auto *page = new WebPopupDialogPage(profile, m_view);
    m_view->setPage(page);
    // A page without a title of its own is titled with its address, which may carry the login.
    connect(page, &QWebEnginePage::titleChanged, this,
        [this](const QString &title) { setWindowTitle(maskCredentials(title)); });
    connect(page, &QWebEnginePage::windowCloseRequested, this, &QWidget::close);
    connect(page, &QWebEnginePage::geometryChangeRequested, this, [this](const QRect &geometry) {
        setGeometry(geometry);
        if (QWidget *owner = parentWidget())
            move(owner->geometry().center() - rect().center());
        show();
    });
}

QWebEnginePage *WebPopupDialog::page() const
{
    return m_view->page();
}

#include "moc_WebPopupDialog.cpp"

/*
 * Hosts a page that a web page opens as its own window, and lets that page control the dialog's
 * title, size and closing. Closing also deletes the dialog and the view with its page.
 */
#include "WebPopupDialog.h"

#include "desktop/web/WebPopupDialogPage.h"

#include <QVBoxLayout>
#include <QWebEngineView>

WebPopupDialog::WebPopupDialog(QWebEngineProfile *profile, QWidget *parent)
    : QDialog(parent)
    , m_view(new QWebEngineView(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    auto *page = new WebPopupDialogPage(profile, m_view);
    m_view->setPage(page);
    connect(page, &QWebEnginePage::titleChanged, this, &QWidget::setWindowTitle);
    connect(page, &QWebEnginePage::windowCloseRequested, this, &QWidget::close);
    connect(page, &QWebEnginePage::geometryChangeRequested, this, [this](const QRect &geometry) {
        // The size must be set before the move, which centres by it: a 400 by 300 dialog over an
        // owner centred at (799, 499) lands at (600, 350). The requested position holds only
        // without a parent.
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

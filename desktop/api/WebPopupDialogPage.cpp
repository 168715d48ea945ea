#include "WebPopupDialogPage.h"

WebPopupDialogPage::WebPopupDialogPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{ }

#include "moc_WebPopupDialogPage.cpp"

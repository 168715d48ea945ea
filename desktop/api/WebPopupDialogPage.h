#pragma once

#include <QWebEnginePage>

// The page of a web popup dialog, on the profile the dialog was given.
class WebPopupDialogPage : public QWebEnginePage
{
    Q_OBJECT
public:
    WebPopupDialogPage(QWebEngineProfile *profile, QObject *parent = nullptr);
};

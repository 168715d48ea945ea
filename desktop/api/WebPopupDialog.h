#pragma once

#include <QDialog>

class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

// A dialog around one web page on a given profile: its title follows the page, the page may close it or give it
// its geometry, and it deletes itself once closed.
class WebPopupDialog : public QDialog
{
    Q_OBJECT
public:
    WebPopupDialog(QWebEngineProfile *profile, QWidget *parent = nullptr);

    QWebEnginePage *page() const;

private:
    QWebEngineView *m_view = nullptr;
};

#pragma once

#include <QDialog>

class ClickableLabel;
class QLabel;

// Product name, versions, copyright and the credential-store library's licence. Every fifth click on the logo
// opens another brick game as a child of this dialog.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);

    // The logo's size for a device pixel ratio: the large rendering only where the screen scales.
    static QSize logoSize(qreal devicePixelRatio);
    static QString logoPath(bool dark);

public slots:
    void showBrickiesEasterEgg();

private:
    void buildForm();
    static QString licenseDocument();
    static QString productName();

    ClickableLabel *m_logoLabel = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_qtVersionLabel = nullptr;
    QLabel *m_copyrightLabel = nullptr;
    int m_logoClicks = 0;
};

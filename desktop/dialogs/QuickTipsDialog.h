#pragma once

#include <QDialog>
#include <QList>
#include <QUrl>

class QCheckBox;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QuickTipsPage;

// Short illustrated tips about the client. New-tips mode walks through the tips not yet seen, numbered; browse mode
// lists all of them. A tip counts as seen once it has been shown.
class QuickTipsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QuickTipsDialog(QWidget *parent = nullptr);
    ~QuickTipsDialog() override;

    // Whether new tips open at start: "showOnStartup" in "quickTips", true when absent.
    static bool showOnStartup();
    bool hasUnseenTips() const;
    void browseAll();
    void browseNew();

    QuickTipsPage *currentPage() const;

public slots:
    void showPage(int pId);
    void showFirstUnseenPage();
    void showNext();
    void showAll();
    void pageLinkClicked(const QUrl &link);

signals:
    void windowClosing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void buildTips();
    void currentRowChanged(int row);
    void refreshList();
    QList<int> unseenIds() const;

    QListWidget *m_list = nullptr;
    QStackedWidget *m_stack = nullptr;
    QCheckBox *m_showOnStartup = nullptr;
    QPushButton *m_showAllButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QList<QuickTipsPage *> m_pages;
    bool m_newTipsMode = true;
    QList<int> m_unseenIds;
    int m_unseenTotal = 0;
};

#pragma once

#include "desktop/model/LibraryNode.h"
#include "desktop/views/LibraryTableSectionWidget.h"

#include <QPair>
#include <QSet>
#include <QWidget>

class Account;
class QJsonObject;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// The Overview tab of a library: one collapsible sensor table for every filter and linked entry below the chosen
// library node, titled with the entry's path. All tables share one header layout, kept in the settings.
class LibrariesOverviewWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int AnimationDurationMs = 200;

    explicit LibrariesOverviewWidget(QWidget *parent = nullptr);
    ~LibrariesOverviewWidget() override;

    void setAccountId(int accountSqlId) { m_accountId = accountSqlId; }
    void setLibraryNode(const LibraryNode &node);
    // Reloads the tables of the open sections silently.
    void refresh();

private:
    void loadHeaderState();
    void saveHeaderState(bool write);
    void clearSections();
    QString sectionTitle(const LibraryNode &node, const QHash<int, QString> &names) const;
    void onLibraryReceived(const QJsonObject &reply);
    void requestLibrary(Account *account);
    // The sections in display order.
    QList<LibraryTableSectionWidget *> sections() const;
    LibraryTableSectionWidget *addSection(const QString &title, const LibraryNode &node, bool loadByLinkId);
    void removeSection(LibraryTableSectionWidget *section);
    void placeSpacer();
    void connectSections();
    void showMessage(const QString &text);

    int m_accountId = -1;
    LibraryNode m_currentNode;
    QVBoxLayout *m_sectionLayout = nullptr;
    TableHeaderState m_headerState;
    // The ordered pairs of sections whose headers are tied already.
    QSet<QPair<LibraryTableSectionWidget *, LibraryTableSectionWidget *>> m_tiedPairs;

    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_contents = nullptr;
    QLabel *m_messageLabel = nullptr;
};

#pragma once

#include "desktop/model/LibraryNode.h"
#include "desktop/views/LibraryTableSectionWidget.h"

#include <QList>
#include <QWidget>

class Account;
class QJsonObject;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// The Overview tab of a library: one collapsible sensor table for every filter and linked entry below the chosen
// library node, titled with the entry's path. All tables share one header layout, kept in the settings. A library
// may list hundreds of entries: their sections are built as they come near the view, so that the GUI thread and a
// screen reader deal with the few a user can reach.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // An entry of the library as its sections are titled and load their sensors.
    struct SectionEntry
    {
        QString title;
        LibraryNode node;
        bool loadByLinkId = false;
    };

    void loadHeaderState();
    void saveHeaderState(bool write);
    void clearSections();
    QString sectionTitle(const LibraryNode &node, const QHash<int, QString> &names) const;
    void onLibraryReceived(const QJsonObject &reply);
    void requestLibrary(Account *account);
    // The sections in display order.
    QList<LibraryTableSectionWidget *> sections() const;
    LibraryTableSectionWidget *addSection(const SectionEntry &entry, int position);
    void removeSection(LibraryTableSectionWidget *section);
    void placeSpacer();
    // Each change of a section's header reaches the others.
    void tieSection(LibraryTableSectionWidget *section);
    void updateKeptSection(LibraryTableSectionWidget *section, const SectionEntry &entry);
    // Builds the sections of the entries up to that count, in the entries' order.
    void buildSections(int count);
    // As many sections as reach two views' height below the view's top, each at least a closed section high.
    void buildSectionsNearTheView();
    void showMessage(const QString &text);

    int m_accountId = -1;
    LibraryNode m_currentNode;
    QVBoxLayout *m_sectionLayout = nullptr;
    TableHeaderState m_headerState;
    // The entries of the last reply in its order; the sections shown are those of its first entries.
    QList<SectionEntry> m_entries;

    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_contents = nullptr;
    QLabel *m_messageLabel = nullptr;
};

#pragma once

#include "desktop/dashboard/ConfigShareDocument.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <optional>

class BlockingSetsHelper;
class PolyvaneSet;
class QAbstractItemModel;
class QStandardItemModel;
class QWindow;

// Behind the configuration import and export dialog: writes the chosen parts of this machine's accounts, sets and
// dashboard tiles to a share file, and takes a share file's parts over without losing anything that is here already.
// Accounts arrive without secrets, so each new one opens in the account dialog for the user to log in; sets and
// tiles are imported once those dialogs are done and refer only to accounts the user actually has.
class ConfigShareDialogViewController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *contentModel READ contentModel CONSTANT)
    Q_PROPERTY(bool fileLoaded READ fileLoaded NOTIFY fileChanged)
    Q_PROPERTY(int fileAccountCount READ fileAccountCount NOTIFY fileChanged)
    Q_PROPERTY(int fileSetCount READ fileSetCount NOTIFY fileChanged)
    Q_PROPERTY(int fileWidgetCount READ fileWidgetCount NOTIFY fileChanged)
    Q_PROPERTY(bool importing READ importing NOTIFY importingChanged)

public:
    explicit ConfigShareDialogViewController(QObject *parent = nullptr);
    ~ConfigShareDialogViewController() override;

    // What the opened file holds: kind, name and details per row.
    QAbstractItemModel *contentModel() const;
    bool fileLoaded() const;
    int fileAccountCount() const;
    int fileSetCount() const;
    int fileWidgetCount() const;
    bool importing() const;

    // The tiles an import of tiles would replace.
    Q_INVOKABLE int existingWidgetCount() const;
    // Says "saved" only once the file is complete on disk.
    Q_INVOKABLE bool exportConfiguration(const QUrl &file, bool accounts, bool sets, bool widgets);
    // Reads and checks a share file; a refused file leaves the one opened before.
    Q_INVOKABLE bool openFile(const QUrl &file);
    // The save and open dialogs of the share window, over it and starting in the user's documents folder: Qt's own
    // file dialog, which takes a full path typed into its name field, names its buttons after what they do, speaks
    // the interface's language and opens the highlighted file with its button as with a double click. The chosen
    // file is then written or read as by the two functions above.
    Q_INVOKABLE void chooseExportFile(QWindow *over, bool accounts, bool sets, bool widgets);
    Q_INVOKABLE void chooseImportFile(QWindow *over);
    // Takes over the chosen parts of the opened file. Tiles replace the dashboard's: the dialog asks first.
    Q_INVOKABLE void importConfiguration(bool accounts, bool sets, bool widgets);

signals:
    void fileChanged();
    void importingChanged();
    void message(const QString &text, bool error);
    // A file chosen in the save dialog was written.
    void exported();
    // Every note of the import: what was added, renamed, skipped or could not be linked.
    void importFinished(const QString &report);

private:
    struct Choice
    {
        bool sets = false;
        bool widgets = false;
    };

    void fillContentModel();
    // The local account equal to an account of the file, or 0.
    static int localAccountOf(const ConfigShareAccount &account);
    void openNextAccountDialog();
    void accountDialogFinished(const ConfigShareAccount &account);
    void importSetsAndWidgets();
    void importSets();
    PolyvaneSet *localSet(const ConfigShareSet &shared, const QString &title);
    void importWidgets();
    // lostText: the note for ids without a local match, with the tile as %1 and their count as %n.
    QList<int> mappedIds(
        const QList<int> &ids, const QHash<int, int> &map, const QString &widgetTitle, const char *lostText);
    QString accountText(int fileAccountId) const;
    void note(const QString &text);

    std::optional<ConfigShareDocument> m_document;
    QStandardItemModel *const m_contentModel;
    BlockingSetsHelper *const m_setsHelper;
    bool m_importing = false;
    Choice m_choice;
    QList<ConfigShareAccount> m_pendingAccounts;
    // File ids to the ids on this machine.
    QHash<int, int> m_accountIds;
    QHash<int, int> m_setIds;
    QStringList m_notes;
};

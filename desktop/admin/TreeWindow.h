#pragma once

#include "ConfigSelectionDialog.h"
#include "desktop/widgets/InactiveBluredWindow.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

class CustomToolButton;
class ProgressDialog;

namespace FileTransfer {
class FileTransferElement;
class FileTransferHandler;
} // namespace FileTransfer
class QSplitter;

namespace VraxConfigViewer {

// One file the viewer is asked to open.
struct SelectedFile
{
    QString localFilePath;
    // The text of the pane's file-name line; the path when empty.
    QString displayFileName;
};
using SelectedFilesList = QList<SelectedFile>;

// The configuration viewer: configuration files side by side, one searchable pane each.
class TreeWindow : public InactiveBluredWindow
{
    Q_OBJECT
public:
    // Files above this size count as big: opening one asks first.
    static constexpr qint64 bigFileSize = 524288000;
    // From this many files on, opening them asks first.
    static constexpr int manyFiles = 5;

    explicit TreeWindow(const SelectedFilesList &files, QWidget *parent = nullptr);
    ~TreeWindow() override;

    // With removeAfterReading the file (a fetched temporary copy) is deleted once it has been read.
    void openFile(const SelectedFile &file, bool removeAfterReading = false);
    // What the user is asked before the files open; empty when they may open without asking.
    static QString openingWarning(const SelectedFilesList &files);
    QSplitter *splitter() const { return m_splitter; }
    ProgressDialog *progressDialog() const { return m_progressDialog; }
    // The selection dialog opened last, while it exists.
    ConfigSelectionDialog *selectionDialog() const { return m_selectionDialog; }

public slots:
    void addButtonClicked();
    void selectedFiles(const VraxConfigViewer::SelectedFilesList &selectedFilesList);
    void dialogClosed();
    // The result of fetching a server's configuration file.
    void transferFinished(const std::shared_ptr<FileTransfer::FileTransferElement> &element);

private:
    void setupUi();
    void localFileChosen();
    void serverFileChosen();
    void tellUnreadable(const QString &fileName, const QString &reason);

    QSplitter *m_splitter = nullptr;
    CustomToolButton *m_btnAddConfig = nullptr;
    ProgressDialog *m_progressDialog = nullptr;
    QPointer<ConfigSelectionDialog> m_selectionDialog;
    FileTransfer::FileTransferHandler *m_transferHandler = nullptr;
};

} // namespace VraxConfigViewer

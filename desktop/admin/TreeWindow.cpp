/*
 * Opens configuration files side by side. A list given to the constructor, a local pick and a
 * fetched server copy all end in openFile. There a pane is made for the splitter and a reader
 * thread fills a storage, which the pane receives once the thread has finished. The selection
 * dialog, the progress dialog and the transfer handler are shared by these paths. Dismissing the
 * selection dialog while the splitter is empty closes the window, so openFile makes its pane
 * before it closes that dialog.
 */
#include "TreeWindow.h"

#include "ConfigSelectionDialog.h"
#include "FileReader.h"
#include "RuntimeConfigStorage.h"
#include "TreeView.h"
#include "desktop/admin/FileTransferHandler.h"
#include "desktop/admin/VraxConfigFile.h"
#include "desktop/api/SplunkAnalyticsTrackingData.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/ProgressDialog.h"
#include "desktop/widgets/controls/CustomToolButton.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace VraxConfigViewer {

// The order counts: setupUi creates the button and the splitter, and files are opened last because
// openFile needs the splitter and the progress dialog.
TreeWindow::TreeWindow(const SelectedFilesList &files, QWidget *parent)
    : InactiveBluredWindow(parent)
{
    setupUi();
    // Named as the menus name it: the application's name is a folder name ("Bremwick"), not one for a window.
    setWindowTitle(tr("Configuration Viewer"));
    setStyleSheet(qApp->styleSheet());
    m_btnAddConfig->setButtonType(CustomToolButton::primaryButton);
    m_btnAddConfig->setText(tr("  Add File (Server/Local)"));
    connect(m_btnAddConfig, &QAbstractButton::clicked, this, &TreeWindow::addButtonClicked);

    m_transferHandler = new FileTransfer::FileTransferHandler(this);
    // Connected before init(), so that no result emitted from there on is missed.
    connect(m_transferHandler, &FileTransfer::FileTransferHandler::fileReceived, this, &TreeWindow::transferFinished);
    m_transferHandler->init();

    m_progressDialog = new ProgressDialog(this);

    // The click waits for the event loop, so the selection dialog opens only after the constructor
    // has returned.
    if (files.isEmpty())
        QTimer::singleShot(0, m_btnAddConfig, &QAbstractButton::click);
    else
        selectedFiles(files);
}

TreeWindow::~TreeWindow() = default;

void TreeWindow::setupUi()
{
    // A name given before this call is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TreeWindow"));
    resize(1237, 682);
    setContextMenuPolicy(Qt::NoContextMenu);
    QIcon icon;
    icon.addFile(QStringLiteral(":/appicons/256"), QSize(), QIcon::Normal, QIcon::Off);
    setWindowIcon(icon);

    auto *centralWidget = new QWidget(this);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    auto *verticalLayout = new QVBoxLayout(centralWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(16);
    verticalLayout->setContentsMargins(0, 16, 0, 16);

    auto *header = new QWidget(centralWidget);
    header->setObjectName(QStringLiteral("horizontalHeaderWidget"));
    header->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    header->setMinimumSize(0, 0);
    auto *horizontalLayout = new QHBoxLayout(header);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(16, 0, 16, 0);
    // The stretching spacer takes the free width and pushes the button to the end of the row.
    horizontalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnAddConfig = new CustomToolButton(header);
    m_btnAddConfig->setObjectName(QStringLiteral("btnAddConfig"));
    m_btnAddConfig->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    QFont font = m_btnAddConfig->font();
    font.setPointSize(12);
    m_btnAddConfig->setFont(font);
    m_btnAddConfig->setAutoFillBackground(true);
    m_btnAddConfig->setIconSize(QSize(24, 24));
    m_btnAddConfig->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    horizontalLayout->addWidget(m_btnAddConfig);
    verticalLayout->addWidget(header);

    m_splitter = new QSplitter(Qt::Horizontal, centralWidget);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setHandleWidth(3);
    // Dragging a handle cannot shrink a pane to nothing, where the user might lose sight of it.
    m_splitter->setChildrenCollapsible(false);
    verticalLayout->addWidget(m_splitter);
    setCentralWidget(centralWidget);
}

// Returns at once; the choice arrives through the dialog's signals. The dialog deletes itself when
// closed, which turns m_selectionDialog null, so the other methods test that pointer before they
// use it.
void TreeWindow::addButtonClicked()
{
    auto *dialog = new ConfigSelectionDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    m_selectionDialog = dialog;
    connect(dialog, &ConfigSelectionDialog::triggeredSubmitWithFileButton, this, &TreeWindow::localFileChosen);
    connect(
        dialog, &ConfigSelectionDialog::triggeredSubmitWithFileFromServerButton, this, &TreeWindow::serverFileChosen);
    connect(dialog, &QDialog::finished, this, &TreeWindow::dialogClosed);
    dialog->show();
}

// Without a path nothing happens and the dialog stays open for another try. With one, openFile
// closes the dialog, and the empty display name makes the pane show the path.
void TreeWindow::localFileChosen()
{
    const QString path = m_selectionDialog ? m_selectionDialog->selectedFile() : QString();
    if (!path.isEmpty())
        openFile({ path, QString() });
}

// Starts the fetch and returns; transferFinished takes the result. The progress bar ends on
// whichever comes first, the handler's result or the abort button.
void TreeWindow::serverFileChosen()
{
    if (!m_selectionDialog || m_selectionDialog->selectedServerName().isEmpty())
        return;
    const int barId = m_progressDialog->addProgressBar(false);
    m_progressDialog->setAbortVisible(true);
    m_progressDialog->start(barId, 0, 0);
    // Each of the two steps removes only itself: whichever comes second finds a bar that is gone, which is harmless.
    auto received = std::make_shared<QMetaObject::Connection>();
    // A connection's handle is known only after connect() has returned, so the lambda holds a
    // shared pointer that is filled in afterwards. Disconnecting in the lambda makes it run once
    // and releases the pointer it holds to itself.
    auto aborted = std::make_shared<QMetaObject::Connection>();
    *received
        = connect(m_transferHandler, &FileTransfer::FileTransferHandler::fileReceived, this, [this, received, barId] {
              disconnect(*received);
              m_progressDialog->finish(barId);
          });
    *aborted = connect(m_progressDialog, &ProgressDialog::abortButtonClicked, this, [this, aborted, barId] {
        disconnect(*aborted);
        m_transferHandler->abortActions(false);
        m_progressDialog->finish(barId);
    });
    // Hidden, not closed: closing would delete the dialog, whose server id is read next and which
    // transferFinished may show again. Hiding does not emit finished either, so dialogClosed does
    // not run and close the window.
    m_selectionDialog->hide();
    m_transferHandler->getFile(std::make_shared<VraxConfigDataTransfer::VraxConfigFile>(
        m_selectionDialog->selectedServerId(), QStringLiteral("Vrax Configuration.dat")));
}

// A success opens the fetched copy and has it deleted after reading. A failure lists the error
// texts, one per line, unless the user aborted the transfer and so knows already.
void TreeWindow::transferFinished(const std::shared_ptr<FileTransfer::FileTransferElement> &element)
{
    if (element->status() == FileTransfer::FileTransferElement::Success) {
        const Account *account = CentralInformationManager::instance()->account(element->sqlId());
        // An account called "Office" gives "Office : " and the file name. If the account is no
        // longer known the text stays empty, and openFile shows the local path instead.
        const QString display
            = account ? QStringLiteral("%1 : %2").arg(account->displayName(), element->fileName()) : QString();
        openFile({ element->localFile(), display }, true);
        return;
    }
    const auto errors = element->detailedErrors();
    if (!errors.contains(FileTransfer::FileTransferElement::Aborted)) {
        QString text;
        for (const FileTransfer::FileTransferElement::DetailedError kind : errors) {
            for (const QString &line : element->detailedErrorTexts(kind))
                text += line + QLatin1Char('\n');
        }
        QMessageBox box(this);
        box.setText(tr("Error"));
        box.setInformativeText(text);
        box.exec();
    }
    // With no pane open the hidden dialog comes back, so that the user can choose again instead of
    // facing an empty window. The pointer is tested here, after the message box, because the
    // dialog can go away while the box runs.
    if (m_splitter->count() == 0 && m_selectionDialog)
        m_selectionDialog->show();
}

// Runs after openFile has closed the dialog as well as after a cancel; the pane count tells the
// two apart.
void TreeWindow::dialogClosed()
{
    if (m_splitter->count() == 0)
        close();
}

// Four files of 1 MByte each give an empty text; one file of 600 MByte is enough for a warning.
// Both reasons can appear in the same text.
QString TreeWindow::openingWarning(const SelectedFilesList &files)
{
    qsizetype big = 0;
    for (const SelectedFile &file : files) {
        // A file of exactly 524288000 bytes (500 * 1024 * 1024) is not big yet. QFileInfo reports
        // 0 for a file that does not exist, so a missing one does not count here.
        if (QFileInfo(file.localFilePath).size() > bigFileSize)
            ++big;
    }
    if (files.size() < manyFiles && big == 0)
        return {};
    QString text;
    if (files.size() >= manyFiles)
        text += tr("You are about to open more than %1 files.").arg(files.size()) + QLatin1Char('\n');
    if (big == 1)
        text += tr("%n file(s) you are about to open has a size over 500 MByte.", nullptr, 1) + QLatin1Char('\n');
    else if (big > 1)
        text += tr("%n file(s) you are about to open have a size over 500 MByte.", nullptr, int(big))
            + QLatin1Char('\n');
    text += tr("Keep in mind that open many or very big configuration files can have an impact on the performance "
               "on your system.")
        + QLatin1Char('\n') + tr("Do you want to continue?");
    return text;
}

// Asks once for the whole list, and Cancel opens none of the files, including the small ones.
void TreeWindow::selectedFiles(const SelectedFilesList &selectedFilesList)
{
    const QString warning = openingWarning(selectedFilesList);
    if (!warning.isEmpty()) {
        QMessageBox box(this);
        box.setText(tr("Warning"));
        box.setInformativeText(warning);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        if (box.exec() != QMessageBox::Ok)
            return;
    }
    for (const SelectedFile &file : selectedFilesList)
        openFile(file);
}

// Returns while the file is still being read. The pane is there at once with its name and
// shortcuts, and its tree follows when the reader finishes.
void TreeWindow::openFile(const SelectedFile &file, bool removeAfterReading)
{
    SplunkAnalyticsTrackingData::incValue(SplunkAnalyticsTrackingData::ConfigViewerFileOpened);
    auto *pane = new TreeView(m_splitter, this);
    const QString shownName = file.displayFileName.isEmpty() ? file.localFilePath : file.displayFileName;
    pane->setFileName(shownName);
    const auto bindKey = [pane](QKeySequence::StandardKey key, const std::function<void()> &action) {
        auto *shortcut = new QShortcut(QKeySequence(key), pane);
        // The panes share one window and bind the same keys. Limited to the pane that has the
        // focus, a key reaches one search; with a window-wide context Qt would find the shortcuts
        // ambiguous and trigger none of them.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, pane, action);
    };
    bindKey(QKeySequence::Find, [pane] { pane->activateSearchBar(); });
    bindKey(QKeySequence::Cancel, [pane] { pane->cancelSearch(); });
    bindKey(QKeySequence::FindNext, [pane] { pane->findNext(); });
    bindKey(QKeySequence::FindPrevious, [pane] { pane->findPrevious(); });
    pane->setFocus();

    const int barId = m_progressDialog->addProgressBar(false);
    // The abort handler set up in serverFileChosen stops transfers, not readers, so the button is
    // not offered here.
    m_progressDialog->setAbortVisible(false);
    // The storage belongs to nobody while the reader fills it: a pane closed meanwhile cannot free it under the
    // reader, which then only has to stop early.
    auto *storage = new RuntimeConfigStorage();
    auto *reader = new FileReader(file.localFilePath, barId, storage);
    connect(reader, &FileReader::progressStart, m_progressDialog, &ProgressDialog::start);
    connect(reader, &FileReader::progressSetValue, m_progressDialog, &ProgressDialog::setValue);
    connect(reader, &FileReader::progressFinish, m_progressDialog, &ProgressDialog::finish);
    // The reader is the context object, so this connection ends with it and never touches a
    // deleted reader.
    connect(pane, &QObject::destroyed, reader, [reader] { reader->requestInterruption(); });
    const QPointer<TreeView> readPane(pane);
    // Stays empty for a file the user picked locally, so that only a fetched copy is deleted.
    const QString readPath = removeAfterReading ? file.localFilePath : QString();
    const QPointer<TreeWindow> window(this);
    // The reader object lives in the thread that called openFile, so with it as context this runs
    // there and may touch widgets. It also runs when the window or the pane is gone, which the two
    // QPointers reveal; the storage and the fetched copy are cleaned up in either case.
    connect(reader, &QThread::finished, reader, [reader, storage, readPane, readPath, window, shownName] {
        reader->deleteLater();
        if (window && !reader->failure().isEmpty())
            window->tellUnreadable(shownName, reader->failure());
        // A fetched copy has served its purpose once it is read.
        if (!readPath.isEmpty())
            QFile::remove(readPath);
        if (!readPane) {
            delete storage;
            return;
        }
        // From here on the pane owns the storage. This happens after a failed read too, so the
        // pane then gets whatever the reader had stored.
        storage->setParent(readPane);
        readPane->setStorage(storage);
    });

    // Closed only now that the pane exists, because dialogClosed closes the window when it finds
    // the splitter empty.
    if (m_selectionDialog)
        m_selectionDialog->close();
    // Started after all connections are made, so that even a very short read reports its progress
    // and its end.
    reader->start();
}

// Told without waiting for an answer: the other panes go on being read meanwhile.
void TreeWindow::tellUnreadable(const QString &fileName, const QString &reason)
{
    qWarning() << "Configuration viewer: could not open" << fileName << reason;
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Configuration Viewer"),
        tr("The file %1 could not be opened: %2.").arg(fileName, reason), QMessageBox::Ok, this);
    // A file name that contains mark-up is shown letter by letter.
    box->setTextFormat(Qt::PlainText);
    // open() returns at once, so the box has to delete itself when the user closes it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace VraxConfigViewer

#include "moc_TreeWindow.cpp"

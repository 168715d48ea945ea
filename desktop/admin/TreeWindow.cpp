#include "TreeWindow.h"

#include "ConfigSelectionDialog.h"
#include "FileReader.h"
#include "RuntimeConfigStorage.h"
#include "TreeView.h"
#include "desktop/lifecycle/SplunkAnalyticsTrackingData.h"
#include "desktop/widgets/ProgressDialog.h"
#include "desktop/widgets/controls/CustomToolButton.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace VraxConfigViewer {

TreeWindow::TreeWindow(const SelectedFilesList &files, QWidget *parent)
    : InactiveBluredWindow(parent)
{
    setupUi();
    setWindowTitle(QStringLiteral("%1").arg(QCoreApplication::applicationName()));
    setStyleSheet(qApp->styleSheet());
    m_btnAddConfig->setButtonType(CustomToolButton::primaryButton);
    m_btnAddConfig->setText(tr("  Add File (Server/Local)"));
    connect(m_btnAddConfig, &QAbstractButton::clicked, this, &TreeWindow::addButtonClicked);

    m_progressDialog = new ProgressDialog(this);

    if (files.isEmpty())
        QTimer::singleShot(0, m_btnAddConfig, &QAbstractButton::click);
    else
        selectedFiles(files);
}

TreeWindow::~TreeWindow() = default;

void TreeWindow::setupUi()
{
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
    m_splitter->setChildrenCollapsible(false);
    verticalLayout->addWidget(m_splitter);
    setCentralWidget(centralWidget);
}

void TreeWindow::addButtonClicked()
{
    auto *dialog = new ConfigSelectionDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // Fetching a server's file needs the file transfer, which this build does not have yet.
    dialog->setServerSelectionAvailable(false);
    m_selectionDialog = dialog;
    connect(dialog, &ConfigSelectionDialog::triggeredSubmitWithFileButton, this, &TreeWindow::localFileChosen);
    connect(dialog, &QDialog::finished, this, &TreeWindow::dialogClosed);
    dialog->show();
}

void TreeWindow::localFileChosen()
{
    const QString path = m_selectionDialog ? m_selectionDialog->selectedFile() : QString();
    if (!path.isEmpty())
        openFile({ path, QString() });
}

void TreeWindow::dialogClosed()
{
    if (m_splitter->count() == 0)
        close();
}

QString TreeWindow::openingWarning(const SelectedFilesList &files)
{
    qsizetype big = 0;
    for (const SelectedFile &file : files) {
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

void TreeWindow::openFile(const SelectedFile &file)
{
    SplunkAnalyticsTrackingData::incValue(SplunkAnalyticsTrackingData::ConfigViewerFileOpened);
    auto *pane = new TreeView(m_splitter, this);
    pane->setFileName(file.displayFileName.isEmpty() ? file.localFilePath : file.displayFileName);
    const auto bindKey = [pane](QKeySequence::StandardKey key, const std::function<void()> &action) {
        auto *shortcut = new QShortcut(QKeySequence(key), pane);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, pane, action);
    };
    bindKey(QKeySequence::Find, [pane] { pane->activateSearchBar(); });
    bindKey(QKeySequence::Cancel, [pane] { pane->cancelSearch(); });
    bindKey(QKeySequence::FindNext, [pane] { pane->findNext(); });
    bindKey(QKeySequence::FindPrevious, [pane] { pane->findPrevious(); });
    pane->setFocus();

    const int barId = m_progressDialog->addProgressBar(false);
    m_progressDialog->setAbortVisible(false);
    // The storage belongs to nobody while the reader fills it: a pane closed meanwhile cannot free it under the
    // reader, which then only has to stop early.
    auto *storage = new RuntimeConfigStorage();
    auto *reader = new FileReader(file.localFilePath, barId, storage);
    connect(reader, &FileReader::progressStart, m_progressDialog, &ProgressDialog::start);
    connect(reader, &FileReader::progressSetValue, m_progressDialog, &ProgressDialog::setValue);
    connect(reader, &FileReader::progressFinish, m_progressDialog, &ProgressDialog::finish);
    connect(pane, &QObject::destroyed, reader, [reader] { reader->requestInterruption(); });
    const QPointer<TreeView> readPane(pane);
    connect(reader, &QThread::finished, reader, [reader, storage, readPane] {
        reader->deleteLater();
        if (!readPane) {
            delete storage;
            return;
        }
        storage->setParent(readPane);
        readPane->setStorage(storage);
    });

    if (m_selectionDialog)
        m_selectionDialog->close();
    reader->start();
}

} // namespace VraxConfigViewer

#include "moc_TreeWindow.cpp"

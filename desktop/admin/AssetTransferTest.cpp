/*
 * Builds a dialog that tries out file transfers with the configured servers: a login test, a local
 * HTTP server to start and stop, and two template lists between which files are copied. The dialog
 * sends its transfer work to one FileTransferHandler and learns the outcome through that object's
 * signals. A copy takes two steps: the selected templates are first fetched from the source
 * server, and the arrival of the file starts the upload to the other one. The combo boxes hold
 * only account ids, which are looked up again at each use. Errors of lists and copies end up in
 * the shared log shown at the bottom.
 */
#include "AssetTransferTest.h"

#include "desktop/admin/FileTransferHandler.h"
#include "desktop/admin/VraxDeviceTemplate.h"
#include "desktop/api/AssetsRequest.h"
#include "desktop/api/FileTransferLog.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/widgets/UiHelpers.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace FileTransfer {

namespace AssetTransferTestInternal {
// The %1 takes a colour name: green gives a style of "color : green" in bold.
const QString boldColour = QStringLiteral("QLabel { color : %1; font-weight: bold; }");

// With Qt's default icon-only style the text is not drawn as long as the button has an icon.
QToolButton *toolButton(const QString &name, const QString &text, const QString &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(QIcon(icon));
    return button;
}

// Used for the server information and the test result, both of which can hold several lines and
// therefore start at the top.
QLabel *topLeftLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Server texts are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace AssetTransferTestInternal

// The order matters: the widgets exist before they are connected, the handler's signals are
// connected before init() so that none sent from there is missed, and the combo boxes are filled
// last, when their slots are ready to react.
AssetTransferTest::AssetTransferTest(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    connect(m_btnTemplateRefresh, &QToolButton::clicked, this, &AssetTransferTest::refresh);
    connect(m_btnTemplateToLeft, &QToolButton::clicked, this, &AssetTransferTest::copyAssetToLeft);
    connect(m_btnTemplateToRight, &QToolButton::clicked, this, &AssetTransferTest::copyAssetToRight);
    connect(m_comboServerTemplateLeft, &QComboBox::currentIndexChanged, this, &AssetTransferTest::refreshLeft);
    connect(m_comboServerTemplateRight, &QComboBox::currentIndexChanged, this, &AssetTransferTest::refreshRight);
    // Each copy button follows the selection of the table it copies from: the right arrow needs a
    // selection on the left.
    connect(m_tableLeft, &QTableWidget::itemSelectionChanged, this,
        [this] { m_btnTemplateToRight->setEnabled(!m_tableLeft->selectedItems().isEmpty()); });
    connect(m_tableRight, &QTableWidget::itemSelectionChanged, this,
        [this] { m_btnTemplateToLeft->setEnabled(!m_tableRight->selectedItems().isEmpty()); });
    connect(m_btnTestConnection, &QPushButton::clicked, this, &AssetTransferTest::testServerConnection);
    connect(m_comboTestServer, &QComboBox::currentIndexChanged, this, &AssetTransferTest::fillServerInfo);
    connect(m_btnStartStopHttpServer, &QPushButton::clicked, this, &AssetTransferTest::startStopHttpServer);
    // Queued: lines written on transfer threads are shown on this one.
    connect(Log::instance(), &Log::message, this, &AssetTransferTest::appendLogLine, Qt::QueuedConnection);

    // A child of the dialog, so it is deleted by the base class destructor, after the body of this
    // class's own destructor has run.
    m_handler = new FileTransferHandler(this);
    connect(m_handler, &FileTransferHandler::testLoginReceived, this, &AssetTransferTest::testLoginReceived);
    connect(m_handler, &FileTransferHandler::fileReceived, this, &AssetTransferTest::fileReceived);
    connect(m_handler, &FileTransferHandler::fileSent, this, &AssetTransferTest::fileSent);
    connect(
        m_handler, &FileTransferHandler::httpServerStatusChanged, this, &AssetTransferTest::httpServerStatusChanged);
    m_handler->init();
    // The first item added to an empty combo box makes it current and emits currentIndexChanged.
    // With the connections above, this already loads both template lists and fills the server
    // information, without a separate call.
    fillServerCombos();
    m_spinHttpServerPort->setValue(m_handler->httpServerPort());
    // Called directly to set the status text and the button caption, which buildForm() leaves
    // empty.
    httpServerStatusChanged(false);
}

// Aborts while the dialog's members and the handler still exist; the handler goes only afterwards,
// with the other children.
AssetTransferTest::~AssetTransferTest()
{
    m_handler->abortActions(false);
}

// Creates the widgets that the constructor connects, so it has to run first. The pages returned by
// the tab builders have no parent of their own; addTab() makes the tab widget their owner.
void AssetTransferTest::buildForm()
{
    setObjectName(QStringLiteral("FileTransfer__AssetTransferTest"));
    setWindowTitle(tr("AssetTransfer Test"));
    resize(943, 607);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setContentsMargins(3, 3, 3, 3);
    auto *splitter = new SinglePixelSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    layout->addWidget(splitter);
    m_tabWidget = new QTabWidget(splitter);
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    m_tabWidget->addTab(buildConnectionTab(), tr("Connection Test"));
    m_tabWidget->addTab(buildTemplateTab(), tr("Templates"));
    auto *configTab = new QWidget;
    configTab->setObjectName(QStringLiteral("tabConfigTransfer"));
    m_tabWidget->addTab(configTab, tr("Vrax ConfigFile"));
    m_tabWidget->setCurrentIndex(0);
    m_log = new QPlainTextEdit(splitter);
    m_log->setObjectName(QStringLiteral("log"));
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Past this number of lines the oldest ones are dropped, which bounds the memory a long
    // session can take.
    m_log->setMaximumBlockCount(maxLogLines);
    m_log->setFocusPolicy(Qt::NoFocus);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    m_log->setFont(font);
    // Adding both widgets in this order places the tabs above the log.
    splitter->addWidget(m_tabWidget);
    splitter->addWidget(m_log);
}

// Returns a page without a parent, for the tab widget to take over. It also sets the member
// pointers for the server choice, the two status labels, the port and both buttons, none of which
// are valid before this call.
QWidget *AssetTransferTest::buildConnectionTab()
{
    using namespace AssetTransferTestInternal;
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tabConnectionTest"));
    auto *layout = new QVBoxLayout(tab);
    layout->setObjectName(QStringLiteral("verticalLayout_4"));
    // Only the top margin of the style is kept; the sides go to zero because the rows bring their
    // own spacing.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(0, margins.top(), 0, 2);

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_Bottom"));
    bottom->setContentsMargins(9, bottom->contentsMargins().top(), 9, bottom->contentsMargins().bottom());
    m_comboTestServer = new QComboBox(tab);
    m_comboTestServer->setObjectName(QStringLiteral("comboTestServer"));
    m_comboTestServer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_btnTestConnection = new QPushButton(tr("Connection Test"), tab);
    m_btnTestConnection->setObjectName(QStringLiteral("btnTestConnection"));
    bottom->addWidget(m_comboTestServer);
    bottom->addWidget(m_btnTestConnection);
    layout->addLayout(bottom);

    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto *information = new QGroupBox(tr("Server Information"), tab);
    information->setObjectName(QStringLiteral("groupBox_ServerInformation"));
    auto *informationLayout = new QVBoxLayout(information);
    informationLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    m_lblServerInformation = topLeftLabel(QStringLiteral("lblServerInformation"), information);
    informationLayout->addWidget(m_lblServerInformation);
    auto *server = new QGroupBox(tr("Local HTTP(s) Server"), tab);
    server->setObjectName(QStringLiteral("groupBox_HttpServer"));
    auto *grid = new QGridLayout(server);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // The start button's column takes the spare width, while the port label and its spin box keep
    // their size.
    grid->setColumnStretch(0, 1);
    m_lblHttpServerStatus = new QLabel(server);
    m_lblHttpServerStatus->setObjectName(QStringLiteral("lblHttpServerStatus"));
    m_btnStartStopHttpServer = new QPushButton(server);
    m_btnStartStopHttpServer->setObjectName(QStringLiteral("btnStartStopHttpServer"));
    auto *portLabel = new QLabel(tr("Port:"), server);
    portLabel->setObjectName(QStringLiteral("lblHttpServerPort"));
    m_spinHttpServerPort = new QSpinBox(server);
    m_spinHttpServerPort->setObjectName(QStringLiteral("spinHttpServerPort"));
    // A port number has 16 bits; a larger value would wrap to some other port.
    m_spinHttpServerPort->setRange(1, 65535);
    m_spinHttpServerPort->setFocusPolicy(Qt::NoFocus);
    auto *help = new QLabel(tr("You can manually check the connection by e.g.:<br/>> openssl s_client -connect "
                               "&lt;IP&gt;:&lt;port&gt;<br/>> GET /login HTTP"),
        server);
    help->setObjectName(QStringLiteral("label"));
    // Unlike the labels for server texts, this one shows a fixed text whose line breaks and
    // escaped angle brackets need rich text.
    help->setTextFormat(Qt::RichText);
    grid->addWidget(m_lblHttpServerStatus, 0, 0, 1, 3);
    grid->addWidget(m_btnStartStopHttpServer, 1, 0);
    grid->addWidget(portLabel, 1, 1);
    grid->addWidget(m_spinHttpServerPort, 1, 2);
    grid->addWidget(help, 2, 0, 1, 3);
    // Equal stretch factors share the width evenly between the two boxes.
    row->addWidget(information, 1);
    row->addWidget(server, 1);
    layout->addLayout(row);

    auto *result = new QGroupBox(tr("Test Result"), tab);
    result->setObjectName(QStringLiteral("groupBox_TestResult"));
    auto *resultLayout = new QVBoxLayout(result);
    resultLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    m_lblTestResult = topLeftLabel(QStringLiteral("lblTestResult"), result);
    resultLayout->addWidget(m_lblTestResult);
    // The only stretch factor in the page's layout, so the result box takes the height left over.
    layout->addWidget(result, 1);
    return tab;
}

// Creates an empty table without a parent; the layouts in buildTemplateTab() give it one. The five
// headers fix the column order that fillTable() has to follow, and column 0 must stay the name,
// because copySelectedAssets() reads it from there.
QTableWidget *AssetTransferTest::buildTable(const QString &name)
{
    auto *table = new QTableWidget(0, 5);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels({ tr("Name"), tr("Size"), tr("Default"), tr("Last Modified"), tr("Hash") });
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // In this mode a plain click toggles a row and leaves the others selected, so several
    // templates can be picked without a modifier key.
    table->setSelectionMode(QAbstractItemView::MultiSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    return table;
}

// Lays out the two server lists with the buttons between them. Both sides are built by the same
// lambda, so a change to it affects left and right alike.
QWidget *AssetTransferTest::buildTemplateTab()
{
    using namespace AssetTransferTestInternal;
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tabTemplateTransfer"));
    auto *layout = new QVBoxLayout(tab);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 9, 0, 2);
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout_Top"));
    // Takes the combo box pointer by reference and sets the member passed in; the table has to
    // exist already, since it is handed over by value.
    auto side = [tab](const QString &layoutName, const QString &comboName, QComboBox *&combo, QTableWidget *table) {
        auto *column = new QVBoxLayout;
        column->setObjectName(layoutName);
        combo = new QComboBox(tab);
        combo->setObjectName(comboName);
        column->addWidget(combo);
        column->addWidget(table);
        return column;
    };
    m_tableLeft = buildTable(QStringLiteral("tableLeft"));
    m_tableRight = buildTable(QStringLiteral("tableRight"));
    top->addLayout(side(QStringLiteral("verticalLayout_Left"), QStringLiteral("comboServerTemplateLeft"),
        m_comboServerTemplateLeft, m_tableLeft));
    auto *middle = new QVBoxLayout;
    middle->setObjectName(QStringLiteral("verticalLayout"));
    m_btnTemplateRefresh = toolButton(QStringLiteral("btnTemplateRefresh"), QStringLiteral("..."),
        QStringLiteral(":/theme/resources/graphics/reset.png"), tab);
    m_btnTemplateToRight = toolButton(QStringLiteral("btnTemplateToRight"), QStringLiteral("->"),
        QStringLiteral(":/actionicons/resources/graphics/action_graph_next.png"), tab);
    m_btnTemplateToLeft = toolButton(QStringLiteral("btnTemplateToLeft"), QStringLiteral("<-"),
        QStringLiteral(":/actionicons/resources/graphics/action_graph_previous.png"), tab);
    // Both tables start empty and report no selection change, so the buttons need their disabled
    // state set here.
    m_btnTemplateToRight->setEnabled(false);
    m_btnTemplateToLeft->setEnabled(false);
    middle->addWidget(m_btnTemplateRefresh);
    // This spacer and the one below the arrows expand equally, which keeps the arrows centred
    // under the refresh button.
    middle->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    middle->addWidget(m_btnTemplateToRight);
    middle->addWidget(m_btnTemplateToLeft);
    middle->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    top->addLayout(middle);
    top->addLayout(side(QStringLiteral("verticalLayout_Right"), QStringLiteral("comboServerTemplateRight"),
        m_comboServerTemplateRight, m_tableRight));
    layout->addLayout(top);
    return tab;
}

// Follows the log only when the user is at its end; someone who has scrolled up keeps their place.
void AssetTransferTest::appendLogLine(const QString &line)
{
    // Has to be read before the append, which can raise the maximum. With value and maximum both
    // 100, a new line may raise the maximum to 101 and the view moves there; with a value of 40 it
    // is left alone.
    QScrollBar *bar = m_log->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    // Plain text: a server's message in the log must not turn into markup here.
    m_log->appendPlainText(line);
    if (atEnd)
        bar->setValue(bar->maximum());
}

// Returns null for an empty combo box, whose current data is invalid; callers test for that before
// using the account.
Account *AssetTransferTest::accountFromCombo(QComboBox *combo)
{
    const QVariant id = combo->currentData();
    return id.isValid() ? CentralInformationManager::instance()->account(id.toInt()) : nullptr;
}

// Refills all three combo boxes with the same accounts in the same order, storing the account's id
// as item data, which accountFromCombo() reads back.
void AssetTransferTest::fillServerCombos()
{
    for (QComboBox *combo : { m_comboServerTemplateLeft, m_comboServerTemplateRight, m_comboTestServer })
        combo->clear();
    QList<Account *> accounts = CentralInformationManager::instance()->accounts();
    // Sorts a local list by id, so the order does not depend on how the manager returns the
    // accounts.
    std::sort(accounts.begin(), accounts.end(), [](Account *a, Account *b) { return a->sqlId() < b->sqlId(); });
    for (Account *account : std::as_const(accounts)) {
        for (QComboBox *combo : { m_comboServerTemplateLeft, m_comboServerTemplateRight, m_comboTestServer })
            combo->addItem(account->displayName(), account->sqlId());
    }
}

// Reloads both sides. Besides the button, fileSent() uses it after an upload, as the target can be
// on either side.
void AssetTransferTest::refresh()
{
    refreshLeft();
    refreshRight();
}

void AssetTransferTest::refreshLeft()
{
    refreshTable(m_comboServerTemplateLeft, m_tableLeft);
}

void AssetTransferTest::refreshRight()
{
    refreshTable(m_comboServerTemplateRight, m_tableRight);
}

// Clears first and loads afterwards, so entries of the previous server are gone while the request
// is under way. Without an account no request is made.
void AssetTransferTest::refreshTable(QComboBox *combo, QTableWidget *table)
{
    // Dropping the selection also disables the copy button that depends on this table, through
    // itemSelectionChanged.
    table->clearSelection();
    // Removes the cells but keeps the headers and the row count; fillTable() sets the count once
    // the new list is there.
    table->clearContents();
    if (Account *account = accountFromCombo(combo))
        initiateListAssetRequest(account, table);
}

// Asks for the list asynchronously: the function returns at once and the table is filled when the
// reply comes in. After an error the table stays cleared and only the log tells why.
void AssetTransferTest::initiateListAssetRequest(Account *account, QTableWidget *table)
{
    // The dialog is the parent, so the request cannot outlive it.
    auto *request
        = new AssetsRequest(VraxClient::instance(), account, AssetsRequest::List, AssetsRequest::DeviceTemplates, this);
    connect(request, &AssetsRequest::error, this, [] {
        Log::write(QStringLiteral("FileTransfer::AssetTransferTest::initiateListAssetRequest: Error while get list of "
                                  "DeviceTemplates!"),
            Log::Error);
    });
    connect(request, &AssetsRequest::assetListReceived, this,
        [table](const QList<AssetElement> &assets) { fillTable(table, assets); });
    // Started last, with both outcomes already connected.
    request->go();
}

void AssetTransferTest::fillTable(QTableWidget *table, const QList<AssetElement> &assets)
{
    // Fits the table to the new list: 3 assets after 5 remove the last two rows, and an empty list
    // leaves none.
    table->setRowCount(int(assets.size()));
    for (int row = 0; row < assets.size(); ++row) {
        const AssetElement &asset = assets.at(row);
        // The order must match the headers set in buildTable(). The date is shown in the time zone
        // it carries, not converted to the local one.
        const QStringList cells { asset.name, QString::number(asset.size),
            asset.isDefault ? QStringLiteral("yes") : QStringLiteral("NO"),
            serverDateTimeText(asset.lastModified, asset.lastModified.timeZone(), QLocale::ShortFormat), asset.hash };
        // The table owns its items, and setItem() deletes the one it replaces.
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
}

// Names only the source, the server on the left; fileReceived() works out the target when the
// download is complete.
void AssetTransferTest::copyAssetToRight()
{
    if (Account *source = accountFromCombo(m_comboServerTemplateLeft))
        copySelectedAssets(source->sqlId(), m_tableLeft);
}

void AssetTransferTest::copyAssetToLeft()
{
    if (Account *source = accountFromCombo(m_comboServerTemplateRight))
        copySelectedAssets(source->sqlId(), m_tableRight);
}

// Starts the first half of a copy, the download from the source server. The result comes back
// through fileReceived(), which starts the second half.
void AssetTransferTest::copySelectedAssets(int sqlId, QTableWidget *table)
{
    // Gives one index for each fully selected row, where selectedItems() would give five, one for
    // each cell.
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    QStringList names;
    for (const QModelIndex &row : rows)
        names << table->item(row.row(), 0)->text();
    // One transfer element carries all selected names, so three selected rows make one call and
    // not three.
    m_handler->getFile(std::make_shared<VraxDeviceTemplate>(sqlId, names));
}

// Second half of a copy: passes the downloaded file on to the server that is not its source. A
// failed download ends here with a log entry and nothing is uploaded.
void AssetTransferTest::fileReceived(const std::shared_ptr<FileTransferElement> &element)
{
    if (element->status() != FileTransferElement::Success) {
        Log::write(QStringLiteral("FileTransfer::AssetTransferTest::fileReceived: Error in transfer! %1")
                       .arg(element->serverMessage()),
            Log::Error);
        return;
    }
    // The side is not stored with the transfer but found from the source's id. With server 3 on
    // the left and 7 on the right, a file from 3 matches the left and goes to 7; a file from 7
    // does not match and goes to 3. The combo boxes are read at this moment, not when the copy was
    // started.
    Account *target = accountFromCombo(m_comboServerTemplateLeft);
    if (target && target->sqlId() == element->sqlId())
        target = accountFromCombo(m_comboServerTemplateRight);
    if (!target) {
        Log::write(
            QStringLiteral("FileTransfer::AssetTransferTest::fileReceived: Error in transfer! No target server."),
            Log::Error);
        // No upload follows in this case, so fileSent() will not get to remove the file.
        element->removeLocalFile();
        return;
    }
    // The upload uses the same local file as the download, so it must not be removed here;
    // fileSent() does that when the upload is over.
    m_handler->sendFile(std::make_shared<VraxDeviceTemplate>(
        target->sqlId(), QStringList { element->fileName() }, element->localFile()));
}

// Ends a copy. After a success both lists are loaded again, so that the new template shows up;
// after a failure the server's message goes to the log.
void AssetTransferTest::fileSent(const std::shared_ptr<FileTransferElement> &element)
{
    if (element->status() == FileTransferElement::Success) {
        Log::write(
            QStringLiteral("FileTransfer::AssetTransferTest::fileSent: Elements successfully transfered."), Log::Info);
        refresh();
    } else {
        Log::write(QStringLiteral("FileTransfer::AssetTransferTest::fileSent: Error in transfer! %1")
                       .arg(element->serverMessage()),
            Log::Error);
    }
    // Done after success and failure alike, as the local copy is of no further use.
    element->removeLocalFile();
}

// One button both starts and cancels the test. The enabled state of the combo box serves as the
// flag: enabled means idle, disabled means that a test is running. Code that enables or disables
// the box for another reason would change what the next click does.
void AssetTransferTest::testServerConnection()
{
    Account *account = accountFromCombo(m_comboTestServer);
    if (!account)
        return;
    if (m_comboTestServer->isEnabled()) {
        // Marks the test as running and also keeps the user from choosing another server until it
        // ends.
        m_comboTestServer->setEnabled(false);
        m_btnTestConnection->setText(tr("Cancel Connection Test"));
        m_lblTestResult->setText(tr("running..."));
        m_lblTestResult->setStyleSheet(QStringLiteral("QLabel { color : lightblue; font-weight: bold; }"));
        m_handler->testLogin(account, true);
        return;
    }
    // A click during a test: the controls go back to idle, then the handler is told to abort.
    m_comboTestServer->setEnabled(true);
    m_btnTestConnection->setText(tr("Connection Test"));
    m_handler->abortActions(true);
}

// Turns the outcome of a login test into the text shown. A failure lists each detailed error on a
// line of its own, followed by the server's message if there is one: two errors with one line each
// plus a message make four lines with the heading.
void AssetTransferTest::testLoginReceived(const std::shared_ptr<FileTransferElement> &element)
{
    if (element->status() == FileTransferElement::Success) {
        showResult(tr("SUCCESS."), QStringLiteral("green"));
        return;
    }
    QString text = tr("! FAILED !");
    const auto errors = element->detailedErrors();
    for (const FileTransferElement::DetailedError kind : errors) {
        for (const QString &line : element->detailedErrorTexts(kind))
            text += QLatin1Char('\n') + line;
    }
    if (!element->serverMessage().isEmpty())
        text += QLatin1Char('\n') + tr("Vrax Message: %1").arg(element->serverMessage());
    showResult(text, QStringLiteral("red"));
}

// Both outcomes pass through here, and enabling the combo box again is what lets the next click
// start a new test instead of cancelling one.
void AssetTransferTest::showResult(const QString &text, const QString &colour)
{
    m_comboTestServer->setEnabled(true);
    m_btnTestConnection->setText(tr("Connection Test"));
    m_lblTestResult->setText(text);
    m_lblTestResult->setStyleSheet(AssetTransferTestInternal::boldColour.arg(colour));
}

// Runs on each change of the tested server; clearing first leaves the label blank when no account
// is chosen.
void AssetTransferTest::fillServerInfo()
{
    m_lblServerInformation->clear();
    if (Account *account = accountFromCombo(m_comboTestServer)) {
        // One arg() call with all five values replaces the markers in a single pass, so a display
        // name that contains %2 is shown as it is and not filled with the server.
        m_lblServerInformation->setText(
            tr("Display Name: %1\nServer: %2\nUsername: %3\nVrax Version: %4\nTimezone: %5\n")
                .arg(account->displayName(), account->server(), account->username(), account->version(),
                    account->timeZoneString()));
    }
}

// Sets label, colour and button caption together, so that they agree on the state. Called once by
// the constructor and then on the handler's signal.
void AssetTransferTest::httpServerStatusChanged(bool running)
{
    using namespace AssetTransferTestInternal;
    if (running) {
        // Shows the handler's port and not that of the spin box, which may have been changed since
        // the server was started.
        m_lblHttpServerStatus->setText(tr("Server running on Port %1.").arg(m_handler->httpServerPort()));
        m_lblHttpServerStatus->setStyleSheet(boldColour.arg(QStringLiteral("green")));
        m_btnStartStopHttpServer->setText(tr("Stop Server"));
    } else {
        m_lblHttpServerStatus->setText(tr("Server not running."));
        m_lblHttpServerStatus->setStyleSheet(boldColour.arg(QStringLiteral("red")));
        m_btnStartStopHttpServer->setText(tr("Start Server"));
    }
}

// Asks the handler for the current state instead of relying on the button's caption. The display
// is not touched here; it follows when the handler reports the change.
void AssetTransferTest::startStopHttpServer()
{
    if (m_handler->isHttpServerRunning()) {
        m_handler->stopHttpServer();
        return;
    }
    // The port is handed over before the start, so a new value in the spin box counts from the
    // next start on. The range of 1 to 65535 makes the cast to 16 bits lossless.
    m_handler->setHttpServerPort(quint16(m_spinHttpServerPort->value()));
    m_handler->startHttpServer();
}

} // namespace FileTransfer

#include "moc_AssetTransferTest.cpp"

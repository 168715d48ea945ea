#pragma once

#include "desktop/admin/FileTransferElement.h"
#include "desktop/api/AssetElement.h"

#include <QDialog>
#include <memory>

class Account;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QToolButton;

namespace FileTransfer {

class FileTransferHandler;

// A developer window for trying the file transfer against real servers: a connection test with the local server's
// state, a side-by-side copy of device templates between two servers, and the transfer log as it is written.
class AssetTransferTest : public QDialog
{
    Q_OBJECT
public:
    // The log view keeps this many lines; older ones scroll away for good.
    static constexpr int maxLogLines = 5000;

    explicit AssetTransferTest(QWidget *parent = nullptr);
    ~AssetTransferTest() override;

public slots:
    void refresh();
    void copyAssetToRight();
    void copyAssetToLeft();
    void testServerConnection();
    void fillServerInfo();
    void httpServerStatusChanged(bool running);
    void startStopHttpServer();
    void testLoginReceived(const std::shared_ptr<FileTransfer::FileTransferElement> &element);
    void fileReceived(const std::shared_ptr<FileTransfer::FileTransferElement> &element);
    void fileSent(const std::shared_ptr<FileTransfer::FileTransferElement> &element);

private:
    void buildForm();
    QWidget *buildConnectionTab();
    QWidget *buildTemplateTab();
    QTableWidget *buildTable(const QString &name);
    void appendLogLine(const QString &line);
    void initiateListAssetRequest(Account *account, QTableWidget *table);
    static void fillTable(QTableWidget *table, const QList<FileTransfer::AssetElement> &assets);
    void fillServerCombos();
    void refreshLeft();
    void refreshRight();
    void refreshTable(QComboBox *combo, QTableWidget *table);
    void copySelectedAssets(int sqlId, QTableWidget *table);
    static Account *accountFromCombo(QComboBox *combo);
    void showResult(const QString &text, const QString &colour);

    FileTransferHandler *m_handler = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QComboBox *m_comboTestServer = nullptr;
    QPushButton *m_btnTestConnection = nullptr;
    QLabel *m_lblServerInformation = nullptr;
    QLabel *m_lblHttpServerStatus = nullptr;
    QPushButton *m_btnStartStopHttpServer = nullptr;
    QSpinBox *m_spinHttpServerPort = nullptr;
    QLabel *m_lblTestResult = nullptr;
    QComboBox *m_comboServerTemplateLeft = nullptr;
    QComboBox *m_comboServerTemplateRight = nullptr;
    QTableWidget *m_tableLeft = nullptr;
    QTableWidget *m_tableRight = nullptr;
    QToolButton *m_btnTemplateRefresh = nullptr;
    QToolButton *m_btnTemplateToRight = nullptr;
    QToolButton *m_btnTemplateToLeft = nullptr;
};

} // namespace FileTransfer

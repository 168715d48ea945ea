#pragma once

#include <QJsonObject>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class BaseRequest;
class QLabel;
class QStackedWidget;
class QSvgWidget;
class QTabBar;
class QVBoxLayout;
class SpinnerToolButton;
class SpinnerWidget;
class ToplistListWidget;
class VraxClient;

// The window of one flow toplist of a sensor: the chord diagram and the flow table of a stored period, with the
// choice of periods on the left.
class ToplistDialog : public QMainWindow
{
    Q_OBJECT
public:
    enum Page { ContentPage = 0, LoadingPage = 1, ErrorPage = 2 };

    explicit ToplistDialog(QWidget *parent = nullptr);

    void setToplist(const QString &name, int status, int accountId, int objId, int subId);

public slots:
    void loadSpecificToplist(const QString &topnumber);
    void switchView(int index);
    void showLoadingSpinner(bool on);
    void toplistDownloaded(const QJsonObject &obj);
    void handleCubicItemClicked(const QString &name, const QString &destination);
    void topIdxOldLoaded(const QJsonObject &obj);
    void executeTopIdxRequest();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setupForm();
    QWidget *createContentPage(QWidget *parent);
    void showError(const QString &text);
    void refreshPeriod();

    int m_accountId = -1;
    int m_objId = 0;
    int m_subId = 0;
    QString m_name;
    // The selector's current period, read by Refresh once the index has arrived.
    std::function<QString()> m_selectedTopnumber;
    VraxClient *m_indexClient = nullptr;
    QPointer<BaseRequest> m_indexRequest;
    QPointer<BaseRequest> m_toplistRequest;

    QSvgWidget *m_statusIcon = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_periodLabel = nullptr;
    SpinnerToolButton *m_refreshButton = nullptr;
    QStackedWidget *m_pages = nullptr;
    QVBoxLayout *m_selecterLayout = nullptr;
    QTabBar *m_tabBar = nullptr;
    QStackedWidget *m_views = nullptr;
    QWidget *m_diagramPage = nullptr;
    QVBoxLayout *m_chordDiagramLayout = nullptr;
    ToplistListWidget *m_dataPage = nullptr;
    SpinnerWidget *m_loadingSpinner = nullptr;
    QLabel *m_errorLabel = nullptr;
};

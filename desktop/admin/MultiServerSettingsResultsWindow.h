#pragma once

#include <QMainWindow>
#include <QUuid>

class CustomToolButton;
class MultiServerSettingsActionResultsModel;
class VraxTableView;

// Lists the outcome of a multi-server settings session per object; showing the results acknowledges them, which
// ends the session.
class MultiServerSettingsResultsWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MultiServerSettingsResultsWindow(QWidget *parent = nullptr);

    void showSessionResults(const QUuid &sessionId);
    VraxTableView *tableView() const { return m_tableView; }
    MultiServerSettingsActionResultsModel *resultsModel() const { return model; }

public slots:
    void sessionFinished();
    void exitClicked();

private:
    VraxTableView *m_tableView;
    CustomToolButton *m_exitButton;
    MultiServerSettingsActionResultsModel *model;
};

#pragma once

#include <QFrame>
#include <QList>
#include <QTimer>

class Account;
class ChartLegend;
class MultiGraphWidget;
class QToolButton;
class QVBoxLayout;
class ValueTableWidget;

// The Graphs tab of the object pages: one legend shared by a row per graph span, each row the graph image and the
// table of its values. Whether graphs and tables are shown is one choice for the whole application.
class GraphsWidget : public QFrame
{
    Q_OBJECT

public:
    enum ContainerFlag { Graphs = 1, ValueTables = 2 };
    Q_DECLARE_FLAGS(ContainerFlags, ContainerFlag)

    explicit GraphsWidget(QWidget *parent = nullptr);
    ~GraphsWidget() override;

    // Builds the rows of the object; the rows are made once, so a page that shows the tab again after its own
    // reload only refreshes them.
    void load(Account *account, int objId, const QString &path, const QString &name, int interval, bool isSensor);
    void refresh(bool automatic);

    ContainerFlags visibleContainers() const { return m_visibleContainers; }
    int graphWidth() const { return m_graphWidth; }
    const QList<MultiGraphWidget *> &graphs() const { return m_graphs; }
    const QList<ValueTableWidget *> &valueTables() const { return m_valueTables; }
    ChartLegend *legend() const { return m_legend; }

public slots:
    void createdLegends();
    void toggleLegend(const QString &hiddenchannels, bool checked, int channelId);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void resizeDone();
    void toggleContainer();
    void toggleChannelsVisibility(bool checked);

private:
    void setupForm();
    void readSettings();
    void updateToggleTexts();
    void requestLegend(bool automatic);
    void updateGraphWidth();
    void loadGraphsAtWidth(bool resized);

    ChartLegend *m_legend = nullptr;
    int m_accountSqlId = -1;
    int m_objId = -1;
    int m_graphWidth = 0;
    bool m_isSensor = false;
    QString m_hiddenChannels;
    // The quiet time after the last resize before the graphs are asked for at the new width.
    QTimer *m_resizeTimer = nullptr;
    bool m_loading = false;
    // Loaded before it was first shown, so before its page gave it its width: the graphs are sized once shown.
    bool m_sizeWhenShown = false;
    ContainerFlags m_visibleContainers = ContainerFlags(Graphs | ValueTables);
    QList<MultiGraphWidget *> m_graphs;
    QList<ValueTableWidget *> m_valueTables;

    QVBoxLayout *m_rowsLayout = nullptr;
    QToolButton *m_hideChannels = nullptr;
    QToolButton *m_showChannels = nullptr;
    QToolButton *m_toggleGraphs = nullptr;
    QToolButton *m_toggleTables = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GraphsWidget::ContainerFlags)

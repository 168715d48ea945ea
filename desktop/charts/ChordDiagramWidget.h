#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QWidget>

class ChordDiagramView;
class QLabel;
class QMenu;

// One toplist as a chord diagram widget is given it.
struct ChordDiagramWidgetParams
{
    bool error = false;
    QString errorMessage;
    QString name;
    QJsonObject data;
    int toplistId = 0;
    int sensorId = 0;
};

Q_DECLARE_METATYPE(ChordDiagramWidgetParams)

// The tile of one flow toplist: its name (or its error) above its chord diagram, with a menu to edit or delete the
// toplist on the server.
class ChordDiagramWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ChordDiagramWidget(int accountId, QWidget *parent = nullptr);
    ChordDiagramWidget(
        int accountId, const ChordDiagramWidgetParams &params, bool compact, int size, QWidget *parent = nullptr);
    ~ChordDiagramWidget() override;

    // size is the diagram's edge in device pixels; 0 takes half the widget's height.
    void setParams(const ChordDiagramWidgetParams &params, bool compact, int size);
    void setZoomEnabled(bool enabled);
    bool zoomEnabled() const;
    void setDiagramClickable(bool clickable);

    bool hasError() const { return m_error; }
    int toplistId() const { return m_toplistId; }
    int sensorId() const { return m_sensorId; }
    QString name() const { return m_name; }
    ChordDiagramView *view() const { return m_view; }
    QLabel *headerLabel() const { return m_headerLabel; }

    QSize sizeHint() const override;

signals:
    void triggerUpdate();
    void clicked(int subId);
    void cubicItemClicked(const QString &name, const QString &destination);

public slots:
    void createContextMenu(QMouseEvent *event);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setupForm();
    void showHeader(const QString &text);
    void editToplist();
    void deleteToplist();

    bool m_error = false;
    int m_size = 0;
    int m_toplistId = 0;
    int m_sensorId = 0;
    bool m_clickable = true;
    bool m_zoomEnabled = false;
    int m_accountId;
    QString m_name;
    QLabel *m_headerLabel = nullptr;
    ChordDiagramView *m_view = nullptr;
};

#pragma once

#include <QList>
#include <QVariantList>
#include <QWidget>

class ChordDiagramWidget;

// The toplists of a flow sensor as small chord diagrams; a click on one opens its toplist window.
class ToplistsSensorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ToplistsSensorWidget(QWidget *parent = nullptr);

    // One diagram per element (ChordDiagramWidgetParams); diagram i always shows element i.
    void setToplists(int accountId, int status, const QVariantList &params);
    void clear();
    const QList<ChordDiagramWidget *> &diagrams() const { return m_widgets; }

public slots:
    void chordDiagramClicked(int subId);

signals:
    void toplistTriggerUpdate();

private:
    QList<ChordDiagramWidget *> m_widgets;
    int m_accountId = -1;
    int m_status = 0;
};

/*
 * Keeps a row of chord diagrams in step with a list of toplist parameters. Existing diagrams are
 * reused on each update, and only the difference in number is created or deleted. A click finds
 * its diagram through the signal's sender and opens a separate window with the account and status
 * of the last update.
 */
#include "ToplistsSensorWidget.h"

#include "desktop/charts/ChordDiagramWidget.h"
#include "desktop/dialogs/ToplistDialog.h"
#include "desktop/widgets/ToplistLayout.h"

#include <QApplication>

ToplistsSensorWidget::ToplistsSensorWidget(QWidget *parent)
    : QWidget(parent)
{
    setLayout(new ToplistLayout(0, 8));
}

void ToplistsSensorWidget::setToplists(int accountId, int status, const QVariantList &params)
{
    m_accountId = accountId;
    m_status = status;
    while (m_widgets.size() < params.size()) {
        auto *diagram = new ChordDiagramWidget(accountId, this);
        diagram->setZoomEnabled(false);
        connect(diagram, &ChordDiagramWidget::triggerUpdate, this, &ToplistsSensorWidget::toplistTriggerUpdate);
        connect(diagram, &ChordDiagramWidget::clicked, this, &ToplistsSensorWidget::chordDiagramClicked);
        m_widgets.append(diagram);
        layout()->addWidget(diagram);
    }
    // Surplus diagrams go from the end, so those that stay keep their index and their element.
    while (m_widgets.size() > params.size()) {
        ChordDiagramWidget *diagram = m_widgets.takeLast();
        layout()->removeWidget(diagram);
        delete diagram;
    }
    // Scaled to device pixels and cut to a whole number: a ratio of 2 gives 30, a ratio of 1.25
    // gives 18.
    const int thumbnailSize = int(15 * qApp->devicePixelRatio());
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &element = params.at(i);
        // An element of another type becomes default parameters, so its diagram does not keep
        // showing the previous toplist.
        const ChordDiagramWidgetParams toplist = element.canConvert<ChordDiagramWidgetParams>()
            ? element.value<ChordDiagramWidgetParams>()
            : ChordDiagramWidgetParams();
        if (toplist.error)
            m_widgets.at(i)->setParams(toplist, false, 0);
        else
            m_widgets.at(i)->setParams(toplist, true, thumbnailSize);
    }
}

void ToplistsSensorWidget::clear()
{
    // The list holds the same pointers that the loop deletes, so it is emptied too. A layout item
    // does not own its widget, hence the two deletes, the widget first because it is reached
    // through the item.
    m_widgets.clear();
    while (QLayoutItem *item = layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void ToplistsSensorWidget::chordDiagramClicked(int)
{
    auto *diagram = qobject_cast<ChordDiagramWidget *>(sender());
    if (!diagram || diagram->hasError())
        return;
    auto *window = new ToplistDialog;
    window->setToplist(diagram->name(), m_status, m_accountId, diagram->sensorId(), diagram->toplistId());
    window->show();
}

#include "moc_ToplistsSensorWidget.cpp"

/*
 * Turns the server's reply for one object into a strip of checkable entries and reports the
 * unchecked ones as a list of ids. A request goes out at once or, while the legend is out of
 * sight, waits in a single slot that the next show event empties. A new request, a deferral and a
 * clear each drop the request still pending, so buildItems sees only the latest reply. The hidden
 * channels are not stored anywhere: they are read back from the check boxes.
 */
#include "ChartLegend.h"

#include "desktop/api/GetChartLegendRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/charts/ChartLegendItem.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/FlowLayout.h"
#include "desktop/widgets/UiHelpers.h"

#include <QEvent>
#include <utility>

ChartLegend::ChartLegend(QWidget *parent)
    : QWidget(parent)
{
    QPalette background;
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    m_flowLayout = new FlowLayout(this, 0, -1, -1);
    m_flowLayout->setContentsMargins(4, 4, 4, 4);
    setLayout(m_flowLayout);
}

ChartLegend::~ChartLegend() = default;

void ChartLegend::requestLegend(
    Account *account, int objId, bool disabled, bool keepIfUnchanged, bool negativeChannelsToggleable)
{
    m_objId = objId;
    m_negativeChannelsToggleable = negativeChannelsToggleable;
    // An older reply must not replace the legend asked for now (a slow reply of the previous object, say).
    dropPendingRequest();
    auto *request = new GetChartLegendRequest(VraxClient::instance(), account, objId, this);
    m_pending = request;
    connect(request, &GetChartLegendRequest::legendReceived, this,
        [this, request, disabled, keepIfUnchanged](const QHash<int, QVariantMap> &legendValues) {
            // deleteLater rather than delete, since the request may still be inside the emit that
            // called this lambda.
            request->deleteLater();
            m_pending = nullptr;
            buildItems(legendValues, disabled, keepIfUnchanged);
        });
    // A failed request leaves the legend as it is; the request itself goes.
    connect(request, &BaseRequest::error, this, [this, request] {
        request->deleteLater();
        // Cleared before the signal goes out: a slot that asks again at once sets m_pending, and
        // clearing it afterwards would lose track of the new request.
        m_pending = nullptr;
        emit legendFailed();
    });
    request->go();
}

void ChartLegend::requestLegendWhenShown(
    Account *account, int objId, bool disabled, bool keepIfUnchanged, bool negativeChannelsToggleable)
{
    if (isShown()) {
        // A request made now outranks a deferred one, which the next show event would otherwise
        // load over it.
        m_deferred.reset();
        requestLegend(account, objId, disabled, keepIfUnchanged, negativeChannelsToggleable);
        return;
    }
    // A request of the shown legend that was still on its way belongs to what the caller replaces now.
    dropPendingRequest();
    m_deferred = DeferredRequest { account, objId, disabled, keepIfUnchanged, negativeChannelsToggleable };
}

void ChartLegend::setShownWith(QWidget *widget)
{
    // m_shownWith is a QPointer and turns null when its widget is destroyed, so the filter is only
    // taken off a living widget.
    if (m_shownWith)
        m_shownWith->removeEventFilter(this);
    m_shownWith = widget;
    if (widget)
        widget->installEventFilter(this);
}

bool ChartLegend::isShown() const
{
    return m_shownWith ? m_shownWith->isVisible() : isVisible();
}

void ChartLegend::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // With a companion widget set, eventFilter starts the deferred request instead, because this
    // widget's own show event may come while the companion is still hidden.
    if (!m_shownWith)
        requestDeferred();
}

bool ChartLegend::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_shownWith && event->type() == QEvent::Show)
        requestDeferred();
    return QWidget::eventFilter(watched, event);
}

void ChartLegend::requestDeferred()
{
    if (!m_deferred)
        return;
    // Empties the slot before the request goes, so that repeated show events send it once.
    const DeferredRequest deferred = *std::exchange(m_deferred, std::nullopt);
    // The account may have been deleted while the legend was hidden; its QPointer is then null and
    // nothing is asked for.
    if (deferred.account)
        requestLegend(deferred.account, deferred.objId, deferred.disabled, deferred.keepIfUnchanged,
            deferred.negativeChannelsToggleable);
}

void ChartLegend::dropPendingRequest()
{
    if (!m_pending)
        return;
    // Deletion waits for the event loop, and a reply could arrive before it. Without the
    // disconnect that reply would still build the old legend.
    m_pending->disconnect(this);
    m_pending->deleteLater();
    m_pending = nullptr;
}

void ChartLegend::buildItems(const QHash<int, QVariantMap> &legendValues, bool disabled, bool keepIfUnchanged)
{
    // An identical reply ends here without createdLegends, and the entries keep their check marks.
    if (keepIfUnchanged && legendValues == m_lastLegend)
        return;
    removeItems();
    m_lastLegend = legendValues;
    // The hash has no order of its own, so its keys are taken as the positions 0 to size - 1.
    for (int i = 0; i < legendValues.size(); ++i) {
        const QVariantMap record = legendValues.value(i);
        const QString text = QStringLiteral("%1  %2 ").arg(
            record.value(QStringLiteral("name")).toString(), record.value(QStringLiteral("unit")).toString());
        const int channelId = record.value(QStringLiteral("channelid")).toInt();
        auto *item = new ChartLegendItem(text, this);
        item->setChecked(true);
        // An entry with a negative id is greyed out unless such channels are toggleable: id -1
        // with the flag off is disabled even when disabled is false. In the other cases disabled
        // alone decides.
        item->setEnabled(channelId < 0 && !m_negativeChannelsToggleable ? false : !disabled);
        item->setProperty("channelid", channelId);
        item->setColor(record.value(QStringLiteral("color")).toString());
        m_flowLayout->addWidget(item);
        // setChecked() does not emit clicked, so the mode changes in updateHiddenChannels raise no
        // clickedLegend. The box has already toggled when clicked arrives, so mode 2 reads the new
        // state.
        connect(item, &QCheckBox::clicked, this,
            [this, item, channelId] { emit clickedLegend(updateHiddenChannels(2), item->isChecked(), channelId); });
    }
    orderTabStopsByLayout(this);
    emit createdLegends();
}

void ChartLegend::clear()
{
    dropPendingRequest();
    m_deferred.reset();
    removeItems();
}

void ChartLegend::removeItems()
{
    // The layout item does not own its widget, so both have to be released. The widget goes
    // through the event loop, as it may be the entry whose click led here.
    while (QLayoutItem *item = m_flowLayout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

// Entries with a negative id that are not toggleable are passed over: they keep their state and
// are not listed. With ids 0, 1 and -4, only 1 unchecked and the flag off, mode 2 returns "1",
// mode 0 returns "0,1" and mode 1 an empty string.
QString ChartLegend::updateHiddenChannels(int mode)
{
    QStringList hidden;
    for (QObject *child : children()) {
        auto *entry = qobject_cast<QCheckBox *>(child);
        if (!entry)
            continue;
        const int channelId = entry->property("channelid").toInt();
        if (channelId < 0 && !m_negativeChannelsToggleable)
            continue;
        if (mode == 0)
            entry->setChecked(false);
        else if (mode != 2)
            entry->setChecked(true);
        if (!entry->isChecked())
            hidden.append(QString::number(channelId));
    }
    return hidden.join(QLatin1Char(','));
}

// An empty legend also counts as all hidden. Unlike updateHiddenChannels this looks at the
// negative ids too, so a locked entry that is still checked makes the answer false.
bool ChartLegend::allChannelsHidden() const
{
    const QList<ChartLegendItem *> entries = findChildren<ChartLegendItem *>();
    return std::none_of(
        entries.cbegin(), entries.cend(), [](const ChartLegendItem *entry) { return entry->isChecked(); });
}

#include "moc_ChartLegend.cpp"

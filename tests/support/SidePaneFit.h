#pragma once

#include "desktop/admin/MultiServerSettingsWidget.h"
#include "desktop/admin/SectionWidget.h"
#include "desktop/charts/ChartLegend.h"
#include "desktop/pages/DeviceChannelsAndValuesWidget.h"
#include "desktop/pages/GraphsWidget.h"
#include "desktop/pages/HistoricdataWidget.h"
#include "desktop/pages/ObjectPage.h"
#include "desktop/pages/ObjectTriggerWidget.h"
#include "desktop/pages/SunburstAndValuesWidget.h"
#include "desktop/pages/SysInfoItemWidget.h"
#include "desktop/pages/SysInfoWidget.h"
#include "desktop/viewkit/VraxTableView.h"
#include "support/InterfaceLanguage.h"
#include "support/ScreenFit.h"
#include "support/TestWaits.h"
#include "support/ThemedGallery.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QScrollBar>
#include <QSize>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>

// How an object page fits the side pane it is shown in.
namespace SidePaneFit {

// The narrowest pane a page is shown in: beside the devices tree of a 1024 x 768 screen at 120 dpi, whose window holds
// 819 x 614 of its own pixels, the page is 357 px wide and 540 px high, and its scroll area shows 343 px of it beside
// its scroll bar.
constexpr QSize narrowestPage(357, 540);

// The rows of a test of some tabs of a page in each language of the client: the columns "language" (its code) and
// "tab" (the page's own number of the tab).
inline void addTabRows(const QList<QPair<const char *, int>> &tabs)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("tab");
    for (const char *language : { "en", "de" }) {
        for (const auto &[name, tab] : tabs)
            QTest::addRow("%s, %s", name, language) << QString::fromLatin1(language) << tab;
    }
}

// Whether a tab widget of a page shows the widest of what it loads: a probe's or group's overview its legend in the
// graph column, a device's overview its sensors table, the Graphs tab its rows and legend, the System Information tab
// the time of each category's last retrieval, the Historic Data tab its channels, the settings editor its sections,
// the triggers tab its triggers.
inline bool tabLoaded(const QWidget *tab)
{
    if (const auto *overview = qobject_cast<const SunburstAndValuesWidget *>(tab))
        return overview->legend() && overview->legend()->graphicsProxyWidget();
    if (const auto *graphs = qobject_cast<const GraphsWidget *>(tab))
        return !graphs->graphs().isEmpty() && graphs->legend()->isVisible();
    if (const auto *sysInfo = qobject_cast<const SysInfoWidget *>(tab)) {
        const QList<SysInfoItemWidget *> categories = sysInfo->categories();
        return std::all_of(categories.cbegin(), categories.cend(), [](const SysInfoItemWidget *category) {
            return !category->lastRefreshedLabel()->text().isEmpty() && category->model()->rowCount() > 0;
        });
    }
    if (const auto *overview = qobject_cast<const DeviceChannelsAndValuesWidget *>(tab))
        return overview->sensorsTable()->isVisible() && overview->sensorsTable()->model()->rowCount() > 0;
    if (qobject_cast<const HistoricdataWidget *>(tab))
        return !tab->findChildren<QCheckBox *>().isEmpty();
    if (qobject_cast<const MultiServerSettingsWidget *>(tab))
        return !tab->findChildren<MultiServerSettings::SectionWidget *>().isEmpty();
    return tab && !tab->findChildren<ObjectTriggerWidget *>().isEmpty();
}

// The tables of a tab that share the pane's width and scroll only down: a device's sensors.
inline QString sidewaysTables(const QWidget *tab)
{
    const auto *overview = qobject_cast<const DeviceChannelsAndValuesWidget *>(tab);
    if (!overview)
        return QString();
    const QScrollBar *sideways = overview->sensorsTable()->horizontalScrollBar();
    return sideways->maximum() > 0
        ? QStringLiteral("the sensors table scrolls sideways by %1 columns").arg(sideways->maximum())
        : QString();
}

// The date and time fields of a tab narrower than their whole text, one line each: a spin box may be shrunk by its
// layout until it shows only the start of its date.
inline QString cutDateTimeFields(const QWidget *tab)
{
    QStringList faults;
    for (const QDateTimeEdit *edit : tab->findChildren<QDateTimeEdit *>()) {
        if (edit->isVisible() && edit->width() < edit->sizeHint().width())
            faults << QStringLiteral("%1 shows %2 of the %3 px of \"%4\"")
                          .arg(edit->objectName())
                          .arg(edit->width())
                          .arg(edit->sizeHint().width())
                          .arg(edit->text());
    }
    return faults.join(QLatin1Char('\n'));
}

// What of the page lies outside it or needs it scrolled sideways, one line each, once its loads have settled; empty
// when everything is in reach.
inline QString unreachable(QWidget &page)
{
    // The layouts take in what the page loaded one level of widgets at a time, each as its event comes: a look before
    // they have would see the page as it was.
    QCoreApplication::sendPostedEvents();
    for (int level = 0; level < 32; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList faults;
    // The faults still shown when the wait ends are what the caller reports.
    static_cast<void>(QTest::qWaitFor(
        [&page, &faults] {
            faults = ScreenFit::unreachableControls(&page);
            return faults.isEmpty();
        },
        TestWaits::bound));
    return faults.join(QLatin1Char('\n'));
}

// Shows a page of that kind in the narrowest pane, in that language and the light theme, has fill give it its object,
// and then shows that tab of it once the tab has loaded: what of it is out of reach, its date fields that cut their
// text, its tables that scroll sideways, or what kept it from being shown.
template<typename Page>
QString unreachableOnTab(const QString &language, int tab, const std::function<void(Page &)> &fill)
{
    const InterfaceLanguage shown(language);
    if (!shown.shows(language))
        return QStringLiteral("no catalogue of %1").arg(language);
    ThemedGallery::useDesktopStyle();
    ThemedGallery::Run theme(false);
    Page page;
    page.resize(narrowestPage);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return QStringLiteral("the page was not shown");
    // As the devices view fills the page it shows.
    fill(page);
    if (!QTest::qWaitFor([&page] { return page.currentTabWidget() == page.overviewWidget(); }, TestWaits::bound))
        return QStringLiteral("the page did not show its overview");
    if (!page.showTab(ObjectPage::Tab(tab)))
        return QStringLiteral("the page has no tab %1").arg(tab);
    if (!QTest::qWaitFor([&page] { return tabLoaded(page.currentTabWidget()); }, TestWaits::bound))
        return QStringLiteral("the tab did not load");
    QStringList faults { unreachable(page), cutDateTimeFields(page.currentTabWidget()) };
    QString tables;
    // The columns follow the rows as the table takes them in.
    if (!QTest::qWaitFor([&page, &tables] { return (tables = sidewaysTables(page.currentTabWidget())).isEmpty(); },
            TestWaits::bound))
        faults << tables;
    faults.removeAll(QString());
    return faults.join(QLatin1Char('\n'));
}

} // namespace SidePaneFit

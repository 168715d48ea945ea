/*
 * Shows a fixed table of tips as pages in a stack, with a list beside it for picking one. The
 * dialog has two modes: browsing everything with the list visible, or stepping through the unseen
 * tips with the list hidden and a numbered headline. Both modes, the list and the links inside the
 * tips end in showPage(), which switches the page, marks it as seen and refreshes the list. Pages,
 * list rows and stack entries are created in the same order, so one index is valid for the three
 * of them.
 */
#include "QuickTipsDialog.h"

#include "desktop/dialogs/QuickTipsPage.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/AppSettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A tip as it stands in the table. The strings are untranslated source texts, marked with the
// dialog's context so that tr() in buildTips() finds their translations.
struct QuickTip
{
    int id;
    const char *title;
    // The media path goes through tr() like the texts, so a translation can name a different
    // picture.
    const char *media;
    const char *body;
};

// The ids are stored as seen bits: a tip keeps its id for good, a new tip takes a new one.
const QuickTip quickTips[] = {
    { 17, QT_TRANSLATE_NOOP("QuickTipsDialog", "Vrax Polyvane features"),
        QT_TRANSLATE_NOOP("QuickTipsDialog", ":/quicktips/device_tree_overview"),
        QT_TRANSLATE_NOOP("QuickTipsDialog",
            "<p>The Polyvane edition gives you a central overview of all your servers and lets you work across "
            "them.</p><p>Group objects of several servers into sets, and see the state of every server at a glance "
            "on a dashboard of widgets. The <b>Details</b> and <b>Statistics</b> pages sum up your servers.</p>"
            "<p>Move probes and device templates between servers with <b>Probe Transfer</b> and <b>Template "
            "Transfer</b>.</p><p>Single sign-on encrypts the local database.</p>") },
    { 12, QT_TRANSLATE_NOOP("QuickTipsDialog", "Group sensors into custom sets"),
        QT_TRANSLATE_NOOP("QuickTipsDialog", ":/quicktips/group_sensors_into_custom_sets"),
        QT_TRANSLATE_NOOP("QuickTipsDialog",
            "<p>Polyvane sets gather sensors from all configured servers.</p><p>For example, open <b>Servers | "
            "Polyvane | Sets</b>, search for your bandwidth sensors by name, ID or tag and save them as a set named "
            "<i>Bandwidth sensors</i>.</p><p>The widgets of the <b>Polyvane Dashboard</b> can then show this "
            "set.</p>") },
    { 18, QT_TRANSLATE_NOOP("QuickTipsDialog", "Search across servers"),
        QT_TRANSLATE_NOOP("QuickTipsDialog", ":/quicktips/search_across_servers"),
        QT_TRANSLATE_NOOP("QuickTipsDialog",
            "<p>On the <b>Polyvane Overview</b> page, press Ctrl+F (on macOS <img src=\":/quicktips/btn_cmd\" "
            "width=\"17\" height=\"17\">+F) or use the search bar at "
            "the top.</p><p>The search returns matching objects from all your servers. Filter the results by object "
            "type or by server.</p>") },
    { 19, QT_TRANSLATE_NOOP("QuickTipsDialog", "Edit multiple objects"),
        QT_TRANSLATE_NOOP("QuickTipsDialog", ":/quicktips/edit_multiple_objects"),
        QT_TRANSLATE_NOOP("QuickTipsDialog",
            "<p>Hold Ctrl (on macOS <img src=\":/quicktips/btn_cmd\" width=\"17\" height=\"17\">) and click to select "
            "several objects.</p><p>Their context menu then "
            "scans, pauses or deletes them all, sets their priority, adds them to the favourites or to the "
            "<b>Compare Sensors</b> table, or edits settings they share, such as tags, scanning intervals or channel "
            "settings.</p>") },
    { 20, QT_TRANSLATE_NOOP("QuickTipsDialog", "Drag and drop"),
        QT_TRANSLATE_NOOP("QuickTipsDialog", ":/quicktips/drag_and_drop"),
        QT_TRANSLATE_NOOP("QuickTipsDialog",
            "<p>Move objects by drag and drop in the device tree of a server and on the <b>Polyvane "
            "Overview</b>.</p><p>On the <b>Polyvane Dashboard</b>, drag and drop puts the widgets in the order you "
            "like.</p>") },
    { 9, QT_TRANSLATE_NOOP("QuickTipsDialog", "Export and import device tools"),
        QT_TRANSLATE_NOOP("QuickTipsDialog", ":/quicktips/import_devicetools"),
        QT_TRANSLATE_NOOP("QuickTipsDialog",
            "<p>Under <b>File | Settings | Device Tools</b>, the download button <img "
            "src=\":/quicktips/btn_download\" width=\"16\" height=\"16\"> exports all or the selected device tools to "
            "a .json file.</p><p>The upload button <img src=\":/quicktips/btn_upload\" width=\"16\" height=\"16\"> "
            "imports such a file: a dialog lets you pick the tools to take over. Check <b>Do not import "
            "duplicates</b> to skip tools you already have.</p>") },
    { 8, QT_TRANSLATE_NOOP("QuickTipsDialog", "Compare sensors"),
        QT_TRANSLATE_NOOP("QuickTipsDialog", ":/quicktips/compare_sensors"),
        QT_TRANSLATE_NOOP("QuickTipsDialog",
            "<p>Select sensors and choose <b>Add to Compare Sensors</b> in their context menu to add them to the "
            "<b>Compare Sensors</b> window.</p><p>Export its table of details as a .csv file. Right-click a sensor in "
            "the list on the left to remove it or to go to its <b>Overview</b> tab.</p>") },
    { 21, QT_TRANSLATE_NOOP("QuickTipsDialog", "Manage your device tree"),
        QT_TRANSLATE_NOOP("QuickTipsDialog", ":/quicktips/zoom_device_tree"),
        QT_TRANSLATE_NOOP("QuickTipsDialog",
            "<p><b>Zoom</b><br>Hold Ctrl (on macOS <img src=\":/quicktips/btn_cmd\" width=\"17\" height=\"17\">) and "
            "turn the mouse wheel, or choose <b>Large "
            "View</b> or <b>Small View</b> in the context menu of the tree.</p><p><b>Move objects</b><br>Drag and "
            "drop them, or press Ctrl+X (<img src=\":/quicktips/btn_cmd\" width=\"17\" height=\"17\">+X) and then "
            "Ctrl+V (<img src=\":/quicktips/btn_cmd\" width=\"17\" height=\"17\">+V).</p><p><b>Clone "
            "objects</b><br>Press Ctrl+C (<img src=\":/quicktips/btn_cmd\" width=\"17\" height=\"17\">+C) and then "
            "Ctrl+V (<img src=\":/quicktips/btn_cmd\" width=\"17\" height=\"17\">+V).</p>") },
    { 22, QT_TRANSLATE_NOOP("QuickTipsDialog", "Restart Vrax core and probe services"),
        QT_TRANSLATE_NOOP("QuickTipsDialog", ":/quicktips/restart_core"),
        QT_TRANSLATE_NOOP("QuickTipsDialog",
            "<p><b>Restart the core server</b><br>Open the command button of the root group, choose <b>Restart Vrax "
            "Core Server</b> and confirm with <b>Yes</b>. Every user of the web interface, the desktop application "
            "and the mobile apps is disconnected.</p><p><b>Restart a probe service</b><br>Open the command button of "
            "a local probe, choose <b>Restart Vrax Probe Service</b> and confirm with <b>Yes</b>. Disconnected "
            "probes cannot be restarted here.</p>") },
    { 5, QT_TRANSLATE_NOOP("QuickTipsDialog", "Manage value tables"),
        QT_TRANSLATE_NOOP("QuickTipsDialog", ":/quicktips/manage_value_table"),
        QT_TRANSLATE_NOOP("QuickTipsDialog",
            "<p>The button <img src=\":/quicktips/btn_pts_hor\" width=\"34\" height=\"33\"> above a value table lists "
            "all column categories: check or clear them to show or hide their columns.</p><p>Click a header to sort "
            "the table, and drag a header separator to resize a column.</p>") },
    { 1, QT_TRANSLATE_NOOP("QuickTipsDialog", "List of shortcuts"), "",
        QT_TRANSLATE_NOOP("QuickTipsDialog",
            "<p>Did you know that there are several shortcuts available for use?</p>"
            "<table cellspacing=\"0\" cellpadding=\"5\" style=\"border: 1px solid; border-collapse: collapse;\" "
            "border=\"1\">"
            "<tr><th>SHORTCUT (WINDOWS)</th><th>SHORTCUT (macOS)</th><th>FUNCTION</th></tr>"
            "<tr><td>Left arrow</td><td>Left arrow</td>"
            "<td>Collapses an object in the device tree</td></tr>"
            "<tr><td>Right arrow</td><td>Right arrow</td>"
            "<td>Expands an object in the device tree</td></tr>"
            "<tr><td>Ctrl+Left</td><td><img src=\":/quicktips/btn_cmd\" width=\"17\" height=\"17\">+Left</td>"
            "<td>Displays the previous viewpoint</td></tr>"
            "<tr><td>F5</td><td><img src=\":/quicktips/btn_cmd\" width=\"17\" height=\"17\">+R</td>"
            "<td>Refreshes the window</td></tr>"
            "<tr><td>F6 - F12</td><td>F6 - F12</td>"
            "<td>Sets a shortcut for a device tool and triggers the respective device tool</td></tr>"
            "<tr><td>Ctrl+F</td><td><img src=\":/quicktips/btn_cmd\" width=\"17\" height=\"17\">+F</td>"
            "<td>Initiates a search</td></tr>"
            "<tr><td>Ctrl+C</td><td><img src=\":/quicktips/btn_cmd\" width=\"17\" height=\"17\">+C</td>"
            "<td>Copies the selected object to the clipboard</td></tr>"
            "<tr><td>Ctrl+V</td><td><img src=\":/quicktips/btn_cmd\" width=\"17\" height=\"17\">+V</td>"
            "<td>Clones the copied or cut object to a new position</td></tr>"
            "<tr><td>Ctrl+X</td><td><img src=\":/quicktips/btn_cmd\" width=\"17\" height=\"17\">+X</td>"
            "<td>Cuts the object and copies it to the clipboard</td></tr>"
            "<tr><td>Ctrl+M</td><td><img src=\":/quicktips/btn_cmd\" width=\"17\" height=\"17\">+M</td>"
            "<td><img src=\"%1\" width=\"15\" height=\"15\" align=\"center\" valign=\"bottom\"> Opens the "
            "<b>Polyvane</b> window</td></tr>"
            "</table>") },
};

// The first three tips describe the Polyvane edition and carry its badge in the list.
constexpr int polyvaneTips = 3;
// The constructor's read and the destructor's write share this group and key; changing either
// drops the choice a user has already stored.
const QString quickTipsSettingsGroup = QStringLiteral("quickTips");
const QString showOnStartupKey = QStringLiteral("showOnStartup");

} // namespace

QuickTipsDialog::QuickTipsDialog(QWidget *parent)
    : QDialog(parent)
{
    // Has to come first: the lines below use the widgets it creates.
    buildForm();
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    m_showOnStartup->setChecked(showOnStartup());
    m_list->setWordWrap(true);
    buildTips();
    // The signals are connected after the list has been filled, so filling it cannot open a page
    // and mark a tip as seen.
    connect(m_showAllButton, &QPushButton::clicked, this, &QuickTipsDialog::showAll);
    connect(m_nextButton, &QPushButton::clicked, this, &QuickTipsDialog::showNext);
    connect(m_list, &QListWidget::currentRowChanged, this, &QuickTipsDialog::currentRowChanged);
    m_nextButton->setFocus();
    auto *splitter = findChild<QSplitter *>(QStringLiteral("splitter"));
    // Gives the list one quarter and the tip three: a size hint 740 wide yields 185 and 555. The
    // splitter keeps this proportion when its real width differs.
    const int quarter = sizeHint().width() / 4;
    splitter->setSizes({ quarter, 3 * quarter });
    // A snapshot of what was unseen when the dialog was built. It stays unchanged while tips are
    // being read, so the total and the numbers in the headlines do not shift with each tip shown.
    m_unseenIds = unseenIds();
    m_unseenTotal = int(m_unseenIds.size());
}

// Saves the check box here rather than in a button handler, so the choice is kept whichever way
// the dialog is destroyed. The check box is a child widget and is deleted after this body, so it
// can still be read.
QuickTipsDialog::~QuickTipsDialog()
{
    AppSettings settings;
    settings.beginGroup(quickTipsSettingsGroup);
    // Stored as the check state's number, 0 for unchecked and 2 for checked; showOnStartup() reads
    // it back as a bool, for which 2 counts as true.
    settings.setValue(showOnStartupKey, int(m_showOnStartup->checkState()));
    settings.endGroup();
    settings.sync();
    emit windowClosing();
}

void QuickTipsDialog::buildForm()
{
    setObjectName(QStringLiteral("QuickTipsDialog"));
    setWindowTitle(tr("Quick Tips"));
    setModal(false);
    resize(739, 463);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    QMargins margins = verticalLayout->contentsMargins();
    // Without a left margin the list reaches the edge of the window; the button row below brings
    // its own indent of 11 pixels.
    margins.setLeft(0);
    verticalLayout->setContentsMargins(margins);

    auto *splitter = new SinglePixelSplitter(Qt::Horizontal, this);
    // The constructor looks the splitter up by this name to set the pane widths, so the two
    // strings must stay the same.
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setOpaqueResize(true);
    splitter->setChildrenCollapsible(true);
    m_list = new QListWidget(splitter);
    m_list->setObjectName(QStringLiteral("quickTipsListWidget"));
    m_list->setAccessibleName(tr("Quick Tips"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setFrameShadow(QFrame::Plain);
    m_list->setLineWidth(0);
    m_list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_stack = new QStackedWidget(splitter);
    m_stack->setObjectName(QStringLiteral("quickTipsStackedWidget"));
    m_stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    splitter->addWidget(m_list);
    splitter->addWidget(m_stack);
    // Index 1 is the stack, so both panes must have been added by now. It exempts the tip pane
    // from the general setting above: the list can be dragged shut, the tip cannot.
    splitter->setCollapsible(1, false);
    // The stretch factor gives extra height to the panes and leaves the button row at its own
    // height.
    verticalLayout->addWidget(splitter, 1);

    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->setObjectName(QStringLiteral("buttonLayout"));
    margins = buttonLayout->contentsMargins();
    buttonLayout->setContentsMargins(11, 7, margins.right(), margins.bottom());
    m_showOnStartup = new QCheckBox(tr("Show New Quick Tips on Startup"), this);
    m_showOnStartup->setObjectName(QStringLiteral("cbShowOnStartup"));
    buttonLayout->addWidget(m_showOnStartup);
    buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    m_showAllButton = new QPushButton(tr("All Tips"), this);
    m_showAllButton->setObjectName(QStringLiteral("pbShowAll"));
    buttonLayout->addWidget(m_showAllButton);
    m_nextButton = new QPushButton(tr("Next Tip"), this);
    m_nextButton->setObjectName(QStringLiteral("pbNext"));
    buttonLayout->addWidget(m_nextButton);
    verticalLayout->addLayout(buttonLayout);
}

// Builds a page for each tip in the table, then enters the pages into the list and the stack in
// one pass. That shared order is what lets refreshList() use a list row as an index into m_pages
// and compare it with the stack's current index.
void QuickTipsDialog::buildTips()
{
    // The theme is read once, so the badge pictures stay as they are if the mode changes while the
    // dialog is open.
    const bool dark = darkModeActive();
    const QString badge
        = dark ? QStringLiteral(":/quicktips/desktop_pro_darkmode") : QStringLiteral(":/quicktips/desktop_pro");
    for (const QuickTip &tip : quickTips) {
        QString body = tr(tip.body);
        // The placeholder stands for the badge picture, which depends on the theme and so cannot
        // be written into the table. Only the list of shortcuts has it; the test spares the other
        // texts an arg() call without a place to fill, for which Qt prints a warning. Translations
        // of that tip have to keep the placeholder.
        if (body.contains(QLatin1String("%1")))
            body = body.arg(badge);
        // Looks at the first character, so a tip without media hands its page a null string and
        // tr() is not called for it.
        const QString media = *tip.media ? tr(tip.media) : QString();
        m_pages.append(new QuickTipsPage(tip.id, tr(tip.title), body, media));
    }
    int position = 1;
    for (QuickTipsPage *page : qAsConst(m_pages)) {
        auto *item = new QListWidgetItem(page->title());
        // position counts from 1, so with polyvaneTips at 3 the rows 0, 1 and 2 get the badge,
        // which are the tips 17, 12 and 18. A tip inserted among the first three moves the badges.
        if (position <= polyvaneTips)
            item->setIcon(QIcon(badge));
        // The row carries the tip's id because showPage() searches by id, and ids do not follow
        // the order of the rows.
        item->setData(Qt::UserRole, page->id());
        m_list->addItem(item);
        // The page was created without a parent; the stack takes ownership of it here.
        m_stack->addWidget(page);
        connect(page, &QuickTipsPage::linkClicked, this, &QuickTipsDialog::pageLinkClicked);
        ++position;
    }
}

bool QuickTipsDialog::showOnStartup()
{
    AppSettings settings;
    settings.beginGroup(quickTipsSettingsGroup);
    // Defaults to true, so new tips are shown until the user has decided otherwise.
    const bool show = settings.value(showOnStartupKey, true).toBool();
    settings.endGroup();
    return show;
}

// Returns the ids in the order of the table, not by number: with 5, 17 and 18 unseen the result is
// 17, 18, 5. This order decides which tip comes next and which number it gets.
QList<int> QuickTipsDialog::unseenIds() const
{
    QList<int> ids;
    for (const QuickTipsPage *page : m_pages) {
        if (!page->isSeen())
            ids.append(page->id());
    }
    return ids;
}

bool QuickTipsDialog::hasUnseenTips() const
{
    return !unseenIds().isEmpty();
}

QuickTipsPage *QuickTipsDialog::currentPage() const
{
    return qobject_cast<QuickTipsPage *>(m_stack->currentWidget());
}

// Switches to the mode with the list. The current page is shown once more after the mode has
// changed, which removes the number from its headline and brings the list up to date. In a new
// dialog this is the first tip, as a stacked widget makes its first page the current one, and it
// then counts as seen.
void QuickTipsDialog::browseAll()
{
    m_nextButton->hide();
    m_showAllButton->hide();
    m_list->show();
    m_newTipsMode = false;
    if (const QuickTipsPage *page = currentPage())
        showPage(page->id());
}

void QuickTipsDialog::showAll()
{
    browseAll();
}

// Switches to stepping through the unseen tips. The mode must be set before the first page is
// shown, as showPage() numbers the headline only in this mode. If nothing is unseen, the current
// page stays and the next button is disabled.
void QuickTipsDialog::browseNew()
{
    m_nextButton->show();
    // Hiding the list also keeps currentRowChanged() from acting when refreshList() moves the
    // current row.
    m_list->hide();
    m_newTipsMode = true;
    showFirstUnseenPage();
    m_showAllButton->setVisible(m_pages.size() > 1);
    // Asked after the first tip has been shown and so marked as seen: with a single unseen tip the
    // button is disabled from the start.
    m_nextButton->setEnabled(hasUnseenTips());
}

// The one place where a tip becomes visible and counts as seen. An id without a page changes
// neither the stack nor a seen mark; the list is still refreshed.
void QuickTipsDialog::showPage(int pId)
{
    const auto found = std::find_if(
        m_pages.cbegin(), m_pages.cend(), [pId](const QuickTipsPage *page) { return page->id() == pId; });
    if (found != m_pages.cend()) {
        QuickTipsPage *page = *found;
        m_stack->setCurrentWidget(page);
        // A screen reader names the pane by the tip it shows as the focus enters the tip's text.
        m_stack->setAccessibleName(page->title());
        // A reader opening the dialog reads none of the labels inside its panes: it hears the tip shown by this.
        setAccessibleDescription(page->title());
        // Must be worked out before setSeen(true) below, or no tip would ever get a number. A tip
        // that was seen before is shown without one.
        const bool numbered = m_newTipsMode && !page->isSeen();
        // The number is the place in the snapshot: with 17, 18 and 5 unseen at the start, tip 18
        // is number 2 of 3. An id that is not in the snapshot gives -1 + 1 = 0.
        page->setHeadline(numbered, int(m_unseenIds.indexOf(pId)) + 1, m_unseenTotal);
        page->setSeen(true);
    }
    // Comes after setSeen(), so the tip just shown already loses its bold type in the list.
    refreshList();
}

// Moves the list's current row to the page on show and sets unseen tips in bold.
void QuickTipsDialog::refreshList()
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (row == m_stack->currentIndex())
            m_list->setCurrentRow(row);
        QFont font = item->font();
        font.setWeight(m_pages.at(row)->isSeen() ? QFont::Normal : QFont::Bold);
        item->setFont(font);
    }
}

// Reacts to a row picked in the list. setCurrentRow() in refreshList() leads here too while the
// list is visible; the page is then shown a second time, but the row no longer changes, so the
// round ends there.
void QuickTipsDialog::currentRowChanged(int row)
{
    // With the list hidden, a second showPage() would find the tip already seen and take the
    // number off its headline. The row is -1 when the list has no current item.
    if (m_list->isVisible() && row >= 0 && row < m_list->count())
        showPage(m_list->item(row)->data(Qt::UserRole).toInt());
}

void QuickTipsDialog::showFirstUnseenPage()
{
    const QList<int> unseen = unseenIds();
    if (!unseen.isEmpty())
        showPage(unseen.first());
}

// Needs no position of its own: showPage() has marked the current tip as seen, so the first unseen
// one is the next. With 17 and 18 unseen, 17 is shown first; one click shows 18 and disables the
// button.
void QuickTipsDialog::showNext()
{
    showFirstUnseenPage();
    m_nextButton->setEnabled(hasUnseenTips());
}

// A link in a tip is the bare id of another tip: "18" opens tip 18. Text that is not a number
// becomes 0, an id that no tip in the table has, so the page stays.
void QuickTipsDialog::pageLinkClicked(const QUrl &link)
{
    showPage(link.toString().toInt());
}

// deleteLater() only posts the deletion, so the dialog is still valid for the base class call.
// WA_DeleteOnClose may ask for the deletion as well; Qt destroys the object once.
void QuickTipsDialog::closeEvent(QCloseEvent *event)
{
    deleteLater();
    QDialog::closeEvent(event);
}

#include "moc_QuickTipsDialog.cpp"

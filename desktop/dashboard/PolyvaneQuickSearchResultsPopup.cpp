/*
 * Shows filter chips, the last searches and four sections of results below a search field that
 * keeps the keyboard focus. Results come in through the add methods, which keep a limited number
 * of records and a total for each category; extendSection turns them into rows as far as the
 * checked chips allow. A toggled chip or a clearing rebuilds the sections, and each change ends in
 * resultsChanged, which settles the button, the empty text, the height and the spoken summary in
 * turn. The field's own events show, hide and place the popup, and its accessible description
 * carries the summary.
 */
#include "desktop/dashboard/PolyvaneQuickSearchResultsPopup.h"

#include "desktop/api/BaseRequest.h"
#include "desktop/widgets/ReaderNotice.h"
#include "desktop/widgets/controls/CustomLabel.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/controls/ElidedLabel.h"
#include "desktop/widgets/controls/PathElidedLabel.h"
#include "desktop/widgets/controls/StandardMultiShadowEffect.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Giving the owner to the layout's constructor installs it there, so callers can reach it through
// layout() at once.
QVBoxLayout *namedColumn(QWidget *owner, const char *name, int spacing, const QMargins &margins)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

QWidget *namedWidget(QWidget *parent, const char *name)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Labels of the items show names from servers and terms the user typed: never as rich text.
template<typename Label> Label *itemLabel(Label *label, Qt::Alignment alignment, const char *property)
{
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | alignment);
    // Mouse events pass through to the button underneath, so a click on the text counts as a click
    // on the item.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setProperty(property, true);
    return label;
}

} // namespace

// The parent is the field's window and not the field, so the popup is not clipped to the field's
// area. All later uses of the field are guarded, as it may be null.
PolyvaneQuickSearchResultsPopup::PolyvaneQuickSearchResultsPopup(QLineEdit *searchField)
    : QWidget(searchField ? searchField->window() : nullptr)
    , m_searchField(searchField)
    , m_describeTimer(new QTimer(this))
    , m_notice(new ReaderNotice(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PolyvaneQuickSearchResultsPopup"));
    if (m_searchField) {
        // Kept so that forgetDescription can put it back after a result summary has replaced it.
        m_fieldDescription = m_searchField->accessibleDescription();
        // What is typed starts another search: the end of the one before tells nothing of its results.
        connect(m_searchField, &QLineEdit::textChanged, this, [this] {
            m_searchRunning = false;
            forgetDescription();
        });
    }
    m_describeTimer->setSingleShot(true);
    m_describeTimer->setInterval(describeAfterMs);
    connect(m_describeTimer, &QTimer::timeout, this, &PolyvaneQuickSearchResultsPopup::describeResults);
    // Has to come first: the button, the chip row and the sections used below are made in it.
    buildForm();
    setFocusPolicy(Qt::NoFocus);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint);
    m_showAll->setButtonType(CustomToolButton::ghostButton);
    connect(m_showAll, &QToolButton::clicked, this, &PolyvaneQuickSearchResultsPopup::onShowAll);
    // The types are single bits, so that checkedChipTypes can combine them in one number.
    for (const int type : { 1, 2, 4, 8 })
        addChip(categoryName(type), type);
    // Added after the last chip, the expanding spacer takes the remaining width and keeps the
    // chips to the left.
    m_chipsScrollAreaWidget->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Sections without results are hidden from the start.
    rebuildSections();
    setResultsVisible(false);
    // The popup filters its own events too, so that key presses that reach it can be handed to the
    // field.
    installEventFilter(this);
    if (m_searchField)
        m_searchField->installEventFilter(this);
    // Nothing here takes the focus from the field: typing goes on there while the popup is open.
    const QList<QWidget *> descendants = findChildren<QWidget *>();
    for (QWidget *widget : descendants)
        widget->setFocusPolicy(Qt::NoFocus);
    setGraphicsEffect(new StandardMultiShadowEffect(4, this));
    hide();
}

PolyvaneQuickSearchResultsPopup::~PolyvaneQuickSearchResultsPopup() = default;

void PolyvaneQuickSearchResultsPopup::buildForm()
{
    // Only a starting size: updatePosition later takes the width from the field and updateHeight
    // works out the height.
    resize(546, 618);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    policy.setHorizontalStretch(7);
    setSizePolicy(policy);
    QVBoxLayout *root = namedColumn(this, "verticalLayout_10", 0, {});

    QWidget *chipAreaLastSearch = namedWidget(this, "chipAreaLastSearchWidget");
    chipAreaLastSearch->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    QVBoxLayout *chipAreaLayout = namedColumn(chipAreaLastSearch, "chipAreaLastSearchWIdgetLayout", 0, {});
    QWidget *chipWidget = namedWidget(chipAreaLastSearch, "chipWidget");
    QVBoxLayout *chipWidgetLayout = namedColumn(chipWidget, "chipWidgetLayout", -1, {});
    m_chipsScrollArea = new QScrollArea(chipWidget);
    m_chipsScrollArea->setObjectName(QStringLiteral("chipsScrollArea"));
    m_chipsScrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_chipsScrollArea->setFixedHeight(itemHeight);
    m_chipsScrollArea->setFrameShape(QFrame::NoFrame);
    m_chipsScrollArea->setFrameShadow(QFrame::Plain);
    m_chipsScrollArea->setLineWidth(0);
    m_chipsScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chipsScrollArea->setWidgetResizable(true);
    // Made without a parent, because setWidget below hands it to the scroll area, which then owns
    // it.
    m_chipsScrollAreaWidget = namedWidget(nullptr, "chipsScrollAreaWidget");
    m_chipsScrollAreaWidget->setGeometry(0, 0, 546, itemHeight);
    m_chipsScrollAreaWidget->setFixedHeight(itemHeight);
    auto *chipRow = new QHBoxLayout(m_chipsScrollAreaWidget);
    chipRow->setObjectName(QStringLiteral("chipScrollAreaWidgetLayout"));
    chipRow->setSpacing(8);
    chipRow->setContentsMargins(12, 0, 12, 0);
    m_chipsScrollArea->setWidget(m_chipsScrollAreaWidget);
    chipWidgetLayout->addWidget(m_chipsScrollArea);
    chipAreaLayout->addWidget(chipWidget);

    m_lastSearchesWidget = namedWidget(chipAreaLastSearch, "lastSearchesWidget");
    QVBoxLayout *lastSearchesLayout = namedColumn(m_lastSearchesWidget, "LastSearchesWidgetLayout", 0, { 8, 0, 8, 0 });
    m_lastSearchesLabel = new CustomLabel(m_lastSearchesWidget);
    m_lastSearchesLabel->setObjectName(QStringLiteral("lastSearchesLabel"));
    QFont labelFont = m_lastSearchesLabel->font();
    labelFont.setPointSize(13);
    m_lastSearchesLabel->setFont(labelFont);
    m_lastSearchesLabel->setText(tr("Last searches"));
    m_lastSearchesList = new QListWidget(m_lastSearchesWidget);
    m_lastSearchesList->setObjectName(QStringLiteral("lastSearchesList"));
    m_lastSearchesList->setFrameShape(QFrame::NoFrame);
    lastSearchesLayout->addWidget(m_lastSearchesLabel);
    lastSearchesLayout->addWidget(m_lastSearchesList);
    chipAreaLayout->addWidget(m_lastSearchesWidget);
    root->addWidget(chipAreaLastSearch);

    m_contentWidget = namedWidget(this, "contentWidget");
    QVBoxLayout *contentLayout = namedColumn(m_contentWidget, "verticalLayout_2", 12, { 8, 16, 8, 16 });
    m_scrollArea = new QScrollArea(m_contentWidget);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_scrollArea->setWidgetResizable(true);
    m_scrollAreaWidgetContents = namedWidget(nullptr, "scrollAreaWidgetContents");
    m_scrollAreaWidgetContents->resize(513, m_scrollAreaWidgetContents->height());
    // The layout has to be in place before addCategory, which adds its section to the layout of
    // this widget.
    namedColumn(m_scrollAreaWidgetContents, "verticalLayout_8", 16, {});
    addCategory(1, "probeResults", "probeLabel", "probeList");
    addCategory(2, "groupResults", "groupLabel", "groupList");
    addCategory(4, "deviceResults", "deviceLabel", "deviceList");
    addCategory(8, "sensorResults", "sensorLabel", "sensorList");
    m_scrollArea->setWidget(m_scrollAreaWidgetContents);
    contentLayout->addWidget(m_scrollArea);
    m_labelNoResults = new CustomLabel(m_contentWidget);
    m_labelNoResults->setObjectName(QStringLiteral("labelNoResults"));
    m_labelNoResults->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_labelNoResults->setTextInteractionFlags(Qt::NoTextInteraction);
    m_labelNoResults->setText(tr("No search results"));
    contentLayout->addWidget(m_labelNoResults);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    QMargins buttonMargins = buttonRow->contentsMargins();
    buttonMargins.setTop(0);
    buttonRow->setContentsMargins(buttonMargins);
    // This stretch and the one after the button share the free width and so centre the button.
    buttonRow->addStretch();
    m_showAll = new CustomToolButton(m_contentWidget);
    m_showAll->setObjectName(QStringLiteral("tbShowAll"));
    m_showAll->setText(tr("Show All"));
    buttonRow->addWidget(m_showAll);
    buttonRow->addStretch();
    contentLayout->addLayout(buttonRow);
    root->addWidget(m_contentWidget);
}

void PolyvaneQuickSearchResultsPopup::addCategory(
    int type, const char *sectionName, const char *titleName, const char *listName)
{
    // Indexed by the number of categories made so far, so the names follow the order of the
    // addCategory calls. There are four names: a fifth category needs a fifth entry.
    static const char *const layoutNames[]
        = { "verticalLayout_3", "verticalLayout_4", "verticalLayout_5", "verticalLayout_6" };
    Category category;
    category.type = type;
    category.section = namedWidget(m_scrollAreaWidgetContents, sectionName);
    QVBoxLayout *layout = namedColumn(category.section, layoutNames[m_categories.size()], 0, {});
    category.title = new CustomLabel(category.section);
    category.title->setObjectName(QLatin1String(titleName));
    category.title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    category.title->setMinimumHeight(28);
    category.title->setTextInteractionFlags(Qt::NoTextInteraction);
    category.list = new QListWidget(category.section);
    category.list->setObjectName(QLatin1String(listName));
    category.list->setFrameShape(QFrame::NoFrame);
    category.list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    category.list->setTabKeyNavigation(false);
    category.list->setProperty("showDropIndicator", false);
    category.list->setDefaultDropAction(Qt::IgnoreAction);
    // Rows are not selected at all; the button placed in each row handles the click.
    category.list->setSelectionMode(QAbstractItemView::NoSelection);
    category.list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (type == 2) {
        category.list->setResizeMode(QListView::Fixed);
        category.list->setBatchSize(100);
    }
    layout->addWidget(category.title);
    layout->addWidget(category.list);
    m_scrollAreaWidgetContents->layout()->addWidget(category.section);
    m_categories.append(category);
}

void PolyvaneQuickSearchResultsPopup::addChip(const QString &text, const QVariant &data)
{
    auto *chip = new QPushButton(text, m_chipsScrollAreaWidget);
    chip->setCheckable(true);
    chip->setCursor(Qt::PointingHandCursor);
    // Carries the type bit, which setCheckedChips and checkedChipTypes read back from the button.
    chip->setProperty("chipData", data);
    chip->setProperty("chipButton", true);
    m_chipsScrollAreaWidget->layout()->addWidget(chip);
    // clicked comes from a click but not from setChecked, whereas toggled comes with either. So
    // setCheckedChips rebuilds the sections without reporting a filter click.
    connect(chip, &QPushButton::clicked, this,
        [this, chip, data](bool checked) { emit chipFilterClicked(chip->text(), data, checked); });
    connect(chip, &QPushButton::toggled, this, &PolyvaneQuickSearchResultsPopup::rebuildSections);
}

QString PolyvaneQuickSearchResultsPopup::categoryName(int type)
{
    // Only single bits have a name: 0 or a combination such as 3 ends in the default branch and
    // gives an empty string.
    switch (type) {
    case 1:
        return tr("Probes");
    case 2:
        return tr("Groups");
    case 4:
        return tr("Devices");
    case 8:
        return tr("Sensors");
    default:
        qDebug() << "Polyvane quick search result type is not implemented: " << BaseRequest::ObjectType(type);
        return QString();
    }
}

void PolyvaneQuickSearchResultsPopup::setChipsVisible(bool visible)
{
    m_chipsScrollArea->setVisible(visible);
    updateHeight();
}

void PolyvaneQuickSearchResultsPopup::setLastSearchesVisible(bool visible)
{
    m_lastSearchesWidget->setVisible(visible);
    updateHeight();
}

void PolyvaneQuickSearchResultsPopup::setResultsVisible(bool visible)
{
    m_resultsVisible = visible;
    m_contentWidget->setVisible(visible);
    updateHeight();
    // Hiding the results also gives the field its own description back, since describeResultsSoon
    // then takes its other branch.
    describeResultsSoon();
}

void PolyvaneQuickSearchResultsPopup::setCheckedChips(const QList<QVariant> &filters)
{
    QList<int> types;
    for (const QVariant &filter : filters)
        types << filter.toInt();
    const QList<QPushButton *> chips = m_chipsScrollAreaWidget->findChildren<QPushButton *>();
    // Chips whose type is not in the list are unchecked, so an empty list removes the filter. Each
    // chip that really changes emits toggled and rebuilds the sections.
    for (QPushButton *chip : chips)
        chip->setChecked(types.contains(chip->property("chipData").toInt()));
}

int PolyvaneQuickSearchResultsPopup::checkedChipTypes() const
{
    // With the chips for 2 and 8 checked the result is 10; with none checked it is 0.
    int types = 0;
    const QList<QPushButton *> chips = m_chipsScrollAreaWidget->findChildren<QPushButton *>();
    for (const QPushButton *chip : chips) {
        if (chip->isChecked())
            types |= chip->property("chipData").toInt();
    }
    return types;
}

bool PolyvaneQuickSearchResultsPopup::isFilteredOut(int type) const
{
    const int checked = checkedChipTypes();
    // No checked chip means no filter. With 10 checked, type 4 is filtered out, as 10 & 4 is 0,
    // and type 8 stays.
    return checked != 0 && !(checked & type);
}

void PolyvaneQuickSearchResultsPopup::setLastSearches(const QList<QPair<QString, int>> &searches)
{
    m_lastSearchesList->clear();
    for (const auto &[term, filter] : searches)
        addLastSearchItem(term, filter);
}

PolyvaneQuickSearchResultsPopup::Category *PolyvaneQuickSearchResultsPopup::category(int type)
{
    // The pointer leads into m_categories itself, so changes through it are kept. An unknown type
    // gives nullptr.
    for (Category &category : m_categories) {
        if (category.type == type)
            return &category;
    }
    return nullptr;
}

void PolyvaneQuickSearchResultsPopup::clearResults()
{
    for (Category &category : m_categories) {
        category.kept.clear();
        category.total = 0;
    }
    // Only records and totals are cleared above; this empties the lists and hides the sections.
    // Checked chips stay checked.
    rebuildSections();
}

template<typename Record>
void PolyvaneQuickSearchResultsPopup::addResults(int type, const QList<Record> &records, int total)
{
    Category *target = category(type);
    // Calls for one type add up until clearResults. A negative total stands for the size of the
    // batch: 3 records with -1 add 3, while 20 records with a total of 57 add 57.
    target->total += total < 0 ? int(records.size()) : total;
    for (const Record &record : records) {
        // Records beyond the largest number ever shown are not kept, but the total above still
        // counts them.
        if (target->kept.size() >= itemsWithChip)
            break;
        target->kept.append(record);
    }
    // Extends the section and does not refill it, so rows already shown keep their widgets while
    // further batches arrive.
    extendSection(*target);
    resultsChanged();
}

void PolyvaneQuickSearchResultsPopup::addProbeResults(const QList<PGDObject> &probes, int total)
{
    addResults(1, probes, total);
}

void PolyvaneQuickSearchResultsPopup::addGroupResults(const QList<PGDObject> &groups, int total)
{
    addResults(2, groups, total);
}

void PolyvaneQuickSearchResultsPopup::addDeviceResults(const QList<PGDObject> &devices, int total)
{
    addResults(4, devices, total);
}

void PolyvaneQuickSearchResultsPopup::addSensorResults(const QList<Sensor> &sensors, int total)
{
    addResults(8, sensors, total);
}

bool PolyvaneQuickSearchResultsPopup::hasVisibleResults() const
{
    for (const Category &category : m_categories) {
        if (!isFilteredOut(category.type) && category.total > 0)
            return true;
    }
    return false;
}

void PolyvaneQuickSearchResultsPopup::rebuildSections()
{
    // Refilled from the kept records, since a chip changes both which sections show and how many
    // rows each may have; no new search is needed for that.
    for (Category &category : m_categories)
        fillSection(category);
    resultsChanged();
}

void PolyvaneQuickSearchResultsPopup::resultsChanged()
{
    // The button and the label come before the height, because their visibility changes what
    // updateHeight measures.
    updateShowAllButton();
    updateNoResultsLabel();
    updateHeight();
    describeResultsSoon();
}

void PolyvaneQuickSearchResultsPopup::describeResultsSoon()
{
    // start() restarts a running timer, so batches in quick succession lead to one announcement
    // after the last. While nothing is found yet the field keeps its own description; that there
    // are no results is told only when setSearchRunning reports the end.
    if (m_resultsVisible && hasVisibleResults())
        m_describeTimer->start();
    else
        forgetDescription();
}

// Back to the field's own description, which also lets a reader speak a count again that it spoke before.
void PolyvaneQuickSearchResultsPopup::forgetDescription()
{
    // A timer still running would otherwise write the summary back after this.
    m_describeTimer->stop();
    if (m_searchField)
        m_searchField->setAccessibleDescription(m_fieldDescription);
}

void PolyvaneQuickSearchResultsPopup::setSearchRunning(bool running)
{
    // Worked out before the member is overwritten. Only a change from running to not running
    // counts, so a repeated false, or the end of a search after the text was changed, announces
    // nothing.
    const bool ended = !running && m_searchRunning;
    m_searchRunning = running;
    if (ended && m_resultsVisible) {
        // The summary is given right now, so a pending announcement is dropped.
        m_describeTimer->stop();
        describeResults();
    }
}

void PolyvaneQuickSearchResultsPopup::describeResults()
{
    if (!m_searchField)
        return;
    QStringList shown;
    for (const Category &category : std::as_const(m_categories)) {
        // isHidden asks for the section's own state; isVisible would be false for every section
        // while the popup itself is not shown.
        if (!category.section->isHidden())
            shown << category.title->text();
    }
    // Joins the section titles, which contain the totals, for example "Devices (3), Sensors (12)".
    const QString text = shown.isEmpty() ? m_labelNoResults->text() : shown.join(QStringLiteral(", "));
    // A summary that the field already carries is not spoken a second time.
    if (text == m_searchField->accessibleDescription())
        return;
    m_searchField->setAccessibleDescription(text);
    m_notice->tell(text);
}

QWidget *PolyvaneQuickSearchResultsPopup::addItem(QListWidget *list, const QMargins &margins)
{
    // Made without a parent, as the list takes the button over in setItemWidget below; clearing
    // the list then disposes of the button along with its row.
    auto *button = new QPushButton;
    button->setProperty("searchResultItem", true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(itemHeight);
    // Made after the constructor's pass: a click on an item must not take the focus, whose loss hides the popup.
    button->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(button);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    // Giving the list to the constructor already appends the item. The size hint sets the row
    // height, which the height sums elsewhere count on being itemHeight.
    auto *item = new QListWidgetItem(list);
    item->setSizeHint(QSize(button->sizeHint().width(), itemHeight));
    list->setItemWidget(item, button);
    return button;
}

void PolyvaneQuickSearchResultsPopup::fillSection(Category &category)
{
    // With the list empty, extendSection begins at row 0 and builds all rows anew.
    category.list->clear();
    extendSection(category);
}

void PolyvaneQuickSearchResultsPopup::extendSection(Category &category)
{
    // Rows and title are left as they are while the section is filtered out; the rebuild after the
    // next chip change brings them up to date.
    if (isFilteredOut(category.type)) {
        category.section->hide();
        return;
    }
    const int limit = checkedChipTypes() == 0 ? itemsWithoutChip : itemsWithChip;
    // Starts behind the rows already there. Were the limit 5, a list with 3 rows and 8 kept
    // records would get the records 3 and 4.
    for (int row = category.list->count(); row < category.kept.size() && row < limit; ++row)
        addResultItem(category, category.kept.at(row));
    // Shows the total and not the number of rows, so it can be larger than what is listed.
    category.title->setText(QStringLiteral("%1 (%2)").arg(categoryName(category.type)).arg(category.total));
    // High enough for all its rows plus the frame at top and bottom, so the list itself need not
    // scroll; the scroll area around the sections does that.
    category.list->setFixedHeight(category.list->count() * itemHeight + 2 * category.list->frameWidth());
    category.section->setVisible(category.total > 0);
    const int titleHeight = qMax(category.title->minimumHeight(), category.title->sizeHint().height());
    // Fixed as well, because updateHeight adds up the section heights without waiting for a layout
    // pass.
    category.section->setFixedHeight(category.list->height() + titleHeight + category.section->layout()->spacing());
}

void PolyvaneQuickSearchResultsPopup::addResultItem(Category &category, const VraxObject &object)
{
    QWidget *button = addItem(category.list, { 8, 0, 8, 0 });
    button->layout()->addWidget(
        itemLabel(new ElidedLabel(object.name(), Qt::ElideRight), Qt::AlignBottom, "searchResultMainLabel"));
    button->layout()->addWidget(itemLabel(new PathElidedLabel(object.pathList(true, false), nullptr, Qt::ElideMiddle),
        Qt::AlignTop, "searchResultSecondaryLabel"));
    // The cast holds because addItem makes a QPushButton. The record is captured by value, so the
    // click does not depend on the kept list, which clearResults empties.
    connect(static_cast<QPushButton *>(button), &QPushButton::clicked, this,
        [this, object] { emit objectActivated(object); });
}

void PolyvaneQuickSearchResultsPopup::addLastSearchItem(const QString &term, int filter)
{
    QWidget *button = addItem(m_lastSearchesList, { 8, 5, 8, 0 });
    // Zero and negative filters both read as no filter, which also keeps them away from
    // categoryName here.
    const QString filterText
        = filter <= 0 ? tr("Filter: No filter applied") : tr("Filter: %1").arg(categoryName(filter));
    button->layout()->addWidget(
        itemLabel(new ElidedLabel(term, Qt::ElideRight), Qt::AlignTop, "searchResultMainLabel"));
    button->layout()->addWidget(
        itemLabel(new ElidedLabel(filterText, Qt::ElideRight), Qt::AlignTop, "searchResultSecondaryLabel"));
    // Set again with each added item, from a row count that already includes the new one.
    m_lastSearchesWidget->setFixedHeight(m_lastSearchesList->count() * itemHeight
        + m_lastSearchesLabel->sizeHint().height() + 2 * m_lastSearchesList->frameWidth());
    m_lastSearchesWidget->setAutoFillBackground(true);
    // The term is captured as a copy. On a click the search is requested first; setting the
    // field's text then emits textChanged if the term differs, which resets the running state and
    // the description.
    connect(static_cast<QPushButton *>(button), &QPushButton::clicked, this, [this, term, filter] {
        emit retriggerSearch(term, filter);
        if (m_searchField)
            m_searchField->setText(term);
        // Reported as if the matching chip had been clicked: checked for a positive filter,
        // unchecked otherwise. For 0 the name is empty.
        emit chipFilterClicked(categoryName(filter), QVariant(filter), filter > 0);
    });
}

void PolyvaneQuickSearchResultsPopup::updateShowAllButton()
{
    bool more = false;
    // More exists where a section that is not filtered out has a larger total than rows: 12 found
    // and 5 listed show the button, 5 found and 5 listed do not.
    for (const Category &category : std::as_const(m_categories))
        more = more || (!isFilteredOut(category.type) && category.total > category.list->count());
    m_showAll->setVisible(more);
}

void PolyvaneQuickSearchResultsPopup::updateNoResultsLabel()
{
    m_labelNoResults->setVisible(!hasVisibleResults());
}

void PolyvaneQuickSearchResultsPopup::updateHeight()
{
    // Adds up the parts that are not hidden, by their own state, so the sum is also right while
    // the popup is not shown.
    int height = 0;
    if (!m_chipsScrollArea->isHidden()) {
        m_chipsScrollArea->setFixedWidth(width());
        height += m_chipsScrollArea->height();
    }
    if (!m_lastSearchesWidget->isHidden()) {
        m_lastSearchesWidget->setFixedWidth(width());
        height += m_lastSearchesLabel->sizeHint().height() + m_lastSearchesList->count() * itemHeight
            + 2 * m_lastSearchesList->frameWidth();
    }
    if (!m_contentWidget->isHidden()) {
        // Shown again first, since an earlier pass without sections may have hidden it.
        m_scrollArea->show();
        int sections = 0;
        const int spacing = m_scrollAreaWidgetContents->layout()->spacing();
        for (const Category &category : std::as_const(m_categories)) {
            if (category.section->isHidden())
                continue;
            // Spacing counts only between shown sections: two of 100 and 60 with a spacing of 16
            // make 176.
            if (sections > 0)
                sections += spacing;
            sections += category.section->height();
        }
        if (sections <= 0)
            m_scrollArea->hide();
        m_scrollAreaWidgetContents->setFixedHeight(sections);
        // The contents keep their full height while the area stops at the maximum, so longer
        // results scroll.
        m_scrollArea->setFixedHeight(qMin(sections, maximumResultsHeight));
        m_contentWidget->setFixedWidth(width());
        // Applies the new size at once; otherwise height() below could still give the one from
        // before this change.
        m_contentWidget->adjustSize();
        height += m_contentWidget->height();
    }
    setFixedHeight(height);
}

void PolyvaneQuickSearchResultsPopup::updatePosition()
{
    if (!m_searchField)
        return;
    resize(m_searchField->width(), height());
    // The popup is a child of the window, so the lower left corner of the field is translated into
    // the window's coordinates.
    move(m_searchField->mapTo(m_searchField->window(), QPoint(0, m_searchField->height())));
}

bool PolyvaneQuickSearchResultsPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (m_searchField && watched == m_searchField) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
            updatePosition();
            break;
        // The popup follows the focus: shown and raised above its siblings when the field gets it,
        // hidden when the field loses it. The last searches are requested only for an empty field.
        case QEvent::FocusIn:
            show();
            raise();
            if (m_searchField->text().isEmpty())
                emit loadLastFiveSearches();
            break;
        case QEvent::FocusOut:
            hide();
            break;
        default:
            break;
        }
        // The field's events are only watched; false lets the field handle them as usual.
        return false;
    }
    if (watched == this && event->type() == QEvent::KeyPress && m_searchField) {
        // A key press that reaches the popup is delivered to the field, so typing continues there;
        // true keeps the popup from handling it as well.
        QCoreApplication::sendEvent(m_searchField, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PolyvaneQuickSearchResultsPopup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // These three parts have fixed widths, which a layout cannot stretch, so they are set again
    // whenever the popup's size changes.
    m_contentWidget->setFixedWidth(width());
    m_chipsScrollArea->setFixedWidth(width());
    m_lastSearchesWidget->setFixedWidth(width());
}

void PolyvaneQuickSearchResultsPopup::showEvent(QShowEvent *event)
{
    // Placed anew on each showing, as the field gets no move event of its own when only a widget
    // around it has moved. The height follows once the width is settled.
    updatePosition();
    QWidget::showEvent(event);
    updateHeight();
}

#include "moc_PolyvaneQuickSearchResultsPopup.cpp"

#include "TreeView.h"

#include "TreeItemDelegate.h"
#include "TreeModel.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "shared/SpinnerWidget.h"
#include "shared/VraxDesktopApplication.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

namespace VraxConfigViewer {

namespace {

CustomToolButton *ghostButton(QWidget *parent, const char *objectName)
{
    auto *button = new CustomToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setButtonType(CustomToolButton::ghostButton);
    return button;
}

} // namespace

TreeView::TreeView(QSplitter *splitter, QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TreeView"));
    resize(496, 359);
    setupUi();

    m_model = new TreeModel(this);
    m_treeView->setModel(m_model);
    m_treeView->setItemDelegate(new TreeItemDelegate(this));

    m_searchDelay.setSingleShot(true);
    m_searchDelay.setInterval(searchDelayMs);
    connect(&m_searchDelay, &QTimer::timeout, this, &TreeView::startSearch);

    connect(m_model, &TreeModel::searchFinished, this, &TreeView::searchFinished);
    connect(m_btnClose, &QAbstractButton::clicked, this, &QObject::deleteLater);
    connect(m_btnSearch, &QAbstractButton::clicked, this, [this] { activateSearchBar(true); });
    connect(m_lineSearch, &QLineEdit::textChanged, this, &TreeView::searchItem);
    connect(m_lineSearch, &QLineEdit::returnPressed, this, &TreeView::findNext);
    connect(m_btnSearchNext, &QAbstractButton::clicked, this, &TreeView::findNext);
    connect(m_btnSearchPrevious, &QAbstractButton::clicked, this, &TreeView::findPrevious);
    connect(m_treeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { showSearchResultText({}); });
    for (auto signal : { &QTreeView::expanded, &QTreeView::collapsed })
        connect(m_treeView, signal, this, [this] { m_treeView->resizeColumnToContents(0); });

    for (QWidget *button : { m_btnSearchPrevious, m_btnSearchNext }) {
        button->hide();
        button->setEnabled(false);
    }
    m_lblSearchResult->hide();
    m_lineSearch->hide();
    m_spinnerSearch->hide();
    const bool dark = VraxDesktopApplication::instance() && VraxDesktopApplication::instance()->darkModeActive();
    m_lineSearch->setIcon(
        QIcon(dark ? QStringLiteral(":/common/search_magnifier_dark") : QStringLiteral(":/common/search_magnifier")),
        CustomLineEdit::IconLeft);

    splitter->addWidget(this);
}

void TreeView::setupUi()
{
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(4);
    verticalLayout->setContentsMargins(16, 0, 16, 0);

    auto *horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(4);
    m_lineFileName = new CustomLineEdit(this);
    m_lineFileName->setObjectName(QStringLiteral("lineFileName"));
    m_lineFileName->setReadOnly(true);
    m_lineFileName->setFrame(false);
    m_lineFileName->setAutoFillBackground(true);
    m_btnSearch = ghostButton(this, "btnSearch");
    m_btnSearch->setCheckable(true);
    m_btnClose = ghostButton(this, "btnClose");
    m_btnClose->setToolTip(tr("Close the file"));
    horizontalLayout->addWidget(m_lineFileName);
    horizontalLayout->addWidget(m_btnSearch);
    horizontalLayout->addWidget(m_btnClose);
    verticalLayout->addLayout(horizontalLayout);

    auto *searchLayout = new QHBoxLayout();
    searchLayout->setObjectName(QStringLiteral("searchLayout"));
    searchLayout->setSpacing(0);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    m_lineSearch = new CustomLineEdit(this);
    m_lineSearch->setObjectName(QStringLiteral("lineSearch"));
    m_lineSearch->setPlaceholderText(tr("Search"));
    m_lineSearch->setClearButtonEnabled(true);
    m_spinnerSearch = new SpinnerWidget(this, true);
    m_spinnerSearch->setObjectName(QStringLiteral("spinnerSearch"));
    m_spinnerSearch->setFixedSize(20, 20);
    m_lblSearchResult = new QLabel(this);
    m_lblSearchResult->setObjectName(QStringLiteral("lblSearchResult"));
    m_lblSearchResult->setTextFormat(Qt::PlainText);
    auto *horizontalLayout2 = new QHBoxLayout();
    horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout2->setSpacing(4);
    horizontalLayout2->setContentsMargins(4, -1, -1, -1);
    m_btnSearchNext = ghostButton(this, "btnSearchNext");
    m_btnSearchPrevious = ghostButton(this, "btnSearchPrevious");
    horizontalLayout2->addWidget(m_btnSearchNext);
    horizontalLayout2->addWidget(m_btnSearchPrevious);
    searchLayout->addWidget(m_lineSearch);
    searchLayout->addWidget(m_spinnerSearch);
    searchLayout->addWidget(m_lblSearchResult);
    searchLayout->addLayout(horizontalLayout2);
    verticalLayout->addLayout(searchLayout);

    m_treeView = new QTreeView(this);
    m_treeView->setObjectName(QStringLiteral("treeView"));
    m_treeView->setFrameShadow(QFrame::Plain);
    m_treeView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_treeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_treeView->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeView->header()->setVisible(false);
    // Every line is one line of text: the view then measures one row instead of every row of a large file.
    m_treeView->setUniformRowHeights(true);
    verticalLayout->addWidget(m_treeView);
}

void TreeView::setFileName(const QString &fileName)
{
    m_lineFileName->setText(fileName);
}

void TreeView::activateSearchBar(bool calledFromButton)
{
    const bool visible = calledFromButton ? m_btnSearch->isChecked() : true;
    for (QWidget *widget : { static_cast<QWidget *>(m_btnSearchPrevious), static_cast<QWidget *>(m_btnSearchNext),
             static_cast<QWidget *>(m_lineSearch) })
        widget->setVisible(visible);
    if (visible) {
        m_lineSearch->selectAll();
        m_lineSearch->setFocus();
    }
}

void TreeView::searchItem(const QString &filter)
{
    m_btnSearchNext->setEnabled(false);
    m_btnSearchPrevious->setEnabled(false);
    // Whatever still runs was asked for an older text: its result must not show up later.
    m_searchDelay.stop();
    m_model->cancelSearch();
    if (filter.isEmpty()) {
        setSpinnerRunning(false);
        clearMatches();
        return;
    }
    setSpinnerRunning(true);
    showSearchResultText({});
    m_searchDelay.start();
}

void TreeView::startSearch()
{
    m_model->startSearch(QRegularExpression(m_lineSearch->text()));
}

void TreeView::clearMatches()
{
    m_treeView->selectionModel()->clear();
    m_foundItems.clear();
    m_currentMatch = 0;
}

void TreeView::showSearchResultText(const QString &text)
{
    m_lblSearchResult->setText(text);
    m_lblSearchResult->setVisible(!text.isEmpty());
}

void TreeView::setSpinnerRunning(bool running)
{
    m_spinnerSearch->setVisible(running);
    if (running)
        m_spinnerSearch->start();
    else
        m_spinnerSearch->stop();
}

void TreeView::searchFinished(const QModelIndexList &foundModelItems)
{
    m_treeView->selectionModel()->clear();
    m_foundItems = foundModelItems;
    m_currentMatch = 0;
    m_btnSearchNext->setEnabled(!m_foundItems.isEmpty());
    m_btnSearchPrevious->setEnabled(!m_foundItems.isEmpty());
    if (m_foundItems.isEmpty())
        showSearchResultText(tr("No items found"));
    else
        showCurrentMatch();
    setSpinnerRunning(false);
}

void TreeView::showCurrentMatch()
{
    const QModelIndex found = m_foundItems.value(m_currentMatch);
    if (!found.isValid())
        return;
    m_treeView->scrollTo(found, QAbstractItemView::EnsureVisible);
    m_treeView->selectionModel()->select(found, QItemSelectionModel::ClearAndSelect);
    showSearchResultText(tr("Item %1 of %2").arg(m_currentMatch + 1).arg(m_foundItems.size()));
}

void TreeView::findNext()
{
    if (m_foundItems.isEmpty())
        return;
    m_currentMatch = m_currentMatch + 1 < m_foundItems.size() ? m_currentMatch + 1 : 0;
    showCurrentMatch();
}

void TreeView::findPrevious()
{
    if (m_foundItems.isEmpty())
        return;
    m_currentMatch = m_currentMatch > 0 ? m_currentMatch - 1 : int(m_foundItems.size()) - 1;
    showCurrentMatch();
}

void TreeView::cancelSearch()
{
    for (QWidget *button : { m_btnSearchNext, m_btnSearchPrevious }) {
        button->hide();
        button->setEnabled(false);
    }
    showSearchResultText({});
    m_lineSearch->hide();
    setSpinnerRunning(false);
    m_searchDelay.stop();
    m_model->cancelSearch();
    m_lineSearch->clear();
    clearMatches();
}

void TreeView::setStorage(AbstractConfigStorage *storage)
{
    m_model->setStorage(storage);
    // A file that could not be read leaves the tree empty.
    if (m_model->rowCount() > 0)
        m_treeView->expand(m_model->index(0, 0));
}

} // namespace VraxConfigViewer

#include "moc_TreeView.cpp"

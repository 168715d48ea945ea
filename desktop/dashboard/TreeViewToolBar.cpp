#include "TreeViewToolBar.h"

#include "StatusFilterComboBoxModel.h"
#include "desktop/widgets/ToolkitResources.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/controls/MultiSelectComboBox.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QHBoxLayout>

TreeViewToolBar::TreeViewToolBar(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    setControlAction(m_expandAll, tr("Expand All"));
    m_expandAll->setButtonType(CustomToolButton::ghostButton);
    setControlAction(m_collapseAll, tr("Collapse All"));
    m_collapseAll->setButtonType(CustomToolButton::ghostButton);
    updateExpandCollapseIcons(false);
    connect(m_expandAll, &QToolButton::clicked, this, &TreeViewToolBar::expandAll);
    connect(m_collapseAll, &QToolButton::clicked, this, &TreeViewToolBar::collapseAll);

    m_statusModel = new StatusFilterComboBoxModel(m_filterComboBox);
    m_filterComboBox->setModel(m_statusModel);
    m_filterComboBox->setRevertOnClose(true);
    m_filterComboBox->setFirstButton(tr("Reset"), CustomToolButton::ghostButton);
    m_filterComboBox->setSecondButton(tr("Apply"), CustomToolButton::secondaryButton);
    connect(m_filterComboBox, &MultiSelectComboBox::firstButtonClicked, this, &TreeViewToolBar::reset);
    connect(m_filterComboBox, &MultiSelectComboBox::secondButtonClicked, this, &TreeViewToolBar::apply);
}

void TreeViewToolBar::setupUi()
{
    initToolkitResources();
    setObjectName(QStringLiteral("TreeViewToolBar"));
    setWindowTitle(tr("Form"));
    resize(375, 39);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("headerWidget"));
    outer->addWidget(header);
    auto *layout = new QHBoxLayout(header);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(8);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->addStretch();
    m_filterComboBox = new MultiSelectComboBox(header);
    m_filterComboBox->setObjectName(QStringLiteral("filterComboBox"));
    setComboBoxName(m_filterComboBox, tr("Status filter"));
    layout->addWidget(m_filterComboBox);
    auto makeButton = [header, layout](const QString &name) {
        auto *button = new CustomToolButton(header);
        button->setObjectName(name);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setText(QString());
        layout->addWidget(button);
        return button;
    };
    m_collapseAll = makeButton(QStringLiteral("collapseAll"));
    m_expandAll = makeButton(QStringLiteral("expandAll"));
}

void TreeViewToolBar::updateExpandCollapseIcons(bool enabled)
{
    m_expandAll->setEnabled(enabled);
    m_collapseAll->setEnabled(enabled);
    const QString suffix = QString(darkModeActive() ? QStringLiteral("_dark") : QString())
        + (enabled ? QString() : QStringLiteral("_disabled"));
    m_expandAll->setIcon(QIcon(QStringLiteral(":/svg/expand_all") + suffix));
    m_collapseAll->setIcon(QIcon(QStringLiteral(":/svg/collapse_all") + suffix));
}

void TreeViewToolBar::setStatusCounts(const StatusStore &counts)
{
    m_statusModel->updateCounts(counts);
}

void TreeViewToolBar::apply()
{
    m_filterComboBox->acceptAndClosePopup();
    emit filterChanged(m_statusModel->selectedStatuses());
}

void TreeViewToolBar::reset()
{
    m_statusModel->setAllDataPointsAsDeselected();
    apply();
}

#include "moc_TreeViewToolBar.cpp"

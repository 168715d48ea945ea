#include "StatusFilterMenuWidget.h"

#include "desktop/widgets/controls/CustomCheckBox.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "desktop/widgets/theme/ThemeResources.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

struct StatusBox
{
    const char *objectName;
    const char *text;
    const char *icon;
    Vrax::SensorsRequestType flag;
};

const StatusBox statusBoxes[] = {
    { "filterDownCheckbox", QT_TRANSLATE_NOOP("StatusFilterMenuWidget", "Down"), ":/svg/down",
        Vrax::SensorsRequestType::Down },
    { "filterDownPartialCheckbox", QT_TRANSLATE_NOOP("StatusFilterMenuWidget", "Down (Partial)"), ":/svg/partdown",
        Vrax::SensorsRequestType::DownPartial },
    { "filterDownAckCheckbox", QT_TRANSLATE_NOOP("StatusFilterMenuWidget", "Down (Acknowledged)"), ":/svg/downack",
        Vrax::SensorsRequestType::DownAcknowledged },
    { "filterWarningCheckbox", QT_TRANSLATE_NOOP("StatusFilterMenuWidget", "Warning"), ":/svg/warning",
        Vrax::SensorsRequestType::Warning },
    { "filterUnusualCheckbox", QT_TRANSLATE_NOOP("StatusFilterMenuWidget", "Unusual"), ":/svg/unusual",
        Vrax::SensorsRequestType::Unusual },
    { "filterUpCheckbox", QT_TRANSLATE_NOOP("StatusFilterMenuWidget", "Up"), ":/svg/up", Vrax::SensorsRequestType::Up },
    { "filterPausedCheckbox", QT_TRANSLATE_NOOP("StatusFilterMenuWidget", "Paused"), ":/svg/paused",
        Vrax::SensorsRequestType::Paused },
    { "filterUnknownCheckbox", QT_TRANSLATE_NOOP("StatusFilterMenuWidget", "Unknown"), ":/svg/unknown",
        Vrax::SensorsRequestType::Unknown },
};

} // namespace

StatusFilterMenuWidget::StatusFilterMenuWidget(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    connectCheckboxes();
}

void StatusFilterMenuWidget::setupUi()
{
    initThemeResources();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("StatusFilterMenuWidget"));
    resize(208, 248);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(3);
    outer->setContentsMargins(3, 3, 3, 3);
    auto *inner = new QVBoxLayout;
    inner->setObjectName(QStringLiteral("verticalLayout"));
    outer->addLayout(inner);
    m_filterAll = new CustomCheckBox(this);
    m_filterAll->setObjectName(QStringLiteral("filterAllCheckbox"));
    m_filterAll->setTristate(true);
    inner->addWidget(m_filterAll);
    auto *indent = new QHBoxLayout;
    indent->setObjectName(QStringLiteral("horizontalLayout"));
    indent->setSpacing(0);
    indent->addItem(new QSpacerItem(8, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto *list = new QVBoxLayout;
    list->setObjectName(QStringLiteral("verticalLayout_3"));
    list->setSpacing(7);
    for (const StatusBox &status : statusBoxes) {
        auto *box = new CustomCheckBox(this);
        box->setObjectName(QLatin1String(status.objectName));
        box->setIcon(themedIcon(QLatin1String(status.icon)));
        list->addWidget(box);
        m_statusBoxes.append(box);
    }
    indent->addLayout(list);
    inner->addLayout(indent);
    retranslateUi();
}

void StatusFilterMenuWidget::retranslateUi()
{
    setWindowTitle(QString());
    m_filterAll->setText(tr("Select All"));
    m_filterAll->setProperty("texttype", QStringLiteral("customCheckBox"));
    for (int i = 0; i < m_statusBoxes.size(); ++i) {
        m_statusBoxes.at(i)->setText(tr(statusBoxes[i].text));
        m_statusBoxes.at(i)->setProperty("texttype", QStringLiteral("customCheckBox"));
    }
}

void StatusFilterMenuWidget::connectCheckboxes()
{
    for (CustomCheckBox *box : qAsConst(m_statusBoxes))
        m_connections.append(connect(box, &QCheckBox::toggled, this, &StatusFilterMenuWidget::handleCheckboxes));
    m_connections.append(
        connect(m_filterAll, &QCheckBox::stateChanged, this, &StatusFilterMenuWidget::filterAllCheckboxes));
}

void StatusFilterMenuWidget::disconnectCheckboxes()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

Vrax::SensorsRequestTypes StatusFilterMenuWidget::requestTypes() const
{
    Vrax::SensorsRequestTypes types;
    if (m_filterAll->checkState() == Qt::Checked)
        return types;
    for (int i = 0; i < m_statusBoxes.size(); ++i) {
        if (m_statusBoxes.at(i)->isChecked())
            types |= statusBoxes[i].flag;
    }
    return types;
}

void StatusFilterMenuWidget::selectEverything()
{
    m_filterAll->setCheckState(Qt::Checked);
    for (CustomCheckBox *box : qAsConst(m_statusBoxes))
        box->setChecked(true);
}

void StatusFilterMenuWidget::setRequestTypes(Vrax::SensorsRequestTypes types)
{
    disconnectCheckboxes();
    bool all = true;
    for (const StatusBox &status : statusBoxes)
        all = all && types.testFlag(status.flag);
    if (!types || all) {
        selectEverything();
    } else {
        m_filterAll->setCheckState(Qt::PartiallyChecked);
        for (int i = 0; i < m_statusBoxes.size(); ++i)
            m_statusBoxes.at(i)->setChecked(types.testFlag(statusBoxes[i].flag));
    }
    connectCheckboxes();
    emit requestTypesChanged(requestTypes());
}

void StatusFilterMenuWidget::handleCheckboxes(bool)
{
    disconnectCheckboxes();
    int checked = 0;
    for (const CustomCheckBox *box : qAsConst(m_statusBoxes))
        checked += box->isChecked() ? 1 : 0;
    // An empty choice means every status.
    if (checked == 0 || checked == m_statusBoxes.size())
        selectEverything();
    else
        m_filterAll->setCheckState(Qt::PartiallyChecked);
    connectCheckboxes();
    emit requestTypesChanged(requestTypes());
}

void StatusFilterMenuWidget::filterAllCheckboxes(int)
{
    disconnectCheckboxes();
    selectEverything();
    connectCheckboxes();
    emit requestTypesChanged(requestTypes());
}

#include "moc_StatusFilterMenuWidget.cpp"

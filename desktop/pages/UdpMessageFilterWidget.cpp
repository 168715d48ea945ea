#include "desktop/pages/UdpMessageFilterWidget.h"

#include "desktop/widgets/controls/ComboBoxListView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Where a field sits on its page: label row, grid column, column span; the editor goes in the row below.
struct FieldPlace
{
    int column;
    int labelRow;
    int gridColumn;
    int span;
    bool combo;
};

QWidget *addFieldPage(QStackedWidget *stack, const QString &prefix, const QList<FieldPlace> &places, int maxEditWidth)
{
    auto *page = new QWidget(stack);
    page->setObjectName(prefix + QLatin1String("Page"));
    auto *outer = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    outer->addLayout(grid);
    for (const FieldPlace &place : places) {
        const QString number = QString::number(place.column);
        auto *label = new QLabel(page);
        label->setObjectName(prefix + QLatin1String("Label_Col") + number);
        grid->addWidget(label, place.labelRow, place.gridColumn, 1, place.span, Qt::AlignLeft | Qt::AlignBottom);
        QWidget *editor = nullptr;
        if (place.combo) {
            auto *box = new QComboBox(page);
            box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            // The long severity and facility texts would widen the panel beyond the menu that holds it.
            box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            box->setMinimumContentsLength(12);
            editor = box;
        } else {
            auto *edit = new QLineEdit(page);
            edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            if (maxEditWidth > 0)
                edit->setMaximumWidth(maxEditWidth);
            editor = edit;
        }
        editor->setObjectName(prefix + QLatin1String("Edit_Col") + number);
        grid->addWidget(editor, place.labelRow + 1, place.gridColumn, 1, place.span);
    }
    stack->addWidget(page);
    return page;
}

} // namespace

UdpMessageFilterWidget::UdpMessageFilterWidget(QWidget *parent)
    : QWidget(parent)
{
    setupForm();
    for (QComboBox *box : findChildren<QComboBox *>())
        box->setView(new ComboBoxListView(box));
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    setMaximumHeight(int(std::round(80 * ratio)));
    installEventFilter(this);
}

void UdpMessageFilterWidget::setupForm()
{
    setObjectName(QStringLiteral("UdpMessageFilterWidget"));
    resize(636, 126);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stackedWidget);
    QWidget *trapPage = addFieldPage(m_stackedWidget, QStringLiteral("trap"),
        { { 1, 0, 0, 1, false }, { 2, 0, 2, 1, false }, { 3, 0, 3, 1, false }, { 4, 0, 4, 1, false },
            { 5, 0, 5, 1, false }, { 6, 0, 6, 1, false }, { 8, 0, 7, 1, true } },
        60);
    QWidget *syslogPage = addFieldPage(m_stackedWidget, QStringLiteral("syslog"),
        { { 1, 0, 0, 1, false }, { 2, 0, 1, 1, false }, { 5, 0, 2, 2, true }, { 7, 0, 4, 2, true },
            { 3, 2, 0, 1, false }, { 6, 2, 1, 1, false }, { 8, 2, 2, 1, false }, { 9, 2, 3, 1, false },
            { 10, 2, 4, 1, false }, { 11, 2, 5, 1, false } },
        0);
    QWidget *previous = nullptr;
    for (QWidget *page : { trapPage, syslogPage }) {
        for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
            if (previous)
                setTabOrder(previous, edit);
            previous = edit;
        }
    }
    m_stackedWidget->setCurrentIndex(0);
}

void UdpMessageFilterWidget::setFields(const UdpMessageColumnList &fields, int kind)
{
    m_fields = fields;
    m_kind = kind;
    m_stackedWidget->setCurrentIndex(kind);
    QString prefix;
    if (kind == 0) {
        prefix = QStringLiteral("trap");
    } else if (kind == 1) {
        prefix = QStringLiteral("syslog");
        // The syslog page has two rows of fields.
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    m_filters.clear();
    if (prefix.isEmpty())
        return;
    for (int n = 0; n < fields.size(); ++n) {
        const QString number = QString::number(n);
        if (auto *label = findChild<QLabel *>(prefix + QLatin1String("Label_Col") + number))
            label->setText(fields.at(n).label);
        const QString editName = prefix + QLatin1String("Edit_Col") + number;
        if (auto *edit = findChild<QLineEdit *>(editName))
            connect(edit, &QLineEdit::textChanged, this, &UdpMessageFilterWidget::filterChanged);
        else if (auto *box = findChild<QComboBox *>(editName))
            fillComboBox(box, n);
    }
}

void UdpMessageFilterWidget::fillComboBox(QComboBox *box, int column)
{
    QStringList items;
    if (column == 5) {
        items = { tr("0 - Emergency: system is unusable"), tr("1 - Alert: action must be taken immediately"),
            tr("2 - Critical: critical conditions"), tr("3 - Error: error conditions"),
            tr("4 - Warning: warning conditions"), tr("5 - Notice: normal but significant condition"),
            tr("6 - Informational: informational messages"), tr("7 - Debug: debug-level messages") };
    } else if (column == 7) {
        items = { tr("0 - kernel messages"), tr("1 - user-level messages"), tr("2 - mail system"),
            tr("3 - system daemons"), tr("4 - security/authorization messages"),
            tr("5 - messages generated internally by syslogd"), tr("6 - line printer subsystem"),
            tr("7 - network news subsystem"), tr("8 - UUCP subsystem"), tr("9 - clock daemon"),
            tr("10 - security/authorization messages"), tr("11 - FTP daemon"), tr("12 - NTP subsystem"),
            tr("13 - log audit"), tr("14 - log alert"), tr("15 - clock daemon (note 2)") };
        for (int local = 0; local < 8; ++local)
            items.append(tr("%1 - local use %2 (local%2)").arg(16 + local).arg(local));
    } else if (column == 8) {
        items = { QStringLiteral("1"), QStringLiteral("2") };
    } else {
        return;
    }
    box->addItem(tr("Any"));
    box->addItems(items);
    // Connected after filling, so that the box choosing "Any" by itself records no condition.
    connect(box, &QComboBox::currentTextChanged, this, &UdpMessageFilterWidget::filterChanged);
}

void UdpMessageFilterWidget::filterChanged(const QString &text)
{
    QString name = sender()->objectName();
    name.remove(QLatin1String("syslog")).remove(QLatin1String("trap")).remove(QLatin1String("Edit_Col"));
    const int column = name.toInt();
    QString value = text;
    if (auto *box = qobject_cast<QComboBox *>(sender()))
        value = box->currentIndex() == 0 ? QString() : QString::number(box->currentIndex() - m_kind);
    if (value.isEmpty())
        m_filters.remove(column);
    else
        m_filters.insert(column, value);
    m_changed = true;
}

QString UdpMessageFilterWidget::filterText(bool forDisplay) const
{
    QStringList parts;
    for (auto it = m_filters.cbegin(); it != m_filters.cend(); ++it) {
        if (it.key() < 0 || it.key() >= m_fields.size())
            continue;
        const UdpMessageColumn &field = m_fields.at(it.key());
        parts.append(QStringLiteral("%1[%2]").arg(forDisplay ? field.label : field.key, it.value()));
    }
    return parts.join(forDisplay ? QLatin1Char(' ') + tr("AND") + QLatin1Char(' ') : QStringLiteral(" AND "));
}

void UdpMessageFilterWidget::showEvent(QShowEvent *event)
{
    m_changed = false;
    QWidget::showEvent(event);
}

bool UdpMessageFilterWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The hosting menu would take Alt as its own shortcut key and close.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
        return true;
    return QWidget::eventFilter(watched, event);
}

#include "moc_UdpMessageFilterWidget.cpp"

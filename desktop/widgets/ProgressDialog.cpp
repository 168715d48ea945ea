#include "ProgressDialog.h"

#include "desktop/widgets/controls/CustomToolButton.h"
#include "shared/SpinnerWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

ProgressDialog::ProgressBar::ProgressBar(int id, bool autoFinish, QWidget *parent)
    : QProgressBar(parent)
    , m_id(id)
    , m_autoFinish(autoFinish)
{
    setAlignment(Qt::AlignHCenter);
    hide();
}

ProgressDialog::ProgressBar::~ProgressBar() = default;

void ProgressDialog::ProgressBar::updateValue(int value)
{
    setValue(value);
    if (m_autoFinish && minimum() != maximum() && value == maximum())
        m_finished = true;
}

void ProgressDialog::ProgressBar::markFinished()
{
    setRange(0, 1);
    setValue(1);
    m_finished = true;
}

ProgressDialog::ProgressDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::WindowModal);
    m_abortButton->hide();
    m_abortButton->setButtonType(CustomToolButton::secondaryButton);
    connect(m_abortButton, &QToolButton::clicked, this, &ProgressDialog::abortButtonClicked);
}

void ProgressDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ProgressDialog"));
    resize(404, 189);
    setModal(true);
    setWindowTitle(tr("Loading Configuration File..."));
    auto *main = new QVBoxLayout(this);
    main->setObjectName(QStringLiteral("layoutMain"));
    main->setContentsMargins(5, 5, 5, 5);
    m_layout = new QVBoxLayout;
    m_layout->setObjectName(QStringLiteral("layout"));
    m_spinner = new SpinnerWidget(this, true);
    m_spinner->setObjectName(QStringLiteral("spinner"));
    m_layout->addWidget(m_spinner);
    main->addLayout(m_layout, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("btnLayout"));
    m_abortButton = new CustomToolButton(this);
    m_abortButton->setObjectName(QStringLiteral("btnAbort"));
    m_abortButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_abortButton->setText(tr("Cancel"));
    buttons->addWidget(m_abortButton);
    main->addLayout(buttons);
}

int ProgressDialog::addProgressBar(bool autoFinish)
{
    auto *bar = new ProgressBar(++m_lastId, autoFinish, this);
    m_bars.append(bar);
    m_layout->addWidget(bar);
    return bar->id();
}

void ProgressDialog::setAbortVisible(bool visible)
{
    m_abortButton->setVisible(visible);
}

ProgressDialog::ProgressBar *ProgressDialog::barOf(uint id) const
{
    for (ProgressBar *bar : m_bars) {
        if (uint(bar->id()) == id)
            return bar;
    }
    return nullptr;
}

void ProgressDialog::start(uint pId, int pMin, int pMax)
{
    if (ProgressBar *bar = barOf(pId)) {
        if (bar->isHidden())
            bar->show();
        bar->setMinimum(pMin);
        bar->setMaximum(pMax);
        bar->updateValue(pMin);
    }
    if (!isVisible()) {
        m_spinner->start();
        show();
        raise();
        activateWindow();
    }
}

void ProgressDialog::finish(uint pId)
{
    if (ProgressBar *bar = barOf(pId))
        bar->markFinished();
    checkAllFinished();
}

void ProgressDialog::changeValues(uint id, int value, bool relative)
{
    bool check = false;
    for (ProgressBar *bar : qAsConst(m_bars)) {
        if (uint(bar->id()) != id)
            continue;
        bar->updateValue(relative ? bar->value() + value : value);
        check = true;
    }
    if (check)
        checkAllFinished();
}

void ProgressDialog::setValue(uint pId, int pVal)
{
    changeValues(pId, pVal, false);
}

void ProgressDialog::valuePlusPlus(uint pId)
{
    changeValues(pId, 1, true);
}

void ProgressDialog::checkAllFinished()
{
    for (const ProgressBar *bar : qAsConst(m_bars)) {
        if (!bar->isFinished())
            return;
    }
    // The dialog asked for the activation as it showed, and that request may still be on its way: hidden, the dialog
    // would keep the activation, and with it the keys. The window it served takes it back, unless the user went on to
    // another window of the client meanwhile.
    const QWidget *active = QApplication::activeWindow();
    hide();
    if (parentWidget() && (!active || active == this || active == parentWidget()->window()))
        parentWidget()->activateWindow();
    m_spinner->stop();
    for (ProgressBar *bar : qAsConst(m_bars)) {
        m_layout->removeWidget(bar);
        delete bar;
    }
    m_bars.clear();
}

#include "moc_ProgressDialog.cpp"

/*
 * Builds the settings page and runs it against one session at a time. createSettingsPage() clears
 * the old page, takes a session id from the manager and shows the spinner until the session
 * reports its schema, after which createSettingWidgets() adds a widget per section. The section
 * widgets hold the edits: each change signal recounts them, and a save gathers them into one JSON
 * object for the session. The manager's signals carry a session id, which is matched against
 * m_sessionId before the page reacts.
 */
#include "desktop/admin/MultiServerSettingsWidget.h"

#include "desktop/admin/MultiServerSettingsManager.h"
#include "desktop/admin/MultiServerSettingsSession.h"
#include "desktop/admin/SectionWidget.h"
#include "desktop/widgets/RowBreakLayout.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/SpinnerWidget.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

MultiServerSettingsWidget::MultiServerSettingsWidget(QWidget *parent)
    : QWidget(parent)
{
    // Creates the child widgets that the lines below style and connect, so it has to run first:
    // their pointers are null until then.
    setupForm();
    m_spinner->hide();
    m_renderLayout->setSpacing(12);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    // The negative y offset throws the shadow upwards, towards the scroll area above the line.
    shadow->setOffset(0, -2);
    shadow->setBlurRadius(8);
    shadow->setColor(Qt::black);
    m_shadowFrame->setGraphicsEffect(shadow);
    m_shadowFrame->setStyleSheet(
        darkModeActive() ? QStringLiteral("border: 1px solid #222221;") : QStringLiteral("border: 1px solid #E0E0E0;"));
    m_saveButton->setButtonType(CustomToolButton::primaryButton);
    m_discardButton->setButtonType(CustomToolButton::secondaryButton);
    connect(m_saveButton, &QAbstractButton::clicked, this, &MultiServerSettingsWidget::onSave);
    connect(m_discardButton, &QAbstractButton::clicked, this, &MultiServerSettingsWidget::onDiscard);
    MultiServerSettingsManager *manager = MultiServerSettingsManager::instance();
    connect(manager, &MultiServerSettingsManager::sessionFinished, this, &MultiServerSettingsWidget::onSessionFinished);
    connect(manager, &MultiServerSettingsManager::sessionClosed, this, &MultiServerSettingsWidget::onSessionClosed);
    m_changesCount->setProperty("texttype", "customLabel");
}

void MultiServerSettingsWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MultiServerSettingsWidget"));
    resize(421, 468);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_errorLabel = new QLabel(this);
    m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    m_errorLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_errorLabel->setAlignment(Qt::AlignCenter);
    m_errorLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(m_errorLabel);
    m_spinner = new SpinnerWidget(this, true);
    m_spinner->setObjectName(QStringLiteral("spinnerWidget"));
    // setLoading() shows either the spinner or the scroll area. Both have a stretch of 1, so
    // whichever is visible fills the space above the buttons.
    layout->addWidget(m_spinner, 1);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it. Its layout is installed before that call, as QScrollArea requires.
    m_renderWidget = new QWidget;
    m_renderWidget->setObjectName(QStringLiteral("settingsRenderWidget"));
    m_renderWidget->setGeometry(0, 0, 421, 202);
    m_renderLayout = new QVBoxLayout(m_renderWidget);
    m_renderLayout->setObjectName(QStringLiteral("renderWidgetLayout"));
    m_scrollArea->setWidget(m_renderWidget);
    layout->addWidget(m_scrollArea, 1);
    m_shadowFrame = new QFrame(this);
    m_shadowFrame->setObjectName(QStringLiteral("shadowFrame"));
    // Equal minimum and maximum heights pin the frame to a line one pixel high.
    m_shadowFrame->setMinimumSize(0, 1);
    m_shadowFrame->setMaximumSize(16777215, 1);
    m_shadowFrame->setFrameShape(QFrame::Box);
    m_shadowFrame->setFrameShadow(QFrame::Plain);
    layout->addWidget(m_shadowFrame);
    m_bottomFrame = new QFrame(this);
    m_bottomFrame->setObjectName(QStringLiteral("bottomFrame"));
    m_bottomFrame->setFrameShape(QFrame::NoFrame);
    m_bottomFrame->setFrameShadow(QFrame::Raised);
    // The count and the buttons share a line, or the buttons go below the count in a narrow pane.
    auto *bottom = new RowBreakLayout(6);
    bottom->setObjectName(QStringLiteral("bottomFrameLayout"));
    m_bottomFrame->setLayout(bottom);
    bottom->setContentsMargins(9, 9, 9, 9);
    // The text is a placeholder until updateChangesState() first runs.
    m_changesCount = new QLabel(tr("changes count"), m_bottomFrame);
    m_changesCount->setObjectName(QStringLiteral("lbChangesCount"));
    m_changesCount->setWordWrap(true);
    bottom->addWidget(m_changesCount);
    // The buttons share a widget of their own, so that the row layout moves them as one item and
    // can't put them on different lines.
    auto *buttons = new QWidget(m_bottomFrame);
    auto *buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    m_discardButton = new CustomToolButton(buttons);
    m_discardButton->setObjectName(QStringLiteral("btnDiscard"));
    m_discardButton->setText(tr("Discard"));
    buttonsLayout->addWidget(m_discardButton);
    m_saveButton = new CustomToolButton(buttons);
    m_saveButton->setObjectName(QStringLiteral("btnSave"));
    m_saveButton->setText(tr("Save Settings"));
    buttonsLayout->addWidget(m_saveButton);
    bottom->addWidget(buttons);
    layout->addWidget(m_bottomFrame);
    setWindowTitle(tr("Form"));
}

// Searches the object tree on each call, so there is no separate list to keep in step with the
// page. The search has to be recursive, as it is by default: m_renderLayout moves each section
// under m_renderWidget, which lies deeper than the page's direct children.
QList<MultiServerSettings::SectionWidget *> MultiServerSettingsWidget::sectionWidgets() const
{
    return findChildren<MultiServerSettings::SectionWidget *>();
}

void MultiServerSettingsWidget::createSettingsPage(MultiServerSettingsObjectList objects)
{
    // Forgets the old id before a new session is requested, so a close of the previous session
    // fails the id check in onSessionClosed() and isn't shown as a take-over.
    resetPage();
    m_sessionId = MultiServerSettingsManager::instance()->createSession(std::move(objects));
    if (m_sessionId.isNull()) {
        showError(tr("Unable to create the settings page."));
        return;
    }
    setLoading(true);
    m_session = MultiServerSettingsManager::instance()->getSessionPtr(m_sessionId);
    if (m_session)
        connect(m_session, &MultiServerSettingsSession::schemaStructureGenerated, this,
            &MultiServerSettingsWidget::createSettingWidgets);
}

// Looks the session up again by id, as it may have gone between the request and the arrival of the
// schema; the page then shows an error instead of sections.
void MultiServerSettingsWidget::createSettingWidgets()
{
    MultiServerSettingsSession *session = MultiServerSettingsManager::instance()->getSessionPtr(m_sessionId);
    if (!session) {
        showError(tr("There has been an error while trying to generate the settings page."));
        return;
    }
    bool first = true;
    for (const SectionSetting &section : session->schemaStructure()) {
        auto *widget = new MultiServerSettings::SectionWidget(section, this);
        // Connected before the section builds its widgets, so a change signalled during the build
        // is counted too.
        connect(widget, &MultiServerSettings::SectionWidget::settingChanged, this,
            &MultiServerSettingsWidget::onSettingChanged);
        widget->buildWidgetsForSectionSetting();
        m_renderLayout->addWidget(widget, 0, Qt::AlignTop);
        if (first)
            widget->toggle(false);
        first = false;
    }
    // Takes up the spare height, so that a few short sections stay packed at the top.
    m_renderLayout->addStretch(1);
    setLoading(false);
}

// Takes the totals afresh from the sections on each signal instead of adjusting a running count.
// For example, two sections with 2 and 1 changes, one of them invalid, give 3 and false: the label
// shows 3, Discard is enabled and Save is not.
void MultiServerSettingsWidget::onSettingChanged()
{
    int count = 0;
    bool valid = true;
    for (const MultiServerSettings::SectionWidget *section : sectionWidgets()) {
        count += section->countChanges();
        valid = valid && section->isValid();
    }
    updateChangesState(count, valid);
}

// Discard needs a change but not a valid one, so the user can back out of input that can't be
// saved. A count of 0 disables both buttons whatever the validity, which is why callers with
// nothing to save pass false.
void MultiServerSettingsWidget::updateChangesState(int count, bool valid)
{
    m_saveButton->setEnabled(valid && count > 0);
    m_discardButton->setEnabled(count > 0);
    m_changesCount->setText(count <= 0 ? tr("No setting changes") : tr("Number of changes: %1").arg(count));
}

// Keys each section's changes by its name and leaves out sections without any, so the session gets
// only what was edited. Section names have to be unique within a page, as insert() replaces an
// earlier entry with the same key.
bool MultiServerSettingsWidget::collectChanges(QJsonObject &changes) const
{
    for (const MultiServerSettings::SectionWidget *section : sectionWidgets()) {
        const QJsonObject sectionChanges = section->changes();
        if (!sectionChanges.isEmpty())
            changes.insert(section->sectionName(), sectionChanges);
    }
    return !changes.isEmpty();
}

void MultiServerSettingsWidget::onSave()
{
    QJsonObject changes;
    if (!collectChanges(changes))
        return;
    MultiServerSettingsSession *session = MultiServerSettingsManager::instance()->getSessionPtr(m_sessionId);
    if (!session)
        return;
    setLoading(true);
    // Set before the call: if the session finished within saveSettings(), setting the flag
    // afterwards would undo the reset in onSessionFinished() and later closes would be ignored.
    m_saving = true;
    session->saveSettings(changes);
}

void MultiServerSettingsWidget::keyPressEvent(QKeyEvent *event)
{
    // The button's state also blocks the keys while the page loads or saves: setLoading() disables
    // the bottom frame, and a widget inside a disabled parent reports itself as disabled.
    if ((event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) && m_saveButton->isEnabled())
        onSave();
    QWidget::keyPressEvent(event);
}

void MultiServerSettingsWidget::onDiscard()
{
    for (MultiServerSettings::SectionWidget *section : sectionWidgets())
        section->resetSettingChanges();
    // Sets the outcome directly, so it doesn't depend on the sections signalling their reset.
    updateChangesState(0, false);
}

void MultiServerSettingsWidget::onSessionFinished(const QUuid &id)
{
    // A page without a session has a null id, which a null id in the signal would match, so null
    // is refused separately.
    if (id != m_sessionId || id.isNull())
        return;
    // Cleared before the signal, so receivers find the save over. A close that comes later is
    // judged by the state of the objects instead.
    m_saving = false;
    emit sessionFinished(id);
}

void MultiServerSettingsWidget::onSessionClosed(const QUuid &id)
{
    if (id != m_sessionId || id.isNull())
        return;
    // The page's own session ends through the results window after its save or a failed load: only a take-over by
    // another page is worth saying so.
    const bool acknowledged = m_session
        && std::all_of(m_session->objects().cbegin(), m_session->objects().cend(),
            [](const auto &object) { return object->state() == MultiServerSettingsBaseObject::Acknowledged; });
    // An empty object list counts as acknowledged, since all_of() is true for an empty range. A
    // session object already destroyed doesn't, because m_session is then null.
    if (m_saving || acknowledged)
        return;
    showError(tr("Settings are open in another window."));
}

// Forgets the session on the page's side only; nothing here asks the manager to close it.
void MultiServerSettingsWidget::resetPage()
{
    m_sessionId = QUuid();
    m_session.clear();
    m_saving = false;
    clearPage();
    updateChangesState(0, false);
}

void MultiServerSettingsWidget::clearPage()
{
    clearLayout(m_renderLayout);
    m_scrollArea->show();
    m_bottomFrame->setEnabled(true);
    hideError();
}

void MultiServerSettingsWidget::hideError()
{
    m_errorLabel->clear();
    m_errorLabel->hide();
}

// Replaces the sections with the message, so edits not yet saved go with them. It can be called
// whether or not loading has begun, as setLoading(false) brings either case to the same state.
void MultiServerSettingsWidget::showError(const QString &text)
{
    m_errorLabel->setText(text);
    m_errorLabel->show();
    clearLayout(m_renderLayout);
    setLoading(false);
}

// Disables the frame around the buttons rather than the buttons, so each keeps its own enabled
// state and returns to what updateChangesState() last set once loading ends.
void MultiServerSettingsWidget::setLoading(bool loading)
{
    m_spinner->setVisible(loading);
    m_scrollArea->setVisible(!loading);
    m_bottomFrame->setEnabled(!loading);
    if (loading)
        m_spinner->start();
    else
        m_spinner->stop();
}

#include "moc_MultiServerSettingsWidget.cpp"

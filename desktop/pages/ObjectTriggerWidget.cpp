#include "ObjectTriggerWidget.h"

#include "desktop/api/DeleteTriggerRequest.h"
#include "desktop/api/SetEditTriggerRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/pages/TriggerLabel.h"
#include "desktop/records/NotificationsData.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/LibrariesNavigationParameters.h"
#include "desktop/web/WebModalDialog.h"
#include "desktop/widgets/FlowLayout.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "desktop/widgets/controls/ComboBoxListView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString newSubId = QStringLiteral("new");

QString boldText(const QString &text)
{
    return QStringLiteral("<b>") + text + QStringLiteral("</b>");
}

bool isComboKind(TriggerPartKind kind)
{
    switch (kind) {
    case StateTextPart:
    case LatencyPart:
    case ThresholdPart:
    case EscalationLatencyPart:
    case RepeatIntervalPart:
        return false;
    default:
        return true;
    }
}

// Kinds whose combo box writes the chosen notification's name rather than an index.
bool isNotificationKind(TriggerPartKind kind)
{
    return kind == OnNotificationPart || kind == EscalationNotificationPart || kind == OffNotificationPart;
}

const QRegularExpression &placeholderPattern()
{
    static const QRegularExpression pattern(QStringLiteral("%(\\d)"));
    return pattern;
}

QStringList unitSizeLabels(const NotificationsData &trigger)
{
    QStringList labels;
    for (const auto &option : trigger.unitSizeOptions())
        labels.append(option.second);
    return labels;
}

} // namespace

ObjectTriggerWidget::ObjectTriggerWidget(QWidget *parent)
    : QFrame(parent)
{
    setupForm();
    m_sentences = {
        { tr("When sensor state is %1 for at least %2 seconds, perform %3"),
            { StatePart, LatencyPart, OnNotificationPart } },
        { tr("When sensor state is %1 for at least %2 seconds, perform %3 and repeat every %4 minutes"),
            { StateTextPart, EscalationLatencyPart, EscalationNotificationPart, RepeatIntervalPart } },
        { tr("When sensor leaves %1 state after a notification was triggered, perform %2"),
            { StateTextPart, OffNotificationPart } },
        { tr("When condition clears after a notification was triggered, perform %1"), { OffNotificationPart } },
        { tr("When %1 <b>channel</b> is %2 %3 for at least %4 seconds, perform %5"),
            { ChannelPart, ConditionPart, ThresholdPart, LatencyPart, OnNotificationPart } },
        { tr("When %1 <b>channel</b> is %2 %3 %4/%5 for at least %6 seconds, perform %7"),
            { ChannelPart, ConditionPart, ThresholdPart, UnitSizePart, UnitTimePart, LatencyPart,
                OnNotificationPart } },
        { tr("When %1 <b>channel</b> has reached %2 %3 per %4, perform %5"),
            { ChannelPart, ThresholdPart, UnitSizePart, PeriodPart, OnNotificationPart } },
        { tr("When sensor changes, perform %1"), { OnNotificationPart } },
    };
    setEditButtons(false);
    for (QLabel *label : std::as_const(m_sentenceLabels))
        connect(label, &QLabel::linkActivated, this, &ObjectTriggerWidget::clickedLink);
    connect(m_editTrigger, &QPushButton::clicked, this, &ObjectTriggerWidget::edit);
    connect(m_saveTrigger, &QPushButton::clicked, this, &ObjectTriggerWidget::save);
    connect(m_cancelTrigger, &QPushButton::clicked, this, &ObjectTriggerWidget::cancel);
    connect(m_deleteTrigger, &QPushButton::clicked, this, &ObjectTriggerWidget::deleteTrigger);
    connect(m_inheritedFrom, &ClickableLabel::clicked, this, &ObjectTriggerWidget::clickedInheritedFrom);
    connect(this, &ObjectTriggerWidget::createdNewTrigger, m_editTrigger, &QPushButton::click);
}

void ObjectTriggerWidget::setupForm()
{
    setObjectName(QStringLiteral("ObjectTriggerWidget"));
    resize(454, 166);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(2);

    auto *titleLayout = new QVBoxLayout;
    titleLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 6);
    m_typeLabel = new QLabel(tr("State Trigger"), this);
    m_typeLabel->setObjectName(QStringLiteral("typeLabel"));
    m_typeLabel->setProperty("texttype", QStringLiteral("text-body2"));
    m_typeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_typeLabel->setTextFormat(Qt::PlainText);
    titleLayout->addWidget(m_typeLabel);
    m_titleWidget = new QWidget(this);
    m_titleWidget->setObjectName(QStringLiteral("titleWidget"));
    auto *inheritedLayout = new QHBoxLayout(m_titleWidget);
    inheritedLayout->setObjectName(QStringLiteral("horizontalLayout_6"));
    inheritedLayout->setSpacing(6);
    inheritedLayout->setContentsMargins(8, 0, 0, 4);
    auto *caption = new QLabel(tr("Inherited from"), m_titleWidget);
    caption->setObjectName(QStringLiteral("inheritedCaption"));
    inheritedLayout->addWidget(caption);
    m_inheritedFrom = new ClickableLabel(m_titleWidget);
    m_inheritedFrom->setObjectName(QStringLiteral("inheritedFrom"));
    m_inheritedFrom->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_inheritedFrom->setMinimumWidth(160);
    m_inheritedFrom->setWordWrap(true);
    m_inheritedFrom->setTextFormat(Qt::PlainText);
    m_inheritedFrom->setProperty("texttype", QStringLiteral("text-body2"));
    inheritedLayout->addWidget(m_inheritedFrom);
    inheritedLayout->addStretch();
    titleLayout->addWidget(m_titleWidget);
    layout->addLayout(titleLayout);

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_showTriggerPage = new QWidget(m_stackedWidget);
    m_showTriggerPage->setObjectName(QStringLiteral("showTriggerPage"));
    auto *showLayout = new QHBoxLayout(m_showTriggerPage);
    showLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    showLayout->setSpacing(0);
    auto *sentencesLayout = new QVBoxLayout;
    sentencesLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    sentencesLayout->setSpacing(8);
    sentencesLayout->setContentsMargins(8, 0, 0, 0);
    for (int number = 1; number <= 3; ++number) {
        auto *label = new QLabel(m_showTriggerPage);
        label->setObjectName(QStringLiteral("notiLabel%1").arg(number));
        label->setWordWrap(true);
        label->setTextFormat(Qt::RichText);
        sentencesLayout->addWidget(label);
        m_sentenceLabels.append(label);
    }
    showLayout->addLayout(sentencesLayout);
    m_stackedWidget->addWidget(m_showTriggerPage);
    m_editTriggerPage = new QWidget(m_stackedWidget);
    m_editTriggerPage->setObjectName(QStringLiteral("editTriggerPage"));
    m_stackedWidget->addWidget(m_editTriggerPage);
    layout->addWidget(m_stackedWidget);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_4"));
    buttons->setSpacing(8);
    buttons->addStretch();
    const auto button = [this, buttons](const char *name, const QString &text) {
        auto *created = new QPushButton(text, this);
        created->setObjectName(QLatin1String(name));
        // As wide as its text and never narrower: a least width set alone would cut a longer translated text.
        created->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        created->ensurePolished();
        created->setMinimumWidth(qMax(75, created->sizeHint().width()));
        buttons->addWidget(created);
        return created;
    };
    m_saveTrigger = button("saveTrigger", tr("Save"));
    m_editTrigger = button("editTrigger", tr("Edit"));
    m_deleteTrigger = button("deleteTrigger", tr("Delete"));
    m_cancelTrigger = button("cancelTrigger", tr("Cancel"));
    layout->addLayout(buttons);
}

QList<int> ObjectTriggerWidget::sentenceNumbers(const QString &triggerClass)
{
    if (triggerClass == QLatin1String("state"))
        return { 1, 2, 3 };
    if (triggerClass == QLatin1String("threshold"))
        return { 5, 4 };
    if (triggerClass == QLatin1String("speed"))
        return { 6, 4 };
    if (triggerClass == QLatin1String("volume"))
        return { 7 };
    if (triggerClass == QLatin1String("change"))
        return { 8 };
    return {};
}

void ObjectTriggerWidget::setTrigger(int accountSqlId, NotificationsData *trigger, int objId, int mode)
{
    m_accountSqlId = accountSqlId;
    m_trigger = trigger;
    m_objId = objId;
    const Account *account = CentralInformationManager::instance()->account(accountSqlId);
    m_readOnly = mode == ReadOnly || (mode == ByAccount && (!account || account->readOnly()));
    if (m_readOnly) {
        for (QPushButton *button : { m_saveTrigger, m_editTrigger, m_deleteTrigger, m_cancelTrigger })
            button->hide();
    }
    m_titleWidget->setVisible(m_readOnly);
    m_inheritedFrom->setText(trigger->linkedObjectName());
    m_inheritedFrom->setProperty("destination", trigger->linkedObjectKind());
    m_inheritedFrom->setProperty("objid", trigger->linkedObjectId());
    m_typeLabel->setText(trigger->typeName());
    for (QLabel *label : std::as_const(m_sentenceLabels))
        label->clear();
    const QList<int> numbers = sentenceNumbers(trigger->type());
    for (int index = 0; index < numbers.size(); ++index)
        m_sentenceLabels.at(index)->setText(sentenceText(m_sentences.at(numbers.at(index) - 1), m_readOnly));
}

// One pass over the template: a server text that holds "%2" stays as it is instead of taking the next value.
QString ObjectTriggerWidget::sentenceText(const TriggerSentence &sentence, bool readOnly) const
{
    QString result;
    int position = 0;
    QRegularExpressionMatchIterator matches = placeholderPattern().globalMatch(sentence.text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += sentence.text.mid(position, match.capturedStart() - position);
        const int digit = match.captured(1).toInt();
        result += digit >= 1 && digit <= sentence.parts.size() ? partText(sentence.parts.at(digit - 1), readOnly)
                                                               : match.captured();
        position = match.capturedEnd();
    }
    return result + sentence.text.mid(position);
}

// Server texts are escaped: an object or notification name can never bring in mark-up of its own.
QString ObjectTriggerWidget::partText(TriggerPartKind kind, bool readOnly) const
{
    const NotificationsData &t = *m_trigger;
    const auto notification = [readOnly](int id, const QString &name) {
        if (id < 1 || readOnly)
            return boldText(name.toHtmlEscaped());
        return QStringLiteral("<a href='%1'><span style='color: #3685F7'>%2</span></a>")
            .arg(QString::number(id), name.toHtmlEscaped());
    };
    switch (kind) {
    case StateTextPart:
    case StatePart:
        return boldText(t.nodest().toHtmlEscaped());
    case LatencyPart:
        return boldText(QString::number(t.latency()));
    case OnNotificationPart:
        return notification(t.onNotificationId(), t.onNotificationName());
    case ThresholdPart:
        return boldText(QString::number(t.threshold()));
    case EscalationLatencyPart:
        return boldText(QString::number(t.escLatency()));
    case EscalationNotificationPart:
        return notification(t.escNotificationId(), t.escNotificationName());
    case RepeatIntervalPart:
        return boldText(QString::number(t.repeatInterval()));
    case OffNotificationPart:
        return notification(t.offNotificationId(), t.offNotificationName());
    case ChannelPart:
        return boldText(t.channel().toHtmlEscaped());
    case ConditionPart:
        return boldText(t.condition().toHtmlEscaped());
    // An index outside its list (an empty list in the server's reply) shows an empty part.
    case UnitSizePart:
        return boldText(unitSizeLabels(t).value(t.unitSizeIndex()).toHtmlEscaped());
    case UnitTimePart:
        return boldText(t.unitTimeOptions().value(t.unitTimeIndex()).toHtmlEscaped());
    case PeriodPart:
        return boldText(t.periodOptions().value(t.periodIndex()).toHtmlEscaped());
    }
    return QString();
}

QPair<QString, int> ObjectTriggerWidget::templatePiece(const QString &text, int n)
{
    int start = 0;
    int found = 0;
    QRegularExpressionMatchIterator matches = placeholderPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (++found == n)
            return { text.mid(start, match.capturedStart() - start).trimmed(), match.captured(1).toInt() };
        start = match.capturedStart() + 2;
    }
    if (n == found + 1)
        return { text.mid(start).trimmed(), -1 };
    return { QString(), -1 };
}

FlowLayout *ObjectTriggerWidget::createSentenceLayout(const TriggerSentence &sentence)
{
    auto *layout = new FlowLayout(0, 4, 4);
    for (int n = 1; n <= sentence.parts.size() + 1; ++n) {
        const QPair<QString, int> piece = templatePiece(sentence.text, n);
        if (!piece.first.isEmpty())
            layout->addWidget(new TriggerLabel(piece.first, this));
        // The digit, not the position, picks the input: a translation may reorder the placeholders.
        if (piece.second >= 1 && piece.second <= sentence.parts.size())
            layout->addWidget(createPartInput(sentence.parts.at(piece.second - 1)));
    }
    return layout;
}

QWidget *ObjectTriggerWidget::createPartInput(TriggerPartKind kind)
{
    const NotificationsData &t = *m_trigger;
    QWidget *input = nullptr;
    if (kind == StateTextPart) {
        auto *label = new TriggerLabel(t.nodest(), this);
        label->setTextFormat(Qt::PlainText);
        label->setProperty("nodest", QStringLiteral("label"));
        input = label;
    } else if (isComboKind(kind)) {
        QStringList items;
        QString current;
        switch (kind) {
        case StatePart:
            items = t.nodestOptions();
            current = t.nodest();
            break;
        case OnNotificationPart:
            items = t.onNotificationOptions().keys();
            current = t.onNotificationName();
            break;
        case EscalationNotificationPart:
            items = t.escNotificationOptions().keys();
            current = t.escNotificationName();
            break;
        case OffNotificationPart:
            items = t.offNotificationOptions().keys();
            current = t.offNotificationName();
            break;
        case ChannelPart:
            items = t.channelTexts();
            current = t.channel();
            break;
        case ConditionPart:
            items = t.conditionOptions();
            current = t.condition();
            break;
        case UnitSizePart:
            items = unitSizeLabels(t);
            current = items.value(t.unitSizeIndex());
            break;
        case UnitTimePart:
            items = t.unitTimeOptions();
            current = items.value(t.unitTimeIndex());
            break;
        default:
            items = t.periodOptions();
            current = items.value(t.periodIndex());
            break;
        }
        auto *combo = new QComboBox(this);
        combo->setView(new ComboBoxListView(combo));
        combo->addItems(items);
        combo->setCurrentIndex(items.indexOf(current));
        if (kind == StatePart)
            combo->setProperty("nodest", QStringLiteral("combo"));
        // Connected only now: building the input writes nothing.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, kind, combo](int index) {
            writeBack(kind, isNotificationKind(kind) ? QVariant(combo->currentText()) : QVariant(index));
        });
        input = combo;
    } else {
        auto *edit = new QLineEdit(this);
        // Whole numbers only: the record keeps whole numbers, and "1.5" must not turn into a silent 0.
        if (kind == ThresholdPart) {
            edit->setText(QString::number(t.threshold()));
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{1,19}")), this));
        } else {
            const int value = kind == LatencyPart
                ? t.latency()
                : (kind == EscalationLatencyPart ? t.escLatency() : t.repeatInterval());
            edit->setText(QString::number(value));
            edit->setValidator(new QIntValidator(this));
        }
        connect(edit, &QLineEdit::textChanged, this, [this, kind](const QString &text) {
            bool ok = false;
            const qint64 number = text.toLongLong(&ok, 10);
            const bool fits = ok && (kind == ThresholdPart || (number >= INT_MIN && number <= INT_MAX));
            if (fits)
                writeBack(kind, number);
            updateSaveEnabled();
        });
        input = edit;
    }
    input->setProperty("texttype", QStringLiteral("triggers"));
    return input;
}

QVariant ObjectTriggerWidget::keptValue(TriggerPartKind kind) const
{
    const NotificationsData &t = *m_trigger;
    switch (kind) {
    case StateTextPart:
        return QVariant();
    case StatePart:
        return t.nodestIndex();
    case LatencyPart:
        return t.latency();
    case OnNotificationPart:
        return t.onNotificationName();
    case ThresholdPart:
        return t.threshold();
    case EscalationLatencyPart:
        return t.escLatency();
    case EscalationNotificationPart:
        return t.escNotificationName();
    case RepeatIntervalPart:
        return t.repeatInterval();
    case OffNotificationPart:
        return t.offNotificationName();
    case ChannelPart:
        return t.channelIndex();
    case ConditionPart:
        return t.conditionIndex();
    case UnitSizePart:
        return t.unitSizeIndex();
    case UnitTimePart:
        return t.unitTimeIndex();
    case PeriodPart:
        return t.periodIndex();
    }
    return QVariant();
}

void ObjectTriggerWidget::writeValue(TriggerPartKind kind, const QVariant &value)
{
    NotificationsData &t = *m_trigger;
    const int index = value.toInt();
    switch (kind) {
    case StateTextPart:
        break;
    case StatePart:
        if (index >= 0 && index < t.nodestOptions().size())
            t.setNodestIndex(index);
        break;
    case LatencyPart:
        t.setLatency(index);
        break;
    case OnNotificationPart:
        t.setOnNotification(value.toString());
        break;
    case ThresholdPart:
        t.setThreshold(value.toLongLong());
        break;
    case EscalationLatencyPart:
        t.setEscLatency(index);
        break;
    case EscalationNotificationPart:
        t.setEscNotification(value.toString());
        break;
    case RepeatIntervalPart:
        t.setRepeatInterval(index);
        break;
    case OffNotificationPart:
        t.setOffNotification(value.toString());
        break;
    case ChannelPart:
        if (index >= 0 && index < t.channelTexts().size())
            t.setChannelIndex(index);
        break;
    case ConditionPart:
        if (index >= 0 && index < t.conditionOptions().size())
            t.setConditionIndex(index);
        break;
    case UnitSizePart:
        t.setUnitSizeIndex(index);
        break;
    case UnitTimePart:
        t.setUnitTimeIndex(index);
        break;
    case PeriodPart:
        t.setPeriodIndex(index);
        break;
    }
}

void ObjectTriggerWidget::writeBack(TriggerPartKind kind, const QVariant &value)
{
    if (!m_valuesBeforeEdit.contains(kind))
        m_valuesBeforeEdit.insert(kind, keptValue(kind));
    writeValue(kind, value);
}

void ObjectTriggerWidget::linkStateInputs(const QList<FlowLayout *> &layouts)
{
    if (layouts.size() < 3)
        return;
    const QList<QWidget *> first = layouts.at(0)->widgetsWithProperty(QStringLiteral("nodest"));
    auto *combo = first.isEmpty() ? nullptr : qobject_cast<QComboBox *>(first.first());
    if (!combo)
        return;
    for (int index = 1; index < 3; ++index) {
        const QList<QWidget *> found = layouts.at(index)->widgetsWithProperty(QStringLiteral("nodest"));
        if (auto *label = found.isEmpty() ? nullptr : qobject_cast<QLabel *>(found.first()))
            connect(combo, &QComboBox::currentTextChanged, label, &QLabel::setText);
    }
}

void ObjectTriggerWidget::restoreValuesBeforeEdit()
{
    for (auto it = m_valuesBeforeEdit.cbegin(); it != m_valuesBeforeEdit.cend(); ++it)
        writeValue(TriggerPartKind(it.key()), it.value());
    m_valuesBeforeEdit.clear();
}

void ObjectTriggerWidget::discardValuesBeforeEdit()
{
    m_valuesBeforeEdit.clear();
}

void ObjectTriggerWidget::setEditButtons(bool editing)
{
    if (m_readOnly)
        return;
    m_editTrigger->setVisible(!editing);
    m_deleteTrigger->setVisible(!editing);
    m_saveTrigger->setVisible(editing);
    m_cancelTrigger->setVisible(editing);
}

void ObjectTriggerWidget::setOtherTriggersDisabled(bool disabled)
{
    QWidget *owner = parentWidget();
    if (!owner)
        return;
    const QList<ObjectTriggerWidget *> editors = owner->findChildren<ObjectTriggerWidget *>();
    for (ObjectTriggerWidget *editor : editors) {
        if (editor != this)
            editor->setDisabled(disabled);
    }
}

void ObjectTriggerWidget::edit()
{
    setOtherTriggersDisabled(true);
    m_editLayout = new QVBoxLayout;
    m_editLayout->setSpacing(15);
    m_editTriggerPage->setLayout(m_editLayout);
    m_stackedWidget->setCurrentIndex(1);
    buildEditSentences();
    setEditButtons(true);
    updateSaveEnabled();
}

void ObjectTriggerWidget::buildEditSentences()
{
    m_typeLabel->setText(m_trigger->typeName());
    QList<FlowLayout *> layouts;
    for (int number : sentenceNumbers(m_trigger->type())) {
        FlowLayout *layout = createSentenceLayout(m_sentences.at(number - 1));
        m_editLayout->addLayout(layout);
        layouts.append(layout);
    }
    if (m_trigger->type() == QLatin1String("state"))
        linkStateInputs(layouts);
}

void ObjectTriggerWidget::clearEditPage()
{
    if (!m_editLayout)
        return;
    while (QLayoutItem *item = m_editLayout->takeAt(0)) {
        if (QLayout *sentence = item->layout()) {
            while (QLayoutItem *inner = sentence->takeAt(0)) {
                if (inner->widget())
                    inner->widget()->deleteLater();
                delete inner;
            }
        } else if (item->widget()) {
            item->widget()->deleteLater();
        }
        delete item;
    }
    // Deleting the layout now frees the page for the next edit's layout.
    delete m_editLayout;
    m_editLayout = nullptr;
}

// Save waits for whole numbers in every number input of the edit page.
void ObjectTriggerWidget::updateSaveEnabled()
{
    bool acceptable = true;
    for (const QLineEdit *edit : findChildren<QLineEdit *>())
        acceptable = acceptable && edit->hasAcceptableInput();
    m_saveTrigger->setEnabled(acceptable && !m_saving);
}

void ObjectTriggerWidget::save()
{
    m_saveTrigger->setEnabled(false);
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    if (!account)
        return;
    m_saving = true;
    auto *request = new SetEditTriggerRequest(VraxClient::instance(), account, m_objId, m_trigger, this);
    connect(request, &BaseRequest::success, this, [this, request] {
        request->deleteLater();
        m_saving = false;
        // Only now are the edited values the trigger's: until the server took them, Cancel brings back the old.
        discardValuesBeforeEdit();
        setOtherTriggersDisabled(false);
        if (isNew()) {
            emit savedNewTrigger();
            deleteLater();
            return;
        }
        showTriggerAgain();
        emit savedNewTrigger();
        m_saveTrigger->setEnabled(true);
    });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        m_saving = false;
        showActionFailure(this, tr("Save Trigger"), tr("The trigger could not be saved."), message);
        updateSaveEnabled();
    });
    request->go();
}

void ObjectTriggerWidget::showTriggerAgain()
{
    clearEditPage();
    m_stackedWidget->setCurrentIndex(0);
    setEditButtons(false);
    setTrigger(m_accountSqlId, m_trigger, m_objId, Editable);
}

void ObjectTriggerWidget::cancel()
{
    restoreValuesBeforeEdit();
    setOtherTriggersDisabled(false);
    showTriggerAgain();
    if (isNew()) {
        emit deletedTrigger();
        deleteLater();
    }
}

void ObjectTriggerWidget::deleteTrigger()
{
    if (!confirmDestructive(QMessageBox::Warning, tr("Delete Trigger"),
            QStringLiteral("%1\n%2").arg(tr("This trigger will be permanently deleted and cannot be recovered."),
                tr("Are you sure that you want to delete it?")),
            this))
        return;
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    if (!account)
        return;
    auto *request = new DeleteTriggerRequest(VraxClient::instance(), account, m_objId, m_trigger->subid(), this);
    connect(request, &BaseRequest::success, this, [this, request] {
        request->deleteLater();
        deleteLater();
        emit deletedTrigger();
    });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        showActionFailure(this, tr("Delete Trigger"), tr("The trigger could not be deleted."), message);
    });
    request->go();
}

void ObjectTriggerWidget::clickedLink(const QString &link)
{
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    if (!account)
        return;
    auto *dialog = new WebModalDialog;
    if (!WebModalDialog::openForAction(dialog, account, WebModalDialog::EditNotification, link.toInt(), -1, 0)) {
        delete dialog;
        return;
    }
    dialog->show();
}

void ObjectTriggerWidget::clickedInheritedFrom()
{
    const QString destination = m_inheritedFrom->property("destination").toString();
    const int objId = m_inheritedFrom->property("objid").toString().toInt();
    if (destination == QLatin1String("devices")) {
        emit navigateTo(Navigator::Devices, DevicesNavigationParameters::create()->setObject(m_accountSqlId, objId, 0));
    } else if (destination == QLatin1String("libraries")) {
        emit navigateTo(Navigator::Libraries, LibrariesNavigationParameters::create()->setLibrary(objId, false));
    }
}

bool ObjectTriggerWidget::isNew() const
{
    return m_trigger->subid() == newSubId;
}

#include "moc_ObjectTriggerWidget.cpp"

/*
 * Runs a combo box whose popup stays open while rows are ticked, and paints the resulting choice
 * as images followed by text. The model owns the selection: its selectionChanged signal leads to
 * updateDisplay, which caches the images and text that paintEvent draws. In revert-on-close mode
 * showPopup has the model save its state, and closing restores it unless acceptAndClosePopup is
 * used. Event filters on the popup container, the list and its viewport keep the popup open on
 * clicks and catch direct closing. The footer is built when its first button is set.
 */
#include "MultiSelectComboBox.h"

#include "ControlsTheme.h"
#include "CustomToolButton.h"
#include "desktop/widgets/AbstractMultiSelectComboBoxModel.h"
#include "desktop/widgets/MultiSelectComboBoxDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStylePainter>

namespace {

// Width in logical pixels, the unit the painter and the size hints work in: a 48-pixel image with
// a device pixel ratio of 2 counts as 24.
int displayImageWidth(const QPixmap &pixmap)
{
    return int(pixmap.width() / pixmap.devicePixelRatio());
}

} // namespace

MultiSelectComboBox::MultiSelectComboBox(QWidget *parent)
    : CustomComboBox(parent)
{
    if (QAbstractItemView *list = view()) {
        list->setMouseTracking(true);
        list->installEventFilter(this);
        if (QWidget *viewport = list->viewport()) {
            viewport->setMouseTracking(true);
            viewport->installEventFilter(this);
        }
    }
    if (popupContainer())
        popupContainer()->installEventFilter(this);
    setProperty("multiSelectComboBox", true);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setItemDelegate(new MultiSelectComboBoxDelegate(view()));
    // Has to follow setItemDelegate, since the margin is also handed to the delegate installed at
    // that moment.
    setDisplayImageMargin(16);
}

MultiSelectComboBox::~MultiSelectComboBox() = default;

AbstractMultiSelectComboBoxModel *MultiSelectComboBox::multiSelectModel() const
{
    return qobject_cast<AbstractMultiSelectComboBoxModel *>(model());
}

// Null is ignored, so the present model stays. The signal reports later changes only, hence the
// direct updateDisplay call for the selection the model already has.
void MultiSelectComboBox::setModel(AbstractMultiSelectComboBoxModel *model)
{
    if (!model)
        return;
    QComboBox::setModel(model);
    connect(model, &AbstractMultiSelectComboBoxModel::selectionChanged, this, &MultiSelectComboBox::updateDisplay);
    updateDisplay(model->getSelectedDisplayString());
}

void MultiSelectComboBox::updateDisplay(const QString &displayString)
{
    // These are the images paintEvent draws; minimumSizeHint measures the list from
    // getDisplayImages(false) instead.
    if (AbstractMultiSelectComboBoxModel *model = multiSelectModel())
        m_displayImages = model->getDisplayImages(true);
    m_displayText = displayString;
    // The size hints depend on the model's images, so the surrounding layout is told to ask again.
    updateGeometry();
    update();
}

void MultiSelectComboBox::setDisplayImageSpacing(int spacing)
{
    m_displayImageSpacing = spacing;
    emit displayImageSpacingChanged(spacing);
}

void MultiSelectComboBox::setDisplayImageMargin(int margin)
{
    m_displayImageMargin = margin;
    if (auto *delegate = qobject_cast<MultiSelectComboBoxDelegate *>(itemDelegate()))
        delegate->setDisplayImageMargin(margin);
    emit displayImageMarginChanged(margin);
}

void MultiSelectComboBox::setRevertOnClose(bool revert)
{
    m_revertOnClose = revert;
}

// Builds the footer inside the popup's panel, below what its layout already holds. On failure
// m_footer stays null, so the next call to set a button tries again; on success both button
// pointers are valid.
bool MultiSelectComboBox::initFooterWidget()
{
    QWidget *panel = popupPanel();
    if (!panel || !panel->layout()) {
        qDebug() << "MultiSelectComboBox::initFooterWidget"
                 << "Unable to initialize the footer widget of the MultiSelectComboBox!";
        return false;
    }
    m_footer = new QWidget(panel);
    m_footer->setProperty("texttype", QStringLiteral("footerWidget"));
    m_footer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *layout = new QHBoxLayout(m_footer);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->setSpacing(4);
    auto makeButton = [this, layout](void (MultiSelectComboBox::*clicked)()) {
        auto *button = new CustomToolButton(m_footer);
        // Both buttons are made together but stay hidden until setFooterButton gives them a text,
        // so a footer with one button shows just that one.
        button->hide();
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        connect(button, &QToolButton::clicked, this, clicked);
        layout->addWidget(button);
        return button;
    };
    m_firstButton = makeButton(&MultiSelectComboBox::firstButtonClicked);
    m_secondButton = makeButton(&MultiSelectComboBox::secondButtonClicked);
    const QMargins margins = layout->contentsMargins();
    m_footer->setFixedHeight(m_firstButton->height() + margins.top() + margins.bottom());
    panel->layout()->addWidget(m_footer);
    setProperty("hasFooterWidget", true);
    // Style sheet rules that select on a dynamic property are not re-evaluated when it changes, so
    // the view and the box are polished again after hasFooterWidget is set.
    ControlsTheme::repolish(view());
    ControlsTheme::repolish(this);
    return true;
}

void MultiSelectComboBox::setFooterButton(CustomToolButton *button, const QString &text, int type)
{
    button->setText(text);
    button->setButtonType(type);
    button->show();
}

void MultiSelectComboBox::setFirstButton(const QString &text, int type)
{
    if (!m_footer && !initFooterWidget())
        return;
    setFooterButton(m_firstButton, text, type);
}

void MultiSelectComboBox::setSecondButton(const QString &text, int type)
{
    if (!m_footer && !initFooterWidget())
        return;
    setFooterButton(m_secondButton, text, type);
}

void MultiSelectComboBox::acceptAndClosePopup()
{
    // Calls the base class directly, past this class's hidePopup and the revert in it.
    CustomComboBox::hidePopup();
}

void MultiSelectComboBox::showPopup()
{
    // Saved before the popup appears, so that the state to go back to holds none of the ticks made
    // in it.
    if (m_revertOnClose) {
        if (AbstractMultiSelectComboBoxModel *model = multiSelectModel())
            model->saveState();
    }
    CustomComboBox::showPopup();
    // Done after the base call has shown the popup, to add room for the footer to the height it
    // then has.
    if (popupContainer() && m_footer) {
        const QMargins margins = m_footer->layout()->contentsMargins();
        popupContainer()->resize(popupContainer()->width(),
            popupContainer()->height() + m_footer->height() + margins.top() + margins.bottom());
    }
    view()->clearSelection();
}

void MultiSelectComboBox::revert()
{
    if (!m_revertOnClose)
        return;
    if (AbstractMultiSelectComboBoxModel *model = multiSelectModel())
        model->restoreLastState();
}

void MultiSelectComboBox::hidePopup()
{
    // Hiding a popup that is already closed must not revert: the selection may have been accepted
    // or changed by code since then.
    if (popupContainer() && !popupContainer()->isVisible())
        return;
    revert();
    CustomComboBox::hidePopup();
}

bool MultiSelectComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == popupContainer()) {
        // Covers a close that reaches the container without going through hidePopup. The event
        // itself is passed on.
        if (event->type() == QEvent::Close)
            revert();
        return false;
    }
    QAbstractItemView *list = view();
    if (watched != list && watched != list->viewport())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // The delegate toggles the row on press; the release would pick a row and close the popup.
        return true;
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        // The event may come from the list or from its viewport, whose coordinates differ; going
        // through the global position gives indexAt the viewport coordinates it expects in both
        // cases.
        const QModelIndex index = list->indexAt(list->viewport()->mapFromGlobal(move->globalPosition()).toPoint());
        list->setCursor(index.isValid() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return false;
    }
    case QEvent::Leave:
    case QEvent::HoverLeave:
        list->setCursor(Qt::ArrowCursor);
        return false;
    default:
        return false;
    }
}

void MultiSelectComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // With text and icon emptied, the style draws only the frame and the arrow; the content is
    // painted below.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.setPen(palette().color(QPalette::Text));
    const int limit = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).left();

    QRect lastDrawn;
    for (int i = 0; i < m_displayImages.size(); ++i) {
        const QPixmap &image = m_displayImages.at(i);
        const int w = displayImageWidth(image);
        // Relies on images of equal width, as the offset is worked out from this image's own
        // width. With margin 16, spacing 4 and width 24 the images start at 16, 44 and 72.
        const QRect rect((m_displayImageSpacing + w) * i + m_displayImageMargin, 0, w, option.rect.height());
        // An image that would run into the arrow ends the painting: dots take its place after the
        // last image drawn, and the display text is left out.
        if (rect.right() > limit) {
            const QRect more(lastDrawn.right() + m_displayImageSpacing, 0,
                option.fontMetrics.horizontalAdvance(QStringLiteral("...")), height());
            style()->drawItemText(
                &painter, more, Qt::AlignLeft | Qt::AlignVCenter, option.palette, isEnabled(), QStringLiteral("..."));
            return;
        }
        QApplication::style()->drawItemPixmap(&painter, rect, Qt::AlignCenter, image);
        lastDrawn = rect;
    }

    QStyleOptionComboBox label;
    initStyleOption(&label);
    const int fieldWidth = QApplication::style()
                               ->subControlRect(QStyle::CC_ComboBox, &label, QStyle::SC_ComboBoxEditField, this)
                               .width();
    // Moves the text behind the last image: if that ends at x = 67, a spacing of 4 shifts the
    // label by 71. Without images the shift is 3.
    label.rect.translate(lastDrawn.isNull() ? m_displayImageSpacing - 1 : lastDrawn.right() + m_displayImageSpacing, 0);
    label.currentText = painter.fontMetrics().elidedText(m_displayText, Qt::ElideRight, fieldWidth);
    label.currentIcon = QIcon();
    painter.drawControl(QStyle::CE_ComboBoxLabel, label);
}

QSize MultiSelectComboBox::minimumSizeHint() const
{
    QSize hint = QComboBox::minimumSizeHint();
    AbstractMultiSelectComboBoxModel *model = multiSelectModel();
    if (!model)
        return hint;
    const QList<QPixmap> images = model->getDisplayImages(false);
    // Beyond this point there is at least one image, so the count of gaps below cannot become -1.
    if (images.isEmpty())
        return hint;
    // Room for the margin, the images, the gaps between them and the arrow: three images of 24
    // need 16 + 2 * 4 + 72 = 96, plus the arrow's width.
    int needed = m_displayImageMargin + m_displayImageSpacing * (images.size() - 1);
    for (const QPixmap &image : images)
        needed += displayImageWidth(image);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    needed += style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).width();
    hint.setWidth(qMax(hint.width(), needed));
    return hint;
}

QSize MultiSelectComboBox::sizeHint() const
{
    const QSize base = QComboBox::sizeHint();
    return { qMax(base.width(), minimumSizeHint().width()), base.height() };
}

#include "moc_MultiSelectComboBox.cpp"

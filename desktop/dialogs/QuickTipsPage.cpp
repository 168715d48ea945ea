/*
 * Shows one tip as headline, rich text and picture, and reads and writes the stored flag that
 * tells whether it was seen. The constructor builds the widgets and hides the text or the picture
 * when there is none; the media file is read when the page is first shown. After that, each resize
 * fits the still or the animation to the page again. Pointer moves over the picture open a
 * full-size popup through the event filter, and hiding the page closes it. The page does not mark
 * itself seen; that is left to callers of setSeen.
 */
#include "QuickTipsPage.h"

#include "desktop/dialogs/DialogResources.h"
#include "shared/AppSettings.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const QString quickTipsGroup = QStringLiteral("quickTips");

// One settings value holds the flags of 64 tips: tips 0 to 63 share "seen0", tip 70 is in "seen1".
QString seenKey(int id)
{
    return QStringLiteral("seen%1").arg(id / 64);
}

// Tip 70 gives bit 6, that is 64. Ids must not be negative, since the shift count could then be
// negative too. The cast comes before the shift because an int cannot hold the upper bits.
quint64 seenBit(int id)
{
    return quint64(1) << (id % 64);
}

} // namespace

QuickTipsPage::QuickTipsPage(
    int id, const QString &title, const QString &text, const QString &mediaPath, QWidget *parent)
    : QWidget(parent)
    , m_id(id)
    , m_seen(storedSeen(id))
    , m_title(title)
    , m_mediaPath(mediaPath)
{
    initDialogResources();
    buildForm();
    m_zoomPopup = new QLabel(this);
    m_zoomPopup->hide();
    m_titleLabel->setText(title);
    if (!m_seen)
        m_icon->setPixmap(QPixmap(QStringLiteral(":/svg/lightbulb")).scaledToWidth(25, Qt::SmoothTransformation));
    if (text.isEmpty()) {
        m_textBrowser->hide();
        // The count starts at 2, for text and picture. availableMediaSize divides the width by it,
        // so hiding a part must lower it.
        --m_shownParts;
    } else {
        m_textBrowser->setHtml(text);
        m_textBrowser->document()->setDocumentMargin(0);
    }
    if (mediaPath.isEmpty()) {
        m_media->hide();
        --m_shownParts;
    }
    // Keeps size hints out of the outer layout: the picture is scaled from the page size and must
    // not in turn push the page to grow.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // A link in a tip names another tip; the dialog decides, the browser never navigates or opens anything.
    m_textBrowser->setOpenLinks(false);
    m_textBrowser->setOpenExternalLinks(false);
    // Without tracking, Qt reports moves only while a button is held, and eventFilter would miss
    // plain pointing.
    m_media->setMouseTracking(true);
    m_media->installEventFilter(this);
    m_zoomPopup->installEventFilter(this);
    connect(m_textBrowser, &QTextBrowser::anchorClicked, this, &QuickTipsPage::linkClicked);
}

// Defined here because destroying the unique_ptr members needs the complete QMovie type, which the
// header only declares.
QuickTipsPage::~QuickTipsPage()
{
    if (m_animation)
        m_animation->stop();
}

void QuickTipsPage::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QuickTipsPage"));
    resize(400, 300);
    setMinimumSize(100, 50);
    setWindowTitle(QStringLiteral("Form"));
    m_layoutPage = new QHBoxLayout(this);
    m_layoutPage->setObjectName(QStringLiteral("layoutPage"));
    m_layoutPage->setContentsMargins(10, 0, 0, 0);
    m_icon = new QLabel(QStringLiteral("<icon>"), this);
    m_icon->setObjectName(QStringLiteral("quickTipsIcon"));
    m_icon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_layoutPage->addWidget(m_icon);
    auto *layoutVertical = new QVBoxLayout;
    layoutVertical->setObjectName(QStringLiteral("layoutVertical"));
    auto *layoutHeadline = new QHBoxLayout;
    layoutHeadline->setObjectName(QStringLiteral("layoutHeadline"));
    layoutHeadline->setSpacing(0);
    m_titleLabel = new QLabel(QStringLiteral("<Quick Tip Headline>"), this);
    m_titleLabel->setObjectName(QStringLiteral("quickTipsTitle"));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_titleLabel->setWordWrap(true);
    layoutHeadline->addWidget(m_titleLabel, 60);
    layoutHeadline->addItem(new QSpacerItem(40, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
    layoutHeadline->setStretch(1, 40);
    layoutVertical->addLayout(layoutHeadline);
    m_layoutContent = new QHBoxLayout;
    m_layoutContent->setObjectName(QStringLiteral("layoutContent"));
    m_textBrowser = new QTextBrowser(this);
    m_textBrowser->setObjectName(QStringLiteral("quickTipsTextBrowser"));
    m_media = new QLabel(QStringLiteral("<QPixmap or QMovie>"), this);
    m_media->setObjectName(QStringLiteral("quickTipsMedia"));
    m_media->setScaledContents(false);
    m_media->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Equal stretch gives text and picture half the width each, as availableMediaSize assumes; a
    // hidden one leaves its half to the other.
    m_layoutContent->addWidget(m_textBrowser, 1);
    m_layoutContent->addWidget(m_media, 1);
    layoutVertical->addLayout(m_layoutContent);
    m_layoutPage->addLayout(layoutVertical, 1);
}

bool QuickTipsPage::storedSeen(int id)
{
    AppSettings settings;
    settings.beginGroup(quickTipsGroup);
    const quint64 mask = settings.value(seenKey(id), quint64(0)).toULongLong();
    settings.endGroup();
    return mask & seenBit(id);
}

void QuickTipsPage::setSeen(bool seen)
{
    m_seen = seen;
    AppSettings settings;
    settings.beginGroup(quickTipsGroup);
    // Read again rather than kept in the page: other pages change their own bits in the same
    // value, and writing a stale copy would undo them.
    quint64 mask = settings.value(seenKey(m_id), quint64(0)).toULongLong();
    mask = seen ? mask | seenBit(m_id) : mask & ~seenBit(m_id);
    settings.setValue(seenKey(m_id), mask);
    settings.endGroup();
    settings.sync();
}

void QuickTipsPage::setHeadline(bool numbered, int position, int total)
{
    if (!numbered) {
        m_titleLabel->setText(m_title);
        m_icon->hide();
        return;
    }
    // The title goes in last, since a later arg call would take a "%1" inside it for a
    // placeholder.
    m_titleLabel->setText(
        QStringLiteral("<span style='color: #009CD6;'>Tip %1/%2:</span> %3").arg(position).arg(total).arg(m_title));
    m_icon->show();
}

void QuickTipsPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Done once, because the size is multiplied: 10 points become 15, and a second pass would make
    // that 22.
    if (m_firstShowPending) {
        m_firstShowPending = false;
        QFont font = m_titleLabel->font();
        font.setPointSize(int(font.pointSize() * 1.5));
        font.setBold(true);
        m_titleLabel->setFont(font);
        m_titleLabel->setFixedHeight(2 * QFontMetrics(font).height());
    }
    // A still that fails to load leaves an empty pixmap in m_image, so the file is not tried again
    // at every show.
    if (!m_mediaPath.isEmpty() && !m_image && !m_animation)
        loadMedia();
    if (m_animation && m_animation->state() != QMovie::Running)
        m_animation->start();
}

void QuickTipsPage::loadMedia()
{
    QImageReader reader(m_mediaPath);
    reader.setDecideFormatFromContent(true);
    if (reader.supportsAnimation() && reader.imageCount() > 1) {
        m_animation = std::make_unique<QMovie>(m_mediaPath);
        m_animation->jumpToFrame(0);
        // Measured before updateMediaSize sets a scaled size, after which the frames no longer
        // have their original dimensions.
        const QSize frame = m_animation->currentImage().size();
        m_mediaAspectRatio = float(frame.width()) / float(frame.height());
        updateMediaSize();
        m_media->setMovie(m_animation.get());
    } else {
        m_image = std::make_unique<QPixmap>(m_mediaPath);
        updateMediaSize();
    }
}

void QuickTipsPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_animation)
        m_animation->stop();
    // The popup is a window of its own: it would outlive the closed tips on the screen.
    m_zoomPopup->hide();
}

void QuickTipsPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateMediaSize();
}

// Takes one spacing per shown part off the width and shares the rest. With no content margins, a
// width of 810 and a spacing of 10 give (810 - 20) / 2 = 395 beside text, or 800 for a picture
// alone.
QSize QuickTipsPage::availableMediaSize() const
{
    const int spacing = m_layoutPage->spacing();
    const QMargins content = m_layoutContent->contentsMargins();
    const int width = (this->width() - spacing * m_shownParts - content.left() - content.right()) / m_shownParts;
    const int height = this->height() - m_titleLabel->height() - spacing - content.top() - content.bottom();
    return QSize(width, height);
}

QSize QuickTipsPage::displayedMediaSize() const
{
    const QSize available = availableMediaSize();
    if (m_image)
        return m_image->size().scaled(available, Qt::KeepAspectRatio);
    if (!m_animation)
        return QSize();
    // Tries the full height first. With 395 x 430 available and a ratio of 2, the width would be
    // 860, so the full width is used instead: 395 x 197.
    const double width = available.height() * double(m_mediaAspectRatio);
    if (width <= available.width())
        return QSize(int(width), available.height());
    return QSize(available.width(), int(available.width() / double(m_mediaAspectRatio)));
}

void QuickTipsPage::updateMediaSize()
{
    if (m_image)
        m_media->setPixmap(m_image->scaled(availableMediaSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else if (m_animation)
        m_animation->setScaledSize(displayedMediaSize());
}

bool QuickTipsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_zoomPopup && m_zoomPopup->isVisible()) {
        if (event->type() == QEvent::Leave)
            m_zoomPopup->hide();
    } else if (watched == m_media && event->type() == QEvent::MouseMove && m_zoomPopup->isHidden()) {
        // A pointer that moves onto the picture, not one that the opening window found resting there: the window
        // system reports an entry either way, and a tips window opened at start under the pointer would otherwise
        // open the full-size picture on its own.
        openZoom();
    }
    return QWidget::eventFilter(watched, event);
}

void QuickTipsPage::openZoom()
{
    // Loaded from the file again, because for an animation there is no m_image; the popup then
    // shows a still frame.
    const QPixmap full(m_mediaPath);
    m_zoomPopup->setPixmap(full);
    m_zoomPopup->resize(full.size());
    // These flags turn the child label into a window. Changing them hides the widget, so show has
    // to come afterwards.
    m_zoomPopup->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_zoomPopup->show();
    const QSize shown = displayedMediaSize();
    if (!shown.isValid())
        return;
    // The label centres its picture horizontally and puts it at the top, hence the offset in x
    // only. The popup is then centred on the picture: 1000 wide over 344 starts 328 to the left of
    // it.
    const QPoint origin = m_media->mapToGlobal(QPoint(0, 0)) + QPoint((m_media->width() - shown.width()) / 2, 0);
    m_zoomPopup->move(origin.x() + (shown.width() - m_zoomPopup->width()) / 2,
        origin.y() + (shown.height() - m_zoomPopup->height()) / 2);
}

#include "moc_QuickTipsPage.cpp"

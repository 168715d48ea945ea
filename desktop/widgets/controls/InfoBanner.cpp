/*
 * Builds a notice strip from a thin frame above a row with an icon, a text and a close button. The
 * constructor creates the children, tags them with properties, fills in the texts and leaves the
 * banner hidden. A click on the close button is stored in the settings and then passed on as a
 * signal.
 */
#include "InfoBanner.h"

#include "ControlsResources.h"
#include "desktop/widgets/ToolButton.h"
#include "shared/AppSettings.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

InfoBanner::InfoBanner(QWidget *parent)
    : QWidget(parent)
{
    initControlsResources();
    // Must come before the lines below, which use the child pointers it sets.
    setupUi();
    // Qt style sheets can select widgets by the value of a dynamic property such as this one, so
    // changing a value can detach the widget from its style rules.
    m_closeToolButton->setProperty("texttype", QStringLiteral("closeGhostButton"));
    m_frame->setProperty("texttype", QStringLiteral("banner-frame"));
    m_content->setProperty("texttype", QStringLiteral("banner-background"));
    retranslateUi();
    connect(m_closeToolButton, &ToolButton::clicked, this, &InfoBanner::closeButtonClickedSlot);
    // An explicit hide also keeps the banner hidden when its parent is shown; the owner has to
    // show it.
    hide();
}

InfoBanner::~InfoBanner() = default;

void InfoBanner::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("InfoBanner"));
    resize(663, 74);
    setBaseSize(0, 68);
    QFont roboto;
    roboto.setFamilies({ QStringLiteral("Roboto") });
    setFont(roboto);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("InfoBannerFrame"));
    frame->setSizePolicy(policy);
    // The heights add up to the base height of 68: 4 for this frame, plus 14 + 36 + 14 for the
    // content's margins and the close button.
    frame->setMinimumSize(0, 4);
    frame->setSizeIncrement(0, 4);
    frame->setBaseSize(0, 4);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(1);
    m_frame = frame;
    layout->addWidget(frame);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("infoBannerLayoutWidget"));
    m_content->setSizePolicy(policy);
    auto *row = new QHBoxLayout(m_content);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(8);
    row->setContentsMargins(16, 14, 34, 14);
    m_warningIconLabel = new QLabel(m_content);
    m_warningIconLabel->setObjectName(QStringLiteral("warningIconLabel"));
    m_warningIconLabel->setPixmap(QPixmap(QStringLiteral(":/settingsdialog/restart_warning")));
    m_informationTextLabel = new QLabel(m_content);
    m_informationTextLabel->setObjectName(QStringLiteral("informationTextLabel"));
    m_closeToolButton = new ToolButton(m_content);
    m_closeToolButton->setObjectName(QStringLiteral("closeToolButton"));
    m_closeToolButton->setMinimumSize(36, 36);
    m_closeToolButton->setBaseSize(94, 36);
    QFont buttonFont;
    buttonFont.setFamilies({ QStringLiteral("Roboto") });
    buttonFont.setPointSize(9);
    m_closeToolButton->setFont(buttonFont);
    m_closeToolButton->setLayoutDirection(Qt::RightToLeft);
    QIcon closeIcon;
    closeIcon.addFile(QStringLiteral(":/svg/closeX"), QSize(), QIcon::Normal, QIcon::Off);
    m_closeToolButton->setIcon(closeIcon);
    m_closeToolButton->setIconSize(QSize(8, 8));
    m_closeToolButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_closeToolButton->setAutoRaise(false);
    row->addWidget(m_warningIconLabel);
    row->addWidget(m_informationTextLabel);
    // The expanding spacer takes up spare width and so keeps the close button at the right end;
    // the layout owns it.
    row->addItem(new QSpacerItem(60, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(m_closeToolButton);
    layout->addWidget(m_content);
}

void InfoBanner::retranslateUi()
{
    setWindowTitle(QString());
    m_warningIconLabel->setText(QString());
    m_closeToolButton->setText(QString());
    m_informationTextLabel->setText(tr("Thank you for showing interest in the Polyvane feature of Vrax Desktop! Please "
                                       "note that access to and functionality of this feature are subject to change "
                                       "in the future."));
}

void InfoBanner::closeButtonClickedSlot()
{
    // The setting is written before the signal goes out, so listeners already find 0 there. The
    // banner does not hide itself here; that is left to whoever handles the signal.
    AppSettings().setValue(QStringLiteral("multiCore/showInfoBanner"), 0);
    emit closeButtonClicked();
}

#include "moc_InfoBanner.cpp"

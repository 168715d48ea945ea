/*
 * Builds the about box in code and fills it with the logo, version texts and a licence text. The
 * constructor first lets buildForm create the widgets and then sets the pixmap and the texts
 * through the label members, which are null before that. Clicks on the logo are counted in
 * showBrickiesEasterEgg, which opens a game window at the fifth. The theme and the screen scale
 * are read once, so a change while the dialog exists leaves the logo as it is.
 */
#include "AboutDialog.h"

#include "BuildYear.h"
#include "desktop/dialogs/BricksDialog.h"
#include "desktop/dialogs/DialogResources.h"
#include "desktop/widgets/KeyboardLinks.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Makes a wrapping label owned by the parent. The text is plain, so an angle bracket or ampersand
// in it shows as typed. The object name and the dynamic property are set before the first show, in
// time for a style sheet that selects on them.
QLabel *aboutTextLabel(QWidget *parent, const char *name, const char *textType)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setProperty("texttype", QLatin1String(textType));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QString buildYear()
{
    // QStringLiteral needs a literal, so the build has to define the macro as quoted text; a bare
    // number would not compile. The same holds for VRAX_VERSION.
    return QStringLiteral(VRAX_BUILD_YEAR);
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    initDialogResources();
    buildForm();
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The application's ratio is the highest among the screens, so one scaled screen is enough for
    // the large logo, even if the dialog opens on another.
    const QSize size = logoSize(qApp->devicePixelRatio());
    m_logoLabel->setPixmap(QIcon(logoPath(darkModeActive())).pixmap(size));
    m_versionLabel->setText(tr("Version %1").arg(QStringLiteral(VRAX_VERSION)));
    // A screen reader opening the dialog reads only its labels of three words or more, taking shorter ones for the
    // captions of fields: the version is heard with the product it belongs to.
    m_versionLabel->setAccessibleName(QStringLiteral("%1, %2").arg(productName(), m_versionLabel->text()));
    m_copyrightLabel->setText(tr("© 2008–%1 Bremwick. All rights reserved.").arg(buildYear()));
    // The Qt the program runs on, which is the one that matters when a user reports a fault.
    m_qtVersionLabel->setText(tr("Qt Version %1").arg(QString::fromLatin1(qVersion())));
    connect(m_logoLabel, &ClickableLabel::clicked, this, &AboutDialog::showBrickiesEasterEgg);
}

QString AboutDialog::productName()
{
    return QStringLiteral("Vrax Desktop");
}

QSize AboutDialog::logoSize(qreal devicePixelRatio)
{
    // There are just two sizes: a ratio of 1.0 gives 129 by 86, and 1.25 already gives 240 by 172.
    return devicePixelRatio > 1.0 ? QSize(240, 172) : QSize(129, 86);
}

QString AboutDialog::logoPath(bool dark)
{
    return dark ? QStringLiteral(":/images/resources/graphics/vraxevolutionlogos/gauge_dark.svg")
                : QStringLiteral(":/images/resources/graphics/vraxevolutionlogos/gauge_light.svg");
}

void AboutDialog::buildForm()
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About Vrax"));
    setWindowModality(Qt::ApplicationModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(417, 402);
    // The fixed size is what stops the user from resizing the window; a size policy speaks to a
    // parent layout, and a top-level window has none.
    setFixedSize(417, 402);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    auto *horizontalLayout2 = new QHBoxLayout;
    horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // This spacer and the one after the logo share the free width equally, which puts the logo
    // halfway between the left edge and the text column.
    horizontalLayout2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_logoLabel = new ClickableLabel(this);
    m_logoLabel->setObjectName(QStringLiteral("VraxLogoLabel"));
    m_logoLabel->setScaledContents(false);
    m_logoLabel->setUnderlineOnHover(false);
    horizontalLayout2->addWidget(m_logoLabel);
    horizontalLayout2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_5"));
    // Together with the spacer at the end of the column, this keeps the four labels vertically
    // centred beside the logo.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QLabel *name = aboutTextLabel(this, "vraxLabel", "text-header3");
    name->setText(productName());
    column->addWidget(name);
    m_versionLabel = aboutTextLabel(this, "vraxVersionLabel", "text-header");
    // Stands in only until the constructor sets the text with the number.
    m_versionLabel->setText(tr("Version"));
    column->addWidget(m_versionLabel);
    m_qtVersionLabel = aboutTextLabel(this, "qtVersionLabel", "text-header");
    column->addWidget(m_qtVersionLabel);
    m_copyrightLabel = aboutTextLabel(this, "vraxCopyrightLabel", "text-subheader");
    column->addWidget(m_copyrightLabel);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout2->addLayout(column);
    // The nested layouts are created without a parent; adding them here hands their ownership to
    // the dialog's main layout.
    verticalLayout->addLayout(horizontalLayout2);

    auto *license = new QTextBrowser(this);
    license->setObjectName(QStringLiteral("licenseTextBrowser"));
    // Replaces the whole set of flags, so if it ran after KeyboardLinks::enable it would drop any
    // flag set there.
    license->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    KeyboardLinks::enable(license);
    // Without this a click on a link would make the text browser itself try to load the address in
    // place of the licence.
    license->setOpenExternalLinks(true);
    license->setHtml(licenseDocument());
    verticalLayout->addWidget(license);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *okButton = new QPushButton(tr("Close"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    horizontalLayout->addWidget(okButton);
    verticalLayout->addLayout(horizontalLayout);
    // Closing only hides the dialog unless it is set to be deleted on close, so a kept instance
    // also keeps its count of logo clicks.
    connect(okButton, &QPushButton::clicked, this, &QDialog::close);
}

QString AboutDialog::licenseDocument()
{
    // The adjacent literals form one single source text for translation. Changing any character
    // makes existing translations of the whole licence miss, and a translation has to carry the
    // same HTML tags and escaped angle brackets.
    return tr("<p><a href=\"https://github.com/frankosterfeld/qtkeychain\">QtKeychain</a> is used under the "
              "<a href=\"https://opensource.org/license/bsd-3-clause\">Modified BSD License</a>:</p>"
              "<p>Copyright (C) 2011-2019 Frank Osterfeld &lt;frank.osterfeld@gmail.com&gt;</p>"
              "<p>Redistribution and use in source and binary forms, with or without modification, are permitted "
              "provided that the following conditions are met:</p>"
              "<ol><li>Redistributions of source code must retain the above copyright notice, this list of conditions "
              "and the following disclaimer.</li>"
              "<li>Redistributions in binary form must reproduce the above copyright notice, this list of conditions "
              "and the following disclaimer in the documentation and/or other materials provided with the "
              "distribution.</li>"
              "<li>Neither the name of the copyright holder nor the names of its contributors may be used to endorse "
              "or promote products derived from this software without specific prior written permission.</li></ol>"
              "<p>THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AND ANY EXPRESS OR "
              "IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND "
              "FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDER OR "
              "CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL "
              "DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, "
              "DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN "
              "CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE "
              "USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.</p>");
}

void AboutDialog::showBrickiesEasterEgg()
{
    // Clicks 1 to 4 return here, the fifth resets the count and opens a game, and the tenth opens
    // a second one. No time limit applies, so slow clicks count as well.
    if (++m_logoClicks < 5)
        return;
    m_logoClicks = 0;
    // The about box is application modal and blocks other windows; as its child the game still
    // takes input.
    auto *game = new BricksDialog(this);
    game->resize(300, 400);
    game->show();
}

#include "moc_AboutDialog.cpp"

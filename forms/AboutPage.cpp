/*
 * Builds the About page as one blue AnchorPanel filling the page's layout, with labels placed on
 * it by fixed geometry: two bold light-blue bands, one at the top and one at the bottom edge, and
 * four centred lines of Arial text between them. Each label is passed to the panel's Anchor right
 * after it is placed, so the positions computed here are relative to the panel's first size.
 */
#include "forms/AboutPage.h"

#include <QLabel>
#include <QVBoxLayout>

#include "forms/TextContexts.h"
#include "forms/widgets/AnchorPanel.h"

AboutPage::AboutPage(QWidget* parent) : QWidget(parent)
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(5, 4, 5, 4);
    auto* panel = new AnchorPanel(this);
    // Panel1 is a plain QWidget pointer, so the lambdas capture the AnchorPanel pointer to reach
    // Anchor.
    Panel1 = panel;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAccessibleName(AboutPageText::tr("About Tallymar"));
    Panel1->setAutoFillBackground(true);
    QPalette blue = Panel1->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    blue.setColor(QPalette::WindowText, Qt::white);
    Panel1->setPalette(blue);
    // Set before any label is made: every label's width of 553 and the bottom band's top of 500 -
    // 33 = 467 come from this size, not from the size the layout gives later.
    Panel1->resize(553, 500);
    page->addWidget(Panel1);

    const int width = Panel1->width();
    const auto band = [this, panel, width](const char* name, const QString& text, int top, bool atBottom) {
        auto* label = new QLabel(text, Panel1);
        label->setObjectName(QString::fromUtf8(name));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor(0, 128, 255));
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
        // The size is set in pixels, so the band's text keeps its height on any screen density.
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(24);
        font.setBold(true);
        label->setFont(font);
        label->setGeometry(0, top, width, 33);
        panel->Anchor(label, true, atBottom);
        return label;
    };
    const auto line = [this, panel, width](const char* name, const QString& text, int top, bool bold) {
        auto* label = new QLabel(text, Panel1);
        label->setObjectName(QString::fromUtf8(name));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        font.setBold(bold);
        label->setFont(font);
        label->setGeometry(0, top, width, 21);
        panel->Anchor(label, true, false);
        return label;
    };
    Label15 = band("Label15", AboutPageText::tr("Tallymar (v1.0)"), 0, false);
    Label7 = line("Label7", AboutPageText::tr("Made with Qt 6 and C++20"), 40, false);
    Label8 = line("Label8", AboutPageText::tr("Written by the Tallymar developers"), 60, false);
    Label9 = line("Label9", AboutPageText::tr("Free software under the GNU General Public License, version 3 or later"),
                  90, false);
    lblSite = line("lblSite", AboutPageText::tr("Report a problem in the Tallymar project's issue tracker"), 105, true);
    Label10 = band("Label10", AboutPageText::tr("Tallymar - time well kept"), Panel1->height() - 33, true);
}

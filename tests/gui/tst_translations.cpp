// The windows under a translation. Under the pseudo-translation, which wraps every text in ⟦ ⟧, any text a user
// sees, a screen reader speaks or a menu offers without the wrapping was left out of the translation. In every
// language, each Alt letter leads to one place only within a window.
#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>
#include <map>
#include <memory>

#include "forms/AddActivityDialog.h"
#include "forms/EditTimeDialog.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/ReportWindow.h"
#include "support/GuiTest.h"
#include "support/MainWindowStart.h"
#include "support/ModalHelper.h"
#include "support/WindowParts.h"

namespace {

// A translation installed for one test function.
class InstalledTranslation
{
public:
    explicit InstalledTranslation(const QString& language)
    {
        if (language == QLatin1String("en"))
            return; // the texts as written
        loaded_ = translator_.load(QStringLiteral(TALLYMAR_TRANSLATIONS_DIR "/tallymar_%1.qm").arg(language)) &&
                  QCoreApplication::installTranslator(&translator_);
    }
    ~InstalledTranslation() { QCoreApplication::removeTranslator(&translator_); }
    bool Loaded(const QString& language) const { return loaded_ || language == QLatin1String("en"); }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// Parts that Qt builds into compound controls carry Qt's own texts (translated by Qt) or the user's data.
bool IsQtPart(QWidget* widget)
{
    if (widget->objectName().startsWith(QLatin1String("qt_")))
        return true;
    if (auto* box = qobject_cast<QDialogButtonBox*>(widget->parentWidget()))
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return box->standardButton(button) != QDialogButtonBox::NoButton;
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            (w != widget && qobject_cast<const QTabBar*>(w)) ||
            (w != widget && (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
                             qobject_cast<const QMenu*>(w))))
            return true;
    return false;
}

struct ShownText
{
    QString where;
    QString text;
};

// Every text of the widget that a user reads or hears, with where it is shown.
std::vector<ShownText> TextsOf(QWidget* widget)
{
    std::vector<ShownText> texts;
    const QString name =
        widget->objectName().isEmpty() ? QString::fromUtf8(widget->metaObject()->className()) : widget->objectName();
    const auto add = [&](const char* what, const QString& text) {
        texts.push_back({name + QLatin1Char('.') + QLatin1String(what), text});
    };
    if (widget->isWindow())
        add("windowTitle", widget->windowTitle());
    add("accessibleName", widget->accessibleName());
    add("toolTip", widget->toolTip());
    if (auto* label = qobject_cast<QLabel*>(widget))
        add("text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        add("text", button->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        add("title", group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        add("placeholderText", edit->placeholderText());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        add("placeholderText", edit->placeholderText());
    if (auto* tabs = qobject_cast<QTabWidget*>(widget))
        for (int i = 0; i < tabs->count(); ++i)
            add("tabText", tabs->tabText(i));
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model())
        for (int column = 0; column < view->model()->columnCount(); ++column)
            add("header", view->model()->headerData(column, Qt::Horizontal).toString());
    for (QAction* action : widget->actions()) {
        add("action", action->text());
        if (action->menu())
            for (QAction* entry : action->menu()->actions())
                add("menu entry", entry->text());
    }
    if (auto* menu = qobject_cast<QMenu*>(widget))
        for (QAction* entry : menu->actions())
            add("menu entry", entry->text());
    return texts;
}

// Texts with a letter that the pseudo-translation did not wrap; times, dates and figures carry none.
QStringList UnwrappedTexts(const QList<QWidget*>& windows)
{
    QStringList found;
    for (QWidget* window : windows) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            if (IsQtPart(widget))
                continue;
            for (const ShownText& shown : TextsOf(widget)) {
                const bool hasLetter =
                    std::any_of(shown.text.begin(), shown.text.end(), [](QChar c) { return c.isLetter(); });
                // The program's name, and the edit-time dialog's label for the caption of the row it corrects.
                const bool isName = shown.text == QLatin1String("Tallymar") ||
                                    (widget->objectName() == QLatin1String("lblSelectedAct") &&
                                     shown.where.endsWith(QLatin1String(".text")));
                if (hasLetter && !isName && !shown.text.contains(QChar(0x27e6)))
                    found << shown.where + QStringLiteral(": ") + shown.text;
            }
        }
    }
    found.removeDuplicates();
    return found;
}

// The Alt letter of a caption, or a null character.
QChar AltLetter(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        ++i;
    }
    return QChar();
}

// The captions whose Alt letter is live while the widget's window shows it: buttons, labels that lead to a field,
// tabs and the menu bar's menus.
QStringList AltCaptions(QWidget* root, bool visibleOnly)
{
    QStringList captions;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (IsQtPart(widget) || (visibleOnly && !widget->isVisibleTo(root->window())))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            captions << button->text();
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            captions << label->text();
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                captions << tabs->tabText(i);
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            for (QAction* action : bar->actions())
                captions << action->text();
    }
    return captions;
}

// The labels that lead to a field but give it no Alt letter.
QStringList LabelsWithoutAltLetter(QWidget* root)
{
    QStringList found;
    for (auto* label : root->findChildren<QLabel*>())
        if (label->buddy() && AltLetter(label->text()).isNull())
            found << label->objectName() + QStringLiteral(": ") + label->text();
    return found;
}

// The width a column's title needs: its text between the header's margins.
int TitleWidth(QHeaderView* header, int section)
{
    const QString title = header->model()->headerData(section, header->orientation()).toString();
    return header->fontMetrics().horizontalAdvance(title) +
           2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}

// The widgets of a page or window that it cuts: narrower than their texts need, or reaching out of the widget they
// sit on. A page that scrolls may be taller than its view, never wider.
QStringList CutWidgets(QWidget* page)
{
    QStringList cut;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (IsQtPart(widget) || !widget->isVisibleTo(page->window()))
            continue;
        const QString name = widget->objectName().isEmpty() ? QString::fromUtf8(widget->metaObject()->className())
                                                            : widget->objectName();
        const QSize needed = widget->minimumSizeHint();
        if (needed.isValid() && widget->width() < needed.width())
            cut << QStringLiteral("%1 is %2 px wide of %3").arg(name).arg(widget->width()).arg(needed.width());
        QHeaderView* header = nullptr;
        if (auto* tree = qobject_cast<QTreeView*>(widget))
            header = tree->header();
        if (auto* table = qobject_cast<QTableView*>(widget))
            header = table->horizontalHeader();
        if (header)
            for (int section = 0; section < header->count(); ++section)
                if (const int title = TitleWidth(header, section);
                    !header->isSectionHidden(section) && header->sectionSize(section) < title)
                    cut << QStringLiteral("%1's column %2 is %3 px wide of %4")
                               .arg(name)
                               .arg(section)
                               .arg(header->sectionSize(section))
                               .arg(title);
        const QRect parent = widget->parentWidget()->rect();
        const bool scrolled = widget->parentWidget()->objectName() == QLatin1String("qt_scrollarea_viewport");
        const QRect place = widget->geometry();
        if (scrolled ? place.left() < 0 || place.right() > parent.right() : !parent.contains(place))
            cut << QStringLiteral("%1 reaches out of %2").arg(name, widget->parentWidget()->objectName());
    }
    return cut;
}

// The captions that share an Alt letter, or an empty list.
QStringList SharedAltLetters(const QStringList& captions)
{
    std::map<QChar, QStringList> byLetter;
    for (const QString& caption : captions)
        if (const QChar letter = AltLetter(caption); !letter.isNull())
            byLetter[letter] << caption;
    QStringList shared;
    for (const auto& [letter, owners] : byLetter)
        if (owners.size() > 1)
            shared << owners.join(QStringLiteral(" / "));
    return shared;
}

} // namespace

class TestTranslations : public GuiTest
{
    Q_OBJECT
private slots:
    void everyTextGoesThroughTheTranslation()
    {
        InstalledTranslation pseudo(QStringLiteral("pseudo"));
        QVERIFY(pseudo.Loaded(QStringLiteral("pseudo")));
        QVERIFY(StartMainWindow());
        QStringList unwrapped;
        // Each page in view once, so that the texts its showing sets are there too.
        for (int page = 0; page < PageControl()->count(); ++page) {
            PageControl()->setCurrentIndex(page);
            unwrapped << UnwrappedTexts({mainWindow});
        }
        unwrapped << UnwrappedTexts({addActivityDialog, editTimeDialog, reportWindow});
        for (QMenu* menu : mainWindow->findChildren<QMenu*>())
            unwrapped << UnwrappedTexts({menu});

        // A message box of the program's own.
        ModalHelper helper([&](QWidget* box) {
            unwrapped << UnwrappedTexts({box});
            CloseModal(box);
        });
        WindowAction("actKeyboardShortcuts")->trigger();
        QVERIFY(helper.Ran());

        unwrapped.removeDuplicates();
        QVERIFY2(unwrapped.isEmpty(), qPrintable(QStringLiteral("\n") + unwrapped.join(QLatin1Char('\n'))));
    }

    // Longer texts than the English ones neither widen the main window beyond its normal size nor get cut on a
    // page, in a dialog or in the report window.
    void textsFitTheWindowsAtTheirNormalSizes_data() { altLettersAreUniqueWithinEachWindow_data(); }
    void textsFitTheWindowsAtTheirNormalSizes()
    {
        QFETCH(QString, language);
        InstalledTranslation translation(language);
        QVERIFY(translation.Loaded(language));
        QVERIFY(StartMainWindow());
        QStringList cut;
        for (int page = 0; page < PageControl()->count(); ++page) {
            PageControl()->setCurrentIndex(page);
            QCoreApplication::sendPostedEvents(); // the page's layout, as it is shown
            cut << CutWidgets(PageControl()->currentWidget());
        }
        // The dialogs and the report window, laid out as they open.
        for (QWidget* window : {static_cast<QWidget*>(addActivityDialog), static_cast<QWidget*>(editTimeDialog),
                                static_cast<QWidget*>(reportWindow)}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            cut << CutWidgets(window);
            // The report window's chart page too.
            for (auto* pages : window->findChildren<QTabWidget*>())
                for (int page = 1; page < pages->count(); ++page) {
                    pages->setCurrentIndex(page);
                    QCoreApplication::sendPostedEvents();
                    cut << CutWidgets(pages->currentWidget());
                }
            window->hide();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        QCOMPARE(mainWindow->frameGeometry().size(), QSize(570, 570));
    }

    void altLettersAreUniqueWithinEachWindow_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "nl", "fr"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void altLettersAreUniqueWithinEachWindow()
    {
        QFETCH(QString, language);
        InstalledTranslation translation(language);
        QVERIFY(translation.Loaded(language));
        QVERIFY(StartMainWindow());
        QStringList shared;
        // The main window: the menu bar, the tabs and the page in view.
        QStringList tabs;
        for (int page = 0; page < PageControl()->count(); ++page)
            tabs << PageControl()->tabText(page);
        for (int page = 0; page < PageControl()->count(); ++page) {
            PageControl()->setCurrentIndex(page);
            shared << SharedAltLetters(AltCaptions(mainWindow->menuBar(), false) + tabs +
                                       AltCaptions(PageControl()->currentWidget(), true));
        }
        // Each menu on its own.
        for (QMenu* menu : mainWindow->menuBar()->findChildren<QMenu*>()) {
            QStringList entries;
            for (QAction* action : menu->actions())
                entries << action->text();
            shared << SharedAltLetters(entries);
        }
        // The dialogs and the report window, whole.
        QStringList unlettered = LabelsWithoutAltLetter(mainWindow);
        for (QWidget* window : {static_cast<QWidget*>(addActivityDialog), static_cast<QWidget*>(editTimeDialog),
                                static_cast<QWidget*>(reportWindow)}) {
            shared << SharedAltLetters(AltCaptions(window, false));
            unlettered << LabelsWithoutAltLetter(window);
        }
        shared.removeDuplicates();
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("\n"))));
        QVERIFY2(unlettered.isEmpty(), qPrintable(unlettered.join(QStringLiteral("\n"))));
    }

    // A translation keeps the Alt letter of every text that has one in English, so that no control loses its key
    // in another language. Read from the catalogues themselves, as some texts only appear in passing.
    void translationsKeepTheAltLetters_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "nl", "fr"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void translationsKeepTheAltLetters()
    {
        QFETCH(QString, language);
        QFile catalogue(QStringLiteral(TALLYMAR_TRANSLATION_SOURCES_DIR "/tallymar_%1.ts").arg(language));
        QVERIFY2(catalogue.open(QIODevice::ReadOnly), qPrintable(catalogue.fileName()));
        QXmlStreamReader xml(&catalogue);
        QString source;
        QStringList lost;
        int messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // Plural forms come as elements of their own.
                const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                ++messages;
                if (!AltLetter(source).isNull() && AltLetter(translation).isNull())
                    lost << source + QStringLiteral(" => ") + translation;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(messages > 0);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"

/*
 * Shows the report lines read-only in a scroll area, laying out each line with QTextLayout in a
 * font built from its bold flag and point size, and lets the user move a caret, select and copy.
 * Positions are pairs of line and column, counted in UTF-16 units. LineOffsets maps them to one
 * running offset, with one character for each line break, for the accessibility events and text
 * queries. The vertical scroll bar counts whole lines, its value being the first line shown.
 * Anchor and caret bound the selection, and SetCaret clamps, scrolls, repaints and announces each
 * change.
 */
#include "forms/ReportView.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

#include "forms/ReportPages.h"
#include "forms/ReportViewAccessible.h"

namespace {
// Room between the frame and the text, as a text view leaves it.
constexpr int kMargin = 4;
} // namespace

ReportView::ReportView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // A new range can move the value, and with it the first line shown.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { viewport()->update(); });
    // The static initialiser installs the accessibility factory once, when the first view is
    // built.
    static const bool readable = [] {
        QAccessible::installFactory(ReportViewAccessible::Create);
        return true;
    }();
    (void)readable;
}

ReportView::~ReportView() = default;

void ReportView::SetLines(ReportLines lines)
{
    lines_ = std::move(lines);
    // Emptied so that LineOffsets rebuilds it for the new lines on its next use.
    lineOffsets_.clear();
    anchor_ = caret_ = {};
    // The announced state is reset too, so the next change is compared with an empty selection at
    // the start.
    announcedAnchor_ = announcedCaret_ = {};
    goalX_ = -1;
    selectingWithMouse_ = false;
    UpdateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    // The new text and the caret at offset 0 are announced only when readByAssistiveTechnology_ is
    // set.
    if (readByAssistiveTechnology_) {
        QAccessibleEvent changed(this, QAccessible::VisibleDataChanged);
        QAccessible::updateAccessibility(&changed);
        QAccessibleTextCursorEvent caret(this, 0);
        QAccessible::updateAccessibility(&caret);
    }
}

ReportLines ReportView::TakeLines()
{
    ReportLines taken = std::move(lines_);
    // SetLines with empty lines resets the caret, the selection, the scrolling and the offsets, as
    // the moved-from lines_ is replaced.
    SetLines(ReportLines());
    return taken;
}

QString ReportView::LineText(int line) const
{
    const std::string_view text = lines_.Text(static_cast<std::size_t>(line));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ReportView::toPlainText() const
{
    std::string text;
    // Lines are joined by one '\n' each, with none after the last, matching the one character
    // LineOffsets gives each line break.
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        if (index > 0)
            text += '\n';
        text += lines_.Text(index);
    }
    return QString::fromStdString(text);
}

std::unique_ptr<QTextDocument> ReportView::ToDocument() const
{
    return ReportDocument(lines_);
}

QFont ReportView::LineFont(int line) const
{
    return FontOf(line).font;
}

const ReportView::StyleFont& ReportView::FontOf(int line) const
{
    return FontOfStyle(lines_.Bold(static_cast<std::size_t>(line)), lines_.PointSize(static_cast<std::size_t>(line)));
}

const ReportView::StyleFont& ReportView::FontOfStyle(bool bold, int pointSize) const
{
    // Fonts are found by style in a linear search; a new style computes its metrics once, and they
    // are kept until ClearFontCache.
    for (const StyleFont& known : fonts_)
        if (known.bold == bold && known.pointSize == pointSize)
            return known;
    QFont styled = font();
    if (pointSize > 0)
        styled.setPointSize(pointSize);
    styled.setBold(bold);
    const QFontMetrics metrics(styled, viewport());
    // The advance of 'M' serves as the character width for caret rectangles, the selected line-end
    // block and horizontal scrolling.
    fonts_.push_back({bold, pointSize, styled, metrics.lineSpacing(), metrics.ascent(),
                      metrics.horizontalAdvance(QLatin1Char('M'))});
    return fonts_.back();
}

void ReportView::ClearFontCache()
{
    fonts_.clear();
}

const std::vector<int>& ReportView::LineOffsets() const
{
    // Entry i is the offset where line i starts, with one more entry for the end. Lines "ab" and
    // "c" give {0, 3, 5}, since each line adds its length plus one for its break.
    if (lineOffsets_.empty()) {
        lineOffsets_.reserve(lines_.size() + 1);
        int offset = 0;
        for (std::size_t line = 0; line < lines_.size(); ++line) {
            lineOffsets_.push_back(offset);
            // Report lines are nearly all ASCII, where a byte is a character; only the others are converted.
            const std::string_view text = lines_.Text(line);
            const bool ascii =
                std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
            // The size of LineText is the length in UTF-16 units, which is what the columns count.
            offset += (ascii ? static_cast<int>(text.size()) : static_cast<int>(LineText(int(line)).size())) + 1;
        }
        lineOffsets_.push_back(offset);
    }
    return lineOffsets_;
}

int ReportView::CharacterCount() const
{
    // The last line has no break after it, so {0, 3, 5} gives 4 characters, "ab\nc".
    return lines_.empty() ? 0 : LineOffsets().back() - 1;
}

int ReportView::OffsetOf(Position position) const
{
    if (lines_.empty())
        return 0;
    return LineOffsets()[std::size_t(std::clamp(position.line, 0, LineCount() - 1))] + position.column;
}

ReportView::Position ReportView::PositionOfOffset(int offset) const
{
    if (lines_.empty())
        return {};
    const std::vector<int>& starts = LineOffsets();
    offset = std::clamp(offset, 0, CharacterCount());
    const auto after = std::upper_bound(starts.begin(), starts.end() - 1, offset);
    const int line = static_cast<int>(after - starts.begin()) - 1;
    return {line, offset - starts[std::size_t(line)]};
}

QString ReportView::TextBetween(int fromOffset, int toOffset) const
{
    fromOffset = std::clamp(fromOffset, 0, CharacterCount());
    toOffset = std::clamp(toOffset, 0, CharacterCount());
    if (fromOffset >= toOffset)
        return {};
    return TextOfRange(PositionOfOffset(fromOffset), PositionOfOffset(toOffset));
}

int ReportView::LineTop(int line) const
{
    // Measured from the top of the first line shown; lines above it give negative values, and each
    // call walks every line in between.
    int y = 0;
    for (int above = FirstLine(); above < line; ++above)
        y += LineHeight(above);
    for (int below = line; below < FirstLine(); ++below)
        y -= LineHeight(below);
    return y;
}

QRect ReportView::CharacterRect(Position position) const
{
    if (lines_.empty())
        return {};
    QTextLayout layout;
    LayOut(position.line, layout);
    const QTextLine textLine = layout.lineAt(0);
    const int length = static_cast<int>(layout.text().size());
    const int left = kMargin - horizontalScrollBar()->value();
    const qreal x = textLine.cursorToX(position.column);
    // The width is the advance to the next character, or the font's character width at the end of
    // the line, and it is kept at least 1 pixel.
    const qreal width =
        position.column < length ? textLine.cursorToX(position.column + 1) - x : qreal(FontOf(position.line).charWidth);
    return QRect(left + qRound(x), LineTop(position.line), std::max(1, qRound(width)), LineHeight(position.line));
}

int ReportView::LineHeight(int line) const
{
    return FontOf(line).lineHeight;
}

void ReportView::LayOut(int line, QTextLayout& layout) const
{
    layout.setText(LineText(line));
    layout.setFont(FontOf(line).font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    textLine.setPosition(QPointF(0, 0));
    layout.endLayout();
}

int ReportView::FirstLine() const
{
    return verticalScrollBar()->value();
}

int ReportView::VisibleLineCount() const
{
    int count = 0;
    // Counts the lines that fit whole from the first one shown, but returns at least 1 even when a
    // single line is taller than the viewport.
    for (int line = FirstLine(), y = 0; line < LineCount() && y + LineHeight(line) <= viewport()->height(); ++line) {
        y += LineHeight(line);
        ++count;
    }
    return std::max(1, count);
}

void ReportView::UpdateScrollBars()
{
    // Scrolled by whole lines: the last page is the lines that fit from the end upwards.
    int fitting = 0;
    for (int line = LineCount() - 1, y = 0; line >= 0 && y + LineHeight(line) <= viewport()->height(); --line) {
        y += LineHeight(line);
        ++fitting;
    }
    verticalScrollBar()->setRange(0, std::max(0, LineCount() - std::max(1, fitting)));
    verticalScrollBar()->setPageStep(std::max(1, fitting));
    verticalScrollBar()->setSingleStep(1);

    // A fixed-pitch font puts no more than a character's advance per byte; the styles of the long lines count.
    int charWidth = 1;
    // A style counts when its longest line is at least half the report's longest: with the longest
    // at 80, a style whose longest is 40 counts and one of 39 does not.
    for (const ReportLines::Style& style : lines_.Styles())
        if (style.longestLine * 2 >= lines_.LongestLine())
            charWidth = std::max(charWidth, FontOfStyle(style.bold, style.pointSize).charWidth);
    const int width = static_cast<int>(lines_.LongestLine()) * charWidth + 2 * kMargin;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(charWidth);
}

void ReportView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const Position from = std::min(anchor_, caret_);
    const Position to = std::max(anchor_, caret_);
    const int left = kMargin - horizontalScrollBar()->value();
    const bool showCaret = hasFocus();
    QTextCharFormat selected;
    selected.setBackground(palette().brush(QPalette::Highlight));
    selected.setForeground(palette().brush(QPalette::HighlightedText));
    painter.setPen(palette().color(QPalette::Text));

    // Drawing stops at the first line that starts below the viewport, so the last line drawn may
    // show only in part.
    for (int line = FirstLine(), y = 0; line < LineCount() && y < viewport()->height(); ++line) {
        QTextLayout layout;
        LayOut(line, layout);
        QList<QTextLayout::FormatRange> selections;
        // On each line the selection runs from its start column, or 0, to its end column, or to
        // the line's length on lines before the last.
        if (from != to && line >= from.line && line <= to.line) {
            const int start = line == from.line ? from.column : 0;
            const int end = line == to.line ? to.column : static_cast<int>(layout.text().size());
            if (end > start)
                selections.append({start, end - start, selected});
            if (line < to.line) // the line end is part of the selection
                painter.fillRect(
                    QRectF(left + layout.lineAt(0).naturalTextWidth(), y, FontOf(line).charWidth, LineHeight(line)),
                    selected.background());
        }
        layout.draw(&painter, QPointF(left, y), selections);
        // The caret shows only while the view has focus, and the focus handlers repaint so that it
        // appears and disappears.
        if (showCaret && line == caret_.line)
            layout.drawCursor(&painter, QPointF(left, y), caret_.column);
        y += LineHeight(line);
    }
}

void ReportView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void ReportView::scrollContentsBy(int, int)
{
    // Nothing is moved in pixels: painting reads both scroll values itself, so a full repaint is
    // enough.
    viewport()->update();
}

void ReportView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Cached fonts and metrics follow the widget font, so a font or style change rebuilds them
        // and the scroll ranges that depend on them.
        ClearFontCache();
        UpdateScrollBars();
        viewport()->update();
    }
}

void ReportView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ReportView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

ReportView::Position ReportView::PositionAt(QPoint point) const
{
    if (lines_.empty())
        return {};
    int line = FirstLine();
    // A point above the viewport, as when dragging upwards, gives the line before the first one
    // shown, so the caret scrolls the view up one line.
    if (point.y() < 0) {
        line = std::max(0, line - 1);
    } else {
        // The walk stops at the last line, so a point below the text lands there.
        for (int y = 0; line < LineCount() - 1 && y + LineHeight(line) <= point.y(); ++line)
            y += LineHeight(line);
    }
    QTextLayout layout;
    LayOut(line, layout);
    const int x = point.x() - kMargin + horizontalScrollBar()->value();
    return {line, layout.lineAt(0).xToCursor(x)};
}

int ReportView::XOfPosition(Position position) const
{
    QTextLayout layout;
    LayOut(position.line, layout);
    return kMargin + static_cast<int>(layout.lineAt(0).cursorToX(position.column));
}

void ReportView::SetCaret(Position position, bool keepAnchor)
{
    // An empty report puts the caret at the start; otherwise the line is clamped first, and then
    // the column within that line.
    if (lines_.empty())
        position = {};
    else {
        position.line = std::clamp(position.line, 0, LineCount() - 1);
        position.column = std::clamp(position.column, 0, static_cast<int>(LineText(position.line).size()));
    }
    caret_ = position;
    // Without keepAnchor the selection collapses onto the caret; with it, the selection stretches
    // from the anchor.
    if (!keepAnchor)
        anchor_ = position;
    EnsureCaretVisible();
    viewport()->update();
    AnnounceCaret();
}

void ReportView::AnnounceCaret()
{
    const Position oldFrom = std::min(announcedAnchor_, announcedCaret_);
    const Position oldTo = std::max(announcedAnchor_, announcedCaret_);
    const Position from = std::min(anchor_, caret_);
    const Position to = std::max(anchor_, caret_);
    // A selection event goes out only when the old or the new selection is non-empty and their
    // bounds differ; moving the caret with nothing selected sends only the cursor event.
    const bool selectionChanged = (oldFrom != oldTo || from != to) && (oldFrom != from || oldTo != to);
    const bool caretMoved = announcedCaret_ != caret_;
    announcedAnchor_ = anchor_;
    announcedCaret_ = caret_;
    if (!readByAssistiveTechnology_)
        return;
    if (selectionChanged) {
        QAccessibleTextSelectionEvent selection(this, OffsetOf(from), OffsetOf(to));
        selection.setCursorPosition(OffsetOf(caret_));
        QAccessible::updateAccessibility(&selection);
    }
    if (caretMoved) {
        QAccessibleTextCursorEvent moved(this, OffsetOf(caret_));
        QAccessible::updateAccessibility(&moved);
    }
}

void ReportView::MoveCaretToStart()
{
    SetCaret({});
    goalX_ = -1;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void ReportView::SelectAll()
{
    if (lines_.empty())
        return;
    anchor_ = {};
    SetCaret({LineCount() - 1, static_cast<int>(LineText(LineCount() - 1).size())}, true);
}

QString ReportView::SelectedText() const
{
    return TextOfRange(std::min(anchor_, caret_), std::max(anchor_, caret_));
}

QString ReportView::TextOfRange(Position from, Position to) const
{
    // Empty unless `from` comes before `to`; the lines are joined by '\n', as in toPlainText.
    if (!(from < to))
        return {};
    QString text;
    for (int line = from.line; line <= to.line; ++line) {
        const QString whole = LineText(line);
        const int start = line == from.line ? from.column : 0;
        const int end = line == to.line ? to.column : static_cast<int>(whole.size());
        if (line > from.line)
            text += QLatin1Char('\n');
        text += whole.mid(start, end - start);
    }
    return text;
}

void ReportView::Copy() const
{
    if (HasSelection())
        QApplication::clipboard()->setText(SelectedText());
}

void ReportView::OfferSelection() const
{
    QClipboard* clipboard = QApplication::clipboard();
    // Offered only where the clipboard supports a selection buffer; elsewhere nothing is offered.
    if (HasSelection() && clipboard->supportsSelection())
        clipboard->setText(SelectedText(), QClipboard::Selection);
}

void ReportView::EnsureCaretVisible()
{
    ScrollToPosition(caret_);
}

void ReportView::ScrollToPosition(Position position)
{
    if (lines_.empty())
        return;
    position.line = std::clamp(position.line, 0, LineCount() - 1);
    QScrollBar* vertical = verticalScrollBar();
    // A line above the view becomes the first line shown; for a line below, the view moves forward
    // only as far as needed.
    if (position.line < FirstLine()) {
        vertical->setValue(position.line);
    } else {
        // The first line that still shows the line whole at the bottom.
        int first = position.line;
        for (int y = LineHeight(first); first > 0 && y + LineHeight(first - 1) <= viewport()->height(); --first)
            y += LineHeight(first - 1);
        if (first > FirstLine())
            vertical->setValue(first);
    }
    QScrollBar* horizontal = horizontalScrollBar();
    const int x = XOfPosition(position);
    if (x - kMargin < horizontal->value())
        horizontal->setValue(x - kMargin);
    else if (x + kMargin > horizontal->value() + viewport()->width())
        horizontal->setValue(x + kMargin - viewport()->width());
}

void ReportView::MoveCaretByKey(QKeyEvent* event, bool& handled)
{
    // Each entry pairs a standard move key with its selecting counterpart, the unit moved and the
    // direction.
    struct Move
    {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        enum
        {
            Char,
            Word,
            Line,
            Page,
            LineEdge,
            DocumentEdge
        } unit;
        int direction;
    };
    static const Move moves[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Move::Char, 1},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Move::Char, -1},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, Move::Word, 1},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, Move::Word, -1},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Move::Line, 1},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Move::Line, -1},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Move::Page, 1},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Move::Page, -1},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Move::LineEdge, 1},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Move::LineEdge, -1},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Move::DocumentEdge, 1},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Move::DocumentEdge, -1},
    };
    handled = false;
    if (lines_.empty())
        return;
    // The first entry whose keys match is used; its selecting key keeps the anchor, so the move
    // extends the selection.
    for (const Move& move : moves) {
        const bool selecting = event->matches(move.select);
        if (!selecting && !event->matches(move.move))
            continue;
        handled = true;
        Position target = caret_;
        const int lineLength = static_cast<int>(LineText(caret_.line).size());
        bool keepsGoal = false;
        switch (move.unit) {
        case Move::Char:
        case Move::Word: {
            QTextLayout layout;
            LayOut(caret_.line, layout);
            const auto mode = move.unit == Move::Word ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
            // Moves cross line breaks: moving forward from a line end goes to the start of the
            // next line, and moving back from column 0 goes to the end of the previous line.
            if (move.direction > 0 && caret_.column >= lineLength && caret_.line + 1 < LineCount())
                target = {caret_.line + 1, 0};
            else if (move.direction < 0 && caret_.column == 0 && caret_.line > 0)
                target = {caret_.line - 1, static_cast<int>(LineText(caret_.line - 1).size())};
            else if (move.direction > 0)
                target.column = layout.nextCursorPosition(caret_.column, mode);
            else
                target.column = layout.previousCursorPosition(caret_.column, mode);
            break;
        }
        case Move::Line:
        case Move::Page: {
            // goalX_ holds the x the caret had when vertical moves began, so stepping through
            // short lines returns to the same column on longer ones; every other move clears it.
            if (goalX_ < 0)
                goalX_ = XOfPosition(caret_);
            keepsGoal = true;
            const int step = move.unit == Move::Page ? VisibleLineCount() : 1;
            target.line = std::clamp(caret_.line + move.direction * step, 0, LineCount() - 1);
            // A page move scrolls by the same number of lines, keeping the caret at about its
            // place on screen.
            if (move.unit == Move::Page)
                verticalScrollBar()->setValue(FirstLine() + move.direction * step);
            QTextLayout layout;
            LayOut(target.line, layout);
            target.column = layout.lineAt(0).xToCursor(goalX_ - kMargin);
            break;
        }
        case Move::LineEdge:
            target.column = move.direction > 0 ? lineLength : 0;
            break;
        case Move::DocumentEdge:
            target = move.direction > 0 ? Position{LineCount() - 1, static_cast<int>(LineText(LineCount() - 1).size())}
                                        : Position{};
            break;
        }
        if (!keepsGoal)
            goalX_ = -1;
        SetCaret(target, selecting);
        return;
    }
}

void ReportView::keyPressEvent(QKeyEvent* event)
{
    // Copy and Select All are tried before the moves, and keys that no move takes go to the scroll
    // area.
    if (event->matches(QKeySequence::Copy)) {
        Copy();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
        event->accept();
        return;
    }
    bool handled = false;
    MoveCaretByKey(event, handled);
    if (handled)
        event->accept();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void ReportView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    goalX_ = -1;
    selectingWithMouse_ = true;
    SetCaret(PositionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void ReportView::mouseMoveEvent(QMouseEvent* event)
{
    if (!selectingWithMouse_ || !(event->buttons() & Qt::LeftButton))
        return;
    SetCaret(PositionAt(event->position().toPoint()), true);
}

void ReportView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && selectingWithMouse_) {
        selectingWithMouse_ = false;
        OfferSelection();
    }
}

void ReportView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || lines_.empty())
        return;
    // Selects the word under the pointer: the run of characters around it that are not blanks.
    const Position at = PositionAt(event->position().toPoint());
    const QString text = LineText(at.line);
    int start = at.column;
    // A click on a space just after a word selects that word: in "Total 3", a click at column 5
    // backs up to 0 and stops at the space, selecting "Total".
    int end = at.column;
    while (start > 0 && !text[start - 1].isSpace())
        --start;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    anchor_ = {at.line, start};
    SetCaret({at.line, end}, true);
    OfferSelection();
}

void ReportView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("&Copy"), this, &ReportView::Copy);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(HasSelection());
    QAction* selectAll = menu.addAction(tr("Select All"), this, &ReportView::SelectAll);
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setEnabled(!lines_.empty());
    menu.exec(event->globalPos());
}

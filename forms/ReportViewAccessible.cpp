/*
 * Serves the report view to the toolkit's accessible text interface by turning each offset a
 * screen reader passes into a line and column with the view's PositionOfOffset, and back with
 * OffsetOf, reading every answer from the view when it is asked. Creating the interface switches
 * the view into announcing caret and selection moves. Boundary questions go through TextNear:
 * lines are found directly, while characters, words and sentences are handed to a one-line
 * LineOfText so the toolkit's own search scans that line alone. There is at most one selection,
 * and setting it places the anchor first and the caret second.
 */
#include "forms/ReportViewAccessible.h"

#include <algorithm>
#include <utility>

#include "forms/ReportView.h"

namespace {

// One line with its line feed, as a text of its own: the toolkit's rules for characters, words and sentences then
// work on the line alone instead of on the whole report.
class LineOfText : public QAccessibleTextInterface
{
public:
    // Only text() and characterCount() carry content; the interface requires the remaining
    // members, and they answer as a text with no caret, selection, geometry or attributes.
    explicit LineOfText(QString line) : text_(std::move(line)) {}

    QString text(int startOffset, int endOffset) const override
    {
        // The length is the span between the offsets: for the text "ab" plus a line feed, text(1,
        // 3) gives "b" and the line feed.
        return text_.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(text_.size()); }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        return {};
    }

private:
    QString text_;
};

// Each report line is laid out as one line, so a line and a paragraph are the same unit here.
bool IsLineBoundary(QAccessible::TextBoundaryType boundaryType)
{
    return boundaryType == QAccessible::LineBoundary || boundaryType == QAccessible::ParagraphBoundary;
}

} // namespace

// The role is EditableText, and state() marks it read-only; constructing the interface is what
// makes the view start announcing caret moves.
ReportViewAccessible::ReportViewAccessible(ReportView* view) : QAccessibleWidget(view, QAccessible::EditableText)
{
    view->ReadByAssistiveTechnology();
}

QAccessibleInterface* ReportViewAccessible::Create(const QString& className, QObject* object)
{
    // Any other class or a non-widget object gets nullptr, which lets the toolkit try its other
    // factories.
    if (className == QLatin1String("ReportView") && object && object->isWidgetType())
        return new ReportViewAccessible(static_cast<ReportView*>(object));
    return nullptr;
}

ReportView* ReportViewAccessible::View() const
{
    return static_cast<ReportView*>(widget());
}

void* ReportViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ReportViewAccessible::state() const
{
    // The base state is kept, and the text flags are laid over it; editable is cleared even though
    // the role is EditableText.
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.multiLine = true;
    state.selectableText = true;
    state.focusable = true;
    return state;
}

QString ReportViewAccessible::text(QAccessible::Text kind) const
{
    // A text view's value is its text.
    if (kind == QAccessible::Value)
        return View()->toPlainText();
    return QAccessibleWidget::text(kind);
}

void ReportViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // Only index 0 exists; with no selection both offsets stay 0.
    if (selectionIndex != 0 || !View()->HasSelection())
        return;
    // The anchor lies after the caret when the selection was made backwards, so the pair is
    // ordered: anchor 10 and caret 4 give 4 to 10.
    const int anchor = View()->OffsetOf(View()->AnchorPosition());
    const int caret = View()->OffsetOf(View()->CaretPosition());
    *startOffset = std::min(anchor, caret);
    *endOffset = std::max(anchor, caret);
}

int ReportViewAccessible::selectionCount() const
{
    return View()->HasSelection() ? 1 : 0;
}

void ReportViewAccessible::addSelection(int startOffset, int endOffset)
{
    // There is one selection: a new one replaces it.
    setSelection(0, startOffset, endOffset);
}

void ReportViewAccessible::removeSelection(int selectionIndex)
{
    // SetCaret without keepAnchor puts the anchor on the caret, ending the selection without
    // moving the caret.
    if (selectionIndex == 0)
        View()->SetCaret(View()->CaretPosition());
}

void ReportViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    // The order matters: the first call moves both anchor and caret to start, and the second keeps
    // the anchor. setSelection(0, 12, 5) therefore leaves a backward selection with the caret at
    // 5.
    View()->SetCaret(View()->PositionOfOffset(startOffset));
    View()->SetCaret(View()->PositionOfOffset(endOffset), true);
}

int ReportViewAccessible::cursorPosition() const
{
    return View()->OffsetOf(View()->CaretPosition());
}

void ReportViewAccessible::setCursorPosition(int position)
{
    View()->SetCaret(View()->PositionOfOffset(position));
}

QString ReportViewAccessible::text(int startOffset, int endOffset) const
{
    return View()->TextBetween(startOffset, endOffset);
}

int ReportViewAccessible::characterCount() const
{
    return View()->CharacterCount();
}

QString ReportViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                               int* endOffset) const
{
    return TextNear(-1, offset, boundaryType, startOffset, endOffset);
}

QString ReportViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                              int* endOffset) const
{
    return TextNear(1, offset, boundaryType, startOffset, endOffset);
}

QString ReportViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                           int* endOffset) const
{
    return TextNear(0, offset, boundaryType, startOffset, endOffset);
}

QString ReportViewAccessible::TextNear(int direction, int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    const ReportView* view = View();
    const int count = view->CharacterCount();
    // Other negative offsets, and any offset past the end, give nothing; the end itself (offset ==
    // count) is allowed.
    if (offset == -2) // the caret's offset, as the toolkit's bridges may pass it
        offset = cursorPosition();
    if (view->LineCount() == 0 || offset < 0 || offset > count)
        return {};
    // The whole text is the unit at any offset, and there is none before or after it.
    if (boundaryType == QAccessible::NoBoundary) {
        if (direction != 0)
            return {};
        *startOffset = 0;
        *endOffset = count;
        return view->TextBetween(0, count);
    }

    // A line runs from its first character through its line feed; the last line has none.
    const auto lineRange = [view, count](int line, int* start, int* end) {
        *start = view->OffsetOf({line, 0});
        *end = line + 1 < view->LineCount() ? view->OffsetOf({line + 1, 0}) : count;
    };
    const int line = view->PositionOfOffset(offset).line;
    if (IsLineBoundary(boundaryType)) {
        const int wanted = line + direction;
        if (wanted < 0 || wanted >= view->LineCount())
            return {};
        lineRange(wanted, startOffset, endOffset);
        return view->TextBetween(*startOffset, *endOffset);
    }

    // Characters, words and sentences never reach past a line feed: each is found in its line, or for the unit
    // before or after in the line before or after when its own line has none.
    const auto inLine = [&](int inThatLine, int localDirection, bool fromEnd, int at) {
        int start = 0;
        int end = 0;
        lineRange(inThatLine, &start, &end);
        const LineOfText lineText(view->TextBetween(start, end));
        const int local = fromEnd ? end - start : at - start;
        int foundStart = -1;
        int foundEnd = -1;
        QString found;
        if (localDirection < 0)
            found = lineText.QAccessibleTextInterface::textBeforeOffset(local, boundaryType, &foundStart, &foundEnd);
        else if (localDirection > 0)
            found = lineText.QAccessibleTextInterface::textAfterOffset(local, boundaryType, &foundStart, &foundEnd);
        else
            found = lineText.QAccessibleTextInterface::textAtOffset(local, boundaryType, &foundStart, &foundEnd);
        // An empty result leaves the outputs at -1 unless a later fallback finds something.
        if (!found.isEmpty()) {
            *startOffset = start + foundStart;
            *endOffset = start + foundEnd;
        }
        return found;
    };
    QString found = inLine(line, direction, false, offset);
    // When nothing comes before the offset in its line, the last unit of the line before is taken;
    // when nothing comes after it, the unit at the start of the next line is taken.
    if (found.isEmpty() && direction < 0 && line > 0)
        found = inLine(line - 1, -1, true, 0);
    else if (found.isEmpty() && direction > 0 && line + 1 < view->LineCount())
        found = inLine(line + 1, 0, false, view->OffsetOf({line + 1, 0}));
    return found;
}

QRect ReportViewAccessible::characterRect(int offset) const
{
    // A null rect from the view is passed on; otherwise its corner goes from viewport to screen
    // coordinates and its size is kept.
    const QRect inViewport = View()->CharacterRect(View()->PositionOfOffset(offset));
    if (inViewport.isNull())
        return {};
    return QRect(View()->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

int ReportViewAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inViewport = View()->viewport()->mapFromGlobal(point);
    // Points outside the viewport give -1, even though PositionAtPoint would choose the nearest
    // place.
    if (!View()->viewport()->rect().contains(inViewport))
        return -1;
    return View()->OffsetOf(View()->PositionAtPoint(inViewport));
}

void ReportViewAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The end is brought into view first so that the last scroll shows the start.
    View()->ScrollToPosition(View()->PositionOfOffset(endIndex));
    View()->ScrollToPosition(View()->PositionOfOffset(startIndex));
}

QString ReportViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // Each line has one style throughout.
    const ReportView* view = View();
    *startOffset = *endOffset = -1;
    // The run returned is the whole line holding the offset, including its line feed: offset 1 in
    // "ab" and "cde" gives 0 to 3.
    if (view->LineCount() == 0 || offset < 0 || offset > view->CharacterCount())
        return {};
    const int line = view->PositionOfOffset(offset).line;
    *startOffset = view->OffsetOf({line, 0});
    *endOffset = line + 1 < view->LineCount() ? view->OffsetOf({line + 1, 0}) : view->CharacterCount();
    const QFont font = view->LineFont(line);
    return QStringLiteral("font-family:\"%1\";font-size:%2pt;font-weight:%3;")
        .arg(font.family())
        .arg(font.pointSize())
        .arg(font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"));
}

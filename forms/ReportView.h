#pragma once
// The report window's view: the report's styled lines, read-only, with a caret, selection and copying as in a text
// view. It keeps the lines as the builder made them and lays out only the lines on screen, so a report of a
// decade (hundreds of thousands of lines) shows at once and costs nothing after it appears. For printing it makes
// a formatted document of all the lines.
#include <QAbstractScrollArea>
#include <QFont>
#include <memory>
#include <vector>

#include "report/ReportLines.h"

class QTextDocument;
class QTextLayout;

class ReportView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // A place in the text: a line and a position in its characters (UTF-16 code units, as QString counts).
    struct Position
    {
        int line = 0;
        int column = 0;
        friend auto operator<=>(const Position&, const Position&) = default;
    };

    explicit ReportView(QWidget* parent = nullptr);
    ~ReportView() override;

    // Replaces the text; the caret goes to the start, nothing selected, scrolled to the top left.
    void SetLines(ReportLines lines);
    const ReportLines& Lines() const { return lines_; }
    // Hands over the lines, leaving the view empty, so that the next report can be built into their memory.
    ReportLines TakeLines();
    int LineCount() const { return static_cast<int>(lines_.size()); }

    QString toPlainText() const;
    bool isReadOnly() const { return true; }

    // A copy of the whole text in a document, each line in its own style and size, as it prints.
    std::unique_ptr<QTextDocument> ToDocument() const;

    Position CaretPosition() const { return caret_; }
    bool HasSelection() const { return anchor_ != caret_; }
    QString SelectedText() const;
    // Moves the caret, with the anchor (nothing selected) or keeping it (selecting up to there), and scrolls it into
    // view.
    void SetCaret(Position position, bool keepAnchor = false);
    void MoveCaretToStart();
    void SelectAll();
    void Copy() const;

    // The font a line is shown in: the view's font at the line's size and weight.
    QFont LineFont(int line) const;
    QString LineText(int line) const;

    // The text as assistive technology reads it: one run of characters (UTF-16 code units) with a line feed
    // between lines. The offsets of the lines are counted when first asked for, so a report nobody reads this
    // way costs nothing.
    int CharacterCount() const;
    int OffsetOf(Position position) const;
    // The place of an offset; an offset on a line feed is the end of the line before it.
    Position PositionOfOffset(int offset) const;
    QString TextBetween(int fromOffset, int toOffset) const;
    Position AnchorPosition() const { return anchor_; }
    // Where the character after a place is shown, in the viewport's coordinates.
    QRect CharacterRect(Position position) const;
    // The place under a point of the viewport.
    Position PositionAtPoint(QPoint point) const { return PositionAt(point); }
    // Scrolls a place into view without moving the caret.
    void ScrollToPosition(Position position);
    // Assistive technology has asked for the view's text: from now on it is told of every move of the caret and
    // the selection. Until then the moves cost nothing more.
    void ReadByAssistiveTechnology() { readByAssistiveTechnology_ = true; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int LineHeight(int line) const;
    // The line's text laid out in its font as one line; the caller ends nothing.
    void LayOut(int line, QTextLayout& layout) const;
    // The line under a point of the viewport and the character next to it; outside the text, the nearest.
    Position PositionAt(QPoint point) const;
    int XOfPosition(Position position) const;
    int VisibleLineCount() const;
    int FirstLine() const;
    void UpdateScrollBars();
    void EnsureCaretVisible();
    QString TextOfRange(Position from, Position to) const;
    // Tells assistive technology where the caret and the selection went, when it listens.
    void AnnounceCaret();
    const std::vector<int>& LineOffsets() const;
    // The y of a line's top in the viewport; lines above the first shown one give negative values.
    int LineTop(int line) const;
    void MoveCaretByKey(QKeyEvent* event, bool& handled);
    void OfferSelection() const;
    void ClearFontCache();

    ReportLines lines_;
    Position anchor_;
    Position caret_;
    int goalX_ = -1; // where Up and Down aim, kept across lines that are shorter
    bool selectingWithMouse_ = false;
    // The offset of each line's start, and one past the end as if a line feed followed the last line; empty until
    // asked for.
    mutable std::vector<int> lineOffsets_;
    bool readByAssistiveTechnology_ = false;
    Position announcedAnchor_;
    Position announcedCaret_;

    struct StyleFont
    {
        bool bold;
        int pointSize;
        QFont font;
        int lineHeight;
        int ascent;
        int charWidth;
    };
    mutable std::vector<StyleFont> fonts_;
    const StyleFont& FontOf(int line) const;
    const StyleFont& FontOfStyle(bool bold, int pointSize) const;
};

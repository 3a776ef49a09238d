#pragma once
// The main window's status bar: panel 0 is drawn by its owner (the status light), panel 1 shows the page hint.
#include <QWidget>
#include <functional>

class QPainter;

class TStatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);
    // Called with the bar's painter for each owner-drawn panel.
    void SetDrawPanelHandler(std::function<void(QPainter&, int)> handler) { drawPanel_ = std::move(handler); }

protected:
    void paintEvent(class QPaintEvent* event) override;

private:
    QString hintText_;
    std::function<void(QPainter&, int)> drawPanel_;
};

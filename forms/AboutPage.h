#pragma once
// The "About" page: the program's title band, its lines about how it was made and where to report a problem, and
// its mark, on a blue panel that follows the page's size.
#include <QWidget>

class QLabel;

class AboutPage : public QWidget
{
    Q_OBJECT
public:
    explicit AboutPage(QWidget* parent = nullptr);

    QWidget* Panel1 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* lblSite = nullptr;
    QLabel* Label10 = nullptr;
};

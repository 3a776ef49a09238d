// The least a Qt Widgets program does to show a window: the measure the program's own start is held against. It
// bears the program's title, so that the start-up probe finds it the same way.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tallymar"));
    window.resize(571, 584);
    window.show();
    return application.exec();
}

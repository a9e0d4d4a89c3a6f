// The baselines of the start-up benchmark: a bare Qt 6 window of the main window's size, and with the
// argument "text" the same window showing one line of text (which brings in the font machinery).
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(704, 135);
    if (argc > 1 && std::strcmp(argv[1], "text") == 0) new QLabel(QStringLiteral("1 + 2 = 3"), &window);
    window.show();
    return QApplication::exec();
}

// The least that a program can do to show a dialog.

#include <QApplication>
#include <QDialog>

int main(int argc, char** argv)
{
    const QApplication application{argc, argv};
    QDialog dialog;
    dialog.setWindowTitle(qEnvironmentVariable("FIRST_PAINT_OF"));
    return dialog.exec();
}

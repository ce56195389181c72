// tavrin-choose TITLE FILTER: lets the user pick one existing file, for a desktop without a file chooser
// portal. The chosen path goes to standard output, and the exit status is 0 only when a file was chosen.

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include <unistd.h>

int main(int count, char** arguments) {
    if (count != 3)
        return 2;
    QApplication application(count, arguments);
    QApplication::setApplicationName("Tavrin");
    QFileDialog dialog(nullptr, QString::fromUtf8(arguments[1]), QDir::homePath());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(QString::fromUtf8(arguments[2]));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return 1;
    const QByteArray path = dialog.selectedFiles().constFirst().toUtf8();
    for (qsizetype written = 0; written < path.size();) {
        const ssize_t step =
            ::write(STDOUT_FILENO, path.constData() + written, size_t(path.size() - written));
        if (step <= 0)
            return 1;
        written += step;
    }
    return 0;
}

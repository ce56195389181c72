// The program at the other end of a drag or a copy. It prints a line for everything that happens to it.
//
//     desktop_peer window ADDRESS...    a window that takes drops, and from which the addresses are dragged
//     desktop_peer copy TEXT [HINT]     owns the clipboard, with a password manager's hint if one is given

#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QRasterWindow>

#include <cstdio>

namespace {

void say(const QString& line) {
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

struct Window : QRasterWindow {
    bool event(QEvent* event) override {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            drop->acceptProposedAction();
            say("got " + drop->mimeData()->urls().value(0).toLocalFile());
            return true;
        }
        return QRasterWindow::event(event);
    }

    void exposeEvent(QExposeEvent*) override { say("ready"); }

    // Like a file manager, it would rather move its files than copy them.
    void mousePressEvent(QMouseEvent*) override {
        auto* drag = new QDrag(this);
        drag->setMimeData(new QMimeData);
        drag->mimeData()->setUrls(addresses);
        say("dragging");
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        say(action == Qt::CopyAction ? "copied" : action == Qt::MoveAction ? "moved" : "refused");
    }

    QList<QUrl> addresses;
};

struct Contents : QMimeData {
    QVariant retrieveData(const QString& format, QMetaType type) const override {
        say("read " + format);
        return QMimeData::retrieveData(format, type);
    }
};

} // namespace

int main(int count, char** words) {
    const QGuiApplication application(count, words);
    const QStringList arguments = QGuiApplication::arguments();
    Window window;
    if (arguments.value(1) == "copy") {
        auto* contents = new Contents;
        contents->setText(arguments.value(2));
        if (arguments.size() > 3)
            contents->setData("x-kde-passwordManagerHint", arguments[3].toUtf8());
        QGuiApplication::clipboard()->setMimeData(contents);
        say("ready");
    } else {
        window.addresses = QUrl::fromStringList(arguments.mid(2));
        window.setGeometry(40, 560, 200, 120);
        window.show();
    }
    return QGuiApplication::exec();
}

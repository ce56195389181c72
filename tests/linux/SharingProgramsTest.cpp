/*
 * Checks which sender program SharingPrograms picks for some files and what it passes on.
 * Installed puts scripts with the senders' names into a scratch folder and makes that folder the
 * whole search path, so programs on the test machine play no part. Each script writes its
 * arguments, one to a line, to a file that given() waits for.
 */
#include "linux/SharingPrograms.h"

#include "support/Testing.h"

#include <QFile>

namespace {

/// Installs senders that write down what they were given, on a search path that holds nothing else.
struct Installed {
    explicit Installed(const QStringList& programs) : m_path(qgetenv("PATH")) {
        for (const QString& program : programs) {
            // The arguments go to a ".new" file that is then renamed, so ".got" appears with its
            // full content. mv needs its whole path because the search path holds nothing but the
            // senders.
            const QString path = m_folder.write(program, R"(#!/bin/sh
printf '%s\n' "$@" > "$0.new" && /bin/mv "$0.new" "$0.got"
)");
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", m_folder.path().toUtf8());
    }
    // Puts the old search path back, so that the next row starts from the real one.
    ~Installed() { qputenv("PATH", m_path); }

    QByteArray given(const QString& program) const {
        if (!eventually([&] { return QFile::exists(m_folder.path(program + ".got")); }))
            return {};
        return m_folder.read(program + ".got");
    }

    Scratch m_folder;
    QByteArray m_path;
};

} // namespace

TEST(SharingPrograms, TheFirstInstalledSenderGetsTheFilesAndAnAbsentOneIsNamed) {
    using enum NearbySharing::Outcome;
    const QStringList one{"/docs/a b.pdf"}, two{"/docs/a", "/docs/b"};
    struct Case {
        QStringList installed;
        QStringList paths;
        NearbySharing::Outcome outcome;
        QString receiver;
        QByteArray given;
        bool hasSender = true;
    };
    const Case cases[] = {
        {{"blueman-sendto", "bluetooth-sendto", "kdeconnect-handler"},
         two,
         started,
         "bluetooth-sendto",
         "/docs/a\n/docs/b\n"},
        {{"blueman-sendto"}, two, started, "blueman-sendto", "/docs/a\n/docs/b\n"},
        {{"kdeconnect-handler"}, one, started, "kdeconnect-handler", "file:///docs/a%20b.pdf\n"},
        {{"kdeconnect-handler"}, two, oneFileOnly, {}, {}},
        {{}, one, noSender, {}, {}, false},
    };
    for (const Case& test : cases) {
        // Comes before the SharingPrograms, so the search path is already in place whenever that
        // looks for senders.
        const Installed installed(test.installed);
        SharingPrograms sharing;
        EXPECT_EQ(resultOf(sharing.hasSender()), test.hasSender) << qPrintable(test.installed.join(' '));
        EXPECT_EQ(sharing.send(test.paths), test.outcome) << qPrintable(test.installed.join(' '));
        // Rows without a receiver start no program, so there is no file to wait for.
        if (!test.receiver.isEmpty()) {
            EXPECT_EQ(installed.given(test.receiver), test.given);
        }
    }
}

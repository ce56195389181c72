#include "linux/DesktopEntries.h"

#include "support/Testing.h"

#include <QFile>

namespace {

/// The only entries that the desktop has: the program's own process reads them, with the library that reads
/// them loaded on this first use.
struct Installed : ::testing::Test {
    Installed() {
        qputenv("XDG_DATA_HOME", folder.path("home").toUtf8());
        qputenv("XDG_DATA_DIRS", folder.path("system").toUtf8());
        qputenv("LC_ALL", "sr_RS.UTF-8@latin");
        qunsetenv("LANGUAGE");
        // An entry whose program is missing is not read.
        QFile::setPermissions(folder.write("bin/editor", "#!/bin/sh\n"), QFile::ReadOwner | QFile::ExeOwner);
        folder.write("home/applications/org.example.Editor.desktop", withPrograms(R"([Desktop Entry]
Type=Application
Name=Editor
Exec="@/bin/editor" %F
Icon=accessories-text-editor
StartupWMClass=EditorWindow
Categories=Utility;AudioVideoEditing;
)"));
        folder.write("system/applications/google-chrome.desktop", R"([Desktop Entry]
Type=Application
Name=Chrome
Exec=/bin/true
Categories=Network;WebBrowser;
)");
        folder.write("system/applications/editor-handler.desktop", withPrograms(R"([Desktop Entry]
Type=Application
Name=Editor handler
Exec=@/bin/editor --open %u
NoDisplay=true
)"));
        // Hidden in the user's own folder, this one is gone; the other names a program that is not installed.
        folder.write("home/applications/player.desktop", "[Desktop Entry]\nHidden=true\n");
        folder.write("system/applications/player.desktop",
                     "[Desktop Entry]\nType=Application\nExec=/bin/true\n");
        folder.write("system/applications/gone.desktop",
                     "[Desktop Entry]\nType=Application\nExec=/missing/gone\n");
        // A program in a folder whose name has a space, quoted as the shell quotes it, and names in the
        // user's language and script.
        QFile::setPermissions(folder.write("bin/my maps", "#!/bin/sh\n"), QFile::ReadOwner | QFile::ExeOwner);
        folder.write("system/applications/maps.desktop",
                     withPrograms("[Desktop Entry]\nType=Application\nExec='@/bin/my maps' %u\n") +
                         "Name=Maps\nName[sr]=Мапе\nName[sr@latin]=Mape\n");
        // A name that leads to a device is no entry, and is not read.
        QFile::link("/dev/zero", folder.path("system/applications/endless.desktop"));
    }

    QByteArray withPrograms(const char* entry) const {
        return QByteArray(entry).replace("@", folder.path().toUtf8());
    }

    Scratch folder;
    DesktopEntries entries;
};

} // namespace

TEST_F(Installed, EveryEntryIsReadWithWhatItSaysOfItsProgram) {
    entries.prepare();
    const std::optional<DesktopEntry> editor = entries.forWindow({"EditorWindow"});
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->id, "org.example.Editor");
    EXPECT_EQ(editor->name, "Editor");
    EXPECT_EQ(editor->program, "editor");
    EXPECT_EQ(editor->icon, "accessories-text-editor");
    EXPECT_EQ(editor->bundleID, "org.example.Editor");
    EXPECT_EQ(editor->category, "public.app-category.productivity");
    EXPECT_TRUE(editor->isListed);

    const std::optional<DesktopEntry> handler = entries.withBundleID("editor-handler");
    ASSERT_TRUE(handler);
    EXPECT_FALSE(handler->isListed);

    const std::optional<DesktopEntry> chrome = entries.withBundleID("com.google.Chrome");
    ASSERT_TRUE(chrome);
    EXPECT_EQ(chrome->category, "public.app-category.web-browsers");

    const std::optional<DesktopEntry> maps = entries.withBundleID("maps");
    ASSERT_TRUE(maps);
    EXPECT_EQ(maps->program, "my maps");
    EXPECT_EQ(maps->name, "Mape");

    EXPECT_FALSE(entries.withBundleID("endless"));
    EXPECT_FALSE(entries.withBundleID("player"));
    EXPECT_FALSE(entries.withBundleID("gone"));
}

#include "kit/FramePane.h"
#include "kit/KitEngine.h"
#include "kit/MessageMovement.h"
#include "support/FakeServices.h"
#include "support/Stage.h"

#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

using namespace std::chrono_literals;

struct Pane : testing::Test, FakeServices {
    Pane() {
        stage.window.resize(200, 60);
        root = &stage.showSource(R"(Rectangle {
            width: 200; height: 60; color: "black"
            Rectangle { objectName: "band"; visible: false; x: 30; width: 100; height: 60; color: "black" }
            Item {
                x: 20.5; y: 6; width: 120; height: 30; clip: true
                DotMatrixView { objectName: "dots"; x: -8.25; width: 160; height: 30; text: "Hi there"; colour: "orange" }
            }
        })");
        dots = root->findChild<QQuickItem*>("dots");
        connect();
        // Until then the server neither shows the pane nor lets its picture be read back.
        EXPECT_TRUE(eventually([this] { return stage.window.isExposed(); }))
            << "the desktop shows the window";
    }

    void connect() {
        QObject::connect(&stage.window, &QQuickWindow::frameSwapped, [this] { ++frames; });
    }
    void standStill() {
        stage.engine.frames().setBackdrop(
            {0, 0, 200, 60}, [](QPainter& painter) { painter.fillRect(QRectF(0, 0, 200, 60), Qt::black); });
    }
    QWindow* pane() const { return stage.window.findChild<QWindow*>(); }
    bool shows() const { return pane() && pane()->isVisible(); }
    /// A frame of the engine's clock, and what the window does about it.
    void tick() {
        clock.advance(34ms);
        QCoreApplication::processEvents();
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            tick();
    }
    /// A short text that bobs in place over the still island, for long enough that the pane shows it.
    void hopInPlace() {
        dots->setProperty("text", "Hi");
        dots->setProperty("movement", int(MessageMovement::hop));
        standStill();
        ticks(40);
    }
    /// What the window draws under the pane, in pixels.
    QImage windowPart() const {
        const double ratio = stage.window.effectiveDevicePixelRatio();
        const QRect area = pane()->geometry();
        return stage.picture()
            .copy(QRect(area.topLeft() * ratio, area.size() * ratio))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    /// What the pane's own window holds at the server. On X a grab of the screen would show what the
    /// compositor last put there, which may be frames behind.
    QImage paneImage() const {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* x = x11 ? x11->connection() : nullptr;
        if (!x)
            return pane()
                ->screen()
                ->grabWindow(pane()->winId())
                .toImage()
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const auto window = xcb_window_t(pane()->winId());
        const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &std::free);
        const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(x,
                                xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width,
                                              geometry->height, ~0u),
                                nullptr),
            &std::free);
        if (!reply)
            return {};
        QImage image(geometry->width, geometry->height, QImage::Format_ARGB32_Premultiplied);
        const auto* from = reinterpret_cast<const QRgb*>(xcb_get_image_data(reply.get()));
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int i = 0; i < image.width(); ++i)
                line[i] = from[y * image.width() + i] | (reply->depth == 32 ? 0 : 0xff000000);
        }
        return image;
    }

    Stage stage{clock, workspace};
    QQuickItem* root = nullptr;
    QQuickItem* dots = nullptr;
    int frames = 0;
};

TEST_F(Pane, DrawsWhatTheWindowWouldWithoutTheWindowWhileAllStandsStill) {
    tick();
    EXPECT_FALSE(shows()) << "nothing stands still yet";
    EXPECT_TRUE(eventually([&] { return frames > 0; })) << "the window draws it, once the desktop shows it";

    standStill();
    tick();
    ASSERT_TRUE(shows());
    EXPECT_EQ(pane()->geometry(), QRect(20, 6, 121, 30)) << "the clip's rectangle, outward to whole pixels";
    frames = 0;
    for (int i = 0; i < 5; ++i)
        tick();
    EXPECT_EQ(frames, 0);
    const QImage own = paneImage();

    // The window draws it again at the same moment, before the pane goes.
    stage.engine.frames().setBackdrop({}, {});
    ASSERT_TRUE(eventually([&] { return !shows(); }));
    EXPECT_GT(frames, 0);
    const QImage drawn = windowPart();
    EXPECT_EQ(own, drawn);
    EXPECT_GT(std::count_if(own.bits(), own.bits() + own.sizeInBytes(), [](uchar c) { return c > 100; }), 20)
        << "it draws the dots";
}

// Each frame sends only where its dots are and where they were: a short text that bobs in place leaves no
// trace.
TEST_F(Pane, ShowsWhatTheWindowWouldFrameAfterFrame) {
    hopInPlace();
    ASSERT_TRUE(shows());
    const QImage own = paneImage();
    stage.engine.frames().setBackdrop({}, {});
    ASSERT_TRUE(eventually([&] { return !shows(); }));
    EXPECT_EQ(own, windowPart());
}

// The pane keeps its painter from frame to frame. When the view slides under a clip it still covers, the pane
// keeps its size but the view's corner in it moves, and the painter must follow that corner.
TEST_F(Pane, FollowsTheViewsCornerWhenItMovesUnderTheSameClip) {
    hopInPlace();
    ASSERT_TRUE(shows());
    // Left, so that the view still covers the clip: moving it right would shrink the pane.
    dots->setX(dots->x() - 11.3);
    ASSERT_TRUE(eventually([&] { return !shows(); }));
    ticks(40);
    ASSERT_TRUE(shows());
    const QImage own = paneImage();
    stage.engine.frames().setBackdrop({}, {});
    ASSERT_TRUE(eventually([&] { return !shows(); }));
    EXPECT_EQ(own, windowPart());
}

TEST_F(Pane, GoesWhenTheViewFadesHidesOrLeavesTheStillPart) {
    standStill();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"fades", [&] { root->setOpacity(0.5); }},
        {"fades between frames",
         [&] {
             root->setOpacity(0.5);
             QCoreApplication::processEvents();
             EXPECT_FALSE(shows()) << "gone with the window's first frame";
         }},
        {"hides", [&] { dots->setVisible(false); }},
        {"moves off",
         [&] {
             stage.engine.frames().setBackdrop({0, 0, 100, 60}, [](QPainter&) {});
         }},
        {"is covered", [&] { stage.engine.overlays().cover(root, QRectF(50, 0, 10, 10)); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        tick();
        ASSERT_TRUE(shows());
        change();
        tick();
        EXPECT_TRUE(eventually([&] { return !shows(); }));
        root->setOpacity(1);
        dots->setVisible(true);
        stage.engine.overlays().cover(root, QRegion());
        standStill();
    }
    delete dots;
    EXPECT_EQ(pane(), nullptr);
}

// As a face does between blinks, or a sky that rests, while the text beside it grows.
TEST_F(Pane, GoesWhenTheViewIsMovedBetweenItsFrames) {
    standStill();
    tick();
    ASSERT_TRUE(shows());
    const QRect was = pane()->geometry();
    dots->setProperty("moving", false);
    dots->parentItem()->setX(dots->parentItem()->x() + 10);
    EXPECT_TRUE(eventually([&] { return !shows(); }))
        << "not left at " << was.x() << " over the view at its new place";
}

// A glide is laid from pictures that its own window keeps at the X server, where what lies under it is black.
// Each frame must still show what the window would draw: where the background is not black, at the ends of a
// black band, as at the island's curved corners, and after the text stops gliding and is painted again over
// what its window last painted itself.
TEST_F(Pane, ShowsAGlideAsTheWindowWouldFrameAfterFrame) {
    dots->parentItem()->setX(20);
    dots->setX(-8);
    // Longer than the view, so that its dots fill it at every moment.
    dots->setProperty("text", "Hi there, back in five minutes");
    QQuickItem* band = root->findChild<QQuickItem*>("band");
    const QColor grey(40, 40, 40);
    const struct {
        const char* what;
        QColor under;
        bool banded;
        MessageMovement then;
    } cases[] = {
        {"over grey", grey, false, MessageMovement::glide},
        {"over black", Qt::black, false, MessageMovement::glide},
        {"over a black band", grey, true, MessageMovement::glide},
        {"over black, then hopping", Qt::black, false, MessageMovement::hop},
    };
    for (const auto& [what, under, banded, then] : cases) {
        SCOPED_TRACE(what);
        dots->setProperty("movement", int(MessageMovement::glide));
        root->setProperty("color", under);
        band->setVisible(banded);
        stage.engine.frames().setBackdrop({0, 0, 200, 60}, [under, banded](QPainter& painter) {
            painter.fillRect(QRectF(0, 0, 200, 60), under);
            if (banded)
                painter.fillRect(QRectF(30, 0, 100, 60), Qt::black);
        });
        for (int i = 0; i < 30; ++i)
            tick();
        dots->setProperty("movement", int(then));
        for (int i = 0; i < 5; ++i)
            tick();
        ASSERT_TRUE(shows());
        const QImage own = paneImage();
        stage.engine.frames().setBackdrop({}, {});
        ASSERT_TRUE(eventually([&] { return !shows(); }));
        EXPECT_EQ(own, windowPart());
    }
}

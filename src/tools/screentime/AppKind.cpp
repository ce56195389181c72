/*
 * Sorts a running application into one of four kinds and gives a kind its colour and its title.
 * The bundle identifier decides where it is listed, and otherwise words in the application's
 * category do.
 */
#include "tools/screentime/AppKind.h"

#include "kit/Ink.h"
#include "platform/Applications.h"

#include <QSet>

AppKind AppKinds::of(const RunningApplication& app) {
    static const QSet<QString> browsers{
        "com.apple.Safari",  "com.google.Chrome",          "org.mozilla.firefox",     "com.microsoft.edgemac",
        "com.brave.Browser", "company.thebrowser.Browser", "com.operasoftware.Opera", "com.vivaldi.Vivaldi"};
    static const QSet<QString> talkApps{"com.tinyspeck.slackmacgap",
                                        "com.apple.MobileSMS",
                                        "com.apple.mail",
                                        "us.zoom.xos",
                                        "net.whatsapp.WhatsApp",
                                        "com.hnc.Discord",
                                        "ru.keepcoder.Telegram",
                                        "com.microsoft.teams2",
                                        "com.microsoft.teams",
                                        "com.apple.FaceTime",
                                        "com.microsoft.Outlook",
                                        "com.readdle.smartemail-Mac"};
    static const QSet<QString> funApps{"com.spotify.client", "com.apple.Music", "com.apple.TV",
                                       "com.apple.podcasts", "tv.twitch.studio"};
    // The lists go before the category, so a listed application keeps its kind whatever category
    // it declares.
    if (browsers.contains(app.bundleID))
        return AppKind::browse;
    if (talkApps.contains(app.bundleID))
        return AppKind::talk;
    if (funApps.contains(app.bundleID))
        return AppKind::fun;

    if (app.category.contains(u"web-browsers"))
        return AppKind::browse;
    if (app.category.contains(u"social-networking"))
        return AppKind::talk;
    // Each word may stand anywhere in the category: "public.app-category.action-games" matches
    // `games`. What matches nothing, an empty category included, counts as work.
    for (const auto* pastime : {u"entertainment", u"games", u"music", u"video", u"sports", u"lifestyle"})
        if (app.category.contains(QStringView(pastime)))
            return AppKind::fun;
    return AppKind::work;
}

// The array is indexed by the enum's value, so its entries have to follow the order work, talk,
// browse, fun. A new kind needs its place here, in title(), in jsonNames() and in allCases.
QColor AppKinds::colour(AppKind kind) {
    return std::array{Ink::rgb(0.61, 0.77, 1), Ink::rgb(0.49, 0.83, 0.70), Ink::amber(),
                      Ink::rgb(0.79, 0.71, 1)}[size_t(kind)];
}

QString AppKinds::title(AppKind kind) {
    return std::array{"Work", "Talk", "Browse", "Fun"}[size_t(kind)];
}

#include "tools/designkit/FontFamilies.h"

#include "core/Text.h"

#include <QFontDatabase>

QStringList FontFamilies::matching(const QString& search) {
    const QString query = Text::trimSpaces(search).toLower();
    QStringList families;
    for (const QString& listed : QFontDatabase::families()) {
        // A family that several foundries supply is listed once for each, as "Family [Foundry]".
        const QString family = listed.left(listed.indexOf(u" ["));
        if (family.toLower().contains(query))
            families << family;
    }
    families.removeDuplicates();
    return families;
}

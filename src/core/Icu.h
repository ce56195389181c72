#pragma once

#include <QLocale>
#include <QString>

#include <unicode/locid.h>
#include <unicode/unistr.h>

/// Conversions between Qt's types and ICU's, for the formatters of this folder.
namespace Icu {

inline icu::Locale locale(const QLocale& locale) {
    return locale.language() == QLocale::C ? icu::Locale::getUS() : icu::Locale(qPrintable(locale.name()));
}

inline icu::UnicodeString string(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size())};
}

inline QString string(const icu::UnicodeString& text) {
    return QString::fromUtf16(text.getBuffer(), text.length());
}

} // namespace Icu

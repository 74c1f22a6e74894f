/*
 * Answers questions about regional settings from a copy of Qt's default locale, taken at
 * construction and again at each GetLCID call; a later change of the default is not seen until
 * then. The named getters all go through LocaleInfo, which picks a text by its code, cuts it at
 * the first NUL and strips outer spaces. The date orders travel as digits: LocaleInfo reduces a
 * date pattern to "0", "1" or "2", and the getter turns the digit back into letters.
 */
#include "core/platform/clocaleinfo.h"

namespace {
// The date order code of a pattern: 0 month first, 1 day first, 2 year first.
int CodigoOrden(const QString& patron) {
    const QString orden = CLocaleInfo::OrdenFecha(patron);
    if (orden == QLatin1String("MDY")) return 0;
    if (orden == QLatin1String("DMY")) return 1;
    return 2;
}

// Undoes CodigoOrden. Anything but "0" and "1", an empty text included, reads as year first.
QString OrdenDeCodigo(const QString& codigo) {
    if (codigo == QLatin1String("0")) return QStringLiteral("MDY");
    if (codigo == QLatin1String("1")) return QStringLiteral("DMY");
    return QStringLiteral("YMD");
}
} // namespace

CLocaleInfo::CLocaleInfo() {
    GetLCID();
}

// The territory fills the upper 16 bits and the language the lower 16. Both are Qt's enum values,
// so the result does not match the number Windows gives the same locale.
std::int32_t CLocaleInfo::GetLCID() {
    locale_ = QLocale();
    // Language and territory together identify the locale, as a Windows LCID did.
    lcid_ = (static_cast<std::int32_t>(locale_.territory()) << 16) |
            static_cast<std::int32_t>(locale_.language());
    return lcid_;
}

// Notes where each field first appears, then compares the positions. In "dddd, d 'de' MMMM" the
// name is skipped, the day is at 6, the quoted d is ignored and the month is at 13, which gives
// "DMY".
QString CLocaleInfo::OrdenFecha(const QString& patron) {
    // Letters inside quotes are literal text, not fields.
    int dia = -1, mes = -1, anio = -1;
    bool comillas = false;
    for (int i = 0; i < patron.size(); ++i) {
        const QChar c = patron.at(i);
        // A doubled quote flips the flag twice and so leaves it as it was.
        if (c == QLatin1Char('\'')) {
            comillas = !comillas;
            continue;
        }
        if (comillas) continue;
        if (c == QLatin1Char('d') && dia < 0) {
            // "ddd"/"dddd" are the day's name, not its number.
            int n = 0;
            while (i + n < patron.size() && patron.at(i + n) == QLatin1Char('d'))
                ++n;
            // After a day name the position stays -1, so a later "d" or "dd" can still be taken as
            // the day.
            if (n <= 2) dia = i;
            // Skips the whole run. Read letter by letter, the last two of "dddd" would pass for a
            // day number.
            i += n - 1;
        } else if (c == QLatin1Char('M') && mes < 0) {
            mes = i;
        } else if (c == QLatin1Char('y') && anio < 0) {
            anio = i;
        }
    }
    // The year may be missing, but not the day or month. "yyyy-MM-dd" has its year at 0, before
    // the month at 5, so it fails both tests and falls to "YMD".
    if (mes >= 0 && dia >= 0 && mes < dia && (anio < 0 || mes < anio)) return QStringLiteral("MDY");
    if (dia >= 0 && mes >= 0 && dia < mes && (anio < 0 || dia < anio)) return QStringLiteral("DMY");
    return QStringLiteral("YMD");
}

QString CLocaleInfo::LocaleInfo(std::int32_t codigo) const {
    QString texto;
    switch (codigo) {
    case LOCALE_SNATIVELANGNAME:
        texto = locale_.nativeLanguageName();
        break;
    case LOCALE_SNATIVECTRYNAME:
        texto = locale_.nativeTerritoryName();
        break;
    case LOCALE_SDECIMAL:
        texto = locale_.decimalPoint();
        break;
    case LOCALE_STHOUSAND:
        texto = locale_.groupSeparator();
        break;
    // Qt keeps one decimal separator for numbers and money.
    case LOCALE_SMONDECIMALSEP:
        texto = locale_.decimalPoint();
        break;
    case LOCALE_SSHORTDATE:
        texto = locale_.dateFormat(QLocale::ShortFormat);
        break;
    case LOCALE_SLONGDATE:
        texto = locale_.dateFormat(QLocale::LongFormat);
        break;
    case LOCALE_IDATE:
        texto = QString::number(CodigoOrden(locale_.dateFormat(QLocale::ShortFormat)));
        break;
    case LOCALE_ILDATE:
        texto = QString::number(CodigoOrden(locale_.dateFormat(QLocale::LongFormat)));
        break;
    case LOCALE_SENGLANGUAGE:
        texto = QLocale::languageToString(locale_.language());
        break;
    case LOCALE_SENGCOUNTRY:
        texto = QLocale::territoryToString(locale_.territory());
        break;
    default:
        break;
    }
    // The platform answer was cut at its first NUL and trimmed.
    const int nul = texto.indexOf(QChar(0));
    if (nul >= 0) texto.truncate(nul);
    // Only blanks go: a no-break space is a locale's real thousands separator.
    int i = 0, j = texto.size();
    while (i < j && texto.at(i) == QLatin1Char(' '))
        ++i;
    while (j > i && texto.at(j - 1) == QLatin1Char(' '))
        --j;
    return texto.mid(i, j - i);
}

QString CLocaleInfo::sDecimal() const {
    return LocaleInfo(LOCALE_SDECIMAL);
}
QString CLocaleInfo::Thousands() const {
    return LocaleInfo(LOCALE_STHOUSAND);
}
QString CLocaleInfo::sSeparadorMiles() const {
    return LocaleInfo(LOCALE_SMONDECIMALSEP);
}
QString CLocaleInfo::NativeLanguage() const {
    return LocaleInfo(LOCALE_SNATIVELANGNAME);
}
QString CLocaleInfo::Language() const {
    return LocaleInfo(LOCALE_SENGLANGUAGE);
}
QString CLocaleInfo::NativeCountryName() const {
    return LocaleInfo(LOCALE_SNATIVECTRYNAME);
}
QString CLocaleInfo::CountryName() const {
    return LocaleInfo(LOCALE_SENGCOUNTRY);
}
QString CLocaleInfo::ShortDateFormat() const {
    return LocaleInfo(LOCALE_SSHORTDATE);
}
QString CLocaleInfo::LongDateFormat() const {
    return LocaleInfo(LOCALE_SLONGDATE);
}
// A short pattern "dd/MM/yy" comes back from LocaleInfo as "1" and leaves here as "DMY".
QString CLocaleInfo::DateFormatOrder() const {
    return OrdenDeCodigo(LocaleInfo(LOCALE_IDATE));
}
QString CLocaleInfo::LongDateFormatOrder() const {
    return OrdenDeCodigo(LocaleInfo(LOCALE_ILDATE));
}

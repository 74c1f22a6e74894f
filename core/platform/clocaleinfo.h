#pragma once
#include <QLocale>
#include <QString>
#include <cstdint>

// Reads the workstation's regional settings: the locale the program set as Qt's default
// (the regional locale). The login asks it once whether the decimal separator is a comma.
class CLocaleInfo {
  public:
    // Locale-information codes understood by LocaleInfo (the Windows LOCALE_* numbers the
    // system used, so callers keep their constants).
    enum Codigo : std::int32_t {
        LOCALE_SNATIVELANGNAME = 0x04,
        LOCALE_SNATIVECTRYNAME = 0x08,
        LOCALE_SDECIMAL = 0x0E,
        LOCALE_STHOUSAND = 0x0F,
        LOCALE_SMONDECIMALSEP = 0x16,
        LOCALE_SSHORTDATE = 0x1F,
        LOCALE_SLONGDATE = 0x20,
        LOCALE_IDATE = 0x21,
        LOCALE_ILDATE = 0x22,
        LOCALE_SENGLANGUAGE = 0x1001,
        LOCALE_SENGCOUNTRY = 0x1002,
    };

    CLocaleInfo();

    // Reads and keeps the default locale; returns its language identifier.
    std::int32_t GetLCID();
    // The text of one locale-information code, trimmed; empty for an unknown code.
    QString LocaleInfo(std::int32_t codigo) const;

    QString sDecimal() const;
    QString Thousands() const;
    // The monetary decimal separator (the name is the system's own).
    QString sSeparadorMiles() const;
    QString NativeLanguage() const;
    QString Language() const;
    QString NativeCountryName() const;
    QString CountryName() const;
    QString ShortDateFormat() const;
    QString LongDateFormat() const;
    // "MDY", "DMY" or "YMD".
    QString DateFormatOrder() const;
    QString LongDateFormatOrder() const;

    // The order of day, month and year in a date pattern: "MDY", "DMY" or "YMD".
    static QString OrdenFecha(const QString& patron);

  private:
    QLocale locale_;
    std::int32_t lcid_ = 0;
};

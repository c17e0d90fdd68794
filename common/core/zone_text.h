#pragma once

#include <QString>
#include <QStringList>

// A time zone is kept as the text the user chose, "(GMT+08:00).北京，…", never as a
// number: the offset is read back out of the text, and daylight saving is stored by
// rewriting the text's hour. Byte positions below count the GBK form from 1: the sign
// at byte 5, the hours at 6–7, the minutes at 9–10, the places from byte 13.

// The 76 zone texts of both zone pickers, in the order they are offered.
const QStringList& ZoneList();

// Hours and minutes east of Greenwich, both carrying the sign of the text.
struct ZoneOffsetValue {
    int hours;
    int minutes;
};

// The offset a zone text names; any text without one (the two "(GMT)" entries, the
// empty text, a stray text) counts as 0 hours 0 minutes.
ZoneOffsetValue ZoneOffset(const QString& zone);

// The zone text with its hour moved by delta (+1 or −1), all other bytes kept, so the
// text keeps its length and the minutes keep their digits. A text that has no sign
// and two digits at bytes 5–7 (the "(GMT)" entries, an empty or short text) has no
// hour to move and comes back unchanged, which also lets unticking daylight saving
// restore it. Past zero the hour keeps its sign as the digits are rewritten:
// "-01" up one gives "-00", "-00" down one "-01", "-00" up one "-01".
QString ZoneHourShift(const QString& zone, int delta);

// The places of a zone text, bytes 13 to 64; a double-byte character cut at either
// end is left out whole. A text without an hour field (the two "(GMT)" entries) has
// its places after the ")" and the blanks and dots that follow it, up to 52 bytes.
QString ZonePlacesText(const QString& zone);

// The balloon tip over the world clock: "当前时区： " and the places.
QString ZoneTipText(const QString& zone);

// The two steps both zone pickers run against "\GMT.ini" (section xuanzeshiqu), each
// with its own zone key and daylight-saving key; iniFile is the file's full path.
// Each returns the text the picker's combo box shows afterwards.

// A zone chosen from the list: stored as chosen, or, while daylight saving is ticked,
// stored again an hour on and shown as stored. The daylight-saving key is not written.
QString StoreChosenZone(const QString& iniFile, const QString& zoneKey, const QString& chosen,
                        bool daylightSavingTicked);

// The daylight-saving box clicked (nowTicked is its new state): the flag is stored
// first, then the shown zone moved an hour on (ticked) or back (unticked) and stored.
QString StoreDaylightSavingToggle(const QString& iniFile, const QString& zoneKey,
                                  const QString& dstKey, const QString& currentText,
                                  bool nowTicked);

/*
 * Holds, for each language code, the answers whose levels the "appstore" walk looks for and
 * captures.
 */
#include "game/screenshots/screens_for_appstore.h"

namespace pikto::screenshots {

// The answers of levels 2 to 6 of each built-in table, Thai written without its cluster bars.
const ScreensForAppstore& SCREENS_FOR_APPSTORE() {
  // Order matters: an answer's place, counted from 1, becomes its picture's number, so "INDIA"
  // under "en" is written as 2.png. The keys also decide which languages that walk visits. The
  // table is built on the first call and shared afterwards.
  static const ScreensForAppstore table = {
      {"da", {"PARIS", "ISLAND", "KØBENHAVN", "ROM", "CANADA"}},
      {"de", {"ROM", "PARIS", "CHINA", "LONDON", "BERLIN"}},
      {"en", {"FRANCE", "INDIA", "RUSSIA", "SPAIN", "AUSTRALIA"}},
      {"es", {"ESPAÑA", "PARÍS", "PERÚ", "INDIA", "ROMA"}},
      {"fr", {"INDE", "ITALIE", "ALLEMAGNE", "MEXIQUE", "AUSTRALIE"}},
      {"id", {"JAWA", "RUSIA", "JERMAN", "ROMA", "INDONESIA"}},
      {"it", {"BRASILE", "VENEZIA", "TOKYO", "LONDRA", "GERMANIA"}},
      {"ms", {"CHINA", "TOKYO", "JERMAN", "SINGAPURA", "DUBAI"}},
      {"nl", {"LONDEN", "MEXICO", "TOKIO", "BELGIË", "INDIA"}},
      {"pt", {"CHINA", "BRASIL", "FRANÇA", "ESPANHA", "PARIS"}},
      {"ru", {"РИМ", "ЛОНДОН", "КИТАЙ", "БРАЗИЛИЯ", "ИСПАНИЯ"}},
      {"sv", {"KINA", "INDIEN", "RYSSLAND", "MEXIKO", "KANADA"}},
      {"th", {"อินเดีย", "ลอนดอน", "รัสเซีย", "อิตาลี", "บราซิล"}},
  };
  return table;
}

}  // namespace pikto::screenshots

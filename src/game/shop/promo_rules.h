#pragma once
// The cross-promotion's rules without pixels or requests: the promotion list's entries and the
// items they become, icon file names, the install and click reports' queries and the dialog's
// layout in points of the logical view.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace pikto {
enum class Platform;
}

namespace pikto::shop {

// One game of the cross-promotion dialog.
struct PromoItem {
  std::string name;
  int position = 0;                 // rank among the list's qualifying entries, from 1
  std::string image;                // icon file: the icon directory + icon file name
  std::string description;          // in the device language
  std::optional<std::string> link;  // Google Play on Android, the App Store elsewhere
  bool isLocal = false;             // false for every downloaded game
  bool operator==(const PromoItem&) const = default;
};

// A qualifying entry of the promotion list: its icon is downloaded; once it arrives the entry
// becomes `item` when `listed`.
struct PromoEntry {
  PromoItem item;
  std::string imgRef;  // icon address ("" when the entry gives none)
  bool listed = false;
  bool operator==(const PromoEntry&) const = default;
};

struct PromoListReader {
  std::string deviceLanguage;
  std::string gameName;  // this edition's own title, never listed
  Platform platform;
  std::string iconDirectory;  // ends in "/"
};

// The qualifying entries of a promotion-list body in the list's order: those with a text
// description in the device language and a text name other than the edition's own. None when
// the body is not a JSON array.
std::optional<std::vector<PromoEntry>> readPromoList(std::string_view body, const PromoListReader& reader);

// The icon file name of a game's name: the name itself when it is 1 to 64 bytes of ASCII
// letters, digits, "-", "_" and ".", does not start with "." and is not 32 lower-case hex digits;
// else the lower-case MD5 hex of its bytes; then ".png". Distinct names give distinct files, and
// every file lies directly in the icon directory.
std::string iconFileName(std::string_view name);

// The install report (`InstallReport`): fields the platform gives no value for are left out.
struct InstallReport {
  std::string app_id;  // "id" + ITUNES_APP_ID
  std::optional<std::string> ip, mac_address, IDFA;
  std::string device, os_version;
  std::string timestamp;  // UTC seconds as decimal text
  std::string temp;       // a new GUID
};
// The query: app_id, ip, mac_address, IDFA, device, os_version, timestamp, hash (MD5 hex of the
// timestamp text) and temp, form-encoded.
std::string installReportQuery(const InstallReport& report);

struct ClickReport {
  std::string appid;
  std::optional<std::string> ip, mac, IDFA;
  std::string timestamp;
};
std::string clickReportQuery(const ClickReport& report);

// The dialog's places in the view of W x H points (y down): centres unless said otherwise.
struct PromoLayout {
  double W = 320, H = 480;
  Point background() const;
  Point header() const;
  Point rowAnchor(int row) const;    // row 1 to 4
  Point icon(int row) const;         // the 50 x 50 icon's centre
  Point name(int row) const;         // left edge, vertical middle of the 348 x 58 name box
  Point description(int row) const;  // top-left corner of the description, wrapped at 140
  // Invisible, 430 wide and 120·H/568 tall, centred 5 above the middle of its row's icon.
  Box tapBand(int row) const;
  Point closeButton() const;  // top-left corner
};

inline constexpr int kMaxPromoRows = 4;
inline constexpr double kPromoIconSize = 50;
inline constexpr double kPromoNameSize = 23;
inline constexpr double kPromoNameBoxWidth = 348;
inline constexpr double kPromoNameBoxHeight = 58;
inline constexpr double kPromoDescriptionSize = 13;
inline constexpr double kPromoDescriptionWidth = 140;
inline constexpr double kPromoHeaderSize = 27;
inline constexpr double kPromoPressedTint = 0.6;

}  // namespace pikto::shop

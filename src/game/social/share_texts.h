#pragma once
// The pieces the share actions write about the puzzle on the board, never its answer: the counts
// text, the letters text, the share picture's address, the pictograph characters of the SMS text
// and the query of the Facebook share link. Each is built anew from the level at hand.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/game_kinds.h"

namespace pikto {
struct Config;
class Localization;
}  // namespace pikto

namespace pikto::social {

// The level on the board, as the share texts read it.
struct SharePuzzle {
  std::vector<std::string> images;      // picture ids in level order
  std::string answer;                   // the answer as stored (spaces, punctuation, Thai "|")
  std::vector<std::string> keyLetters;  // every key's letter in the dealt order, extra letters too
  int answerLettersNumber = 0;
  std::vector<int> wordsLengths;
  std::string underscoredString;      // the answer pattern
  std::optional<std::string> heroku;  // the picture-set folder ("4x1")
};

// "2 words, 7 letters. ": the counts, with Russian's fixed plural forms.
std::string MakeStringForWordsAndLettersNumber(const SharePuzzle& puzzle, const Localization& localization);
// The text of "fb_description", a space, then every key's letter followed by a space.
std::string MakeStringForAvailableLetters(const SharePuzzle& puzzle, const Localization& localization);
// The picture of the level on the image server for "twitter" or "facebook"; none for the
// "scratch" game type.
std::optional<std::string> MakeImageURL(const std::string& target, const SharePuzzle& puzzle,
                                        const Config& config, const std::string& language);
// The form-encoded query of the Facebook share link: the puzzle, the word lengths, the letters,
// the MD5 digest of the answer, the language, the push token ("0" when none) and the edition.
std::string MakePiktoShareLink(const SharePuzzle& puzzle, const std::string& language,
                               const std::optional<std::string>& pushToken, const std::string& twApp);

// A text per picture id (or picture-set folder): the pictograph characters, the VK photos.
using PictographTable = std::map<std::string, std::string, std::less<>>;
// The pictograph characters from the picture table (data/pictures.tsv); an unreadable file gives
// an empty table (logged).
PictographTable loadPictographTable(const std::string& path);
// The VK photo table of the game type: "pikto" data/vk_photos/uploaded.tsv (by picture id), "4x1"
// "uploaded" + the edition + ".tsv" there (by picture-set folder); none ("") for "scratch".
std::string vkPhotoTablePath(const std::string& dataDir, GameType gameType, const std::string& twApp);
// The rows of a VK photo table (key TAB photo id) as attachment ids "photo-" + community + "_" +
// photo id. No community id, an unreadable file or a row that is not two decimal numbers gives
// no entry (logged for the first two).
PictographTable loadVkPhotos(const std::string& path, const std::string& communityId);
// One character per picture, nothing between them; a picture without a row adds nothing.
std::string pictographText(const std::vector<std::string>& images, const PictographTable& conversion);

}  // namespace pikto::social

namespace pikto::social {

// The VK post's attachment list: for "pikto" each picture's VK photo followed by "," (a picture
// without a photo adds nothing), for "4x1" the picture set's photo and ",", then the store link.
std::string vkAttachments(const SharePuzzle& puzzle, GameType gameType, const PictographTable& photos,
                          const std::string& link);

}  // namespace pikto::social

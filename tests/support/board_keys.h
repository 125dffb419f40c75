#pragma once
// A player's typing on the real board: the key a player would take for a letter, and the letters
// of an answer typed key by key. The harness that drives the engine says how a key is tapped and
// how long the player waits between keys.
#include <functional>
#include <string>
#include <vector>

#include "engine/button.h"
#include "game/board/board.h"
#include "game/board/keyboard.h"

namespace pikto::test {

// The first key showing `letter` that a tap can still take to the answer: on screen, at home,
// not fixed by a hint and not in flight. None when every such key is used.
inline board::KeyRef freeKey(board::Board& board, const std::string& letter) {
  for (const board::KeyRef& key : board.myKeyboard->allLetters) {
    if (key->letter == letter && !key->isMoved && !key->isFixed && !key->isMovingNow && key->displayObject)
      return key;
  }
  return nullptr;
}

// Taps the free key of each letter in turn (a letter without one is passed over) and calls
// `between` after each letter.
inline void typeLetters(board::Board& board, const std::vector<std::string>& letters,
                        const std::function<void(const DisplayObject&)>& tap,
                        const std::function<void()>& between) {
  for (const std::string& letter : letters) {
    if (const board::KeyRef key = freeKey(board, letter)) tap(*key->displayObject);
    between();
  }
}

}  // namespace pikto::test

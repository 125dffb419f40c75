#pragma once
// Every atlas frame the game draws, by atlas: the one list the game's screens, the art generator
// and the art test share. A screen that draws a new frame adds it here; the generator (tools/artgen)
// stops the build when it draws no frame of that name in that atlas or draws it at another size,
// and the art test reads each one back at both resolutions. A size (in points) is given where the
// layout depends on it; 0 means the layout takes the frame as it comes. Plain data, for the game
// and the generator alike.

#include <vector>

namespace pikto {

struct DrawnFrame {
  const char* atlas;
  const char* name;
  double width = 0;   // points: the "@2x" pixel width / 2
  double height = 0;  // points
};

inline const std::vector<DrawnFrame>& drawnFrames() {
  static const std::vector<DrawnFrame> frames = {
      // Full-screen backgrounds.
      {"bg", "game_bg_iphone5.png", 320, 568},
      {"bg", "finish_iphone5.png", 320, 568},
      {"bg4", "game_bg_iphone4.png", 320, 480},
      {"bg4", "finish_iphone4.png", 320, 480},
      {"bg_ipad", "game_bg_ipad.png", 384, 512},
      {"bg_ipad", "finish_ipad.png", 384, 512},
      // Panel and window backings.
      {"dialog_bg", "dark_bg.png", 277, 54.5},
      {"dialog_bg", "friends_bg.png", 320, 7.5},
      {"dialog_bg", "friends_bg_top.png", 320, 90},
      {"dialog_bg", "friends_bg_bottom.png", 320, 56.5},
      {"dialog_bg", "line.png", 256, 0.5},
      {"dialog_bg", "orange_window_bg.png", 320, 4},
      {"dialog_bg", "orange_window_top_rope.png", 320, 81.5},
      {"dialog_bg", "orange_window_top.png", 320, 21},
      {"dialog_bg", "orange_window_bottom.png", 320, 21},
      {"dialog_bg", "promo_bg.png", 320, 418.5},
      {"dialog_bg", "puzzle_bg_iphone5.png", 320, 178},
      {"dialog_bg", "puzzle_bg_iphone4.png", 320, 157},
      {"dialog_bg", "puzzle_bg_ipad.png", 320, 157},
      {"dialog_bg", "share_bg.png", 320, 196.5},
      {"dialog_bg", "share_view.png", 320, 215},
      {"dialog_bg", "tutorial_hints_bg.png", 320, 61},
      {"dialog_bg", "win_bg.png", 320, 228.5},
      {"dialog_bg", "win_ropes.png", 320, 7.5},
      // Top bar.
      {"interface", "top_bg.png"},
      {"interface", "coin_icon.png"},
      {"interface", "options_icon.png", 32, 28},
      {"interface", "friends_btn.png", 32, 28},
      {"interface", "sale_sign.png"},
      {"interface", "empty_pixel.png", 8, 8},
      // Hint bar.
      {"interface", "btn_hint_add.png"},
      {"interface", "btn_hint_add_active.png"},
      {"interface", "btn_hint_remove.png"},
      {"interface", "btn_hint_remove_active.png"},
      {"interface", "btn_hint_skip.png"},
      {"interface", "btn_hint_skip_active.png"},
      {"interface", "btn_share.png"},
      {"interface", "btn_share_active.png"},
      // Puzzle board.
      {"interface", "letter_bg.png", 26, 31},
      {"interface", "btn_letter_b.png", 40, 0},
      {"interface", "btn_letter_active_b.png", 40, 0},
      {"interface", "pic.png"},
      {"interface", "pic_grey.png"},
      // Win panel.
      {"interface", "btn_next.png"},
      {"interface", "btn_next_active.png"},
      {"interface", "progress_bar.png", 262, 0},
      {"interface", "coin.png"},
      // Shop and sale window.
      {"interface", "btn_buy.png", 129, 36},
      {"interface", "btn_buy_active.png", 129, 36},
      {"interface", "btn_buy_friends.png", 127.5, 34},
      {"interface", "btn_buy_friends_active.png", 127.5, 34},
      {"interface", "btn_buy_big.png", 193.5, 54},
      {"interface", "btn_buy_active_big.png", 193.5, 54},
      {"interface", "shop_icon1.png"},
      {"interface", "shop_icon2.png"},
      {"interface", "shop_icon3.png"},
      {"interface", "shop_icon4.png"},
      {"interface", "shop_icon5.png"},
      {"interface", "shop_sale.png"},
      {"interface", "shop_hit.png"},
      {"interface", "shop_best.png"},
      {"interface", "btn_close.png", 44, 43.5},
      {"interface", "btn_close_active.png", 44, 43.5},
      // Options panel.
      {"interface", "btn_sound_on.png"},
      {"interface", "btn_sound_off.png"},
      {"interface", "options_btn.png"},
      {"interface", "options_btn_active.png"},
      {"interface", "set_lang_btn.png"},
      {"interface", "set_lang_btn_active.png"},
      {"interface", "restart_btn.png"},
      {"interface", "restart_btn_active.png"},
      {"interface", "fb_off.png"},
      {"interface", "fb_off_active.png"},
      // Friends panel.
      {"interface", "btn_invite.png"},
      {"interface", "btn_invite_active.png"},
      {"interface", "friend_lvl_bg.png", 78.5, 32},
      {"interface", "gold_prize.png"},
      {"interface", "silver_prize.png"},
      {"interface", "bronze_prize.png", 23, 23},
      // Share sheet.
      {"interface", "btn_vkontakte.png"},
      {"interface", "btn_sms.png"},
      {"interface", "btn_facebook.png"},
      {"interface", "btn_twitter.png"},
      {"interface", "btn_share_cancel.png"},
      // Tutorial.
      {"interface", "top_bg_2.png"},
      {"interface", "dot.png"},
      {"interface", "dot_active.png"},
      {"interface", "btn_skip_tutorial.png"},
      {"interface", "btn_skip_tutorial_active.png"},
      {"interface", "btn_next_tutorial.png"},
      {"interface", "btn_next_tutorial_active.png"},
  };
  return frames;
}

// Normal and pressed looks that must share one size.
struct FramePair {
  const char* normal;
  const char* pressed;
};

inline const std::vector<FramePair>& framePairs() {
  static const std::vector<FramePair> pairs = {
      {"btn_hint_add.png", "btn_hint_add_active.png"},
      {"btn_hint_remove.png", "btn_hint_remove_active.png"},
      {"btn_hint_skip.png", "btn_hint_skip_active.png"},
      {"btn_share.png", "btn_share_active.png"},
      {"btn_letter_b.png", "btn_letter_active_b.png"},
      {"btn_next.png", "btn_next_active.png"},
      {"btn_buy.png", "btn_buy_active.png"},
      {"btn_buy_friends.png", "btn_buy_friends_active.png"},
      {"btn_buy_big.png", "btn_buy_active_big.png"},
      {"btn_close.png", "btn_close_active.png"},
      {"btn_sound_on.png", "btn_sound_off.png"},
      {"options_btn.png", "options_btn_active.png"},
      {"set_lang_btn.png", "set_lang_btn_active.png"},
      {"restart_btn.png", "restart_btn_active.png"},
      {"fb_off.png", "fb_off_active.png"},
      {"btn_invite.png", "btn_invite_active.png"},
      {"btn_skip_tutorial.png", "btn_skip_tutorial_active.png"},
      {"btn_next_tutorial.png", "btn_next_tutorial_active.png"},
      {"pic.png", "pic_grey.png"},
  };
  return pairs;
}

}  // namespace pikto

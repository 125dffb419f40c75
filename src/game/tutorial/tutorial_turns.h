#pragma once
// What the level flow hands to the running tutorial: page one's next button, cleared the moment
// the page is solved and pressed 1 s later. Filled on the game (GameCore::tutorialTurns) by the
// tutorial while it is made (the wiring binds it and dropScene takes it off); NoTutorialTurns
// stands in while none is: there is no page to turn.
namespace pikto::tutorial {

class TutorialTurns {
 public:
  virtual ~TutorialTurns() = default;
  virtual void clearNextButtonHandler() = 0;
  virtual void nextTutorialButtonOnClick() = 0;
};

class NoTutorialTurns final : public TutorialTurns {
 public:
  void clearNextButtonHandler() override {}
  void nextTutorialButtonOnClick() override {}
};

}  // namespace pikto::tutorial

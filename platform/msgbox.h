// Message boxes with a title, an icon and a button set, behind a hook that tests replace.
#pragma once

#include <functional>
#include <string>

namespace plat {

enum class MsgIcon { None, Exclamation, Information, Question, Critical };
enum class MsgButtons { OK, YesNo, OKCancel };
enum class MsgResult { OK, Yes, No, Cancel };

struct MsgBoxCall {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;
};

MsgResult msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title);

// Replaces the real boxes (an empty function restores them).
void setMsgBoxHook(std::function<MsgResult(const MsgBoxCall&)> hook);

}  // namespace plat

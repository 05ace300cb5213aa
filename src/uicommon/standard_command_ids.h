#pragma once
// The numbers of the commands both programs have: the framework's standard ids. Both
// programs' command tables key their rows by these ids, so they are defined once here.
namespace ui {

inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kHelp = 57667;
inline constexpr int kViewToolBar = 59392;
inline constexpr int kViewStatusBar = 59393;

}  // namespace ui

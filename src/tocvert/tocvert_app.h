#pragma once
// The application's names: where QSettings keeps the placement, the desktop file, the icon.
namespace tocvert {

inline constexpr const char* kOrganisation = "Local AppWizard-Generated Applications";
inline constexpr const char* kApplication = "Tocvert";
inline constexpr const char* kDesktopFileName = "org.tocvert.Tocvert";

void SetUpApplication();

}  // namespace tocvert

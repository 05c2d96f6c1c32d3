#pragma once
// The blank 80 x 80 mm page of the 80 mm receipt roll: nothing on it but the installation's
// "footer.jpg" as its header and its footer picture. The sales screen prints it when the user's
// password is typed after "=" in the search box.
class VedozAzuzov;

namespace modDBE {

// Lays the page out on the engine (72 dpi; margins 2 mm at top and bottom, 0.3 mm left and right),
// finishes it, shows it at zoom 100 (whatever zoom is passed) and, when printDirectly is set, hides
// the window showing the engine and prints. A missing "footer.jpg" leaves the page without pictures.
// Always 1.
int setReport_Blank_72(bool printDirectly, VedozAzuzov& report, int zoom);

}  // namespace modDBE

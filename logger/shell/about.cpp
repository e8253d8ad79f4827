#include "logger/shell/about.h"

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov {

frmAbout::frmAbout(App& a) : plat::Form(a.p, "frmAbout"), app(a) {
  Load = [this] { Form_Load(); };
  cmdAbout.Click = [this] { cmdAbout_Click(); };
  Image1.Click = [this] { Image1_Click(); };
}

void frmAbout::design() {
  setCaption("About");
  move(0, 0, 5340, 1710);
  setBackColor(plat::colour::grey);
  fixedBorder = true;
  controlBox = false;
  minButton = false;
  maxButton = false;

  fraAbout.move(120, 0, 5010, 825);
  fraAbout.setText("");
  fraAbout.setBackColor(plat::colour::grey);
  fraAbout.setFont(plat::Font{"Arial", 9.75, true});

  // The picture at the frame's top right, the credits beside it.
  Image1.setContainer(&fraAbout);
  Image1.move(4395, 180, 480, 480);
  Image1.setPicture("antenna");  // a mast with a beam, drawn by the window system
  lblAbout.setContainer(&fraAbout);
  lblAbout.move(120, 150, 4155, 600);
  lblAbout.setText("");
  lblAbout.setAutoSize(true);
  lblAbout.setTransparent(true);
  lblAbout.setBorder(false);
  lblAbout.setFont(plat::Font{"Arial", 9.75, true});

  cmdAbout.setText("OK");
  cmdAbout.move(2160, 900, 975, 330);
  cmdAbout.setDefault(true);
  cmdAbout.setCancel(true);
}

void frmAbout::Form_Load() {
  setTop(app.p.ws.screenHeight() / 2 - height() / 2);
  setLeft(app.p.ws.screenWidth() / 2 - width() / 2);
  setCaption(" Tovrik Logger " + app.st.VersionText + "  32-bit");
}

void frmAbout::cmdAbout_Click() { unload(); }

void frmAbout::Image1_Click() { cmdAbout_Click(); }

// The "About..." item of the Help menu.
void MainForm::fAbout_Click() {
  auto& about = app.form<frmAbout>();
  about.lblAbout.setCaption("\r\n" + text::space(22) + "Tovrik326 contest logger" + "\r\n" + text::space(20) +
                            "Logging for radio contests");
  about.show(true);
}

}  // namespace tov

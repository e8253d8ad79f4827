// Printing on Qt. A document is kept as pages of character lines until its
// end, then drawn in the fixed-pitch font on the destination the settings
// store names (application "Tovrik", section "Printer"): key "Destination"
// empty for the default print queue, a queue name, or "PDF"; key "Paper"
// "Letter" (the default) or "A4". When no queue exists or the queue cannot be
// started, the document goes into a PDF file in the logging folder and a
// message names it. Column n stands at the left margin plus (n - 1) cells; a
// page holds at least 62 lines and 80 columns at 12 point (96 at 10 point),
// scaled down as a whole where the paper is too small.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "platform/services.h"

class QPrinter;

namespace tov::plat::qt {

class QtPrinter : public Printer {
 public:
  // `pdfFolder`: where printouts go as PDF files (the logging folder);
  // `settings`: the store of the printer settings (the per-user store when null).
  explicit QtPrinter(std::filesystem::path pdfFolder, SettingsStore* settings = nullptr);
  ~QtPrinter() override;

  void setFontName(const std::string& name) override { font_ = name; }
  void setFontSize(double size) override {
    if (size > 0) size_ = size;
  }
  void setFontBold(bool bold) override { bold_ = bold; }
  std::string fontName() override { return font_; }
  double fontSize() override { return size_; }
  void print(const std::string& line) override;
  void newPage() override;
  void endDoc() override;
  void killDoc() override;
  int currentY() override { return y_; }
  void setCurrentY(int y) override { y_ = y; }
  int currentX() override { return x_; }
  void setCurrentX(int x) override { x_ = x; }
  int scaleHeight() override;
  int scaleWidth() override;
  int textHeight(const std::string& s) override;
  int textWidth(const std::string& s) override;
  int page() override { return static_cast<int>(pages_.size()); }
  int linesPerPage() override;
  int columnsPerLine() override;
  void printWindow(Form& f) override;

  // The PDF file of the last document printed to a file (empty otherwise).
  const std::filesystem::path& lastPdf() const { return lastPdf_; }
  // The message of the last document that went to a file or was lost.
  const std::string& lastMessage() const { return lastMessage_; }
  // Whether to show the messages (off in tests).
  bool announcePdf = true;

  // Lines and columns a page holds at a font size.
  static int requiredLines() { return 62; }
  static int requiredColumns(double size) { return size <= 10 ? 96 : 80; }

 private:
  struct Page {
    double size = 12;
    std::string font;
    bool bold = false;
    std::vector<std::string> lines;
    QImage image;  // a window image page (no lines)
    bool blank() const { return lines.empty() && image.isNull(); }
  };
  std::string setting(const std::string& key, const std::string& def);
  void setUpPaper(QPrinter& p);
  bool render(QPrinter& p);  // false when the device cannot be started
  void tell(const std::string& message);

  std::filesystem::path folder_;
  SettingsStore* settings_;
  std::unique_ptr<SettingsStore> ownSettings_;
  std::vector<Page> pages_;
  std::filesystem::path lastPdf_;
  std::string lastMessage_;
  std::string font_ = "Courier New";
  double size_ = 12;
  bool bold_ = false;
  int x_ = 0, y_ = 0;
};

}  // namespace tov::plat::qt

// Printing on Qt: to the default print queue when there is one, else into a
// PDF file in the logging folder (the operator is told its name when the
// document ends). Geometry in twips from the printable area's top left.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/services.h"

class QPainter;
class QPrinter;

namespace tov::plat::qt {

class QtPrinter : public Printer {
 public:
  // `pdfFolder`: where printouts go when no print queue exists (the logging folder).
  explicit QtPrinter(std::filesystem::path pdfFolder);
  ~QtPrinter() override;

  void setFontName(const std::string& name) override;
  void setFontSize(double size) override;
  void setFontBold(bool bold) override;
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
  int page() override { return page_; }

  // The PDF file of the last document printed to a file (empty otherwise).
  const std::filesystem::path& lastPdf() const { return lastPdf_; }
  // Whether to tell the operator where a PDF printout went (off in tests).
  bool announcePdf = true;

 private:
  QPrinter& device();  // the printer of the document, set up on first use
  void begin();        // starts the document at the first output
  void applyFont();
  double unitsPerTwip();

  std::filesystem::path folder_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  std::filesystem::path pdf_, lastPdf_;
  std::string font_ = "Courier New";
  double size_ = 12;
  bool bold_ = false;
  int x_ = 0, y_ = 0, page_ = 1;
};

}  // namespace tov::plat::qt

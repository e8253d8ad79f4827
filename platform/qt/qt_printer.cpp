#include "platform/qt/qt_printer.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/qt_convert.h"

namespace tov::plat::qt {

QtPrinter::QtPrinter(std::filesystem::path pdfFolder) : folder_(std::move(pdfFolder)) {}

QtPrinter::~QtPrinter() {
  if (painter_) painter_->end();
}

QPrinter& QtPrinter::device() {
  if (printer_) return *printer_;
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (QPrinterInfo::defaultPrinter().isNull()) {
    QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    pdf_ = folder_ / ("Tovrik326-print-" + stamp.toStdString() + ".pdf");
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(pdf_.string()));
  } else {
    pdf_.clear();
    printer_->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
  }
  printer_->setDocName(QStringLiteral("Tovrik326"));
  return *printer_;
}

void QtPrinter::begin() {
  if (painter_) return;
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(&device())) {
    painter_.reset();
    printer_.reset();
    QMessageBox::warning(QApplication::activeWindow(), QGuiApplication::applicationDisplayName(),
                         QStringLiteral("The printer could not be started."));
    return;
  }
  applyFont();
}

double QtPrinter::unitsPerTwip() { return device().resolution() / 1440.0; }

void QtPrinter::applyFont() {
  if (painter_) painter_->setFont(printerFont(font_, size_, bold_));
}

void QtPrinter::setFontName(const std::string& name) {
  font_ = name;
  applyFont();
}
void QtPrinter::setFontSize(double size) {
  if (size > 0) size_ = size;
  applyFont();
}
void QtPrinter::setFontBold(bool bold) {
  bold_ = bold;
  applyFont();
}

void QtPrinter::print(const std::string& line) {
  begin();
  if (painter_) {
    double k = unitsPerTwip();
    QFontMetricsF fm(painter_->font(), &device());
    painter_->drawText(QPointF(x_ * k, y_ * k + fm.ascent()), toQ(line));
  }
  y_ += textHeight(line);
  x_ = 0;
}

void QtPrinter::newPage() {
  begin();
  if (painter_) device().newPage();
  ++page_;
  x_ = y_ = 0;
}

void QtPrinter::endDoc() {
  bool toFile = false;
  if (painter_) {
    painter_->end();
    painter_.reset();
    toFile = !pdf_.empty();
    if (toFile) lastPdf_ = pdf_;
  }
  printer_.reset();
  x_ = y_ = 0;
  page_ = 1;
  if (toFile && announcePdf)
    QMessageBox::information(QApplication::activeWindow(), QGuiApplication::applicationDisplayName(),
                             QStringLiteral("No printer is set up: the printout is in\n%1")
                                 .arg(QString::fromStdString(lastPdf_.string())));
}

void QtPrinter::killDoc() {
  if (painter_) {
    device().abort();
    painter_->end();
    painter_.reset();
    if (!pdf_.empty()) {
      std::error_code ec;
      std::filesystem::remove(pdf_, ec);
    }
  }
  printer_.reset();
  x_ = y_ = 0;
  page_ = 1;
}

int QtPrinter::scaleHeight() {
  return static_cast<int>(device().pageRect(QPrinter::DevicePixel).height() / unitsPerTwip());
}

int QtPrinter::scaleWidth() {
  return static_cast<int>(device().pageRect(QPrinter::DevicePixel).width() / unitsPerTwip());
}

int QtPrinter::textHeight(const std::string&) {
  QFontMetricsF fm(printerFont(font_, size_, bold_), &device());
  return static_cast<int>(std::lround(fm.height() / unitsPerTwip()));
}

int QtPrinter::textWidth(const std::string& s) {
  QFontMetricsF fm(printerFont(font_, size_, bold_), &device());
  return static_cast<int>(std::lround(fm.horizontalAdvance(toQ(s)) / unitsPerTwip()));
}

}  // namespace tov::plat::qt

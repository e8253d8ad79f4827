#include "platform/qt/qt_printer.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

#include "platform/linux/linux.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_window_system.h"
#include "platform/text.h"

namespace tov::plat::qt {

namespace {

constexpr double kMargin = 360;  // twips on every side of the paper
constexpr double kPointTwips = 20;

// A character cell of the fixed-pitch font (six tenths of the size) and the
// line pitch (the size), in twips.
double cellTwips(double size) { return size * kPointTwips * 0.6; }
double pitchTwips(double size) { return size * kPointTwips; }

bool isA4(const std::string& paper) { return text::ucase(text::trim(paper)) == "A4"; }

// The paper in twips.
QSizeF paperTwips(const std::string& paper) {
  return isA4(paper) ? QSizeF(210.0 / 25.4 * 1440, 297.0 / 25.4 * 1440) : QSizeF(8.5 * 1440, 11.0 * 1440);
}

}  // namespace

QtPrinter::QtPrinter(std::filesystem::path pdfFolder, SettingsStore* settings)
    : folder_(std::move(pdfFolder)), settings_(settings) {}

QtPrinter::~QtPrinter() = default;

std::string QtPrinter::setting(const std::string& key, const std::string& def) {
  if (!settings_) {
    ownSettings_ = std::make_unique<os::FileSettings>();
    settings_ = ownSettings_.get();
  }
  return settings_->get("Tovrik", "Printer", key, def);
}

int QtPrinter::linesPerPage() {
  QSizeF p = paperTwips(setting("Paper", "Letter"));
  double w = p.width() - 2 * kMargin, h = p.height() - 2 * kMargin;
  double scale = std::min({1.0, w / (requiredColumns(size_) * cellTwips(size_)),
                           h / (requiredLines() * pitchTwips(size_))});
  return static_cast<int>(std::floor(h / (pitchTwips(size_) * scale) + 1e-6));
}

int QtPrinter::columnsPerLine() {
  QSizeF p = paperTwips(setting("Paper", "Letter"));
  double w = p.width() - 2 * kMargin, h = p.height() - 2 * kMargin;
  double scale = std::min({1.0, w / (requiredColumns(size_) * cellTwips(size_)),
                           h / (requiredLines() * pitchTwips(size_))});
  return static_cast<int>(std::floor(w / (cellTwips(size_) * scale) + 1e-6));
}

void QtPrinter::print(const std::string& line) {
  if (pages_.empty()) pages_.push_back({size_, font_, bold_, {}, {}});
  if (static_cast<int>(pages_.back().lines.size()) >= linesPerPage()) newPage();
  Page& pg = pages_.back();
  if (pg.lines.empty()) {
    pg.size = size_;
    pg.font = font_;
    pg.bold = bold_;
  }
  pg.lines.push_back(line.substr(0, static_cast<size_t>(columnsPerLine())));
  y_ += textHeight(line);
  x_ = 0;
}

void QtPrinter::newPage() {
  if (pages_.empty()) pages_.push_back({size_, font_, bold_, {}, {}});
  pages_.push_back({size_, font_, bold_, {}, {}});
  x_ = y_ = 0;
}

void QtPrinter::setUpPaper(QPrinter& p) {
  p.setFullPage(true);
  p.setPageSize(QPageSize(isA4(setting("Paper", "Letter")) ? QPageSize::A4 : QPageSize::Letter));
  p.setPageOrientation(QPageLayout::Portrait);
  p.setDocName(QStringLiteral("Tovrik326"));
}

bool QtPrinter::render(QPrinter& dev) {
  QPainter painter;
  if (!painter.begin(&dev)) return false;
  const double k = dev.resolution() / 1440.0;
  const QSizeF paper = paperTwips(setting("Paper", "Letter"));
  const double w = paper.width() - 2 * kMargin, h = paper.height() - 2 * kMargin;
  for (size_t i = 0; i < pages_.size(); ++i) {
    const Page& pg = pages_[i];
    if (i > 0) dev.newPage();
    if (!pg.image.isNull()) {
      // The window image, as large as the page allows, its proportions kept.
      const QSizeF im = pg.image.size();
      const double fit = std::min(w * k / im.width(), h * k / im.height());
      const QSizeF sz = im * fit;
      const QRectF target(QPointF(kMargin * k + (w * k - sz.width()) / 2, kMargin * k), sz);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(target, pg.image);
      continue;
    }
    const double scale = std::min({1.0, w / (requiredColumns(pg.size) * cellTwips(pg.size)),
                                   h / (requiredLines() * pitchTwips(pg.size))});
    const double cell = cellTwips(pg.size) * scale, pitch = pitchTwips(pg.size) * scale;
    QFont f = printerFont(pg.font.empty() ? "Courier New" : pg.font, pg.size * scale, pg.bold);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    painter.setFont(f);
    QFontMetricsF fm(f, &dev);
    const double ascent = std::min(fm.ascent(), pitch * k * 0.85);
    for (size_t r = 0; r < pg.lines.size(); ++r) {
      const double baseline = (kMargin + r * pitch) * k + ascent;
      const QString line = toQ(pg.lines[r]);
      // Each run of characters from the cell of its first column, so that
      // columns hold whatever blanks stand between the runs.
      qsizetype c = 0;
      while (c < line.size()) {
        if (line[c] == QLatin1Char(' ')) {
          ++c;
          continue;
        }
        qsizetype e = c;
        while (e < line.size() && line[e] != QLatin1Char(' ')) ++e;
        painter.drawText(QPointF((kMargin + static_cast<double>(c) * cell) * k, baseline), line.mid(c, e - c));
        c = e;
      }
    }
  }
  return painter.end();
}

void QtPrinter::tell(const std::string& message) {
  lastMessage_ = message;
  if (announcePdf)
    QMessageBox::information(QApplication::activeWindow(), QGuiApplication::applicationDisplayName(),
                             toQ(message));
}

void QtPrinter::endDoc() {
  bool any = false;
  for (const Page& p : pages_) any = any || !p.blank();
  // Pages left empty at the end give no sheet.
  while (!pages_.empty() && pages_.back().blank()) pages_.pop_back();
  x_ = y_ = 0;
  if (!any) {
    pages_.clear();
    return;
  }
  lastPdf_.clear();
  lastMessage_.clear();
  const std::string dest = text::trim(setting("Destination", ""));
  QPrinterInfo queue;
  if (dest.empty())
    queue = QPrinterInfo::defaultPrinter();
  else if (text::ucase(dest) != "PDF")
    queue = QPrinterInfo::printerInfo(toQ(dest));
  std::string why;
  if (!queue.isNull()) {
    QPrinter dev(queue, QPrinter::HighResolution);
    setUpPaper(dev);
    if (render(dev)) {
      pages_.clear();
      return;
    }
    why = "The printer could not be started: the printout is in\n";
  } else if (text::ucase(dest) == "PDF") {
    why = "The printout is in\n";
  } else {
    why = "No printer is set up: the printout is in\n";
  }
  // A file named by the date and time, in the logging folder.
  const std::string stamp =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
  std::filesystem::path pdf = folder_ / ("Tovrik326-print-" + stamp + ".pdf");
  for (int n = 2; std::filesystem::exists(pdf); ++n)
    pdf = folder_ / ("Tovrik326-print-" + stamp + "-" + std::to_string(n) + ".pdf");
  QPrinter dev(QPrinter::HighResolution);
  dev.setOutputFormat(QPrinter::PdfFormat);
  dev.setOutputFileName(QString::fromStdString(pdf.string()));
  setUpPaper(dev);
  if (render(dev)) {
    lastPdf_ = pdf;
    tell(why + pdf.string());
  } else {
    std::error_code ec;
    std::filesystem::remove(pdf, ec);
    tell("The printout could not be written to\n" + pdf.string() + "\nand is lost.");
  }
  pages_.clear();
}

void QtPrinter::printWindow(Form& f) {
  QWidget* win = QtWindowSystem::window(f);
  if (!win || !win->isVisible()) return;
  Page pg{size_, font_, bold_, {}, win->grab().toImage()};
  if (pg.image.isNull()) return;
  // The image is a document of its own; a text document under way goes on
  // afterwards.
  std::vector<Page> held;
  held.swap(pages_);
  const int x = x_, y = y_;
  pages_.push_back(std::move(pg));
  endDoc();
  pages_.swap(held);
  x_ = x;
  y_ = y;
}

void QtPrinter::killDoc() {
  pages_.clear();
  x_ = y_ = 0;
}

int QtPrinter::scaleHeight() { return static_cast<int>(linesPerPage() * pitchTwips(size_)); }

int QtPrinter::scaleWidth() { return static_cast<int>(columnsPerLine() * cellTwips(size_)); }

int QtPrinter::textHeight(const std::string&) { return static_cast<int>(pitchTwips(size_)); }

int QtPrinter::textWidth(const std::string& s) { return static_cast<int>(s.size() * cellTwips(size_)); }

}  // namespace tov::plat::qt

// The Qt printer drawn into PDF files and read back with pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <cmath>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fake/fake.h"
#include "platform/qt/qt_printer.h"
#include "support/qt_app.h"

namespace tov::plat::qt {
namespace {

using tov::testing::qtApp;

std::string run(const std::string& cmd) {
  std::string out;
  if (FILE* f = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    pclose(f);
  }
  return out;
}

bool havePdftotext() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

class QtPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qtApp();
    dir = std::filesystem::temp_directory_path() / ("tov_qtpr_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    settings.values["Tovrik/Printer/Destination"] = "PDF";
    pr = std::make_unique<QtPrinter>(dir, &settings);
    pr->announcePdf = false;
  }
  void TearDown() override {
    pr.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // The pages of the PDF rebuilt from the place of every word that
  // pdftotext finds: its column from its left edge (a cell is six tenths of
  // the font size, from a margin of 18 points), its line from its top.
  std::vector<std::vector<std::string>> readBack(const std::filesystem::path& pdf, double size) {
    std::string html = run("pdftotext -bbox '" + pdf.string() + "' -");
    std::vector<std::vector<std::string>> pages;
    std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    size_t pos = 0;
    while ((pos = html.find("<page", pos)) != std::string::npos) {
      size_t end = html.find("</page>", pos);
      std::string body = html.substr(pos, end - pos);
      pos = end;
      std::vector<std::string> lines;
      for (std::sregex_iterator it(body.begin(), body.end(), word), stop; it != stop; ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        const size_t col = static_cast<size_t>(std::lround((x - 18) / (0.6 * size)));
        const size_t row = static_cast<size_t>(std::lround((y - 18) / size));
        if (lines.size() <= row) lines.resize(row + 1);
        std::string& l = lines[row];
        if (l.size() < col) l.resize(col, ' ');
        l.replace(col, std::string::npos, (*it)[3].str());
      }
      std::vector<std::string> kept;
      for (auto& l : lines)
        if (!l.empty()) kept.push_back(l);
      pages.push_back(kept);
    }
    return pages;
  }

  fake::FakeSettings settings;
  std::filesystem::path dir;
  std::unique_ptr<QtPrinter> pr;
};

TEST_F(QtPrinterTest, PagesHoldTheColumnsAndLines) {
  for (auto [size, columns] : std::vector<std::pair<double, int>>{{12, 80}, {10, 96}}) {
    pr->setFontSize(size);
    EXPECT_GE(pr->columnsPerLine(), columns) << size;
    EXPECT_GE(pr->linesPerPage(), 62) << size;
  }
  settings.values["Tovrik/Printer/Paper"] = "A4";
  pr->setFontSize(12);
  EXPECT_GE(pr->columnsPerLine(), 80);
  EXPECT_GE(pr->linesPerPage(), 62);
}

TEST_F(QtPrinterTest, TwoPagePdfReadsBackInTheSameColumns) {
  if (!havePdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  for (auto [size, columns] : std::vector<std::pair<double, int>>{{12, 80}, {10, 96}}) {
    pr->setFontSize(size);
    std::vector<std::vector<std::string>> want = {
        {"|   LOG  Page  1", "|       -A-", "| Q1AA        Q1AB        Q1AC", std::string(columns, 'x')},
        {"|   LOG  Page  2", "|" + std::string(columns - 2, ' ') + "Z"}};
    for (size_t p = 0; p < want.size(); ++p) {
      if (p) pr->newPage();
      for (const auto& l : want[p]) pr->print(l);
    }
    pr->print("");
    pr->print("|" + std::string(columns + 10, '#'));  // cut at the last column
    want[1].push_back("|" + std::string(columns - 1, '#'));
    pr->endDoc();
    ASSERT_FALSE(pr->lastPdf().empty());
    ASSERT_TRUE(std::filesystem::exists(pr->lastPdf()));
    EXPECT_EQ(pr->lastPdf().parent_path(), dir);
    EXPECT_EQ(readBack(pr->lastPdf(), size), want) << size;
  }
}

TEST_F(QtPrinterTest, UnknownQueueGoesToPdfAndSaysSo) {
  settings.values["Tovrik/Printer/Destination"] = "no-such-queue-here";
  pr->endDoc();  // nothing printed: no file
  EXPECT_TRUE(pr->lastPdf().empty());
  pr->print("hello");
  pr->endDoc();
  ASSERT_TRUE(std::filesystem::exists(pr->lastPdf()));
  EXPECT_NE(pr->lastMessage().find(pr->lastPdf().string()), std::string::npos);
}

TEST_F(QtPrinterTest, PaperSettingA4GivesA4Pages) {
  if (!havePdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  settings.values["Tovrik/Printer/Paper"] = "A4";
  pr->print("a4");
  pr->endDoc();
  std::string info = run("pdfinfo '" + pr->lastPdf().string() + "'");
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  settings.values["Tovrik/Printer/Paper"] = "Letter";
  pr->print("letter");
  pr->endDoc();
  info = run("pdfinfo '" + pr->lastPdf().string() + "'");
  EXPECT_NE(info.find("(letter)"), std::string::npos) << info;
}

}  // namespace
}  // namespace tov::plat::qt

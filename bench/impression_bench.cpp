// Printing a run's beam sheet one layer after another, as "Imprimer" does after "Calculer...":
// each beam on pages of its own. Twice: into a context that draws nothing, for the program's
// own work (sorting the objects, the page tiles, the objects' drawing calls, asking whether to
// stop); and into a PDF at the printer's resolution, for what the user waits for.

#include <benchmark/benchmark.h>

#include <QPrinter>
#include <filesystem>
#include <memory>
#include <string>

#include "beamdraw/Dessin_Poutre.h"
#include "calc/CalculProjet.h"
#include "calc/SubCalcul.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/PageSetupQt.h"
#include "platform/Printing.h"
#include "platform/core/Graphics.h"
#include "platform/core/Services.h"
#include "platform/core/TextMetrics.h"
#include "records/Module1.h"

#include "Projet_Bench.h"

namespace {

// A printer page that draws nothing; text is measured as the program measures it.
class Page_Vide : public platform::Graphics {
 public:
  Page_Vide(int w, int h, int& pages) : w_(w), h_(h), pages_(pages) { pages_ = 1; }
  void drawLine(double, double, double, double) override {}
  void drawRect(double, double, double, double) override {}
  void fillRect(double, double, double, double) override {}
  void drawOval(double, double, double, double) override {}
  void fillOval(double, double, double, double) override {}
  void drawRoundRect(double, double, double, double, double, double) override {}
  void fillRoundRect(double, double, double, double, double, double) override {}
  void drawArc(double, double, double, double, double, double) override {}
  void fillArc(double, double, double, double, double, double) override {}
  void drawText(const std::string&, double, double) override {}
  double textWidth(const std::string& text) override { return Mesure().width(text); }
  double textAscent() override { return Mesure().ascent(); }
  double textHeight() override { return Mesure().lineHeight(); }
  void drawTextShape(const platform::TextShape&, double, double) override {}
  void drawFigure(const platform::FigureShape&, double, double) override {}
  void drawPixmap(const platform::PixmapShape&, double, double) override {}
  void drawPicture(const platform::Image&, double, double, double, double) override {}
  void drawPicture(const platform::Image&, double, double, double, double, double, double,
                   double, double) override {}
  void clearRect(double, double, double, double) override {}
  int width() const override { return w_; }
  int height() const override { return h_; }
  bool isPrinterPage() const override { return true; }
  void nextPage() override { ++pages_; }

 protected:
  void polygon(std::span<const double>, bool) override {}

 private:
  platform::TextMetrics& Mesure() {
    platform::TextMetrics& m = platform::textMetrics();
    m.setFont(textFont(), textSize(), bold(), italic(), underline());
    return m;
  }
  int w_, h_;
  int& pages_;
};

struct Progression : Progression_Impression {
  void Montre() override {}
  void Nombre_Pages(std::int64_t) override {}
  void Page(std::int64_t) override {}
  void Ferme() override {}
};

// The beam sheet of a run of nb beams, each beam on a layer of its own.
void Dessine_Run(int nb) {
  WDModule1::rex = 72 / 2.54;
  WDModule1::Init_Defauts_DRNFL();
  Module1::FDessinP = WDessin::Nouvelle_Feuille(true);
  Module1::FDessinNC = WDessin::Nouvelle_Feuille(false);
  bench::Genere_Projet(nb);
  bench::Calcule_Et_Dessine(false);
}

// The program's own work: the printer's page, as the PDF below gets it, drawing nothing.
void BM_Imprime_Calques(benchmark::State& state) {
  const int nb = static_cast<int>(state.range(0));
  bench::Bureau bureau;
  platform::setServices(&bureau);
  platform::setTextMetrics(&bench::Mesureur());
  Dessine_Run(nb);
  WDessin& f = *Module1::FDessinP;
  Progression progression;
  int pages = 0;
  for (auto _ : state) {
    f.Imprime_Dessin(
        [&](platform::PageSetup& s) -> std::unique_ptr<platform::Graphics> {
          QPrinter printer(QPrinter::HighResolution);
          platform::applyPageSetup(s, printer);
          platform::takePageSetup(s, printer);
          auto g = std::make_unique<Page_Vide>(printer.width(), printer.height(), pages);
          return g;
        },
        progression, true);
  }
  state.counters["pages"] = pages;
  state.counters["layers"] = static_cast<double>(f.Tab_Layers.size());
  state.counters["objects"] = static_cast<double>(f.Dim_Liste);
  state.SetComplexityN(nb);
  platform::setServices(nullptr);
  platform::setTextMetrics(nullptr);
}
BENCHMARK(BM_Imprime_Calques)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The same job rendered by the printer into a PDF file at its high resolution.
void BM_Imprime_Calques_PDF(benchmark::State& state) {
  const int nb = static_cast<int>(state.range(0));
  bench::Bureau bureau;
  platform::setServices(&bureau);
  platform::setTextMetrics(&bench::Mesureur());
  Dessine_Run(nb);
  WDessin& f = *Module1::FDessinP;
  Progression progression;
  const auto pdf = bench::Dossier() / "impression.pdf";
  std::uintmax_t octets = 0;
  for (auto _ : state) {
    f.Imprime_Dessin(
        [&](platform::PageSetup& s) -> std::unique_ptr<platform::Graphics> {
          auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
          platform::applyPageSetup(s, *printer);
          printer->setOutputFormat(QPrinter::PdfFormat);
          printer->setOutputFileName(QString::fromStdString(pdf.string()));
          platform::takePageSetup(s, *printer);
          return std::make_unique<platform::PrinterGraphics>(std::move(printer));
        },
        progression, true);
    state.PauseTiming();
    octets = std::filesystem::file_size(pdf);
    state.ResumeTiming();
  }
  state.counters["pdf_bytes"] = static_cast<double>(octets);
  state.SetComplexityN(nb);
  std::filesystem::remove(pdf);
  platform::setServices(nullptr);
  platform::setTextMetrics(nullptr);
}
BENCHMARK(BM_Imprime_Calques_PDF)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

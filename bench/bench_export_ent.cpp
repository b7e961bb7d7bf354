// The timetable XML for digital workspaces over the generated school:
// Exporter (reading the base, the week sets, the filters, then writing and
// compressing) beside the baseline of writing and compressing the very same
// elements from values computed once. The ratio is what reading the base
// costs on top of the writing itself.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "school/exchange/ExportEmploiDuTempsVersENT.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_export_ent {
namespace {

banc::TEcoleGenereeSco& EcoleENT() {
  static banc::TEcoleGenereeSco* LEcole = [] {
    auto* e = new banc::TEcoleGenereeSco(banc::KEcoleRealiste);
    TBaseXiSco& b = *e->Base;
    // The export names the principal establishment by its UAI: the
    // school's own principal row gets one, or one is made.
    TypeEtablissement et;
    b.XiEtablissement()->ValeursParDefaut(et);
    et.Nom = u"Collège généré";
    et.NumeroRNE = u"0750001A";
    const uint32_t LPrincipal = b.XiEtablissementBase()->GetNumeroEtablissementPrincipal();
    if (LPrincipal == 0) {
      TypeEtablissementBase eb;
      b.XiEtablissementBase()->ValeursParDefaut(eb);
      eb.NumeroEtablissement = e->Refs.Creer(b.XiEtablissement(), et);
      e->Refs.Creer(b.XiEtablissementBase(), eb);
    } else if (const uint32_t n = b.XiEtablissementBase()->Article(LPrincipal).NumeroEtablissement;
               b.XiEtablissement()->ArticleExiste(n)) {
      TypeEtablissement x = b.XiEtablissement()->Article(n);
      x.Nom = et.Nom;
      x.NumeroRNE = et.NumeroRNE;
      b.XiEtablissement()->Modifier(n, x);
    } else {
      TypeEtablissementBase eb = b.XiEtablissementBase()->Article(LPrincipal);
      eb.NumeroEtablissement = e->Refs.Creer(b.XiEtablissement(), et);
      b.XiEtablissementBase()->Modifier(LPrincipal, eb);
    }
    return e;
  }();
  return *LEcole;
}

// One element of the document, in document order.
struct TElementENT {
  int Profondeur;
  std::string Nom;
  std::vector<std::pair<std::string, std::string>> Attributs;
  std::string Texte;
};

void AplatirENT(pugi::xml_node n, int p, std::vector<TElementENT>& AElements) {
  for (pugi::xml_node c : n.children()) {
    if (c.type() != pugi::node_element) continue;
    TElementENT e{p, c.name(), {}, c.text().get()};
    for (pugi::xml_attribute a : c.attributes()) e.Attributs.emplace_back(a.name(), a.value());
    AElements.push_back(std::move(e));
    AplatirENT(c, p + 1, AElements);
  }
}

std::vector<uint8_t> EcrireENT(const std::vector<TElementENT>& AElements) {
  pugi::xml_document d;
  pugi::xml_node LDecl = d.append_child(pugi::node_declaration);
  LDecl.append_attribute("version") = "1.0";
  LDecl.append_attribute("encoding") = "UTF-8";
  std::vector<pugi::xml_node> LPile{d};
  for (const TElementENT& e : AElements) {
    LPile.resize(size_t(e.Profondeur) + 1);
    pugi::xml_node n = LPile.back().append_child(e.Nom.c_str());
    for (const auto& [k, v] : e.Attributs) n.append_attribute(k.c_str()) = v.c_str();
    if (!e.Texte.empty()) n.text() = e.Texte.c_str();
    LPile.push_back(n);
  }
  std::ostringstream o;
  d.save(o, "  ", pugi::format_indent, pugi::encoding_utf8);
  const std::string t = o.str();
  uLongf LTaille = compressBound(uLong(t.size()));
  std::vector<uint8_t> r(LTaille);
  compress2(r.data(), &LTaille, reinterpret_cast<const Bytef*>(t.data()), uLong(t.size()),
            Z_DEFAULT_COMPRESSION);
  r.resize(LTaille);
  return r;
}

void BM_ExportENT_Exporter(benchmark::State& AEtat) {
  TBaseXiSco* b = &*EcoleENT().Base;
  size_t LOctets = 0;
  for (auto _ : AEtat) {
    const std::vector<uint8_t> r =
        TExportEmploiDuTempsVersENT::Exporter(b, 0, KTousEtablissementsENT);
    LOctets = r.size();
    benchmark::DoNotOptimize(r.data());
  }
  AEtat.counters["octets"] = double(LOctets);
}
BENCHMARK(BM_ExportENT_Exporter)->Unit(benchmark::kMillisecond);

// The baseline: the same elements written and compressed from values read
// once.
void BM_ExportENT_EcritureSeule(benchmark::State& AEtat) {
  TBaseXiSco* b = &*EcoleENT().Base;
  pugi::xml_document d;
  d.load_string(TExportEmploiDuTempsVersENT::Document(b, 0, KTousEtablissementsENT).c_str());
  std::vector<TElementENT> LElements;
  AplatirENT(d, 0, LElements);
  for (auto _ : AEtat) {
    const std::vector<uint8_t> r = EcrireENT(LElements);
    benchmark::DoNotOptimize(r.data());
  }
  AEtat.counters["elements"] = double(LElements.size());
}
BENCHMARK(BM_ExportENT_EcritureSeule)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_export_ent
}  // namespace tessaron

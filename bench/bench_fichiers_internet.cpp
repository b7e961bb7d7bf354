// The web file catalogue in resource mode and the minifier: a 100 KiB
// resource served by GetStreamFichier (its CRC-32 known after the first
// check) beside a plain copy of its bytes and beside the check that each
// read would make without the kept CRC-32; the catalogue built over 220
// declared files; the minifier on 1 MiB of script beside its tokenizer
// alone. Bytes per second.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "database/OptionsCommunProduits.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/Mathematique.h"
#include "web/DeclarationFichiersInternet.h"
#include "web/OffuscateurJavascript.h"
#include "web/ProtectionCRCFichierRessource.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_fichiers_internet {
namespace {

// Serves a web file catalogue from strings held in memory and times it, then times the script
// minifier and its tokenizer. SourceBanc builds one source per script count: a main declaration
// names a second one, which names the scripts, and each link carries the protected CRC-32 of what
// it points to. The catalogue receives a pointer to that source, so the sources sit in a static
// map and stay unchanged once filled. Inputs are prepared before the timed loops, so the rates
// leave out their construction.
constexpr size_t KTailleGrand = 100 * 1024;

class TSourceBanc : public ISourceRessourcesWeb {
 public:
  // The view points into the stored string, with no copy made, so it holds only while that entry
  // of FRessources stays unchanged. An unknown name gives nullopt, which a caller can tell from an
  // empty resource.
  std::optional<std::string_view> Ressource(const UString& ANom) const override {
    auto e = FRessources.find(ANom);
    if (e == FRessources.end()) return std::nullopt;
    return std::string_view(e->second);
  }
  std::map<UString, std::string> FRessources;
};

std::string Protege(std::string_view AOctets) {
  return VersUtf8(TProtectionCRCFichierRessource::CalculerCRC32Protege(
      TMethodesMathematique::Crc32(AOctets.data(), AOctets.size())));
}

// A main declaration, one declared file naming ANombre scripts, the first one
// of 100 KiB, the others of 2 KiB.
const TSourceBanc& SourceBanc(int ANombre) {
  static std::map<int, TSourceBanc> LSources;
  // The first call for a count inserts an empty source here. Even with zero scripts the two
  // declarations get stored, so an empty map means "not built yet". std::map keeps references
  // valid across insertions: building SourceBanc(220) leaves a pointer to SourceBanc(1) usable.
  TSourceBanc& s = LSources[ANombre];
  if (!s.FRessources.empty()) return s;
  std::string LDeclaration =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<fichiers regroupementJS=\"js\">\n";
  for (int i = 0; i < ANombre; ++i) {
    std::string LContenu(i == 0 ? KTailleGrand : 2048, 'a');
    // Line breaks at offsets 0, 64, 128 and so on: 1,600 in the 100 KiB script, 32 in each 2 KiB
    // one.
    for (size_t k = 0; k < LContenu.size(); k += 64) LContenu[k] = '\n';
    std::string LNom = "script\\Fichier" + std::to_string(i) + ".js";
    // The CRC-32 has to be taken here, on the final bytes, because LContenu is moved into the map
    // just below.
    LDeclaration += "  <fichier commande=\"numeroter\" espace=\"TOUS\"><nom CRC=\"" +
                    Protege(LContenu) + "\">" + LNom + "</nom></fichier>\n";
    s.FRessources[NomRessourceFichierInternet(u"Banc", DepuisUtf8(LNom))] = std::move(LContenu);
  }
  LDeclaration += "</fichiers>\n";
  // The declaration must be complete, closing tag included, before its CRC-32 goes into the main
  // one; it is moved away only afterwards.
  std::string LPrincipale =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<declarations>\n  <declaration CRC=\"" +
      Protege(LDeclaration) +
      "\">Declarations\\Fichiers.xml</declaration>\n  <espace valeur=\"0\">Banc</espace>\n"
      "</declarations>\n";
  s.FRessources[NomRessourceFichierInternet(u"Banc", u"Declarations\\Fichiers.xml")] =
      std::move(LDeclaration);
  s.FRessources[NomRessourceFichierInternet(u"Banc", u"wwwroot\\Declarations\\main.xml")] =
      std::move(LPrincipale);
  return s;
}

void BM_GetStreamFichier100Kio(benchmark::State& AEtat) {
  OptionsCommunProduitsFichiersInternet() = {};
  // Built outside the loop, so the reads alone are timed. The path given here has no wwwroot
  // prefix, whereas the source stores the main declaration under wwwroot\Declarations\main.xml.
  TDeclarationFichiersInternet d(u"Declarations\\main.xml", u"/tmp", u"Banc", &SourceBanc(1));
  for (auto _ : AEtat) {
    auto f = d.GetStreamFichier(u"script\\Fichier0.js", 0);
    benchmark::DoNotOptimize(f);
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(KTailleGrand));
}
BENCHMARK(BM_GetStreamFichier100Kio);

// What each read would add without the kept CRC-32.
void BM_VerificationCRC100Kio(benchmark::State& AEtat) {
  const std::string& LOctets = SourceBanc(1).FRessources.begin()->second.size() == KTailleGrand
                                   ? SourceBanc(1).FRessources.begin()->second
                                   : SourceBanc(1).FRessources.rbegin()->second;
  // Computed once, so that a pass times one CRC-32 and one comparison, not the making of the
  // expected text.
  const UString LCRC = DepuisUtf8(Protege(LOctets));
  for (auto _ : AEtat) {
    bool b = TProtectionCRCFichierRessource::ComparerCRC32Protege(
        LCRC, TMethodesMathematique::Crc32(LOctets.data(), LOctets.size()));
    benchmark::DoNotOptimize(b);
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(LOctets.size()));
}
BENCHMARK(BM_VerificationCRC100Kio);

void BM_Memcpy100Kio(benchmark::State& AEtat) {
  std::string LSource(KTailleGrand, 'a');
  for (auto _ : AEtat) {
    // A new vector per pass: its allocation and zero fill count in the time, as well as the
    // memcpy.
    std::vector<uint8_t> LCopie(LSource.size());
    std::memcpy(LCopie.data(), LSource.data(), LSource.size());
    benchmark::DoNotOptimize(LCopie.data());
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(KTailleGrand));
}
BENCHMARK(BM_Memcpy100Kio);

void BM_Catalogue220Fichiers(benchmark::State& AEtat) {
  OptionsCommunProduitsFichiersInternet() = {};
  const TSourceBanc& s = SourceBanc(220);
  for (auto _ : AEtat) {
    // Construction, the call to ListeFichiers and destruction all fall inside the timing; the 220
    // scripts and their CRC-32 values already exist by then.
    TDeclarationFichiersInternet d(u"Declarations\\main.xml", u"/tmp", u"Banc", &s);
    benchmark::DoNotOptimize(d.ListeFichiers().size());
  }
}
BENCHMARK(BM_Catalogue220Fichiers)->Unit(benchmark::kMillisecond);

UString Script1Mio() {
  static const UString LModele =
      uR"js(/* Objet */
var ObjetChaine = {
  // Échappe un texte
  versHtml: function (aTexte) {
    assert(typeof aTexte === 'string', "texte attendu");
    var lResultat = aTexte.replace(/&/g, '&amp;').replace(/</g, '&lt;');
    for (var i = 0; i < lResultat.length; i++) { if (lResultat[i] === ' ') { n += 1; } }
    return lResultat + ' ' + "l'élève";
  }
};
)js";
  // Whole copies of the model are appended until 1,048,576 UTF-16 units are reached, so the text
  // may run slightly over but never stops inside a comment, a string or a function.
  UString r;
  while (r.size() < 1024 * 1024) r += LModele;
  return r;
}

void BM_Offuscation1Mio(benchmark::State& AEtat) {
  const UString LScript = Script1Mio();
  TOffuscateurJavascript o(TLO_Javascript, nullptr);
  const TypeOptionsOffuscation LToutes{TOO_SupprimerCommentaires, TOO_SupprimerCaracteresInutile,
                                       TOO_SupprimerAssert, TOO_SupprimerZoneDEBUG};
  for (auto _ : AEtat) benchmark::DoNotOptimize(o.OffuscerChaine(LScript, u"banc.js", LToutes, 80));
  // Each UTF-16 unit counts for two bytes, so a pass is credited with a little over 2 MiB. The
  // tokenizer benchmark counts the same way, which keeps the two rates comparable.
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(LScript.size() * 2));
}
BENCHMARK(BM_Offuscation1Mio)->Unit(benchmark::kMillisecond);

void BM_Tokenisation1Mio(benchmark::State& AEtat) {
  const UString LScript = Script1Mio();
  for (auto _ : AEtat) {
    // Avancer consumes the text, so each pass takes a new parser and loads the script again; that
    // loading is timed too.
    TParseurCodeJs p;
    p.SetChaine(LScript);
    int n = 0;
    while (p.Avancer()) ++n;
    benchmark::DoNotOptimize(n);
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(LScript.size() * 2));
}
BENCHMARK(BM_Tokenisation1Mio)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_fichiers_internet
}  // namespace tessaron

// The server of bench_groupes_http: a catalogue of web files held in memory
// (about 150 script members of one group, realistic sizes) served by the
// published-file handler as GET's default, the console's start page of the
// space under "index.html", and the group's bytes as a plain answer under
// "statique" (the baseline), through the connection server with its
// deflate compressor. Prints its port on a line of its own, then
// serves until SIGTERM or SIGINT. With --composer N, prints instead the
// mean time to compose the space's head block beside the time to copy a
// text of its size, and their ratio.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "bench/ServeurHttpBanc.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/Mathematique.h"
#include "foundation/systeme/BoucleMessages.h"
#include "service/application/ServiceCorva.h"
#include "web/DeclarationFichiersHttp.h"
#include "web/ProtectionCRCFichierRessource.h"
#include "web/ServeurConnexionHttp.h"
#include "web/TraitementRequeteAdministrationADistance.h"
#include "web/TraitementRequeteFichierHttp.h"

namespace {

using namespace tessaron;

// Sets up an HTTP server on the loopback whose whole content is generated in memory, so that no
// disk access enters the measures. A resource source makes up the scripts and the two XML
// declarations that list them, the catalogue reads these through the source, and the request
// handlers answer from the catalogue. One handler bypasses it and sends the same group as fixed
// bytes, for comparison. The catalogue must load without error before anything else runs; then the
// program either times the head block and exits, or opens the server and stays in its message
// loop.
const UString KInstanceBanc = u"BancGroupes";

class TSourceBanc : public ISourceRessourcesWeb {
 public:
  // Builds from the bottom up, because each level carries the CRC of the one below: the scripts
  // first, then fichiers.xml with the CRC of each script, then main.xml with the CRC of
  // fichiers.xml. Changing a text after its CRC is taken would make the declarations disagree with
  // the content.
  TSourceBanc() {
    static const char* const KMots[] = {
        "function", " ",   "var",          "return",     "this.", "(",       ")",    "{\n",
        "}\n",      ";\n", "GApplication", "aParametre", " = ",   "'texte'", "if (", "0"};
    // A fixed seed gives the same scripts, hence the same group, on every run.
    std::mt19937 g(11);
    std::string LNoms;
    for (int i = 0; i < 150; ++i) {
      // 1 to 12 KiB, as the console's script objects.
      const size_t n = 1024 + g() % (11 * 1024);
      std::string t;
      while (t.size() < n) t += KMots[g() % (sizeof KMots / sizeof *KMots)];
      const std::string LNom = "script\\Objet" + std::to_string(i) + ".js";
      Ajouter(LNom, t);
      // The CRC is computed on the very text stored just above, under the same name.
      LNoms += "<nom CRC=\"" + VersUtf8(Protege(t)) + "\">" + LNom + "</nom>";
    }
    const std::string LFichiers =
        "<fichiers regroupementJS=\"js\"><fichier espace=\"TOUS\">" + LNoms +
        "</fichier><fichier commande=\"regrouper\" espace=\"TOUS\" regroupement=\"js\">"
        "<nom>Espace\\Groupe.js</nom></fichier></fichiers>";
    Ajouter("D\\fichiers.xml", LFichiers);
    Ajouter("wwwroot\\D\\main.xml",
            "<declarations><declaration CRC=\"" + VersUtf8(Protege(LFichiers)) +
                "\">D\\fichiers.xml</declaration><espace valeur=\"0\">Admin</espace>"
                "</declarations>");
  }
  // The view points into the map's own string, without a copy. It stays valid because entries are
  // added only during construction, and the source must outlive whoever holds the view. An unknown
  // name gives nullopt.
  std::optional<std::string_view> Ressource(const UString& ANom) const override {
    auto e = FRessources.find(ANom);
    if (e == FRessources.end()) return std::nullopt;
    return std::string_view(e->second);
  }

 private:
  static UString Protege(std::string_view s) {
    return TProtectionCRCFichierRessource::CalculerCRC32Protege(
        TMethodesMathematique::Crc32(s.data(), s.size()));
  }
  void Ajouter(const std::string& ANom, std::string AContenu) {
    // The key goes through the same instance name as the one given to the catalogue in main; with
    // two different names the lookups would not meet these entries.
    FRessources[NomRessourceFichierInternet(KInstanceBanc, DepuisUtf8(ANom))] = std::move(AContenu);
  }
  std::map<UString, std::string> FRessources;
};

// Reads the whole stream from its start, whatever its position, and leaves it at the end. An empty
// stream gives an empty string without a read.
std::string ContenuBanc(TStream& f) {
  std::string r(static_cast<size_t>(f.GetSize()), '\0');
  f.SetPosition(0);
  if (!r.empty()) f.ReadBuffer(r.data(), static_cast<int64_t>(r.size()));
  return r;
}

class TTraitementStatiqueBanc : public TTraitementRequeteHttp {
 public:
  explicit TTraitementStatiqueBanc(std::string AOctets) : FOctets(std::move(AOctets)) {}
  void ComposerReponse(IConnexionHttp& c) override {
    c.SetContentType(u"application/x-javascript");
    // Each answer gets its own stream over a fresh copy, so the baseline includes one copy of the
    // group per request and requests share only the constant bytes.
    c.SetFluxReponse(
        std::make_unique<TMemoryStream>(std::vector<uint8_t>(FOctets.begin(), FOctets.end())));
  }

 private:
  std::string FOctets;
};

int ComposerBanc(TDeclarationFichiersHttp& d, int n) {
  using H = std::chrono::steady_clock;
  // Sums the sizes from both loops and is printed at the end, so that the work of the loops has a
  // visible result.
  size_t LTaille = 0;
  auto t0 = H::now();
  for (int i = 0; i < n; ++i) LTaille += d.ComposeCssEtScriptDEspace(0, 0).size();
  // Total microseconds divided by the number of turns: 1,000 turns in 5 ms give 5,000 / 1,000 = 5
  // us.
  const double LComposer = std::chrono::duration<double, std::micro>(H::now() - t0).count() / n;
  // Composed once outside both timings, so the second loop measures the copy alone, on a text of
  // the real size.
  const UString LBloc = d.ComposeCssEtScriptDEspace(0, 0);
  t0 = H::now();
  for (int i = 0; i < n; ++i) {
    UString c = LBloc;
    LTaille += c.size();
  }
  const double LCopier = std::chrono::duration<double, std::micro>(H::now() - t0).count() / n;
  std::printf("composer %.2f us, copier %.3f us, rapport %.1f (%zu)\n", LComposer, LCopier,
              LComposer / LCopier, LTaille);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tessaron;
  // Declared before the catalogue, which keeps its address: locals are destroyed in reverse order,
  // so the source goes last.
  TSourceBanc LSource;
  TDeclarationFichiersHttp LCatalogue(u"D\\main.xml", u"/nulle/part", KInstanceBanc, &LSource);
  // A catalogue with faulty files would make every measure meaningless, so the program prints the
  // reason and exits with 1 before any port is opened.
  if (LCatalogue.ExisteFichiersIncorrects()) {
    std::fprintf(stderr, "%s\n", VersUtf8(LCatalogue.GetMessageFichiersIncorrects()).c_str());
    return 1;
  }
  // Handled before the server is built, so this mode opens no port. The option counts only when a
  // value follows it.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--composer") == 0 && i + 1 < argc)
      return ComposerBanc(LCatalogue, std::atoi(argv[i + 1]));
  // The group is asked for by its published path, in lower case with a slash, where the
  // declaration writes Espace\Groupe.js. Its bytes feed the baseline, so both routes send the same
  // content and differ only in the handler.
  auto LGroupe = LCatalogue.GetStreamFichier(u"espace/groupe.js", 0);
  TBoucleMessages LBoucle;
  LBoucle.EcouterSignauxArret(true);
  IPtr<TAiguilleurHttp> LAiguilleur = Nouveau<TAiguilleurHttp>();
  LAiguilleur->AjouterLien(GRH_Get, u"statique",
                           new TTraitementStatiqueBanc(ContenuBanc(*LGroupe)));
  LAiguilleur->AjouterLien(
      GRH_Get, u"index.html",
      new TTraitementRequeteAdministrationADistance(u"Banc", nullptr, &LCatalogue, 0));
  // Takes the GET requests that neither link above claims, among them those for the group itself.
  LAiguilleur->SetTraitementParDefaut(GRH_Get,
                                      new TTraitementRequeteFichierHttpPublie(&LCatalogue));
  // The server receives the address of this local, which therefore has to be declared before it in
  // order to be destroyed after it.
  TGestionnaireCompresseursHttp LCompresseurs;
  LCompresseurs.AjouterCompresseur(Nouveau<TZCompresseurHttp>());
  LCompresseurs.SetActif(true);
  // Port 0 lets the system choose a free port, which is why the caller has to read it from the
  // output.
  auto s = Nouveau<TServeurConnexionHttp>(u"http://127.0.0.1:0/banc/", nullptr, false,
                                          LAiguilleur.get(), &LCompresseurs);
  s->SetRacineServeur(u"/banc");
  TypeReglagesServeurHttp r;
  // Set high so that the connection limit does not cap the load under test.
  r.NombreConnexionsMax = 10000;
  s->SetReglages(r);
  // Comes last, once the links, the compressor, the root and the settings are in place, so that no
  // request meets a half-configured server.
  s->SetServiceActif(true);
  return banc::ServirJusquALArret(LBoucle, *s);
}

// Live@edu synchronisation over 30,000 people without address (120 names,
// so many homonyms, and 2,000 who share one name), beside writing the same
// export with pugixml alone; the analysis of a report of 30,000 elements
// beside parsing it with pugixml alone. The ratios are the cost of the
// address forms, of the password draws and of the synced, renamed file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "bench/Nettoyages.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "server/SynchroVoviVev.h"

namespace tessaron {
namespace banc_synchro_vovivev {
namespace {

// Times a synchronisation run and a report analysis against plain pugixml doing comparable XML
// work. One static data set, built on first use, holds the people, the synchroniser that reads and
// writes them, and a report serialised in memory. The synchroniser's overrides replace database
// access with a vector, a user's number being an index into it. Addresses given during a run are
// stored back in that vector, so they must be cleared before the next run.
constexpr uint32_t CNombre = 30000;

// An empty Email stands for a person without address; the data set starts with all of them so.
struct TPersonneBanc {
  UString Nom, Prenom, Email;
};

class TSynchroBanc : public TGestionSynchroVoviVev {
 public:
  std::vector<TPersonneBanc> Personnes;
  size_t Traites = 0;

  // Puts the people back to having no address. Without it, GetEmailVoviVev would return the
  // previous pass's addresses from the start of the next one.
  void Vider() {
    for (auto& p : Personnes) p.Email.clear();
  }

 protected:
  void CollecterUtilisateurs() override {
    // The second value is the position in Personnes, which the name, address and account overrides
    // use unchecked as their index.
    for (uint32_t i = 0; i < Personnes.size(); ++i) FListeUtilisateursSansEmail.push_back({1, i});
  }
  void GetNomPrenom(const TypeUtilisateur& u, UString& n, UString& p) override {
    n = Personnes[u.FNumero].Nom;
    p = Personnes[u.FNumero].Prenom;
  }
  void GetInfosDistribution(const TypeUtilisateur&, UString&, UString&, UString&) override {}
  void CreerCompteVoviVev(const TypeUtilisateur& u, UStringView e,
                          const TypeMotDePasseChiffre&) override {
    // Kept so that GetEmailVoviVev returns the new address for the rest of the run; the password
    // is dropped.
    Personnes[u.FNumero].Email = e;
  }
  bool IdentifierUtilisateurRapport(const TypeElementRapportVoviVev& e,
                                    TypeUtilisateur& u) override {
    // No lookup is made, so the cost of matching a person stays out of the measure. The number is
    // just the length of the name, 6 for "Martin", and not the person's index.
    u = {1, static_cast<uint32_t>(e.Nom.size())};
    return true;
  }
  void TraiterUtilisateurRapport(const TypeUtilisateur&,
                                 const TypeElementRapportVoviVev&) override {
    ++Traites;
  }
  void CollecterComptesActifs() override {}
  void CollecterClasses() override {}
  UString GetEmailVoviVev(const TypeUtilisateur& u) override { return Personnes[u.FNumero].Email; }
  UString GetGuidVoviVev(const TypeUtilisateur&) override { return {}; }
};

struct TDonneesBanc {
  TDonneesBanc() {
    std::string m = VersUtf8(RepertoireTemporairePrive()) + "/bench-vovivev-XXXXXX";
    // mkdtemp replaces the X's in place, so m holds the real directory name only after this call.
    if (!::mkdtemp(m.data())) std::abort();
    Dossier = m;
    // The lambda owns a copy of the path, since m ends with the constructor.
    banc::ApresLesMesures([m] { std::filesystem::remove_all(m); });
    static const char16_t* const KNoms[] = {u"Martin",  u"Le Gall", u"Dupont", u"Durand",
                                            u"Lefèvre", u"Moreau",  u"Girard", u"Roux",
                                            u"N'Diaye", u"Bernard", u"Petit",  u"Garçon"};
    static const char16_t* const KPrenoms[] = {u"Anne-Marie", u"Paul", u"Léa",   u"Hugo", u"Chloé",
                                               u"Noé",        u"Inès", u"Jules", u"Zoé",  u"Louis"};
    S.SetNomDomaine(u"lycee.fr");
    // The first 2,000 are all Paul Martin. After them the surname changes at each step and the
    // first name every 12, so the pairs repeat every 120: i = 2000 gives surname 8 (N'Diaye) and
    // first name 166 % 10 = 6 (Inès). The cycle also contains Paul Martin, first at i = 2052.
    for (uint32_t i = 0; i < CNombre; ++i)
      S.Personnes.push_back(i < 2000 ? TPersonneBanc{u"Martin", u"Paul", {}}
                                     : TPersonneBanc{KNoms[i % 12], KPrenoms[(i / 12) % 10], {}});
    pugi::xml_document d;
    auto r = d.append_child("Rapport");
    for (uint32_t i = 0; i < CNombre; ++i) {
      auto u = r.append_child("Utilisateur");
      u.append_child("genre").text().set(1);
      u.append_child("nom").text().set(VersUtf8(S.Personnes[i].Nom).c_str());
      u.append_child("prenom").text().set(VersUtf8(S.Personnes[i].Prenom).c_str());
      u.append_child("email").text().set("x@lycee.fr");
      u.append_child("GUID").text().set(std::to_string(i).c_str());
    }
    std::ostringstream o;
    d.save(o, "  ");
    // Kept as text so that both reading benchmarks parse the same bytes without touching the disk.
    Rapport = o.str();
  }
  std::string Dossier;
  TSynchroBanc S;
  std::string Rapport;
};

// Built at the first call, which each benchmark makes before its loop, so construction is not
// timed. The later benchmarks share the same object and its state.
TDonneesBanc& Donnees() {
  static TDonneesBanc d;
  return d;
}

void BM_SynchroVoviVev_Synchroniser(benchmark::State& AEtat) {
  TDonneesBanc& d = Donnees();
  const UString LChemin = DepuisUtf8(d.Dossier + "/export.xml");
  for (auto _ : AEtat) {
    // The reset is kept out of the time; each pass writes to the same path.
    AEtat.PauseTiming();
    d.S.Vider();
    AEtat.ResumeTiming();
    d.S.Synchroniser(LChemin);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * CNombre);
}
BENCHMARK(BM_SynchroVoviVev_Synchroniser)->Unit(benchmark::kMillisecond);

// Baseline: the same number of creation elements written with pugixml alone.
void BM_SynchroVoviVev_PugixmlEcriture(benchmark::State& AEtat) {
  TDonneesBanc& d = Donnees();
  for (auto _ : AEtat) {
    // Built and destroyed inside the loop, so freeing the tree is part of the time.
    pugi::xml_document x;
    auto r = x.append_child("ExportSynchronisation");
    for (const auto& p : d.S.Personnes) {
      auto u = r.append_child("utilisateur");
      u.append_child("statut").text().set("Creation");
      u.append_child("nom").text().set(VersUtf8(p.Nom).c_str());
      u.append_child("prenom").text().set(VersUtf8(p.Prenom).c_str());
      // A constant address and password leave only the XML work and the UTF-8 conversion in this
      // baseline.
      u.append_child("email").text().set("paul.martin_1@lycee.fr");
      u.append_child("password").text().set("ABCD2345");
      u.append_child("genre").text().set(1);
    }
    x.save_file((d.Dossier + "/pugixml.xml").c_str(), "  ");
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * CNombre);
}
BENCHMARK(BM_SynchroVoviVev_PugixmlEcriture)->Unit(benchmark::kMillisecond);

void BM_SynchroVoviVev_AnalyserRapport(benchmark::State& AEtat) {
  TDonneesBanc& d = Donnees();
  for (auto _ : AEtat) d.S.AnalyserRapportTexte(d.Rapport);
  AEtat.SetItemsProcessed(AEtat.iterations() * CNombre);
}
BENCHMARK(BM_SynchroVoviVev_AnalyserRapport)->Unit(benchmark::kMillisecond);

// Baseline: parsing the same report and reading its texts with pugixml alone.
void BM_SynchroVoviVev_PugixmlLecture(benchmark::State& AEtat) {
  TDonneesBanc& d = Donnees();
  for (auto _ : AEtat) {
    pugi::xml_document x;
    // load_buffer parses a private copy, leaving the shared report intact for the next pass.
    x.load_buffer(d.Rapport.data(), d.Rapport.size());
    size_t n = 0;
    for (auto u : x.document_element().children("Utilisateur"))
      n += std::strlen(u.child_value("nom"));
    // Keeps the sum alive, so the compiler cannot drop the reads of the names.
    benchmark::DoNotOptimize(n);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * CNombre);
}
BENCHMARK(BM_SynchroVoviVev_PugixmlLecture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_synchro_vovivev
}  // namespace tessaron

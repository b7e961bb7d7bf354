// The school base's stored forms over the generated school (2,000 courses,
// 150 teachers, 60 classes, 1,500 pupils, 500,000 competence results): the
// whole base written to a file and read back through every declared form,
// beside a plain copy of the written file with fsync (the floor of any
// writing); each table's section written alone, the competence results
// among them.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "bench/CompteurAllocations.h"
#include "bench/EcoleGenereeSco.h"
#include "bench/Nettoyages.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/forms/tests/ArticlesRequisEssai.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/FormesScoTrajetSiteZoneEssai.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "valeurs/Duree.h"

namespace tessaron {
namespace banc_formes_sco {

using namespace essai;

namespace {

const std::string& Dossier() {
  static const std::string LDossier = [] {
    std::string m = VersUtf8(RepertoireTemporairePrive()) + "/bench-XXXXXX";
    if (!::mkdtemp(m.data())) std::abort();
    banc::ApresLesMesures([m] { std::filesystem::remove_all(m); });
    return m;
  }();
  return LDossier;
}

// Pupils' competence results added to the generated school.
constexpr int32_t KResultatsCompetences = 500000;

// The generated school and its stored base, written once to Fichier.
struct TEcoleStockee {
  banc::TEcoleGenereeSco Ecole;
  TGestionnaireInvocateursMultiples Notifications;
  IPtr<TNetBaseFormesSco> Net;
  UString Fichier = DepuisUtf8(Dossier() + "/ecole.nbe");
  TEcoleStockee() {
    Net = Nouveau<TNetBaseFormesSco>(0u, &*Ecole.Base, 0u,
                                     IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationNB>()),
                                     &Notifications);
    // Declares the stored forms over the generated tables (ending a read
    // would empty them).
    Net->SetVersion(TNetBaseFormesSco::VersionProgrammeSco(), false);
    // The references that the generator leaves empty point at one shared
    // article of their table, so that every stored form accepts the school.
    TArticlesRequisEssai LRequis(*Net, &*Ecole.Base);
    CreerResultatsCompetences(LRequis);
    // Shared articles made during a pass are completed by the next one.
    for (int32_t k = 0; k < 4 && LRequis.CompleterArticlesExistants() > 0; ++k) {
    }
    CompleterSousEnregistrements(LRequis);
    // A refused write is reported by the benchmarks.
    IPtr<IErreur> e;
    try {
      Net->CreerBase(Fichier, {}, e, {}, nullptr);
      if (e) Erreur = VersUtf8(e->GetMessage());
    } catch (const Exception& x) {
      Erreur = VersUtf8(x.Message());
    }
  }
  std::string Erreur;
  ~TEcoleStockee() { Net = nullptr; }

  // The pupils' competence results: KResultatsCompetences spread over the
  // pupils, each pupil assessed once per competence (the results' key), so
  // over as many competences as that takes, 25 at least (their pillar link
  // is completed with the other required references).
  void CreerResultatsCompetences(TArticlesRequisEssai& ARequis) {
    const std::vector<uint32_t>& LEleves = Ecole.Eleves;
    if (LEleves.empty()) return;
    const size_t LNombre =
        std::max<size_t>(25, (size_t(KResultatsCompetences) + LEleves.size() - 1) / LEleves.size());
    std::vector<uint32_t> LCompetences;
    for (size_t k = 0; k < LNombre; ++k)
      LCompetences.push_back(ARequis.Creer(Ecole.Base->XiCompetence(), [&](TypeCompetence& c) {
        c.IdCompetence = ARequis.Texte();
        c.Libelle = u"Compétence " + c.IdCompetence;
        c.Ordre = int32_t(k);
      }));
    TXiRelationEleveCompetence* LResultats = Ecole.Base->XiRelationEleveCompetence();
    for (int32_t k = 0; k < KResultatsCompetences; ++k)
      ARequis.Creer(LResultats, [&](TypeRelationEleveCompetence& r) {
        r.NumeroEleve = LEleves[size_t(k) % LEleves.size()];
        r.NumeroCompetence = LCompetences[size_t(k) / LEleves.size()];
        r.DateEvaluation = 41500.0 + k % 200;
      });
  }

  // References that stored forms require in their own steps: the classes'
  // level and report layout, the pupils' exit regime.
  void CompleterSousEnregistrements(TArticlesRequisEssai& ARequis) {
    TXiClasse* LClasses = Ecole.Base->XiClasse();
    const uint32_t LNiveau =
        ARequis.Partage(Ecole.Base->GetTableDeClasse(TXiNiveau::ClasseStatique()));
    const uint32_t LMaquette =
        ARequis.Partage(Ecole.Base->GetTableDeClasse(TXiMaquetteReleve::ClasseStatique()));
    // The stored form keeps the cause of absences only: a course cancelled
    // for two substitutes would read back as one key twice. One stays.
    TXiAnnulationCours* LAnnulations = Ecole.Base->XiAnnulationCours();
    std::set<uint32_t> LCoursSubstitues;
    for (uint32_t n : LAnnulations->GetNumerosArticles()) {
      const TypeAnnulationCours& a = LAnnulations->Article(n);
      if (a.GenreCauseAnnulation == cacSubstitut && !LCoursSubstitues.insert(a.NumeroCours).second)
        LAnnulations->Supprimer(n);
    }
    for (uint32_t n : LClasses->GetNumerosArticles()) {
      TypeClasse c;
      if (!LClasses->Lire(n, c) || (c.NumeroNiveau != 0 && c.NumeroMaquetteReleve != 0)) continue;
      if (c.NumeroNiveau == 0) c.NumeroNiveau = LNiveau;
      if (c.NumeroMaquetteReleve == 0) c.NumeroMaquetteReleve = LMaquette;
      LClasses->Modifier(n, c);
    }
    TXiEleve* LEleves = Ecole.Base->XiEleve();
    const uint32_t LRegime =
        ARequis.Partage(Ecole.Base->GetTableDeClasse(TXiRegimeSortie::ClasseStatique()));
    for (uint32_t n : LEleves->GetNumerosArticles()) {
      TypeEleve e;
      if (!LEleves->Lire(n, e) || e.ScolariteActive.NumeroRegimeSortie != 0) continue;
      e.ScolariteActive.NumeroRegimeSortie = LRegime;
      LEleves->Modifier(n, e);
    }
  }
};

TEcoleStockee& Ecole() {
  static TEcoleStockee* LEcole = new TEcoleStockee();
  return *LEcole;
}

void BM_EcoleEcrite(benchmark::State& s) {
  TEcoleStockee& LEcole = Ecole();
  if (!LEcole.Erreur.empty()) {
    s.SkipWithError(LEcole.Erreur.c_str());
    return;
  }
  for (auto _ : s) {
    IPtr<IErreur> e;
    LEcole.Net->EnregistrerBase({}, e, 0, nullptr);
    if (e) s.SkipWithError("écriture");
  }
  s.SetBytesProcessed(s.iterations() *
                      static_cast<int64_t>(std::filesystem::file_size(VersUtf8(LEcole.Fichier))));
}
BENCHMARK(BM_EcoleEcrite)->Unit(benchmark::kMillisecond);

void BM_EcoleLue(benchmark::State& s) {
  if (!Ecole().Erreur.empty()) {
    s.SkipWithError(Ecole().Erreur.c_str());
    return;
  }
  // A copy: the written base keeps its own file locked.
  const std::string LCopie = Dossier() + "/lue.nbe";
  std::filesystem::copy_file(VersUtf8(Ecole().Fichier), LCopie,
                             std::filesystem::copy_options::overwrite_existing);
  const UString LFichier = DepuisUtf8(LCopie);
  for (auto _ : s) {
    s.PauseTiming();
    auto b = std::make_unique<TBaseFormesScoEssai>();
    s.ResumeTiming();
    if (b->Lire(LFichier)) s.SkipWithError("lecture");
    s.PauseTiming();
    b.reset();
    s.ResumeTiming();
  }
  s.SetBytesProcessed(s.iterations() *
                      static_cast<int64_t>(std::filesystem::file_size(VersUtf8(LFichier))));
}
BENCHMARK(BM_EcoleLue)->Unit(benchmark::kMillisecond);

// The same bytes copied with one write and an fsync.
void BM_EcoleCopieSimple(benchmark::State& s) {
  if (!Ecole().Erreur.empty()) {
    s.SkipWithError(Ecole().Erreur.c_str());
    return;
  }
  const std::string LSource = VersUtf8(Ecole().Fichier);
  const std::string LCible = Dossier() + "/copie.nbe";
  for (auto _ : s) {
    std::filesystem::copy_file(LSource, LCible, std::filesystem::copy_options::overwrite_existing);
    const int fd = ::open(LCible.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) s.SkipWithError("fsync");
    if (fd >= 0) ::close(fd);
  }
  s.SetBytesProcessed(s.iterations() * static_cast<int64_t>(std::filesystem::file_size(LSource)));
}
BENCHMARK(BM_EcoleCopieSimple)->Unit(benchmark::kMillisecond);

// One table's section written alone: the tables that the generated school
// fills, the competence results among them.
void BM_SectionEcrite(benchmark::State& s, const char16_t* ANom) {
  TEcoleStockee& LEcole = Ecole();
  if (!LEcole.Erreur.empty()) {
    s.SkipWithError(LEcole.Erreur.c_str());
    return;
  }
  TNetXi* LTable = LEcole.Net->GetNetTableParNom(ANom);
  if (!LTable) {
    s.SkipWithError("table absente");
    return;
  }
  int64_t LOctets = 0;
  for (auto _ : s) {
    TMemoryStream f;
    LTable->Serialiser(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), nullptr);
    LOctets = f.GetSize();
  }
  s.SetBytesProcessed(s.iterations() * LOctets);
  s.counters["octets"] = static_cast<double>(LOctets);
}

[[maybe_unused]] const bool KSectionsDeclarees = [] {
  for (const char16_t* n :
       {u"COURS", u"RELATIONCOURSRESSOURCE", u"RELATIONCOURSSUBSTITUT", u"ANNULATIONCOURS",
        u"ELEVE", u"RELATIONRESSOURCEELEVE", u"ABSENCERESSOURCE", u"PROFESSEUR", u"CLASSE",
        u"SALLE", u"RELATIONELEVECOMPETENCE"})
    benchmark::RegisterBenchmark(("BM_SectionEcrite/" + VersUtf8(n)).c_str(), BM_SectionEcrite, n)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

// The tables from the sub-families to the medical symptoms, 10,000 articles
// each (strings and numbers set, references completed): the section written
// then read back into the emptied table, with the ratio of the read to the
// write and the allocations per article of each.
constexpr uint32_t KArticlesTable = 10000;

void RemplirArticle(const TDescriptionEnregistrement& d, void* r, uint32_t k) {
  for (const TInfoChampType& c : d.TypeInfo->Champs) {
    void* p = static_cast<char*>(r) + c.OffsetCpp;
    if (c.Nom == u"Ident" || c.Nom.starts_with(u"Numero")) continue;
    if (c.Type->Genre == tkUString)
      *static_cast<UString*>(p) = c.Nom + u" " + DepuisUtf8(std::to_string(k));
    else if (c.Type->Genre == tkInteger && c.Type->TailleCpp == 4)
      c.Type->EcrireOrdinal(p, k);
    else if (c.Type == InfoType<TypeDuree>())
      *static_cast<TypeDuree*>(p) = TypeDuree(k / 24.0);
  }
}

// AArticle, when given, makes article k of the table (tables with unique keys).
using TCreateurArticleBanc = uint32_t (*)(TBaseXiSco*, TArticlesRequisEssai&, const UString&,
                                          uint32_t);

void BM_TableSousFamilleSymptome(benchmark::State& s, const char16_t* ANom,
                                 TCreateurArticleBanc AArticle) {
  TBaseFormesScoEssai b;
  b.Nouvelle();
  TArticlesRequisEssai LRequis(b);
  TXiClientServeur_* t = LRequis.Table(ANom);
  const TDescriptionEnregistrement& d = t->Description();
  std::unique_ptr<void, std::function<void(void*)>> r(
      ::operator new (d.TailleEnregistrement, std::align_val_t{d.AlignementEnregistrement}),
      [&d](void* p) {
        d.DetruireEnregistrement(p);
        ::operator delete (p, std::align_val_t{d.AlignementEnregistrement});
      });
  d.ConstruireEnregistrement(r.get());
  // Made with what its table requires, then filled.
  for (uint32_t k = 1; k <= KArticlesTable; ++k) {
    const uint32_t n = AArticle ? AArticle(b.Xi(), LRequis, ANom, k) : LRequis.Creer(ANom);
    if (!t->LireArticle(n, r.get())) continue;
    RemplirArticle(d, r.get(), k);
    t->Modifier(n, r.get());
  }
  for (int32_t k = 0; k < 4 && LRequis.CompleterArticlesExistants() > 0; ++k) {
  }
  std::vector<uint8_t> LSection;
  double LEcriture = 0, LLecture = 0;
  uint64_t LAllocEcriture = 0, LAllocLecture = 0;
  for (auto _ : s) {
    auto t0 = std::chrono::steady_clock::now();
    uint64_t a = banc::AllocationsDuFil();
    LSection = b.EcrireSection(ANom);
    LAllocEcriture += banc::AllocationsDuFil() - a;
    auto t1 = std::chrono::steady_clock::now();
    s.PauseTiming();
    t->Vider();
    s.ResumeTiming();
    auto t2 = std::chrono::steady_clock::now();
    a = banc::AllocationsDuFil();
    if (!b.LireSection(ANom, LSection.data(), LSection.size()).empty()) s.SkipWithError("lecture");
    LAllocLecture += banc::AllocationsDuFil() - a;
    auto t3 = std::chrono::steady_clock::now();
    LEcriture += std::chrono::duration<double>(t1 - t0).count();
    LLecture += std::chrono::duration<double>(t3 - t2).count();
  }
  const double n = static_cast<double>(s.iterations()) * KArticlesTable;
  s.SetItemsProcessed(static_cast<int64_t>(n));
  s.counters["octets"] = static_cast<double>(LSection.size());
  s.counters["lecture/ecriture"] = LEcriture > 0 ? LLecture / LEcriture : 0;
  s.counters["alloc/article ecrit"] = static_cast<double>(LAllocEcriture) / n;
  s.counters["alloc/article lu"] = static_cast<double>(LAllocLecture) / n;
}

[[maybe_unused]] const bool KTablesSousFamilleSymptome = [] {
  for (const char16_t* n :
       {u"SOUSFAMILLE", u"SOUSITEM", u"SOUSMATIERE", u"SPECIALITE", u"STAGE", u"STATSPAGEINTERNET",
        u"STATSUTILISATEURINTERNET", u"STATUT", u"STATUTELEVE", u"STRUCTUREACCUEIL",
        u"STRUCTURECLASSEPREV", u"STRUCTUREPRV", u"SUIVIABSENCERETARD", u"SUIVISTAGE",
        u"SUJETDESTAGE", u"SURMATIERE", u"SYMPTOMEMEDICAL"})
    benchmark::RegisterBenchmark(("BM_TableSousFamilleSymptome/" + VersUtf8(n)).c_str(),
                                 BM_TableSousFamilleSymptome, n, TCreateurArticleBanc{})
        ->Unit(benchmark::kMillisecond);
  return true;
}();

// The tables from the travel times to the zones, measured the same way.
[[maybe_unused]] const bool KTablesTrajetSiteZone = [] {
  for (const char16_t* n :
       {u"TRAJETSITE", u"TRAVAILAFAIRE", u"TYPEDESTAGE", u"TYPEINTERVENTIONINFIRMERIE", u"VILLE",
        u"VIOLATION", u"VISACAHIERDETEXTE", u"ZONE"})
    benchmark::RegisterBenchmark(("BM_TableTrajetSiteZone/" + VersUtf8(n)).c_str(),
                                 BM_TableSousFamilleSymptome, n, &CreerArticleTrajetSiteZone)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace banc_formes_sco
}  // namespace tessaron

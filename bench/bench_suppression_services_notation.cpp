// The deletion of 500 grading services of the generated school (125
// classes, four graded subjects each, three tests a service with their
// marks) through IServiceService.SupprimerTableau, every service of the
// base served, each pass rolled back. Beside it, the same services deleted
// table by table: the marks of their tests, the tests' attachments, the
// tests, the period relations, then the services, in plain loops over the
// tables' look-ups. Then the copy of a group service's 30 tests of 30
// marks into another group service of the same pupils
// (DupliquerContenuServiceNumeroDansServiceNumero, the emptied source
// deleted), beside the same rows written in plain loops. Reported per
// pass: the time, the allocations and the growth of the process's peak
// resident memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/PassesMesurees.h"
#include "database/ServiceBaseXi.h"
#include "database/XiCS.h"
#include "foundation/noyau/Guid.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/frame/ProxiesServicesLocauxSco.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace banc_suppression_services_notation {
namespace {

struct TEcoleServices {
  TEcoleServices() : Ecole(Taille()) {
    TSetupBaseXi::SetBaseTrans(B(), Transactions.get());
    Liste = std::make_unique<TProxiesServicesLocauxSco>(B(), nullptr);
    TSetupBaseXi::SetListeProxies(B(), Liste.get());
    Services = Ecole.ServicesNotation;
    if (Services.size() > 500) Services.resize(500);
  }
  ~TEcoleServices() {
    TSetupBaseXi::SetListeProxies(B(), nullptr);
    TSetupBaseXi::SetBaseTrans(B(), nullptr);
    Liste->Vider();
  }
  static banc::TTailleEcole Taille() {
    banc::TTailleEcole t;
    t.Classes = 125;
    t.Cours = 3000;
    return t;
  }
  TBaseXiSco* B() { return &*Ecole.Base; }

  banc::TEcoleGenereeSco Ecole;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Ecole.Base);
  std::unique_ptr<TProxiesServicesLocauxSco> Liste;
  std::vector<uint32_t> Services;
};

TEcoleServices& Ecole() {
  static TEcoleServices* e = new TEcoleServices;
  return *e;
}

template <class Passe>
void Mesurer(benchmark::State& AEtat, Passe&& APasse) {
  TEcoleServices& e = Ecole();
  int64_t LRestants = 0;
  banc::PassesAnnuleesMesurees(AEtat, e.B(), [&] {
    APasse(e);
    LRestants = e.B()->XiService()->NbArticles();
  });
  AEtat.counters["services"] = double(e.Services.size());
  AEtat.counters["services_restants"] = double(LRestants);
  AEtat.counters["notes"] = double(e.B()->XiNoteDEleve()->NbArticles());
}

void BM_SuppressionServicesNotation_ParLeService(benchmark::State& AEtat) {
  if (!Service<IServiceService>(Ecole().B())) {
    AEtat.SkipWithError("grading services not linked");
    return;
  }
  Mesurer(AEtat, [](TEcoleServices& e) {
    IPtr<IResultat> r = ServiceRequis<IServiceService>(e.B())->SupprimerTableau(
        e.Services, false, OOT_ContinuerSiErreur);
    benchmark::DoNotOptimize(r);
  });
}
BENCHMARK(BM_SuppressionServicesNotation_ParLeService)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The baseline: the rows that hang on each service, then the service, in
// the tables without any service.
void BM_SuppressionServicesNotation_TableParTable(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TEcoleServices& e) {
    TBaseXiSco* B = e.B();
    for (uint32_t s : e.Services) {
      for (uint32_t d : B->XiDevoir()->DevoirsDuService(s)) {
        for (uint32_t n : ArticlesDontChampVaut(B->XiNoteDEleve(), u"NumeroDevoir", d))
          B->XiNoteDEleve()->Supprimer(n);
        for (uint32_t r : B->XiRelationDevoirService()->RelationsDuDevoir(d))
          B->XiRelationDevoirService()->Supprimer(r);
        B->XiDevoir()->Supprimer(d);
      }
      for (uint32_t r : B->XiRelationDevoirService()->RelationsDuService(s))
        B->XiRelationDevoirService()->Supprimer(r);
      for (uint32_t r : B->XiRelationPeriodeNotationService()->ListerRelationsDuService(s))
        B->XiRelationPeriodeNotationService()->Supprimer(r);
      B->XiService()->Supprimer(s);
    }
  });
}
BENCHMARK(BM_SuppressionServicesNotation_TableParTable)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// Two group services of one subject and teacher over the same classes (30
// pupils at least): the source holds 30 tests, each attached to its first
// class part with a mark of each of 30 pupils.
struct TCopie {
  uint32_t Source = 0, Destination = 0, Partie = 0, PartieDest = 0;
  size_t Notes = 0;
};

uint32_t GroupeDeClasses(TEcoleServices& e, const std::vector<uint32_t>& AClasses) {
  TBaseXiSco* B = e.B();
  TypeGroupe g;
  B->XiGroupe()->ValeursParDefaut(g);
  g.NomKIV = g.NomMALVERO =
      u"Copie " + UString(1, char16_t(u'A' + B->XiGroupe()->NbArticles() % 26));
  const uint32_t n = e.Ecole.Refs.Creer(B->XiGroupe(), g);
  for (uint32_t c : AClasses) {
    TypeRelationGroupeComposante r;
    B->XiRelationGroupeComposante()->ValeursParDefaut(r);
    r.NumeroGroupe = n;
    r.GenreComposante = TypeGenreRessource::Classe;
    r.NumeroComposante = c;
    e.Ecole.Refs.Creer(B->XiRelationGroupeComposante(), r);
  }
  return n;
}

TCopie& Copie() {
  static TCopie* c = [] {
    TEcoleServices& e = Ecole();
    TBaseXiSco* B = e.B();
    auto* r = new TCopie;
    std::vector<uint32_t> LClasses, LEleves;
    const std::vector<uint32_t>& LToutes = e.Ecole.Ressources[TypeGenreRessource::Classe];
    for (size_t k = 0; k < LToutes.size() && LEleves.size() < 30; ++k) {
      LClasses.push_back(LToutes[k]);
      LEleves.insert(LEleves.end(), e.Ecole.ElevesDeClasse[k].begin(),
                     e.Ecole.ElevesDeClasse[k].end());
    }
    LEleves.resize(std::min<size_t>(LEleves.size(), 30));
    TypeService m = B->XiService()->Article(e.Ecole.ServicesNotation.front());
    m.Ident = 0;
    m.IdentServicePere = 0;
    m.NumeroClasse = 0;
    IPtr<IServiceService> S = ServiceRequis<IServiceService>(B);
    m.NumeroGroupe = GroupeDeClasses(e, LClasses);
    TypeService d = m;
    S->Creer(m, {}, r->Source);
    d.NumeroGroupe = GroupeDeClasses(e, LClasses);
    S->Creer(d, {}, r->Destination);
    TXiService* t = B->XiService();
    r->Partie = t->ChercherService(GS_Matiere, m.NumeroMatiere, LClasses.front(), m.NumeroGroupe,
                                   m.NumeroProfesseur);
    r->PartieDest = t->ChercherService(GS_Matiere, d.NumeroMatiere, LClasses.front(),
                                       d.NumeroGroupe, d.NumeroProfesseur);
    for (int32_t k = 0; k < 30; ++k) {
      const uint32_t v = e.Ecole.CreerDevoir(r->Source, k % 3);
      for (uint32_t x : B->XiRelationDevoirService()->RelationsDuDevoir(v)) {
        TypeRelationDevoirService a = B->XiRelationDevoirService()->Article(x);
        a.NumeroService = r->Partie;
        B->XiRelationDevoirService()->Modifier(x, a);
      }
      for (uint32_t l : LEleves) {
        TypeNoteDEleve n;
        B->XiNoteDEleve()->InitialiserArticle(&n);
        n.NumeroDevoir = v;
        n.NumeroEleve = l;
        n.Note = uint16_t(1000 + l % 1000);
        e.Ecole.Refs.Creer(B->XiNoteDEleve(), n);
        ++r->Notes;
      }
    }
    return r;
  }();
  return *c;
}

void CompterCopie(benchmark::State& AEtat, TCopie& c) {
  AEtat.counters["notes_copiees"] = double(c.Notes);
}

void BM_CopieContenusServiceDeGroupe_ParLeService(benchmark::State& AEtat) {
  if (!Service<IServiceService>(Ecole().B())) {
    AEtat.SkipWithError("grading services not linked");
    return;
  }
  TCopie& c = Copie();
  int64_t LCopies = 0;
  banc::PassesAnnuleesMesurees(AEtat, Ecole().B(), [&] {
    ServiceRequis<IServiceService>(Ecole().B())
        ->DupliquerContenuServiceNumeroDansServiceNumero(c.Source, c.Destination);
    LCopies = int64_t(Ecole().B()->XiDevoir()->DevoirsDuService(c.Destination).size());
  });
  AEtat.counters["devoirs_copies"] = double(LCopies);
  CompterCopie(AEtat, c);
}
BENCHMARK(BM_CopieContenusServiceDeGroupe_ParLeService)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The baseline: each test copied with its attachment and marks, the former
// rows deleted, then the source service, its sons and their period
// relations, in the tables without any service.
void BM_CopieContenusServiceDeGroupe_TableParTable(benchmark::State& AEtat) {
  TCopie& c = Copie();
  TBaseXiSco* B = Ecole().B();
  banc::PassesAnnuleesMesurees(AEtat, B, [&] {
    for (uint32_t v : B->XiDevoir()->DevoirsDuService(c.Source)) {
      TypeDevoir d = B->XiDevoir()->Article(v);
      d.Ident = 0;
      d.IdentifiantGUID = NouveauGUID();
      d.NumeroService = c.Destination;
      B->XiDevoir()->RendreDateCreationUnique(d, 0);
      const uint32_t LCopie = B->XiDevoir()->CreerArticle(d);
      for (uint32_t x : B->XiRelationDevoirService()->RelationsDuDevoir(v)) {
        TypeRelationDevoirService a = B->XiRelationDevoirService()->Article(x);
        a.Ident = 0;
        a.NumeroDevoir = LCopie;
        a.NumeroService = c.PartieDest;
        B->XiRelationDevoirService()->CreerArticle(a);
        B->XiRelationDevoirService()->Supprimer(x);
      }
      for (uint32_t n : B->XiNoteDEleve()->NotesDuDevoir(v)) {
        TypeNoteDEleve x = B->XiNoteDEleve()->Article(n);
        x.Ident = 0;
        x.NumeroDevoir = LCopie;
        B->XiNoteDEleve()->Supprimer(n);
        B->XiNoteDEleve()->CreerArticle(x);
      }
      B->XiDevoir()->Supprimer(v);
    }
    std::vector<uint32_t> LArbre = ArticlesDontChampVaut(B->XiService(), u"IdentServicePere",
                                                         B->XiService()->GetIdent(c.Source));
    std::erase(LArbre, c.Source);
    LArbre.push_back(c.Source);
    for (uint32_t s : LArbre) {
      for (uint32_t r : B->XiRelationPeriodeNotationService()->ListerRelationsDuService(s))
        B->XiRelationPeriodeNotationService()->Supprimer(r);
      B->XiService()->Supprimer(s);
    }
  });
  CompterCopie(AEtat, c);
}
BENCHMARK(BM_CopieContenusServiceDeGroupe_TableParTable)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace banc_suppression_services_notation
}  // namespace tessaron

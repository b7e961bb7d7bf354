// Class councils on the generated school (EcoleGenereeSco.h).
//
// The weeks council sessions take from courses: a school of 5,000 courses
// with three sessions of one week (the last worked week of each third of
// the year, the timetable's day and places), 100 councils over them, each
// placed at a place of its session with its class and six teachers, and
// every course the sessions may disturb listed as cancelled in all three.
// DomaineAnnuleParSessions for every course, and the cancellation path with
// every cause, beside the same path without the councils' causes (the
// baseline of the ratio).
//
// The obligations of a session's teachers: 60 councils (one per class, each
// at a place of its own) with the same 40 teachers not mandatory, all made
// mandatory by one SetObligatoireTableauProfsDansTableau, every diagnostic
// asked, beside the same 2,400 relations made mandatory through the course
// writer. Every pass is rolled back after its timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/PassesAnnulees.h"
#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_ConseilDeClasse.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/Type_DiagnosticConseil.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/grading/RequetesSessionsConseil.h"
#include "school/queries/timetable/RequetesEmploiDuTemps.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/teaching/tests/ConseilDeClasseEssai.h"

namespace tessaron {
namespace banc_conseils_de_classe {
namespace {

using G = TypeGenreRessource;

constexpr uint32_t KSessions = 3;
constexpr uint32_t KConseils = 100;
constexpr uint32_t KProfesseursParConseil = 6;
constexpr uint32_t KConseilsObligations = 60;
constexpr uint32_t KProfesseursObligations = 40;

// 5,000 courses with 25,000 relations, fewer pupils (they play no part).
constexpr banc::TTailleEcole KEcoleAnnulations{5000, 150,   60,   4,   40,   60,
                                               30,   25000, 2026, 300, 1500, 2000};
// The standard school: 150 teachers, 60 classes.
constexpr banc::TTailleEcole KEcoleObligations{};

// The worked weeks of the school in order.
std::vector<int32_t> SemainesDe(const TypeDomaine& ADomaine) {
  std::vector<int32_t> r;
  for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w)
    if (ADomaine.Contient(w)) r.push_back(w);
  return r;
}

// The school with sessions and councils made in its tables.
class TEcoleConseils {
 public:
  explicit TEcoleConseils(const banc::TTailleEcole& ATaille) : Ecole(ATaille), B(&*Ecole.Base) {}

  // A session of the five worked days of ASemaine, the timetable's day.
  uint32_t Session(const char16_t* ALibelle, int32_t ASemaine) {
    TRequetesPlaces* rp = B->RequetesPlaces();
    TypeSessionConseil s;
    B->XiSessionConseil()->ValeursParDefaut(s);
    s.Libelle = ALibelle;
    s.DateDebut = rp->DateDeJourEtSemaine(0, ASemaine);
    s.DateFin = rp->DateDeJourEtSemaine(banc::TEcoleGenereeSco::KJoursParSemaine - 1, ASemaine);
    s.PlaceRelativeAEdT = 0;
    s.PlacesParSequence = B->ParametresGrille()->GetPlacesParSequence();
    s.DureeParJour = banc::TEcoleGenereeSco::KPlacesParJour;
    s.JoursDansSession = banc::TEcoleGenereeSco::KJoursParSemaine;
    s.PlacesDansSession = s.JoursDansSession * s.DureeParJour;
    s.DureeParDefaut = 1;
    return Ecole.Refs.Creer(B->XiSessionConseil(), s);
  }
  // A council of the session, its course placed at session place APlace
  // with the class (not mandatory).
  uint32_t Conseil(uint32_t ASession, uint32_t AClasse, uint32_t APlace) {
    TypeCours c = Ecole.Base.CoursValide();
    c.StatutCours = TypeStatutCours::ConseilDeClasse;
    c.Place = APlace;
    c.Duree = 1;
    c.Etat = TypeEtatCours::Pose;
    c.DomaineCours = TypeDomaine();
    c.DomainePotentiel = B->ParametresAnnee()->GetDomaineAnneeScolaire();
    const uint32_t LCours = Ecole.Refs.Creer(B->XiCours(), c);
    TypeConseilDeClasse k;
    B->XiConseilDeClasse()->ValeursParDefaut(k);
    k.NumeroSession = ASession;
    k.NumeroCours = LCours;
    const uint32_t n = Ecole.Refs.Creer(B->XiConseilDeClasse(), k);
    Relier(LCours, G::Classe, AClasse, false);
    return n;
  }
  uint32_t Relier(uint32_t ACours, G AGenre, uint32_t ARessource, bool AObligatoire) {
    const TypeCours& c = B->XiCours()->Article(ACours);
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.RessourceObligatoire = AObligatoire;
    r.DomaineRelation = B->ParametresAnnee()->GetDomaineAnneeScolaire();
    r.NumeroAlternance = c.NumeroAlternance;
    r.NumeroMatiere = c.NumeroMatiere;
    r.NumeroPonderation = c.NumeroPonderation;
    return Ecole.Refs.Creer(B->XiRelationCoursRessource(), r);
  }
  uint32_t CoursDuConseil(uint32_t AConseil) const {
    return B->XiConseilDeClasse()->Article(AConseil).NumeroCours;
  }

  banc::TEcoleGenereeSco Ecole;
  TBaseXiSco* B;
};

// --- The weeks the sessions take.

class TEcoleAnnulations : public TEcoleConseils {
 public:
  TEcoleAnnulations() : TEcoleConseils(KEcoleAnnulations) {
    const std::vector<int32_t> LSemaines = SemainesDe(Ecole.SemainesTravaillees);
    const std::vector<uint32_t>& LClasses = Ecole.Ressources[G::Classe];
    const std::vector<uint32_t>& LProfs = Ecole.Ressources[G::Professeur];
    const uint32_t LPlaces =
        banc::TEcoleGenereeSco::KPlacesParJour * banc::TEcoleGenereeSco::KJoursParSemaine;
    std::vector<uint32_t> LSessions;
    for (uint32_t s = 0; s < KSessions; ++s) {
      const size_t w = (s + 1) * LSemaines.size() / KSessions - 1;
      LSessions.push_back(Session(s == 0 ? u"T1" : s == 1 ? u"T2" : u"T3", LSemaines[w]));
    }
    // Council k in session k % 3, at place k / 3 of its week.
    for (uint32_t k = 0; k < KConseils; ++k) {
      const uint32_t n = Conseil(LSessions[k % KSessions], LClasses[k % LClasses.size()],
                                 (k / KSessions) % LPlaces);
      for (uint32_t p = 0; p < KProfesseursParConseil; ++p)
        Relier(CoursDuConseil(n), G::Professeur, LProfs[(k * 7 + p * 11) % LProfs.size()], true);
    }
    TXiCoursGenantSession* t = B->XiCoursGenantSession();
    for (uint32_t s : LSessions)
      for (uint32_t c : t->ListerCoursPouvantGener()) {
        TypeCoursGenantSession g{0, s, c, pcgAnnule};
        Ecole.Refs.Creer(t, g);
        ++Listes;
      }
    Cours = Ecole.Cours;
  }

  std::vector<uint32_t> Cours;
  uint32_t Listes = 0;
};

TEcoleAnnulations& EcoleAnnulations() {
  static TEcoleAnnulations LEcole;
  return LEcole;
}

constexpr TypeCausesAnnulationCours KCausesConseils{cacSessionConseil, cacConseilDeClasse};

void BM_Conseils_DomaineAnnuleParSessions(benchmark::State& AEtat) {
  TEcoleAnnulations& e = EcoleAnnulations();
  TRequetesSessionsConseil* q = e.B->RequetesSessionsConseil();
  int64_t LSemaines = 0;
  for (auto _ : AEtat) {
    LSemaines = 0;
    for (uint32_t c : e.Cours) LSemaines += q->DomaineAnnuleParSessions(c).NombreSemaines();
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Cours.size()));
  AEtat.counters["semaines"] = double(LSemaines);
  AEtat.counters["listes"] = double(e.Listes);
}
BENCHMARK(BM_Conseils_DomaineAnnuleParSessions)->Unit(benchmark::kMillisecond);

// Argument 1: every cause; 0: without the councils' (the baseline).
void BM_Conseils_AnnulationsCours(benchmark::State& AEtat) {
  TEcoleAnnulations& e = EcoleAnnulations();
  TRequetesSubstituts* q = e.B->RequetesSubstituts();
  const TypeCausesAnnulationCours LCauses =
      AEtat.range(0) ? KToutesCausesAnnulation : KToutesCausesAnnulation - KCausesConseils;
  const TypeDomaine LAnnee = e.Ecole.SemainesTravaillees;
  int64_t LSemaines = 0;
  for (auto _ : AEtat) {
    LSemaines = 0;
    TypeDomaine r;
    for (uint32_t c : e.Cours) {
      q->DomaineAnnulationsCours(c, LAnnee, r, LCauses);
      LSemaines += r.NombreSemaines();
    }
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Cours.size()));
  AEtat.counters["semaines"] = double(LSemaines);
}
BENCHMARK(BM_Conseils_AnnulationsCours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// --- The teachers made mandatory.

class TEcoleObligations : public TEcoleConseils {
 public:
  TEcoleObligations() : TEcoleConseils(KEcoleObligations) {
    TSetupBaseXi::SetBaseTrans(B, Transactions.get());
    TSetupBaseXi::SetListeProxies(B, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, B);
    essai_conseils::InscrireDoublesConseils(&Proxies, B, &Journal);
    Ecrivain = Nouveau<TServiceCoursLocal>(&Proxies, nullptr, B);
    Service = Proxies.GetService<IServiceConseilDeClasse>();
    const std::vector<int32_t> LSemaines = SemainesDe(Ecole.SemainesTravaillees);
    const uint32_t s = Session(u"T1", LSemaines[LSemaines.size() / 3]);
    const std::vector<uint32_t>& LClasses = Ecole.Ressources[G::Classe];
    const std::vector<uint32_t>& LProfs = Ecole.Ressources[G::Professeur];
    Professeurs.assign(LProfs.begin(), LProfs.begin() + KProfesseursObligations);
    for (uint32_t k = 0; k < KConseilsObligations; ++k) {
      const uint32_t n = Conseil(s, LClasses[k % LClasses.size()], k);
      Conseils.push_back(n);
      for (uint32_t p : Professeurs)
        Relations.push_back(Relier(CoursDuConseil(n), G::Professeur, p, false));
    }
  }
  ~TEcoleObligations() {
    Service = nullptr;
    Ecrivain = nullptr;
    TSetupBaseXi::SetListeProxies(B, nullptr);
    TSetupBaseXi::SetBaseTrans(B, nullptr);
    Proxies.Vider();
  }
  TEcoleObligations(const TEcoleObligations&) = delete;
  TEcoleObligations& operator=(const TEcoleObligations&) = delete;

  int32_t Obligatoires() const {
    int32_t r = 0;
    for (uint32_t n : Relations)
      r += B->XiRelationCoursRessource()->Article(n).RessourceObligatoire;
    return r;
  }

  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(B);
  TListeProxiesServicesInvocables Proxies;
  essai_structure::TJournal Journal;
  IPtr<TServiceCoursLocal> Ecrivain;
  IPtr<IServiceConseilDeClasse> Service;
  std::vector<uint32_t> Professeurs, Conseils, Relations;
};

TEcoleObligations& EcoleObligations() {
  static const TSourceAujourdhuiModele LAujourdhui{[] { return TDateTime(45726); }};
  static TEcoleObligations LEcole;
  return LEcole;
}

constexpr TypeDiagnosticsConseil KToutesContraintes{
    DConseil,     DConseilVerrouille, DConseilObligatoire, DIndisponible,
    DConseilProf, DCoursGenant,       DConseilAutre};

void BM_Conseils_SetObligatoireTableauProfsDansTableau(benchmark::State& AEtat) {
  TEcoleObligations& e = EcoleObligations();
  int32_t LObligatoires = 0;
  banc::PassesAnnulees(AEtat, e.B, [&] {
    std::vector<uint32_t> LDepositionnes;
    e.Service->SetObligatoireTableauProfsDansTableau(e.Professeurs, e.Conseils, true,
                                                     KToutesContraintes, false, LDepositionnes,
                                                     OOT_AnnulerSiErreur);
    AEtat.PauseTiming();
    LObligatoires = e.Obligatoires();
    e.Journal.Appels.clear();
    AEtat.ResumeTiming();
  });
  if (LObligatoires != int32_t(e.Relations.size()))
    AEtat.SkipWithError("relations restées facultatives");
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Relations.size()));
  AEtat.counters["relations"] = double(e.Relations.size());
}
BENCHMARK(BM_Conseils_SetObligatoireTableauProfsDansTableau)->Unit(benchmark::kMillisecond);

// The baseline: the same relations made mandatory through the writer.
void BM_Conseils_RelationsObligatoiresEcrivain(benchmark::State& AEtat) {
  TEcoleObligations& e = EcoleObligations();
  banc::PassesAnnulees(AEtat, e.B, [&] {
    for (uint32_t n : e.Relations) {
      TypeRelationCoursRessource r = e.B->XiRelationCoursRessource()->Article(n);
      r.RessourceObligatoire = true;
      e.Ecrivain->DoModifierRelationCoursRessource(n, r);
    }
  });
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Relations.size()));
}
BENCHMARK(BM_Conseils_RelationsObligatoiresEcrivain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_conseils_de_classe
}  // namespace tessaron

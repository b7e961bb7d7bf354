// The fictitious grading services of the courses and the group test of a
// grading service's deletion. The missing groups a cache may be asked to
// generate (courses of several classes) go through the course import's group
// generation, which the server does not carry yet: that step fails and, as
// its failures are swallowed, the computation goes on with the courses as
// they are. The timetable's own check of a course week for grading services
// is not carried either: every week with resources counts. Main thread only.
#include "school/services/UtilitaireSco_ServicesNotationsInactifs.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "database/AbonnementsTables.h"
#include "database/PublishSubscribeStd.h"
#include "database/PublisherBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "school/queries/timetable/RequetesGAEV.h"

namespace tessaron {

std::vector<TypeDomaine> DomainesRessourcesDuCours(TBaseXiSco* ABase, uint32_t ACours) {
  TXiRelationCoursRessource* t = ABase->XiRelationCoursRessource();
  const std::vector<uint32_t> LRelations = t->ListerRelationsDuCours(ACours);
  // Week by week, the relations that hold it; weeks of the same relations
  // make one set.
  std::map<std::vector<uint32_t>, TypeDomaine> LParRelations;
  std::vector<std::vector<uint32_t>> LOrdre;
  for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w) {
    std::vector<uint32_t> LCle;
    for (uint32_t r : LRelations)
      if (t->Article(r).DomaineRelation.Contient(w)) LCle.push_back(r);
    if (LCle.empty()) continue;
    auto [i, LNouveau] = LParRelations.try_emplace(LCle);
    if (LNouveau) LOrdre.push_back(LCle);
    i->second.AjouterSemaine(w);
  }
  std::vector<TypeDomaine> r;
  for (const auto& c : LOrdre) r.push_back(LParRelations[c]);
  return r;
}

TypeDuree HeuresHebdomadairesDuCours(TBaseXiSco* ABase, uint32_t ACours) {
  const TXiCours* c = ABase->XiCours();
  if (!c->ArticleExiste(ACours)) return TypeDuree();
  return TypeDuree(double(ABase->ParametresGrille()->GetDureePlace()) *
                   double(ABase->XiCours()->Article(ACours).Duree));
}

namespace {

// The halves of a course of week A, week B or fortnight: whole minutes,
// truncated.
TypeDuree HeuresDeLaPeriode(TypeDuree AHeures, TypeGenrePeriode APeriode) {
  if (APeriode == TypeGenrePeriode::SemaineAB) return AHeures;
  const int64_t LMinutes = std::llround(double(AHeures) * 1440.0);
  return TypeDuree(double(LMinutes / 2) / 1440.0);
}

TypeEnsembleCardinal Ensemble(const std::vector<uint32_t>& AValeurs) {
  TypeEnsembleCardinal e;
  e.AddNotSorted(std::span<const uint32_t>(AValeurs));
  return e;
}

}  // namespace

TypeDuree VolumeHoraireDuService(TBaseXiSco* ABase, uint32_t AService) {
  TCacheCoursPourServicesInactifs LCache(ABase, false, false, false, true);
  return VolumeHoraireDuService(ABase, AService, LCache);
}

TypeDuree VolumeHoraireDuService(TBaseXiSco* ABase, uint32_t AService,
                                 TCacheCoursPourServicesInactifs& LCache) {
  TXiService* ts = ABase->XiService();
  if (!ts->ArticleExiste(AService)) return TypeDuree();
  const TypeService s = ts->Article(AService);
  TInfosCoursServicesFictifs LInfos;
  const uint32_t LMatiere = ts->GetNumeroMatiereDuService(AService);
  std::vector<uint32_t> LCours;
  for (uint32_t c : ABase->XiCours()->GetNumerosArticles())
    if (ABase->XiCours()->Article(c).NumeroMatiere == LMatiere) LCours.push_back(c);
  LCache.GetInfosCoursDeCours(LCours, LInfos);
  double LTotal = 0;
  for (const auto& [c, l] : LInfos)
    for (const TypeInfosServiceFictif& i : l)
      if (i.NumeroClasse == s.NumeroClasse && i.NumeroGroupe == s.NumeroGroupe &&
          i.Professeurs.Contains(s.NumeroProfesseur)) {
        LTotal += double(i.HeuresEnseignees);
        break;
      }
  return TypeDuree(LTotal);
}

// --- The cache.

TCacheCoursPourServicesInactifs::TCacheCoursPourServicesInactifs(TBaseXiSco* ABaseXi,
                                                                 bool AModeSimulation,
                                                                 bool AAbonnementBaseXi,
                                                                 bool ACreerGroupesManquants,
                                                                 bool ATraiterCoursGAEV)
    : FBaseXi(ABaseXi),
      FAbonnementBaseXi(AAbonnementBaseXi && AModeSimulation),
      FModeSimulation(AModeSimulation),
      FTraiterCoursGAEV(ATraiterCoursGAEV),
      FCreerGroupesManquants(ACreerGroupesManquants),
      FAvecCache(AModeSimulation) {
  if (FAbonnementBaseXi) GererAbonnements(true);
}

TCacheCoursPourServicesInactifs::~TCacheCoursPourServicesInactifs() {
  if (FAbonne) GererAbonnements(false);
}

void TCacheCoursPourServicesInactifs::GererAbonnements(bool AAbonner) {
  TPublisherBaseXi* LPublisher = FBaseXi->Publisher();
  if (!LPublisher) return;
  const TAbonnementTable LAbonnements[] = {
      {FBaseXi->XiCours(), &SurCours},
      {FBaseXi->XiRelationCoursRessource(), &SurRelationCoursRessource},
  };
  GererAbonnementsTables(*LPublisher, LAbonnements, this, AAbonner);
  FAbonne = AAbonner;
}

void TCacheCoursPourServicesInactifs::SurCours(void* AContexte, TPublisher*,
                                               std::span<const UString> AMots, void*) {
  uint32_t n = 0;
  const TypeOperation o = TPublisherStd::OpEtArticle(AMots, n);
  if (n != 0 && (o == cNotifApresModification || o == cNotifAvantSuppression))
    static_cast<TCacheCoursPourServicesInactifs*>(AContexte)->FInvaliderCours.insert(n);
}

void TCacheCoursPourServicesInactifs::SurRelationCoursRessource(void* AContexte, TPublisher*,
                                                                std::span<const UString> AMots,
                                                                void*) {
  auto* c = static_cast<TCacheCoursPourServicesInactifs*>(AContexte);
  uint32_t n = 0;
  const TypeOperation o = TPublisherStd::OpEtArticle(AMots, n);
  if (n == 0 ||
      (o != cNotifApresCreation && o != cNotifApresModification && o != cNotifAvantSuppression))
    return;
  if (const uint32_t k = c->FBaseXi->XiRelationCoursRessource()->GetNumeroCours(n); k != 0)
    c->FInvaliderCours.insert(k);
}

bool TCacheCoursPourServicesInactifs::EstCoursGAEV(uint32_t ACours) {
  return FBaseXi->RequetesGAEV()->EstCoursGAEV(ACours, false);
}

void TCacheCoursPourServicesInactifs::GetInfosCoursDeCours(
    std::span<const uint32_t> ANumerosCours, TInfosCoursServicesFictifs& AInfosCours) {
  AInfosCours.clear();
  TXiCours* tc = FBaseXi->XiCours();
  std::set<uint32_t> S;
  for (uint32_t c : ANumerosCours)
    if (c != 0 && tc->ArticleExiste(c)) S.insert(c);
  if (!FAvecCache) {
    FCacheCours.clear();
    FCacheInfosCours.clear();
    FInvaliderCours.clear();
  }
  if (S.empty()) return;
  std::vector<uint32_t> LACalculer;
  for (uint32_t c : S) {
    if (!FTraiterCoursGAEV && EstCoursGAEV(c)) continue;
    if (FAvecCache && FCacheCours.contains(c) && !FInvaliderCours.contains(c)) continue;
    FCacheCours.erase(c);
    FCacheInfosCours.erase(c);
    FInvaliderCours.erase(c);
    LACalculer.push_back(c);
  }
  Calculer(LACalculer);
  for (uint32_t c : S)
    if (auto i = FCacheInfosCours.find(c); i != FCacheInfosCours.end())
      AInfosCours.emplace(c, i->second);
}

void TCacheCoursPourServicesInactifs::GetInfosCoursDeSelection(
    TypeGenreRessourceEx AGenreSelection, std::span<const uint32_t> ASelection,
    TInfosCoursServicesFictifs& AInfosCours) {
  AInfosCours.clear();
  if (ASelection.empty()) return;
  TXiCours* tc = FBaseXi->XiCours();
  TypeEnsembleCardinal LCours;
  const auto Garder = [&](uint32_t c) {
    if (!tc->ArticleExiste(c)) return false;
    const TypeCours& k = tc->Article(c);
    return k.Parente != TypeParenteCours::CoursPere && (FTraiterCoursGAEV || !EstCoursGAEV(c));
  };
  switch (AGenreSelection) {
    case ProfesseurEx:
    case ClasseEx: {
      const TypeGenreRessource g = AGenreSelection == ProfesseurEx ? TypeGenreRessource::Professeur
                                                                   : TypeGenreRessource::Classe;
      TypeStatutsCours LStatuts;
      for (int s = 0; s <= 5; ++s) LStatuts.Inclure(TypeStatutCours(s));
      for (uint32_t r : ASelection) {
        TypeEnsembleCardinal e;
        FBaseXi->XiRelationCoursRessource()->EnsembleCoursDeRessource(
            g, r, true, TypeParentesCours{}, TypeDomaine(), LStatuts, e);
        for (uint32_t c : e.GetItems())
          if (Garder(c)) LCours.Add(c);
      }
      break;
    }
    case MatiereEx: {
      const TypeEnsembleCardinal LMatieres = Ensemble({ASelection.begin(), ASelection.end()});
      for (uint32_t c : tc->GetNumerosArticles()) {
        const TypeCours& k = tc->Article(c);
        if (!LMatieres.Contains(k.NumeroMatiere) || !Garder(c)) continue;
        if (k.StatutCours != TypeStatutCours::EnseignementNormal &&
            k.StatutCours != TypeStatutCours::EnseignementHistorique)
          continue;
        if (k.Etat != TypeEtatCours::Impose && k.Etat != TypeEtatCours::Pose) continue;
        if (k.DomaineCours.EstVide()) continue;
        LCours.Add(c);
      }
      break;
    }
    default:
      return;
  }
  const std::vector<uint32_t> l = LCours.GetItems();
  GetInfosCoursDeCours(l, AInfosCours);
}

void TCacheCoursPourServicesInactifs::MarquerCoursInvalides(
    std::span<const uint32_t> ANumerosCours) {
  std::set<uint32_t> LGroupes;
  std::set<UString> LNoms;
  for (uint32_t c : ANumerosCours) {
    FInvaliderCours.insert(c);
    if (auto i = FCacheInfosCours.find(c); i != FCacheInfosCours.end())
      for (const TypeInfosServiceFictif& e : i->second) {
        if (e.NumeroGroupe != 0) LGroupes.insert(e.NumeroGroupe);
        if (!e.NomGroupeFictif.empty()) LNoms.insert(e.NomGroupeFictif);
      }
  }
  for (const auto& [c, l] : FCacheInfosCours)
    for (const TypeInfosServiceFictif& e : l)
      if ((e.NumeroGroupe != 0 && LGroupes.contains(e.NumeroGroupe)) ||
          (!e.NomGroupeFictif.empty() && LNoms.contains(e.NomGroupeFictif))) {
        FInvaliderCours.insert(c);
        break;
      }
}

void TCacheCoursPourServicesInactifs::Calculer(const std::vector<uint32_t>& ACours) {
  // The missing groups' generation is not carried (see the unit's head):
  // its failure is swallowed, the courses stay as they are.
  (void)FCreerGroupesManquants;
  for (uint32_t c : ACours) CalculerCours(c);
}

void TCacheCoursPourServicesInactifs::CalculerCours(uint32_t ACours) {
  TXiCours* tc = FBaseXi->XiCours();
  if (!tc->ArticleExiste(ACours)) return;
  FCacheCours.insert(ACours);
  FCacheInfosCours.erase(ACours);
  const TypeCours k = tc->Article(ACours);
  if (k.Parente == TypeParenteCours::CoursPere) return;
  TXiRelationCoursRessource* tr = FBaseXi->XiRelationCoursRessource();
  TXiRelationGroupeComposante* tg = FBaseXi->XiRelationGroupeComposante();
  std::vector<TypeInfosServiceFictif> LListe;
  const TypeDuree LHeures =
      HeuresDeLaPeriode(HeuresHebdomadairesDuCours(FBaseXi, ACours), k.Periode);
  for (const TypeDomaine& D : DomainesRessourcesDuCours(FBaseXi, ACours)) {
    TypeDomaine W = D;
    W.Intersecter(k.DomainePotentiel);
    if (W.EstVide()) continue;
    TypeEnsembleCardinal LProfs, LGroupes, LClasses, LParties;
    tr->EnsembleRessourcesDuCours(ACours, TypeGenreRessource::Professeur, W, LProfs);
    tr->EnsembleRessourcesDuCours(ACours, TypeGenreRessource::Groupe, W, LGroupes);
    tr->EnsembleRessourcesDuCours(ACours, TypeGenreRessource::Classe, W, LClasses);
    tr->EnsembleRessourcesDuCours(ACours, TypeGenreRessource::PartieDivision, W, LParties);
    if (LProfs.Count() == 0) continue;
    for (uint32_t g : LGroupes.GetItems()) {
      LClasses.Remove(tg->ListerClassesDuGroupe(g));
      LParties.Remove(tg->ListerPartiesDuGroupe(g));
    }
    if (LGroupes.Count() + LClasses.Count() != 1 || LParties.Count() != 0) continue;
    TypeInfosServiceFictif e;
    e.NumeroMatiere = k.NumeroMatiere;
    e.Domaine = D;
    e.Professeurs = LProfs;
    if (LGroupes.Count() == 1) {
      const uint32_t g = LGroupes.GetItems().front();
      e.NumeroGroupe = g;
      e.NomGroupeFictif = FBaseXi->XiGroupe()->Article(g).NomKIV;
      // The rank among the groups by name, as the groups' display orders them.
      for (uint32_t a : FBaseXi->XiGroupe()->GetNumerosArticles())
        if (FBaseXi->XiGroupe()->Article(a).NomKIV < e.NomGroupeFictif) ++e.RangGroupeFictif;
      e.Classes = Ensemble(tg->ListerClassesDuGroupe(g));
      e.Parties = Ensemble(tg->ListerPartiesDuGroupe(g));
      e.ComposantesClasseDuGroupe = Ensemble(tg->EnsembleClassesDuGroupe(g));
    } else {
      e.NumeroClasse = LClasses.GetItems().front();
    }
    e.HeuresEnseignees = LHeures;
    LListe.push_back(std::move(e));
  }
  if (!LListe.empty()) FCacheInfosCours[ACours] = std::move(LListe);
}

// --- The groups of grading services.

bool TUtilitaireServicesInactifs::LeGroupeDuServicePeutEtreSupprime(TBaseXiSco* ABaseXi,
                                                                    const TypeService& AService,
                                                                    bool AVerifierTableService) {
  const uint32_t g = AService.NumeroGroupe;
  if (g == 0 || AService.GenreService != GS_Matiere || AService.NumeroClasse != 0) return false;
  TXiGroupe* tg = ABaseXi->XiGroupe();
  if (!tg->ArticleExiste(g) || !tg->Article(g).CreeParRepartition) return false;
  if (ABaseXi->RequetesGroupe()->EstGAEV(g)) return false;
  std::vector<const TXiClientServeur_*> LAdmises = {ABaseXi->XiRelationGroupeComposante(),
                                                    ABaseXi->XiRelationCoursRessource(),
                                                    ABaseXi->XiModificationRessource()};
  if (!AVerifierTableService) LAdmises.push_back(ABaseXi->XiService());
  return !tg->EstReferenceHorsTables(g, LAdmises);
}

bool TUtilitaireServicesInactifs::LeGroupeDuServicePeutEtreSupprime(TBaseXiSco* ABaseXi,
                                                                    uint32_t ANumeroService) {
  TXiService* ts = ABaseXi->XiService();
  if (!ts->ArticleExiste(ANumeroService)) return false;
  const TypeService s = ts->Article(ANumeroService);
  if (s.NumeroGroupe == 0 || s.GenreService != GS_Matiere || s.NumeroClasse != 0) return false;
  if (!ABaseXi->XiGroupe()->ArticleExiste(s.NumeroGroupe) ||
      !ABaseXi->XiGroupe()->Article(s.NumeroGroupe).CreeParRepartition)
    return false;
  std::vector<uint32_t> LServices = ts->ListerServicesDeGroupe(s.NumeroGroupe, true);
  std::erase_if(LServices, [&](uint32_t n) {
    return n != ANumeroService && ts->Article(n).IdentServicePere == s.Ident;
  });
  if (LServices != std::vector<uint32_t>{ANumeroService}) return false;
  return LeGroupeDuServicePeutEtreSupprime(ABaseXi, s, false);
}

}  // namespace tessaron

#include "school/structure/ControleLienParties.h"

#include <algorithm>
#include <utility>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Guid.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/core/ExceptionsLienParties.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_RelationRessourceEleveSco.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesEmploiDuTemps.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

namespace {

TAnalyseCoursLien& AnalyseCoursLien() {
  static TAnalyseCoursLien LAnalyse;
  return LAnalyse;
}

void AjouterUniqueLien(std::vector<uint32_t>& AListe, uint32_t AValeur) {
  if (std::find(AListe.begin(), AListe.end(), AValeur) == AListe.end()) AListe.push_back(AValeur);
}

// The working dates minus [ADebut, AFin] (whole days).
void RetirerJoursLien(TIntervalDatetimeDynArray& ADates, TDateTime ADebut, TDateTime AFin) {
  TIntervalDatetimeDynArray r;
  for (const TypeIntervalDateTime& i : ADates) {
    if (AFin < i.DateDebut || ADebut > i.DateFin) {
      r.push_back(i);
      continue;
    }
    if (ADebut > i.DateDebut) r.push_back(CreerIntervalDateTime(i.DateDebut, ADebut - 1));
    if (AFin < i.DateFin) r.push_back(CreerIntervalDateTime(AFin + 1, i.DateFin));
  }
  ADates = std::move(r);
}

// The check, step by step.
class TControleLien {
 public:
  TControleLien(TBaseXiSco* ABase, uint32_t AP1, uint32_t AP2, const TOptionsControleLien& AOptions)
      : B(ABase), P1(AP1), P2(AP2), O(AOptions) {}

  void Executer(std::map<uint32_t, TypeDomaine>* AForcees) {
    DatesDeTravail();
    if (B->XiRelationPartiesDeClasse()->ExisteRelation(P1, P2)) return;
    RefuserSelonParties();
    FGAEV = B->XiPartieDeClasse()->EstPartieGaev(P1) || B->XiPartieDeClasse()->EstPartieGaev(P2);
    if (O.ModeEleves && RetirerJoursDesElevesCommuns()) return;
    FLiensPossibles = OptionsNebrix().LiensPossiblesDansCoursEtGroupe;
    if (!FLiensPossibles) ChercherGroupesCommuns();
    if (FGroupes.empty() || O.Collecter) AnalyserCours();
    Refuser();
    if (O.Collecter) return;
    AppliquerSuppressionsForcees();
    if (AForcees) *AForcees = FRefus.Forcees;
  }

 private:
  // The period clipped to the year; its weeks.
  void DatesDeTravail() {
    auto* a = B->ParametresAnnee();
    const TDateTime d = std::max(O.Debut, a->GetPremiereDate());
    const TDateTime f = std::min(O.Fin, a->GetDerniereDate());
    if (d <= f) FDates.push_back(CreerIntervalDateTime(d, f));
  }

  // Always raised at once.
  void RefuserSelonParties() {
    TXiPartieDeClasse* t = B->XiPartieDeClasse();
    if (P1 == P2) throw EErreurLienPartiesMemePartie(t, P1);
    if (t->Article(P1).NumeroClasse != t->Article(P2).NumeroClasse)
      throw EErreurLienPartiespasMemeClasse(t, P1, P2);
    if (t->EstPartieGaev(P1) && t->Article(P1).NumeroPartition == t->Article(P2).NumeroPartition)
      throw EErreurLienPartiesGAEV(t, P1, P2);
  }

  // The days pupils of both parts already share leave the working dates;
  // true when none remains.
  bool RetirerJoursDesElevesCommuns() {
    TXiRelationRessourceEleve* m = B->XiRelationRessourceEleve();
    for (uint32_t r1 : m->ListerRelationsDeRessource(P1, TypeGenreRessource::PartieDivision)) {
      const TypeRelationRessourceEleve a = m->Article(r1);
      if (a.DateDebut > O.Fin) continue;
      for (uint32_t r2 :
           m->ListerRelationsDEleveParGenre(TypeGenreRessource::PartieDivision, a.NumeroEleve)) {
        const TypeRelationRessourceEleve& b = m->Article(r2);
        if (b.NumeroRessource != P2 ||
            !IntervallesSeChevauchent(a.DateDebut, a.DateFin, b.DateDebut, b.DateFin))
          continue;
        RetirerJoursLien(FDates, std::max(a.DateDebut, b.DateDebut),
                         std::min(a.DateFin, b.DateFin));
      }
    }
    return FDates.empty();
  }

  void ChercherGroupesCommuns() {
    TXiRelationGroupeComposante* c = B->XiRelationGroupeComposante();
    std::vector<uint32_t> g1 = c->ListerGroupesDeComposante(TypeGenreRessource::PartieDivision, P1);
    const std::vector<uint32_t> g2 =
        c->ListerGroupesDeComposante(TypeGenreRessource::PartieDivision, P2);
    for (uint32_t g : g1)
      if (std::find(g2.begin(), g2.end(), g) != g2.end()) AjouterUniqueLien(FGroupes, g);
  }

  // The relations of each part whose course is not a class council and
  // whose weeks meet the working weeks; the part with fewer examined.
  void AnalyserCours() {
    TContexteAnalyseLien x;
    x.Partie1 = P1;
    x.Partie2 = P2;
    x.Dates = FDates;
    x.Semaines = B->ParametresAnnee()->DomaineDepuisIntervalles(FDates);
    x.GAEV = FGAEV;
    x.LiensPossiblesDansCoursEtGroupe = FLiensPossibles;
    x.Options = O;
    TypeStatutsCours LStatuts;
    for (uint8_t s = 0; s <= uint8_t(TypeStatutCours::EnseignementHistorique); ++s)
      if (TypeStatutCours(s) != TypeStatutCours::ConseilDeClasse)
        LStatuts.Inclure(TypeStatutCours(s));
    TXiRelationCoursRessource* r = B->XiRelationCoursRessource();
    const std::vector<uint32_t> r1 = r->ListerRelationsDeRessource(
        TypeGenreRessource::PartieDivision, P1, false, x.Semaines, LStatuts);
    const std::vector<uint32_t> r2 = r->ListerRelationsDeRessource(
        TypeGenreRessource::PartieDivision, P2, false, x.Semaines, LStatuts);
    const bool LPremiere = r1.size() < r2.size();
    x.Examinee = LPremiere ? P1 : P2;
    x.Autre = LPremiere ? P2 : P1;
    x.RelationsExaminee = LPremiere ? r1 : r2;
    if (x.RelationsExaminee.empty()) return;
    if (const TAnalyseCoursLien& a = AnalyseCoursLien())
      a(B, x, FRefus);
    else
      AnalyserCoursLienCommuns(B, x, FRefus);
  }

  // The first class of refusal noted, in the fixed order.
  void Refuser() {
    TXiPartieDeClasse* t = B->XiPartieDeClasse();
    if (!FGroupes.empty()) throw EErreurLienPartiesGroupeCommun(t, P1, P2, B->XiGroupe(), FGroupes);
    TXiCours* c = B->XiCours();
    if (!FRefus.NormauxCommuns.empty())
      throw EErreurLienPartiesCoursNormauxCommuns(t, P1, P2, c, FRefus.NormauxCommuns);
    if (!FRefus.NormauxSimultanes.empty())
      throw EErreurLienPartiesCoursNormauxSimultanes(t, P1, P2, c, FRefus.NormauxSimultanes);
    if (!FRefus.SubstitutsCommuns.empty())
      throw EErreurLienPartiesCoursSubstitutsCommuns(t, P1, P2, c, FRefus.SubstitutsCommuns);
    if (!FRefus.SubstitutsSimultanes.empty())
      throw EErreurLienPartiesCoursSubstitutsSimultanes(t, P1, P2, c, FRefus.SubstitutsSimultanes);
  }

  // Historical courses deleted over their weeks, other substitutes lose them.
  void AppliquerSuppressionsForcees() {
    if (FRefus.Forcees.empty()) return;
    for (const auto& [LCours, LSemaines] : FRefus.Forcees) {
      const TypeCours* c = B->XiCours()->TrouverArticle(LCours);
      if (!c || LSemaines.EstVide()) continue;
      if (c->StatutCours == TypeStatutCours::EnseignementHistorique)
        ServiceRequis<IServiceCoursHistorique>(B)->Supprimer(LCours, LSemaines, LCours, true);
      else
        ServiceRequis<IServiceSubstitut>(B)->EnleverDomaineSubstitutMemeVerrouille(
            LCours, LSemaines, LCours);
    }
  }

  TBaseXiSco* B;
  const uint32_t P1;
  const uint32_t P2;
  const TOptionsControleLien& O;
  TIntervalDatetimeDynArray FDates;
  bool FGAEV = false;
  bool FLiensPossibles = false;
  std::vector<uint32_t> FGroupes;
  TRefusCoursLien FRefus;
};

}  // namespace

void TRefusCoursLien::Forcer(uint32_t ACours, const TypeDomaine& ASemaines) {
  auto [it, LNouveau] = Forcees.try_emplace(ACours, ASemaines);
  if (!LNouveau) it->second = it->second + ASemaines;
}

void DefinirAnalyseCoursLien(TAnalyseCoursLien AAnalyse) {
  AnalyseCoursLien() = std::move(AAnalyse);
}

bool EstStatutSubstitut(TypeStatutCours AStatut) {
  return AStatut == TypeStatutCours::EnseignementRemplacement ||
         AStatut == TypeStatutCours::EnseignementAnnule ||
         AStatut == TypeStatutCours::EnseignementPermanence ||
         AStatut == TypeStatutCours::EnseignementHistorique;
}

bool CoursAvecPartie(TBaseXiSco* ABase, uint32_t ACours, uint32_t APartie,
                     const TypeDomaine& ARelation) {
  TXiRelationCoursRessource* r = ABase->XiRelationCoursRessource();
  for (uint32_t n : r->ListerRelationsParRessource(APartie, TypeGenreRessource::PartieDivision)) {
    const TypeRelationCoursRessource& x = r->Article(n);
    if (x.NumeroCours == ACours && !(x.DomaineRelation * ARelation).EstVide()) return true;
  }
  return false;
}

TypeDomaine SemainesCoursPourLien(TBaseXiSco* ABase, const TContexteAnalyseLien& AContexte,
                                  uint32_t ACours, const TypeDomaine& ARelation) {
  const TypeCours& c = ABase->XiCours()->Article(ACours);
  const bool LPlace = c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
  if (c.Parente == TypeParenteCours::CoursFils && !LPlace)
    return c.DomainePotentiel * AContexte.Semaines * ARelation;
  TypeDomaine w = c.DomaineCours * AContexte.Semaines;
  // Pupils carry the link only where the course still takes place.
  if (AContexte.Options.ModeEleves && !AContexte.GAEV) {
    TypeDomaine LPerdues;
    ABase->RequetesSubstituts()->DomaineAnnulationsCours(ACours, w, LPerdues,
                                                         KToutesCausesAnnulation);
    w = w - LPerdues;
  }
  return w * ARelation;
}

void AnalyserCoursLienCommuns(TBaseXiSco* ABase, const TContexteAnalyseLien& AContexte,
                              TRefusCoursLien& ARefus) {
  if (AContexte.LiensPossiblesDansCoursEtGroupe) return;
  TXiRelationCoursRessource* r = ABase->XiRelationCoursRessource();
  for (uint32_t n : AContexte.RelationsExaminee) {
    const TypeRelationCoursRessource x = r->Article(n);
    const TypeCours& c = ABase->XiCours()->Article(x.NumeroCours);
    if (c.Parente == TypeParenteCours::CoursPere) continue;
    const TypeDomaine w = SemainesCoursPourLien(ABase, AContexte, x.NumeroCours, x.DomaineRelation);
    if (w.EstVide() || !CoursAvecPartie(ABase, x.NumeroCours, AContexte.Autre, x.DomaineRelation))
      continue;
    if (c.StatutCours == TypeStatutCours::EnseignementNormal) {
      AjouterUniqueLien(ARefus.NormauxCommuns, x.NumeroCours);
    } else if (EstStatutSubstitut(c.StatutCours)) {
      if (AContexte.Options.ForcerSuppressionSubstituts) {
        ARefus.Forcer(x.NumeroCours, w);
        continue;
      }
      AjouterUniqueLien(ARefus.SubstitutsCommuns, x.NumeroCours);
    } else {
      continue;
    }
    if (!AContexte.Options.Collecter) return;
  }
}

void FaireLienPourSimulation(TBaseXiSco* ABase, const TContexteAnalyseLien& AContexte) {
  const uint32_t p1 = AContexte.Partie1, p2 = AContexte.Partie2;
  if (!AContexte.Options.ModeEleves) {
    if (ABase->XiRelationPartiesDeClasse()->ExisteRelation(p1, p2)) return;
    uint32_t n = 0;
    ServiceRequis<IServiceRelationPartiesDeClasse>(ABase)->Creer(p2, p1, AContexte.GAEV, true, n);
    return;
  }
  // A pupil of no one, named by a fresh GUID: it never outlives the
  // simulation.
  uint32_t LEleve = 0;
  ServiceRequis<IServiceEleve>(ABase)->Creer(NouveauGUID().VersTexte(), UString(), TDateTime(0.0),
                                             LEleve);
  IPtr<IServiceRelationRessourceEleveSco> s =
      ServiceRequis<IServiceRelationRessourceEleveSco>(ABase);
  for (uint32_t p : {p1, p2}) {
    uint32_t n = 0;
    s->CreerAvecDates(p, TypeGenreRessource::PartieDivision, LEleve, AContexte.Options.Debut,
                      AContexte.Options.Fin, n);
  }
}

void ControlerLienParties(TBaseXiSco* ABase, uint32_t AP1, uint32_t AP2,
                          const TOptionsControleLien& AOptions,
                          std::map<uint32_t, TypeDomaine>* AForcees) {
  TControleLien(ABase, AP1, AP2, AOptions).Executer(AForcees);
}

}  // namespace tessaron

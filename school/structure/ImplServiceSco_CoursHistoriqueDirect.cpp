/*
 * Divides a normal course's weeks between the course itself, copies of it and cancellations, and
 * takes that division back. Historiser leaves the week arithmetic to HistoriserCours, while
 * Supprimer undoes one copy and puts a cancellation on the normal courses behind it.
 * OublierHistorisations undoes one normal course through Supprimer, and SupprimerLesHistorisations
 * does this over the whole base. They share the base's substitute relations and cancellations,
 * which SemainesSubstituees reads to find the weeks already lost. Operations call each other
 * inside open transaction scopes, and each scope reaches Valider only after its last write, so an
 * exception leaves before it.
 */
#include "school/structure/ImplServiceSco_CoursHistoriqueDirect.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ProxyServiceCoursTransactionnel.h"
#include "school/base/ServicesInscrits.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

namespace cours_historique {

TS_RESOURCESTRING(RS_SeulCoursNormalPlace, u"Seul un cours normal placé peut devenir historique");
TS_RESOURCESTRING(RS_DoitProvenirCoursAnnuel,
                  u"Un cours historique doit provenir d'un cours annuel");
TS_RESOURCESTRING(RS_AnnulationsSurCoursNormaux,
                  u"Annulations spéciales cacHistorique seulement sur cours normaux");
TS_RESOURCESTRING(RS_ReserveCoursNormal, u"Réservé à un cours normal");
TS_RESOURCESTRING(RS_SubstitutNonCreable, u"Anormal ? substitut pour historique non créable");

// Both states count as placed. Historiser and RendreHistorique rely on this test, and
// HistoriserCours makes no copy when it fails for the model.
bool EstPlace(const TypeCours& c) {
  return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
}
bool EstNormal(const TypeCours& c) {
  return c.StatutCours == TypeStatutCours::EnseignementNormal;
}

}  // namespace cours_historique

using namespace cours_historique;

TServiceCoursHistoriqueDirect::TServiceCoursHistoriqueDirect(
    TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceAccesCoursDirect(AListe, ANetBase, ABase) {}

// Tells the proxy which parameters and results are article numbers, and of which table: courses
// everywhere except the result of AnnulerPourHistorique, which is a cancellation. Methods and
// parameters are named by plain strings, so a rename in the interface must be repeated here. The
// lambda captures the base pointer by value and not this.
void TServiceCoursHistoriqueDirect::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  RecenserProxy(CreerProxyServiceCoursTransactionnel(
      IServiceCoursHistoriqueDirect::IID, B, [B](IInfoServiceInvocable* i) {
        TXiClientServeur_* c = B->XiCours();
        DeclarerSerialisateurNumeroArticle(i, u"Historiser", u"ANumeroCoursModele", c);
        DeclarerSerialisateurNumeroArticle(i, u"Historiser", u"Result.Elements", c);
        DeclarerSerialisateurNumeroArticle(i, u"Supprimer", u"ANumeroCoursHisto", c);
        DeclarerSerialisateurNumeroArticle(i, u"Supprimer", u"ANumeroDeposant", c);
        for (const char16_t* m : {u"AnnulerPourHistorique", u"RendreHistorique"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroCoursNormal", c);
        DeclarerSerialisateurNumeroArticle(i, u"AnnulerPourHistorique", u"Result",
                                           B->XiAnnulationCours());
      }));
}

// Joins the weeks of the substitute relations with those of the cancellations of every cause, then
// clips the union to ADomaine. History cancellations count as well, so weeks settled by an earlier
// historisation come back as lost.
TypeDomaine TServiceCoursHistoriqueDirect::SemainesSubstituees(uint32_t ACours,
                                                               const TypeDomaine& ADomaine) const {
  TypeDomaine r;
  TXiRelationCoursSubstitut* ts = FBase->XiRelationCoursSubstitut();
  for (uint32_t n : ts->ListerRelationsDuCoursNormal(ACours))
    r.AjouterDomaine(ts->Article(n).Domaine);
  TXiAnnulationCours* ta = FBase->XiAnnulationCours();
  for (uint32_t n : ta->ListerAnnulationsDuCours(ACours))
    r.AjouterDomaine(ta->Article(n).DomaineAnnulation);
  return r * ADomaine;
}

// Gives the first history cancellation found, or 0 for none. AnnulerPourHistorique extends this
// one instead of adding a second.
uint32_t TServiceCoursHistoriqueDirect::AnnulationHistorique(uint32_t ACours) const {
  TXiAnnulationCours* t = FBase->XiAnnulationCours();
  for (uint32_t n : t->ListerAnnulationsDuCours(ACours))
    if (t->Article(n).GenreCauseAnnulation == cacHistorique) return n;
  return 0;
}

std::vector<TypeDomaine> TServiceCoursHistoriqueDirect::GroupesDeRessources(
    const TypeCours& ACours, uint32_t ANumero, const TypeDomaine& ADomaine) const {
  // A course that is not normal is not split by resources: all its weeks form one group.
  if (!EstNormal(ACours)) return {ADomaine};
  // A week's key: the resources the course has that week.
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  const std::vector<uint32_t> LRelations = t->ListerRelationsDuCours(ANumero);
  std::map<std::set<std::pair<int, uint32_t>>, TypeDomaine> LGroupes;
  // The map sorts by key, so this list keeps the order in which each resource set first appears;
  // the copies are created in that order.
  std::vector<std::set<std::pair<int, uint32_t>>> LOrdre;
  for (int32_t s : ADomaine.ToDynArray()) {
    std::set<std::pair<int, uint32_t>> LCle;
    for (uint32_t n : LRelations) {
      const TypeRelationCoursRessource& r = t->Article(n);
      if (r.DomaineRelation.Contient(s)) LCle.insert({int(r.GenreRessource), r.NumeroRessource});
    }
    // A new key opens an empty group and a known one is reused, so weeks need not be adjacent.
    // With one teacher in weeks 1 and 3 and another in week 2, the groups are {1, 3} and {2}.
    auto [i, LNouveau] = LGroupes.try_emplace(LCle);
    if (LNouveau) LOrdre.push_back(LCle);
    i->second.AjouterSemaine(s);
  }
  std::vector<TypeDomaine> r;
  for (const auto& k : LOrdre) r.push_back(LGroupes[k]);
  return r;
}

uint32_t TServiceCoursHistoriqueDirect::AnnulerPourHistorique(
    uint32_t ANumeroCoursNormal, const TypeDomaine& ADomaineAnnulation) {
  TypeCours c;
  LireCours(ANumeroCoursNormal, c);
  if (!EstNormal(c)) throw EArgumentInvalide(Charger(RS_AnnulationsSurCoursNormaux));
  // In ModifierDomaine the second argument holds the weeks to take away and the third those to
  // add, so this call only adds. An empty ADomaineAnnulation still returns the existing number.
  if (const uint32_t a = AnnulationHistorique(ANumeroCoursNormal)) {
    ServiceRequis<IServiceAnnulationCoursDirect>(FBase)->ModifierDomaine(a, TypeDomaine(),
                                                                         ADomaineAnnulation);
    return a;
  }
  if (ADomaineAnnulation.EstVide()) return 0;
  uint32_t a = 0;
  ServiceRequis<IServiceAnnulationCoursDirect>(FBase)->Creer(ANumeroCoursNormal, cacHistorique, 0,
                                                             ADomaineAnnulation, a);
  return a;
}

void TServiceCoursHistoriqueDirect::HistoriserCours(uint32_t ACours, const TypeDomaine& E,
                                                    bool AModelePlace,
                                                    std::vector<uint32_t>& ACopies) {
  TypeCours c;
  LireCours(ACours, c);
  // P holds the potential weeks outside the effect weeks E, and T those of them already replaced
  // or cancelled. T is left out of both H and X, so such a week is neither copied nor cancelled a
  // second time.
  const TypeDomaine P = c.DomainePotentiel - E;
  const TypeDomaine T = SemainesSubstituees(ACours, P);
  // H holds the weeks to copy. Example: potential weeks 1 to 10, course weeks 3 to 10, E weeks 6
  // to 10, week 4 already cancelled. P is 1 to 5, T is {4} and H is {3, 5}.
  const TypeDomaine H = AModelePlace ? (c.DomaineCours - E) - T : TypeDomaine();
  // X holds the weeks with neither copy nor earlier loss, clipped to the school year. In the same
  // example it is {1, 2}; with an unplaced model H is empty and X becomes {1, 2, 3, 5}.
  const TypeDomaine X = ((P - H) - T) * FBase->ParametresAnnee()->GetDomaineAnneeScolaire();
  if (!X.EstVide()) AnnulerPourHistorique(ACours, X);
  if (H.EstVide()) return;
  IPtr<IServiceSubstitutDirect> s = ServiceRequis<IServiceSubstitutDirect>(FBase);
  const uint32_t LPlace = FBase->XiCours()->PlaceReelle(c);
  // One copy per resource set, so each copy keeps the same resources over all its weeks.
  for (const TypeDomaine& R : GroupesDeRessources(c, ACours, H)) {
    const uint32_t LCopie =
        s->CreerSubstitutPlace(ACours, R, R, LPlace, c.Duree, cForcerSemainesMemeVerrouillees,
                               TypeDomaine(), cRolePourHistorique, false);
    // Zero means no copy was made. Throwing here leaves Historiser before its Valider, instead of
    // going on with weeks that have no copy.
    if (LCopie == 0) throw EOperationNonApplicable(Charger(RS_SubstitutNonCreable));
    s->TransfererAmenagementsCours(ACours, LCopie, R, cTransfertHistorisation);
    ACopies.push_back(LCopie);
  }
}

std::vector<uint32_t> TServiceCoursHistoriqueDirect::Historiser(
    uint32_t ANumeroCoursModele, const TypeDomaine& ADomaineEffet,
    const TypeOptionsHistorisation& AOptions) {
  ControlerReference(FBase->XiCours(), ANumeroCoursModele, false);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // Done before the model is read, so that m reflects what the removal wrote. It covers the effect
  // weeks, those the normal course keeps for itself. With this option, a model that is not normal
  // is already refused inside the call.
  if (AOptions.Contient(cHistoAvecOubli)) OublierHistorisations(ANumeroCoursModele, ADomaineEffet);
  TypeCours m;
  LireCours(ANumeroCoursModele, m);
  if (!EstNormal(m)) throw EArgumentInvalide(Charger(RS_DoitProvenirCoursAnnuel));
  std::vector<uint32_t> LCopies;
  if (AOptions.Contient(cHistoMemeSiNonPlace) || EstPlace(m)) {
    // A father is handled through its sons and is not copied itself; any other course stands alone
    // in the list.
    const std::vector<uint32_t> LCours = m.Parente == TypeParenteCours::CoursPere
                                             ? FBase->XiCours()->ListerCoursFils(ANumeroCoursModele)
                                             : std::vector<uint32_t>{ANumeroCoursModele};
    // The placement passed on is the model's, so for a father it decides for all its sons.
    for (uint32_t c : LCours) HistoriserCours(c, ADomaineEffet, EstPlace(m), LCopies);
  }
  LPortee.Valider();
  return LCopies;
}

void TServiceCoursHistoriqueDirect::RendreHistorique(uint32_t ANumeroCoursNormal,
                                                     const TypeDomaine& ADomaineValide) {
  ControlerReference(FBase->XiCours(), ANumeroCoursNormal, false);
  TypeCours x;
  LireCours(ANumeroCoursNormal, x);
  if (!EstNormal(x) || !EstPlace(x)) throw EArgumentInvalide(Charger(RS_SeulCoursNormalPlace));
  // V holds the requested weeks the course really has, and W those it has not lost. With
  // ADomaineValide 1 to 6, course weeks 4 to 10 and week 5 cancelled, V is 4 to 6 and W is {4, 6}.
  const TypeDomaine V = ADomaineValide * x.DomaineCours;
  const TypeDomaine W = V - SemainesSubstituees(ANumeroCoursNormal, V);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  if (W.EstVide()) {
    // No week is left to keep, so the course is deleted. The sons go first: one that still has
    // weeks becomes a simple course without father before its father is deleted. Each son must
    // itself be normal and placed, otherwise the call throws.
    if (x.Parente == TypeParenteCours::CoursPere)
      for (uint32_t f : FBase->XiCours()->ListerCoursFils(ANumeroCoursNormal))
        RendreHistorique(f, ADomaineValide);
    // Code 3: the locked courses too, and over the closed weeks.
    const TypeOptionsSuppressionCours LOptions{cAutoriserSuppressionVerrouilles,
                                               cSupprimerAussiSurDomaineCloture};
    const std::vector<uint32_t> LListe{ANumeroCoursNormal};
    ServiceRequis<IServiceCours>(FBase)->Supprimer(TypeDateEffet(), LListe, LOptions);
    LPortee.Valider();
    return;
  }
  // Computed while x still holds its own period, week choice and alternation, which the next lines
  // overwrite.
  x.Place = FBase->XiCours()->PlaceReelle(x);
  x.StatutCours = TypeStatutCours::EnseignementHistorique;
  x.Periode = TypeGenrePeriode::SemaineAB;
  // The potential weeks shrink to the ones the course was placed on; ModifierDomaineSubstitut then
  // narrows the course to W.
  x.DomainePotentiel = x.DomaineCours;
  x.Parente = TypeParenteCours::CoursSimple;
  x.NumeroCoursPere = 0;
  x.ChoixSemaine =
      TypeChoixSemaine{static_cast<TypeSemaineFrequence>(0), static_cast<TypeSemaineFrequence>(1)};
  x.Etat = TypeEtatCours::Pose;
  x.ModeRepartition = x.ModeRepartitionReel = TypeModeRepartition::Aucun;
  // The predefined alternation of rank 1.
  x.NumeroAlternance =
      FBase->XiAlternance()->GetNumeroStd(static_cast<TypeOrigineCreationAlternance>(1));
  x.NumeroCalendrier = 0;
  DoModifierCours(ANumeroCoursNormal, x);
  IPtr<IServiceSubstitutDirect> s = ServiceRequis<IServiceSubstitutDirect>(FBase);
  s->ModifierDomaineSubstitut(ANumeroCoursNormal, W);
  // Passing the cancellation's whole domain as the weeks to take away empties it. W already leaves
  // those weeks out, so the historical course does not regain them.
  if (const uint32_t a = AnnulationHistorique(ANumeroCoursNormal))
    ServiceRequis<IServiceAnnulationCoursDirect>(FBase)->ModifierDomaine(
        a, FBase->XiAnnulationCours()->Article(a).DomaineAnnulation, TypeDomaine());
  s->CompacterSubstitut(ANumeroCoursNormal);
  LPortee.Valider();
}

void TServiceCoursHistoriqueDirect::Supprimer(uint32_t ANumeroCoursHisto,
                                              const TypeDomaine& ASurDomaine,
                                              uint32_t ANumeroDeposant, bool AConserverAnnulation) {
  TypeCours h;
  LireCours(ANumeroCoursHisto, h);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // The normal courses it stands for, read before their relations go.
  TXiRelationCoursSubstitut* ts = FBase->XiRelationCoursSubstitut();
  std::vector<uint32_t> LNormaux;
  // A normal course may appear in several relations but is kept once, at its first position, which
  // decides who receives the memos and workbook entries.
  for (uint32_t n : ts->ListerRelationsDuCoursSubstitut(ANumeroCoursHisto)) {
    const uint32_t c = ts->Article(n).NumeroCoursNormal;
    if (std::find(LNormaux.begin(), LNormaux.end(), c) == LNormaux.end()) LNormaux.push_back(c);
  }
  ServiceRequis<IServiceRelationCoursSubstitut>(FBase)->EnleverSubstituts(
      ANumeroCoursHisto, ASurDomaine, ANumeroDeposant);
  // Uses the weeks h had when read, before the removals below. With ASurDomaine 10 to 20 and a
  // copy running weeks 5 to 12, W is 10 to 12.
  const TypeDomaine W = ASurDomaine * h.DomaineCours;
  TypeDomaine LFairePlace;
  for (size_t i = 0; i < LNormaux.size(); ++i) {
    const uint32_t N = LNormaux[i];
    // Memos and workbook entries can only move once, so the first normal course gets them all; the
    // others get just their cancellation.
    if (i == 0) {
      ServiceRequis<IServiceMemoCours>(FBase)
          ->TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
              ANumeroCoursHisto, ASurDomaine, N, ASurDomaine);
      IPtr<IServiceCahierDeTexte> LCahiers = ServiceRequis<IServiceCahierDeTexte>(FBase);
      std::vector<uint32_t> LEntrees;
      LCahiers->DetacherCDTsDuCours(ANumeroCoursHisto, ASurDomaine, LEntrees);
      for (uint32_t e : LEntrees) LCahiers->RattacherAuCours(e, N, false);
    }
    // The normal course must not start running again on W by itself, so either branch cancels it
    // there. Only the make-room weeks are gathered for the update at the end.
    if (AConserverAnnulation) {
      AnnulerPourHistorique(N, W);
    } else {
      ServiceRequis<IServiceAnnulationCours>(FBase)->AjouterPourLeCours(N, cacPourFairePlace, 0, W);
      LFairePlace.AjouterDomaine(W);
    }
  }
  ServiceRequis<IServiceSubstitutDirect>(FBase)->EnleverDomaineSubstitut(
      ANumeroCoursHisto, ASurDomaine, ANumeroDeposant, cForcerSemainesMemeVerrouillees);
  // Runs once for all the normal courses, after the copy has given up its weeks.
  if (!AConserverAnnulation)
    ServiceRequis<IServiceSubstitut>(FBase)->MettreAJourAnnulationsPourFairePlace(LFairePlace);
  LPortee.Valider();
}

void TServiceCoursHistoriqueDirect::OublierHistorisations(uint32_t ACoursNormal,
                                                          const TypeDomaine& ASurDomaine) {
  ControlerReference(FBase->XiCours(), ACoursNormal, false);
  TypeCours n;
  LireCours(ACoursNormal, n);
  if (!EstNormal(n)) throw EArgumentInvalide(Charger(RS_ReserveCoursNormal));
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TXiRelationCoursSubstitut* ts = FBase->XiRelationCoursSubstitut();
  // Gathered before any removal, because Supprimer changes the relations this loop reads. A copy
  // met through several relations is listed once.
  std::vector<uint32_t> LHistoriques;
  for (uint32_t r : ts->ListerRelationsDuCoursNormalSurDomaine(ACoursNormal, ASurDomaine)) {
    const uint32_t h = ts->Article(r).NumeroCoursSubstitut;
    const TypeCours* c = FBase->XiCours()->TrouverArticle(h);
    if (c && c->StatutCours == TypeStatutCours::EnseignementHistorique &&
        std::find(LHistoriques.begin(), LHistoriques.end(), h) == LHistoriques.end())
      LHistoriques.push_back(h);
  }
  for (uint32_t h : LHistoriques) Supprimer(h, ASurDomaine, ACoursNormal, false);
  TXiAnnulationCours* ta = FBase->XiAnnulationCours();
  TypeDomaine LFairePlace;
  for (uint32_t a : ta->ListerAnnulationsDuCoursSurDomaine(ACoursNormal, ASurDomaine)) {
    const TypeAnnulationCours& r = ta->Article(a);
    if (r.GenreCauseAnnulation != cacHistorique) continue;
    // D is computed before the writes, and r is not read after them. With a history cancellation
    // on weeks 1 to 10 and ASurDomaine 8 to 20, D is 8 to 10 and weeks 1 to 7 stay cancelled for
    // history.
    const TypeDomaine D = r.DomaineAnnulation * ASurDomaine;
    // The make-room cancellation is added before the history one shrinks, so these weeks stay
    // cancelled in between.
    ServiceRequis<IServiceAnnulationCours>(FBase)->AjouterPourLeCours(ACoursNormal,
                                                                      cacPourFairePlace, 0, D);
    LFairePlace.AjouterDomaine(D);
    ServiceRequis<IServiceAnnulationCoursDirect>(FBase)->ModifierDomaine(a, ASurDomaine,
                                                                         TypeDomaine());
  }
  if (!LFairePlace.EstVide())
    ServiceRequis<IServiceSubstitut>(FBase)->MettreAJourAnnulationsPourFairePlace(LFairePlace);
  LPortee.Valider();
}

void TServiceCoursHistoriqueDirect::SupprimerLesHistorisations(const TypeDomaine& ASurDomaine) {
  // Leaves before the transaction opens and the locks are taken.
  if (ASurDomaine.EstVide()) return;
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // Both locks held for the whole run, given back on every exit.
  TGardesLot LGardes(FBase);
  TXiCours* t = FBase->XiCours();
  // Works on the list of numbers and looks each course up again, since an earlier turn may have
  // deleted it. Fathers are skipped; their sons are visited as courses of their own.
  for (uint32_t c : t->GetNumerosArticles()) {
    const TypeCours* r = t->TrouverArticle(c);
    if (r && EstNormal(*r) && r->Parente != TypeParenteCours::CoursPere)
      OublierHistorisations(c, ASurDomaine);
  }
  // Lists the courses afresh and takes the historical ones that remain, including those no
  // relation ties to a normal course. For these, Supprimer has no course to cancel or to give
  // memos to and just removes the weeks.
  for (uint32_t c : t->GetNumerosArticles()) {
    const TypeCours* r = t->TrouverArticle(c);
    if (r && r->StatutCours == TypeStatutCours::EnseignementHistorique)
      Supprimer(c, ASurDomaine, 0, false);
  }
  LPortee.Valider();
}

TS_INSCRIRE_SERVICE(TServiceCoursHistoriqueDirect);

}  // namespace tessaron

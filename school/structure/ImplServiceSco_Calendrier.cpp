// The calendars service of a base (IServiceCalendrier). A calendar is created
// at a free rank (0: after the last; a rank another holds is refused by the
// table's rank index) with the annual relations of its calendar; the one of
// rank 1 is given to the classes and courses without a calendar. A deletion
// hands the calendar's availabilities, periods, relations, classes, courses
// and publications on, then closes up the ranks after it; a change of model
// deletes without renumbering and creates the new calendar at the same rank.
// A cut takes weeks out of the period of the calendar that holds them into a
// new period (CalendrierRegles.h: its colour and the two labels). The other
// services are found at each call and needed only when there is something to
// hand them. Main thread only.
#include <algorithm>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "invocation/InvocateurMultipleCS.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/NotifSco_Cache.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "school/interfaces/structure/ServiceSco_Calendrier.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_PeriodeCalendrier.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/structure/CalendrierRegles.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_calendrier {

TS_RESOURCESTRING(RS_CalendrierInexistant, u"Erreur calendrier inexistant");
TS_RESOURCESTRING(RS_DomaineVide, u"Le domaine spécifié est vide");
TS_RESOURCESTRING(RS_PeriodeExisteDeja, u"La période spécifiée existe déjà sur ce calendrier");
TS_RESOURCESTRING(RS_PasUneScission,
                  u"Le domaine spécifié n'est pas une scission de période existante");
// Raised as the last step of LibererCalendrier, once the other hand-overs have been made. Those
// steps therefore count on the surrounding transaction to be undone.
TS_RESOURCESTRING(RS_PublicationsNonSupprimables,
                  u"Le calendrier a des publications, que le serveur ne sait pas encore supprimer");

constexpr auto& Calendriers = TableSco<&TBaseXiSco::XiCalendrier>;
constexpr auto& Periodes = TableSco<&TBaseXiSco::XiPeriodeCalendrier>;

// Own methods reach Creer and CreerCalendrierEtPeriodes through the registered service rather than
// on this. Creer is a declared operation with no body in TMethodesCalendrier, and its hooks
// DonnerRang and CreerAnnuelles belong to the declaration.
IPtr<IServiceCalendrier> Moi(TBaseXiSco* B) {
  return ServiceRequis<IServiceCalendrier>(B);
}
IPtr<IServicePeriodeCalendrier> ServicePeriodes(TBaseXiSco* B) {
  return ServiceRequis<IServicePeriodeCalendrier>(B);
}
IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> Relations(TBaseXiSco* B) {
  return ServiceRequis<IServiceRelationAlternancePeriodeCalendrierCalendrier>(B);
}

// The periods of the calendar, each once, in the order of its relations.
std::vector<uint32_t> PeriodesEnOrdreDesRelations(TBaseXiSco* B, uint32_t C) {
  TXiRelationAlternancePeriodeCalendrierCalendrier* r =
      B->XiRelationAlternancePeriodeCalendrierCalendrier();
  std::vector<uint32_t> LPeriodes;
  for (uint32_t n : r->ListerRelationsDeCalendrier(C)) {
    const uint32_t p = r->Article(n).NumeroPeriodeCalendrier;
    // Number 0 means no period and is skipped. Relations naming periods 5, 3, 0, 5 give {5, 3}.
    // The order counts: CouleurDeSemaine and the cut both take the first period that matches.
    if (p && std::find(LPeriodes.begin(), LPeriodes.end(), p) == LPeriodes.end())
      LPeriodes.push_back(p);
  }
  return LPeriodes;
}

// A calendar of rank 1 goes to the classes (but the default one) and the
// courses that have none.
void AppliquerPremierCalendrier(TBaseXiSco* B, uint32_t C) {
  // Callers apply this rule after each creation or change of rank without testing the rank
  // themselves. The rank is read back from the table, so one that DonnerRang filled in is seen
  // too.
  if (B->XiCalendrier()->GetRang(C) != 1) return;
  TXiClasse* t = B->XiClasse();
  std::vector<uint32_t> LClasses = t->ListerClassesDeCalendrier(0);
  std::erase(LClasses, t->NumeroClasseVide());
  // A refused class does not stop the others: it merely stays without a calendar, which is a valid
  // state. LibererCalendrier uses OOT_AnnulerSiErreur instead, because there a class left behind
  // would name a deleted calendar.
  if (!LClasses.empty())
    ServiceRequis<IServiceClasse>(B)->ModifierCalendrierPreferentielTableau(LClasses, C,
                                                                            OOT_ContinuerSiErreur);
  const std::vector<uint32_t> LCours = B->XiCours()->ListerCoursDeCalendrier(0);
  if (!LCours.empty()) ServiceRequis<IServiceCours>(B)->ModifierCalendrier(LCours, C);
}

// Rank 0: after the last calendar.
void DonnerRang(TAppelDeclare& AAppel) {
  auto* c = static_cast<TypeCalendrier*>(AAppel.Enregistrement);
  // Count plus one is free only while the ranks run from 1 without a gap, which Renumeroter
  // maintains after a deletion: three calendars give rank 4. Inside ChangerModele there is a gap.
  // With ranks 1, 2, 3 and 2 just deleted, the count would give 3, already held, so that method
  // passes the old rank explicitly.
  if (c->Rang == 0) c->Rang = uint32_t(AAppel.Base->XiCalendrier()->IndexRang()->NbNumeros()) + 1;
}

// The annual relations tie the whole-year period to the calendar: nothing
// to tie without that period.
void CreerAnnuelles(TAppelDeclare& AAppel) {
  // Runs after the creation because the relations need the number of the new calendar.
  TXiPeriodeCalendrier* p = AAppel.Base->XiPeriodeCalendrier();
  if (p->ArticleExiste(p->NumeroAnneeComplete()))
    Relations(AAppel.Base)->CreerAnnuellesCalendrier(AAppel.Numero);
}

// Deletion steps before the article goes: what refers to the calendar is
// handed on or moved to the first other calendar.
void LibererCalendrier(TBaseXiSco* B, uint32_t C, TypeModeleCalendrier AModele) {
  // Chosen while the calendar is still in the table. Its classes and courses both go to this same
  // replacement.
  const uint32_t LRemplacant = B->XiCalendrier()->GetAutreCalendrier(C);
  if (B->XiDisponibilite()->NbArticles() > 0)
    ServiceRequis<IServiceDisponibilite>(B)->SupprimerAvantSuppressionPeriode(C);
  TXiPeriodeCalendrier* p = B->XiPeriodeCalendrier();
  // The periods must be listed before the relations are deleted, since it is the relations that
  // tie a period to a calendar. The whole-year period is taken out of the list because
  // CreerAnnuelles ties that same article to each calendar created.
  std::vector<uint32_t> LPeriodes =
      B->XiRelationAlternancePeriodeCalendrierCalendrier()->PeriodesPropresAuCalendrier(C);
  std::erase(LPeriodes, p->NumeroAnneeComplete());
  if (!LPeriodes.empty()) ServicePeriodes(B)->SupprimerTableau(LPeriodes, OOT_AnnulerSiErreur);
  // Listed only now, after the periods have gone: deleting a period may take its relations along,
  // and a list made earlier could then hold numbers that no longer exist.
  const std::vector<uint32_t> LRelations =
      B->XiRelationAlternancePeriodeCalendrierCalendrier()->ListerRelationsDeCalendrier(C);
  if (!LRelations.empty()) Relations(B)->SupprimerTableau(LRelations, OOT_AnnulerSiErreur);
  // Empties the weeks of the predefined alternations from ADe to AA, both included, so the origins
  // between the two must be consecutive in the enumeration. An absent alternation or one already
  // empty is passed over, and the alternation service is looked up only when there is a change to
  // make.
  auto Vider = [&](TypeOrigineCreationAlternance ADe, TypeOrigineCreationAlternance AA) {
    TXiAlternance* a = B->XiAlternance();
    for (int o = ADe; o <= AA; ++o) {
      const uint32_t n = a->GetNumeroStd(TypeOrigineCreationAlternance(o));
      if (a->ArticleExiste(n) && !a->Article(n).DomaineAlternance.EstVide())
        ServiceRequis<IServiceAlternance>(B)->ModifierDomaineAlternance(n, TypeDomaine());
    }
  };
  // Only these two models have predefined alternations to empty here. The articles themselves
  // stay, with no weeks, and can be filled again later.
  if (AModele == TypeModeleCalendrier::Trimestriel) Vider(OCA_PreSiTrim_T1, OCA_PreSiTrim_T23);
  if (AModele == TypeModeleCalendrier::Semestriel) Vider(OCA_PreSiSem_S1, OCA_PreSiSem_S2);
  // Must come before the article is deleted, or the classes would name a calendar that no longer
  // exists. One refusal cancels the whole change.
  const std::vector<uint32_t> LClasses = B->XiClasse()->ListerClassesDeCalendrier(C);
  if (!LClasses.empty())
    ServiceRequis<IServiceClasse>(B)->ModifierCalendrierPreferentielTableau(LClasses, LRemplacant,
                                                                            OOT_AnnulerSiErreur);
  const std::vector<uint32_t> LCours = B->XiCours()->ListerCoursDeCalendrier(C);
  // Refusals are collected by the facade, not raised.
  if (!LCours.empty()) ServiceRequis<IServiceCours>(B)->ModifierCalendrier(LCours, LRemplacant);
  if (!B->XiPublication()->ListerParCalendrier(C).empty())
    throw EOperationNonApplicable(Charger(RS_PublicationsNonSupprimables));
}

void AvantSuppression(TAppelDeclare& AAppel) {
  LibererCalendrier(AAppel.Base, AAppel.Numero,
                    static_cast<const TypeCalendrier*>(AAppel.Enregistrement)->ModeleCalendrier);
}

// The calendars after the freed rank close up, each taking the rank freed
// before it (and the first-calendar rule when that is 1).
void Renumeroter(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  TXiCalendrier* t = B->XiCalendrier();
  // The record passed to the hook still carries the rank of the deleted calendar, although the
  // article has left the table.
  uint32_t LLibre = static_cast<const TypeCalendrier*>(AAppel.Enregistrement)->Rang;
  // The numbers are collected first and changed afterwards: Modifier moves entries in the very
  // rank index this loop walks by position.
  std::vector<uint32_t> LSuivants;
  for (int32_t k = 1; k <= t->IndexRang()->NbNumeros(); ++k) {
    const uint32_t n = t->GetNumeroALaPosition(uint32_t(k));
    if (t->GetRang(n) > LLibre) LSuivants.push_back(n);
  }
  // Going up in rank order keeps each target free, as the table refuses a rank that is held. With
  // ranks 1, 2, 3, 4 and 2 deleted, 3 becomes 2 and frees 3, then 4 becomes 3. When rank 1 is
  // deleted, the next calendar takes it and AppliquerPremierCalendrier gives it the classes and
  // courses without one.
  for (uint32_t n : LSuivants) {
    TypeCalendrier c = t->Article(n);
    const uint32_t LAncien = c.Rang;
    c.Rang = LLibre;
    t->Modifier(n, c);
    AppliquerPremierCalendrier(B, n);
    LLibre = LAncien;
  }
}

// The colour of the period holding the week (0: none or outside 1..52).
TColor CouleurDeSemaine(TBaseXiSco* B, const std::vector<uint32_t>& APeriodes, int32_t ASemaine) {
  // When periods overlap, the first in the given order decides. A period whose own colour is 0
  // cannot be told from no period, and CouleurPour ignores it.
  for (uint32_t p : APeriodes) {
    const TypePeriodeCalendrier& a = B->XiPeriodeCalendrier()->Article(p);
    if (a.DomainePeriode.Contient(ASemaine)) return a.Couleur;
  }
  return 0;
}

// Gathers the colours used in the calendar and those of the periods on either side of the weeks,
// then leaves the choice to CouleurNouvellePeriode. For weeks 10 to 14 the neighbours are the
// periods holding weeks 9 and 15. Gaps inside the domain are not looked at.
TColor CouleurPour(TBaseXiSco* B, uint32_t C, const TypeDomaine& ADomaine) {
  const std::vector<uint32_t> LPeriodes = PeriodesEnOrdreDesRelations(B, C);
  std::vector<TColor> LCouleurs;
  for (uint32_t p : LPeriodes) LCouleurs.push_back(B->XiPeriodeCalendrier()->Article(p).Couleur);
  std::vector<TColor> LVoisines;
  // An empty domain has no first or last week to start from. It can occur when a cut takes all the
  // weeks and the remainder passed here is empty.
  if (!ADomaine.EstVide()) {
    for (int32_t s : {ADomaine.PremiereSemaine() - 1, ADomaine.DerniereSemaine() + 1})
      if (const TColor c = CouleurDeSemaine(B, LPeriodes, s)) LVoisines.push_back(c);
  }
  return CouleurNouvellePeriode(LCouleurs, LVoisines);
}

// Holds the operations that need code of their own; Creer, ModifierLibelle and Supprimer are
// described in the declaration below. Each method that writes opens a transaction scope and calls
// Valider as its last write step, so an exception on the way leaves the scope unvalidated.
class TMethodesCalendrier : public TObjetInterfacable, public TNonApplicable_IServiceCalendrier {
 public:
  TS_CLASSE(TMethodesCalendrier, TObjetInterfacable)
  TS_INTERFACES(IServiceCalendrier)
  explicit TMethodesCalendrier(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void CreerCalendrierEtPeriodes(const TypeModeleCalendrier& AModele, uint32_t ARang,
                                 uint32_t& ANumeroCree) override {
    // Cleared first and set only after Valider, so a caller never receives the number of a
    // calendar whose creation failed.
    ANumeroCree = 0;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TXiCalendrier* t = B->XiCalendrier();
    // The test tells whether a Personnalise calendar already bears the label. Only that model is
    // searched, whatever AModele is, and the 2 matches both fields of the key, model and label.
    const UString LNom = NomNouveauCalendrier(AModele, [&](const UString& n) {
      TypeCalendrier LCle;
      LCle.ModeleCalendrier = TypeModeleCalendrier::Personnalise;
      LCle.Libelle = n;
      return !t->IndexModeleLibelle()->ChercherNumeros(&LCle, 2).empty();
    });
    uint32_t C = 0;
    // Creer comes first because the periods need the calendar's number. Its hooks settle rank 0
    // and add the annual relations.
    Moi(B)->Creer(LNom, AModele, ARang, C);
    TParametresAnnee* a = B->ParametresAnnee();
    TypeDomainesFrequences LFrequences;
    a->GetDomainesFrequences(LFrequences);
    ServicePeriodes(B)->CreerPourCalendrier(AModele, C, a->GetDateDebutPremiereSemaine(),
                                            a->GetDateFinDerniereSemaine(), LFrequences);
    AppliquerPremierCalendrier(B, C);
    LPortee.Valider();
    ANumeroCree = C;
  }

  void ReinitialiserDeModele(const TypeModeleCalendrier& AModele, TDateTime APremiereDate,
                             TDateTime ADerniereDate,
                             const std::vector<TypeDomaine>& ADomainesFrequences) override {
    using enum TypeModeleCalendrier;
    // Only these three models can be rebuilt; any other is refused before anything is read or
    // changed.
    if (AModele != Trimestriel && AModele != Semestriel && AModele != Hebdomadaire)
      throw EResultat(Nouveau<TResultatBaseModificationElementImpossible>());
    const uint32_t C = B->XiCalendrier()->GetCalendrierDuModele(AModele);
    if (!C) throw EResultat(Nouveau<TResultatBaseArticleInexistant>());
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TXiRelationAlternancePeriodeCalendrierCalendrier* r =
        B->XiRelationAlternancePeriodeCalendrierCalendrier();
    // Periods shared with other calendars are detached from them first, because the list of
    // periods belonging to this calendar alone, read just after, decides what is deleted.
    for (uint32_t p : r->PeriodesDuCalendrier(C, 1))
      ServicePeriodes(B)->DetacherDesAutresCalendriers(p, C);
    std::vector<uint32_t> LPeriodes = r->PeriodesPropresAuCalendrier(C);
    std::erase(LPeriodes, B->XiPeriodeCalendrier()->NumeroAnneeComplete());
    if (!LPeriodes.empty()) ServicePeriodes(B)->SupprimerTableau(LPeriodes, OOT_AnnulerSiErreur);
    const std::vector<uint32_t> LRelations = r->ListerRelationsDeCalendrier(C);
    if (!LRelations.empty()) Relations(B)->SupprimerTableau(LRelations, OOT_AnnulerSiErreur);
    ServicePeriodes(B)->CreerPourCalendrier(AModele, C, APremiereDate, ADerniereDate,
                                            ADomainesFrequences);
    // The deletion above took the annual relations as well. The calendar itself was not recreated,
    // so the Creer hook does not run and they must be made again here.
    Relations(B)->CreerAnnuellesCalendrier(C);
    // Has to come last: an alternation counts as unused only if no calendar-period relation names
    // it. The old relations must be gone and the new ones in place before the test means anything.
    ServiceRequis<IServiceAlternance>(B)->SupprimerpourCalendrierhebdoInutilisees();
    LPortee.Valider();
  }

  void MettreAJourHebdomadaireSurChangementFrequences() override {
    // A base without a weekly calendar has nothing to update, and this is not an error.
    const uint32_t C = B->XiCalendrier()->GetCalendrierDuModele(TypeModeleCalendrier::Hebdomadaire);
    if (!C) return;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t p :
         B->XiRelationAlternancePeriodeCalendrierCalendrier()->PeriodesDuCalendrier(C, 1))
      ServicePeriodes(B)->MettreAJourHebdoSelonFrequence(p);
    LPortee.Valider();
  }

  void ChangerModele(uint32_t C, const TypeModeleCalendrier& AModele,
                     uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    TXiCalendrier* t = B->XiCalendrier();
    if (!C || !t->ArticleExiste(C)) throw EArgumentInvalide(Charger(RS_CalendrierInexistant));
    // A copy, not a reference: the rank and the model are still needed after the article has been
    // deleted.
    const TypeCalendrier LAncien = t->Article(C);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // Closed weeks are filed under the rank, not the calendar number. Without this the new
    // calendar, which takes the same rank, would inherit those of the old one.
    B->RequetesDomaines()->SetDomaineClotures(LAncien.Rang, TypeDomaine());
    // Classes and courses move to the replacement calendar here and are not brought back. The new
    // calendar receives only those without one, and only at rank 1.
    LibererCalendrier(B, C, LAncien.ModeleCalendrier);
    // Deletes in the table directly, so neither hook of Supprimer runs: the release was done just
    // above, and Renumeroter would fill the rank that the new calendar needs.
    t->Supprimer(C);
    Moi(B)->CreerCalendrierEtPeriodes(AModele, LAncien.Rang, ANumeroCree);
    LPortee.Valider();
  }

  void ScinderNouvellePeriode(uint32_t C, const UString& ALibelle, const TypeDomaine& ADomaine,
                              uint32_t& ANumeroPeriodeCreee) override {
    ANumeroPeriodeCreee = 0;
    if (ADomaine.EstVide()) throw EArgumentInvalide(Charger(RS_DomaineVide));
    TCustomXi::VerifierArticleExiste(B->XiCalendrier(), C, false);
    TXiPeriodeCalendrier* t = B->XiPeriodeCalendrier();
    const std::vector<uint32_t> LPeriodes = PeriodesEnOrdreDesRelations(B, C);
    uint32_t LSource = 0;
    // The loop goes on after finding a source, so that an identical period further on is still
    // refused. With periods 1-10 and 11-20, weeks 5-8 cut the first, 1-10 already exists, and 8-12
    // fits in neither and is refused.
    for (uint32_t p : LPeriodes) {
      const TypeDomaine& d = t->Article(p).DomainePeriode;
      if (d == ADomaine) throw EArgumentInvalide(Charger(RS_PeriodeExisteDeja));
      if (!LSource && ADomaine <= d) LSource = p;
    }
    if (!LPeriodes.empty() && !LSource) throw EArgumentInvalide(Charger(RS_PasUneScission));

    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    IPtr<IServicePeriodeCalendrier> s = ServicePeriodes(B);
    // Reached only when the calendar has no period at all. A clone of the whole year becomes the
    // source, and its colour is chosen for the weeks it will keep after the cut: for a cut of
    // weeks 1-10, those from 11 on.
    if (!LSource) {
      const TypeDomaine LReste = TypeDomaine::DepuisValeur(TypeDomaine::Masque) - ADomaine;
      s->CreerCloneAnneeComplete(C, CouleurPour(B, C, LReste), LSource);
    } else {
      std::vector<uint32_t> LAutres =
          B->XiRelationAlternancePeriodeCalendrierCalendrier()->CalendriersDeLaPeriode(LSource);
      std::erase(LAutres, C);
      std::erase(LAutres, 0u);
      // The source also serves other calendars, whose weeks must not change. The cut is then made
      // on a duplicate for this calendar, and everything below works on that copy.
      if (!LAutres.empty()) {
        uint32_t LCopie = 0;
        s->Dupliquer(LSource, C, false, LCopie);
        LSource = LCopie;
      }
    }
    // Copied before the source is changed: its full domain, labels and abbreviation are needed
    // below, after the article has been altered.
    const TypePeriodeCalendrier LAvant = t->Article(LSource);
    s->ForcerModifierDomaine(LSource, LAvant.DomainePeriode - ADomaine);

    TypePeriodeCalendrier LNouvelle;
    t->ValeursParDefaut(LNouvelle);
    LNouvelle.DomainePeriode = ADomaine;
    // A given label is abbreviated to its last two characters, or kept whole if it has no more:
    // "Zone B" gives " B", and "T1" stays "T1". The source then keeps its own names.
    if (!ALibelle.empty()) {
      LNouvelle.Libelle = LNouvelle.LibelleRacine = ALibelle;
      LNouvelle.Abreviation =
          ALibelle.size() <= 2 ? ALibelle : ALibelle.substr(ALibelle.size() - 2);
    } else {
      // Without a label both parts keep the source's name and are told apart by suffixes, one form
      // for the new period and the other for the source further down. The root label stays without
      // a suffix.
      LNouvelle.Libelle = LAvant.Libelle;
      LNouvelle.LibelleRacine = LAvant.LibelleRacine;
      LNouvelle.Abreviation = LAvant.Abreviation;
      SuffixerLibelle(LNouvelle.Libelle, LNouvelle.Abreviation, false);
    }
    // The source has already given up its weeks. If 5-8 are cut out of 1-10, weeks 4 and 9 still
    // belong to it, so its colour counts as a neighbour on both sides.
    LNouvelle.Couleur = CouleurPour(B, C, ADomaine);
    s->ForcerCreerSurModele(LNouvelle, 0, ANumeroPeriodeCreee);
    CopierRelations(C, LSource, ANumeroPeriodeCreee);
    if (ALibelle.empty()) {
      UString LLibelle = LAvant.Libelle, LAbreviation = LAvant.Abreviation;
      SuffixerLibelle(LLibelle, LAbreviation, true);
      s->ModifierLibelle(LSource, LLibelle);
      s->ModifierAbreviation(LSource, LAbreviation);
    }
    LPortee.Valider();
    // Sent only after Valider, so that the caches reload the finished state and a failed cut
    // notifies nobody.
    B->GestionnaireInvocateurs()
        ->GetInvocateurMultipleType<INotifieurCSCache>()
        ->GetInvocateur()
        ->ApresModificationPeriodes();
  }

 private:
  // The alternations of the source period in the calendar, given to the new
  // one as user rows.
  void CopierRelations(uint32_t C, uint32_t ADepuis, uint32_t AVers) {
    TXiRelationAlternancePeriodeCalendrierCalendrier* r =
        B->XiRelationAlternancePeriodeCalendrierCalendrier();
    for (uint32_t n : r->ListerRelationsDePeriodeEtCalendrier(ADepuis, C)) {
      const uint32_t a = r->Article(n).NumeroAlternance;
      // An alternation already tied to the new period in this calendar is passed over, so running
      // through several source rows for the same alternation creates no duplicate.
      if (r->ChercherRelationParAlternancePeriodeCalendrier(a, AVers, C)) continue;
      uint32_t LCree = 0;
      Relations(B)->Creer(OCRAPCC_Utilisateur, a, AVers, C, LCree);
    }
  }

  // Not owned; the base must outlive this object.
  TBaseXiSco* B;
};

}  // namespace service_calendrier

const TDeclarationService& DeclarationServiceCalendrier() {
  using enum TypeOperationDeclaree;
  using namespace service_calendrier;
  // Built once, at the first call, and shared afterwards. AModele is mapped by hand because its
  // name differs from the field ModeleCalendrier. Liens names the table to which each number
  // parameter of the own methods belongs; a new own method that takes or returns an article number
  // needs its entry there.
  static const TDeclarationService d{
      .Nom = u"TServiceCalendrier",
      .Interface = IServiceCalendrier::IID,
      .Table = &Calendriers,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"AModele", u"ModeleCalendrier"}},
                      .Avant = &DonnerRang,
                      .Apres = &CreerAnnuelles},
                     {.Methode = u"ModifierLibelle",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &AvantSuppression,
                      .Apres = &Renumeroter}},
      .Liens = {{.Methode = u"CreerCalendrierEtPeriodes",
                 .Parametre = u"ANumeroCree",
                 .Table = &Calendriers},
                {.Methode = u"ChangerModele",
                 .Parametre = u"ANumeroCalendrier",
                 .Table = &Calendriers},
                {.Methode = u"ChangerModele", .Parametre = u"ANumeroCree", .Table = &Calendriers},
                {.Methode = u"ScinderNouvellePeriode",
                 .Parametre = u"ANumeroCalendrier",
                 .Table = &Calendriers},
                {.Methode = u"ScinderNouvellePeriode",
                 .Parametre = u"ANumeroPeriodeCreee",
                 .Table = &Periodes}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesCalendrier>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCalendrier);

}  // namespace tessaron

/*
 * Creates, edits and deletes the alternations of a school base, and declares how their article
 * parameters are serialised for remote calls. Creation first checks the origin; each single-field
 * edit reads the whole article, changes one field and writes it back. Deletion is the delicate
 * part: courses, course-resource relations and precision entries move to the empty alternation,
 * period relations are deleted, and only then does the article go. The bulk deletions reuse
 * Supprimer inside a transaction of their own.
 */
#include "school/base/ImplServiceSco_Alternance.h"

#include <vector>

#include "database/ServiceBaseXi.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ProxyServiceCoursTransactionnel.h"
#include "school/base/ServicesAssociation.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "service/base/ResultatBase.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

namespace impl_alternance {

TS_RESOURCESTRING(RS_OrigineAlternanceInvalide, u"Origine de création d'alternance invalide");
TS_RESOURCESTRING(RS_OrigineAlternanceReservee, u"Origine de création d'alternance réservée au serveur");
TS_RESOURCESTRING(RS_AlternanceVideAbsente, u"Alternance vide absente : l'alternance reste utilisée");
TS_RESOURCESTRING(RS_CoursNonDeplaces, u"Des cours de l'alternance n'ont pas pu passer à l'alternance vide");

// A request from a connection, not the server's own work.
bool AppelDUnClient() {
  // Without a user manager, or with a connection identifier of 0, the call counts as the server's
  // own work.
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  return g && g->GetIdentConnexion() != 0;
}

// The origins a client may create: its own alternations and the weekly
// calendar's; the predefined ones (one per origin) are the server's.
void ControlerOrigine(TypeOrigineCreationAlternance AOrigine) {
  // Applies to the server as well as to clients; only the reservation test below depends on who is
  // calling.
  if (static_cast<size_t>(AOrigine) >= KNbOriginesCreationAlternance)
    throw EArgumentInvalide(Charger(RS_OrigineAlternanceInvalide));
  if (AOrigine != OCA_Utilisateur && AOrigine != OCA_Expl_Hebdo && AppelDUnClient())
    throw EArgumentInvalide(Charger(RS_OrigineAlternanceReservee));
}

// A domain with every bit of the mask set, so that the course change in Supprimer is not limited
// to some weeks.
TypeDomaine ToutesSemaines() { return TypeDomaine::DepuisValeur(TypeDomaine::Masque); }

}  // namespace impl_alternance

TServiceAlternance::TServiceAlternance(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                       TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBaseXiSco(ABase) {}

void TServiceAlternance::DeclarerProxies() {
  TBaseXiSco* B = FBaseXiSco;
  // The lambda captures the base pointer by value, so it does not rely on the local B still
  // existing when it runs.
  RecenserProxy(CreerProxyServiceCoursTransactionnel(IServiceAlternance::IID, B, [B](IInfoServiceInvocable* i) {
    TXiClientServeur_* t = B->XiAlternance();
    DeclarerSerialisateurArticle(i, u"CreerSurModele", u"AAlternance", t);
    // Both creating methods hand back the new number through an output parameter of the same name.
    for (const char16_t* m : {u"CreerSurModele", u"Creer"}) DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroCree", t);
    // Method and parameter names are given as text and match the signatures below; a renaming has
    // to keep the two in step.
    for (const char16_t* m : {u"ModifierCode", u"ModifierNumerateur", u"ModifierChoixFrequence",
                              u"ModifierDomaineAlternance", u"Supprimer"})
      DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroAlternance", t);
    DeclarerSerialisateurNumeroArticle(i, u"SupprimerTableau", u"ATableauAlternances.Elements", t);
  }));
}

void TServiceAlternance::CreerSurModele(TypeAlternance& AAlternance, uint32_t& ANumeroCree) {
  // Cleared before the check, so a refused origin leaves 0 and not the caller's earlier value.
  ANumeroCree = 0;
  impl_alternance::ControlerOrigine(AAlternance.OrigineCreation);
  ANumeroCree = FBaseXiSco->XiAlternance()->CreerArticle(AAlternance);
}

void TServiceAlternance::Creer(const TypeOrigineCreationAlternance& AOrigineCreation, const UString& ACode,
                               uint32_t ANumerateur, const TypeChoixFrequencePlace& AChoixFrequence,
                               const TypeDomaine& ADomaineAlternance, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  impl_alternance::ControlerOrigine(AOrigineCreation);
  TXiAlternance* t = FBaseXiSco->XiAlternance();
  TypeAlternance a;
  // Loaded first: fields that have no parameter here keep their defaults, and the five given ones
  // are then overwritten.
  t->ValeursParDefaut(a);
  a.OrigineCreation = AOrigineCreation;
  a.Code = ACode;
  a.Numerateur = ANumerateur;
  a.ChoixFrequence = AChoixFrequence;
  a.DomaineAlternance = ADomaineAlternance;
  ANumeroCree = t->CreerArticle(a);
}

// First half of each single-field edit: the modifiable check runs before the read, and the result
// is a copy, so changes to it reach the table only through Ecrire.
TypeAlternance TServiceAlternance::LireModifiable(uint32_t ANumeroAlternance) {
  TXiAlternance* t = FBaseXiSco->XiAlternance();
  ControlerArticleModifiable(t, ANumeroAlternance);
  TypeAlternance a;
  t->LireExistant(ANumeroAlternance, a);
  return a;
}

// Second half of the edit. The whole article is written, so it should come from LireModifiable;
// one built from scratch would replace the other fields too.
void TServiceAlternance::Ecrire(uint32_t ANumeroAlternance, TypeAlternance& AAlternance) {
  FBaseXiSco->XiAlternance()->Modifier(ANumeroAlternance, AAlternance);
}

void TServiceAlternance::ModifierCode(uint32_t ANumeroAlternance, const UString& ACode) {
  TypeAlternance a = LireModifiable(ANumeroAlternance);
  a.Code = ACode;
  Ecrire(ANumeroAlternance, a);
}

void TServiceAlternance::ModifierNumerateur(uint32_t ANumeroAlternance, uint32_t ANumerateur) {
  TypeAlternance a = LireModifiable(ANumeroAlternance);
  a.Numerateur = ANumerateur;
  Ecrire(ANumeroAlternance, a);
}

void TServiceAlternance::ModifierChoixFrequence(uint32_t ANumeroAlternance,
                                                const TypeChoixFrequencePlace& AChoixFrequence) {
  TypeAlternance a = LireModifiable(ANumeroAlternance);
  a.ChoixFrequence = AChoixFrequence;
  Ecrire(ANumeroAlternance, a);
}

void TServiceAlternance::ModifierDomaineAlternance(uint32_t ANumeroAlternance, const TypeDomaine& ADomaineAlternance) {
  TypeAlternance a = LireModifiable(ANumeroAlternance);
  a.DomaineAlternance = ADomaineAlternance;
  Ecrire(ANumeroAlternance, a);
}

// Unused means absent from all four tables. An alternation without courses but with one period
// relation still counts as used, although Supprimer would simply delete that relation.
bool TServiceAlternance::EstInutilisee(uint32_t AAlternance) {
  TBaseXiSco* B = FBaseXiSco;
  return B->XiCours()->ListerCoursDAlternance(AAlternance).empty() &&
         B->XiRelationCoursRessource()->ListerRelationsDAlternance(AAlternance).empty() &&
         B->XiSaisiePrecision()->ListerParAlternance(AAlternance).empty() &&
         B->XiRelationAlternancePeriodeCalendrierCalendrier()->ListerRelationsDAlternance(AAlternance).empty();
}

void TServiceAlternance::SupprimerpourCalendrierhebdoInutilisees() {
  TypeAlternance LCle;
  LCle.OrigineCreation = OCA_Expl_Hebdo;
  // The numbers are collected before any deletion, so the loop does not walk an index that
  // Supprimer is changing.
  const std::vector<uint32_t> LHebdo = FBaseXiSco->XiAlternance()->IndexOrigineCreation()->ChercherNumeros(&LCle, 1);
  // One transaction around the whole batch: an exception from any deletion leaves before Terminer.
  TTransactionService LTransaction(*this);
  for (uint32_t n : LHebdo)
    if (EstInutilisee(n)) Supprimer(n);
  LTransaction.Terminer();
}

// For an alternation with two courses and one period relation, both courses move to the empty
// alternation, the period relation is deleted, then the alternation itself.
void TServiceAlternance::Supprimer(uint32_t ANumeroAlternance) {
  TBaseXiSco* B = FBaseXiSco;
  TXiAlternance* t = B->XiAlternance();
  // Done before the transaction opens, so no change has been made when the check raises.
  ControlerArticleSupprimable(t, ANumeroAlternance);
  TTransactionService LTransaction(*this);
  const std::vector<uint32_t> LCours = B->XiCours()->ListerCoursDAlternance(ANumeroAlternance);
  // Serves only the test for an empty alternation below; the relations are listed again once the
  // courses have moved.
  const std::vector<uint32_t> LRelations = B->XiRelationCoursRessource()->ListerRelationsDAlternance(ANumeroAlternance);
  const std::vector<uint32_t> LSaisies = B->XiSaisiePrecision()->ListerParAlternance(ANumeroAlternance);
  const uint32_t LVide = t->GetNumeroStd(OCA_Vide);
  // The empty alternation is needed only when something must move to it. Period relations are left
  // out of the test because they are deleted, so an alternation used by them alone can go without
  // it.
  if ((!LCours.empty() || !LRelations.empty() || !LSaisies.empty()) && !t->ArticleExiste(LVide))
    throw EOperationNonApplicable(Charger(impl_alternance::RS_AlternanceVideAbsente));
  if (!LCours.empty()) {
    // A course left on the alternation would name a deleted article.
    const TypeRefusMultiple LRefus =
        ServiceRequis<IServiceCours>(B)->ModifierAlternance(LCours, impl_alternance::ToutesSemaines(), LVide);
    // The course service reports refusals in its result, so they have to be tested here. A single
    // refused course abandons the whole deletion before Terminer.
    if (!LRefus.empty()) throw EOperationNonApplicable(Charger(impl_alternance::RS_CoursNonDeplaces));
  }
  // The facade may have moved relations with their course: only those
  // still on the alternation.
  for (uint32_t r : B->XiRelationCoursRessource()->ListerRelationsDAlternance(ANumeroAlternance))
    ServiceRequis<IServiceRessourceCoursDirect>(B)->ModifierPrecisionDeRelation(
        r, TypePrecisionsRelation{cccAlternanceRelation}, 0, LVide, 0, UString());
  if (!LSaisies.empty())
    ServiceRequis<IServiceSaisiePrecision>(B)->ModifierAlternanceTableau(LSaisies, LVide, OOT_AnnulerSiErreur);
  // These relations tie the alternation to calendar periods and are removed instead of being moved
  // to the empty alternation.
  const std::vector<uint32_t> LPeriodes =
      B->XiRelationAlternancePeriodeCalendrierCalendrier()->ListerRelationsDAlternance(ANumeroAlternance);
  if (!LPeriodes.empty())
    ServiceRequis<IServiceRelationAlternancePeriodeCalendrierCalendrier>(B)->SupprimerTableau(LPeriodes,
                                                                                               OOT_AnnulerSiErreur);
  // Comes last, once the courses, relations, entries and periods handled above no longer refer to
  // the article.
  t->Supprimer(ANumeroAlternance);
  LTransaction.Terminer();
}

IPtr<IResultat> TServiceAlternance::SupprimerTableau(std::span<const uint32_t> ATableauAlternances,
                                                     const TypeOptionOperationTableau& AOption) {
  // Encloses the transactions that Supprimer opens for each element, so the array is completed by
  // one final Terminer.
  TTransactionService LTransaction(*this);
  // Each number goes through the full Supprimer, with the same moves and checks as a single
  // deletion; AOption decides how failures affect the rest, and the caller receives the result
  // object.
  IPtr<IResultat> r =
      ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(0),
                         FBaseXiSco->XiAlternance(), ATableauAlternances, AOption, [&](uint32_t n) { Supprimer(n); });
  // Under the continuing options the failed elements rolled back alone.
  LTransaction.Terminer();
  return r;
}

}  // namespace tessaron

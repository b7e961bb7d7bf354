// The alternations service of a base (IServiceAlternance), which the clients
// call remotely and the initial-record creator of the alternations table in
// process. A client creates only user (OCA_Utilisateur) and weekly-calendar
// (OCA_Expl_Hebdo) alternations: the predefined ones are made in process. The
// modifications refuse an absent article; the code of a predefined one is
// refused to everyone, its other fields to a client only (the server's own
// services keep their weeks in step with their periods). A deletion
// moves what refers to the alternation (courses, through the course facade,
// their resource relations, precision entries) to the empty alternation and
// deletes its calendar-period relations; those services are found at each
// call and are needed only when something refers to it. Rights are checked
// at dispatch; each operation with a hook runs in a level of its own, so a
// refused move leaves nothing deleted. Main thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_alternance {

TS_RESOURCESTRING(RS_OrigineAlternanceInvalide, u"Origine de création d'alternance invalide");
TS_RESOURCESTRING(RS_OrigineAlternanceReservee,
                  u"Origine de création d'alternance réservée au serveur");
TS_RESOURCESTRING(RS_AlternanceVideAbsente,
                  u"Alternance vide absente : l'alternance reste utilisée");
TS_RESOURCESTRING(RS_CoursNonDeplaces,
                  u"Des cours de l'alternance n'ont pas pu passer à l'alternance vide");

// A request of a connection to this service itself: neither the server's
// own work nor a cascade of another service (the calendar periods set the
// weeks of the predefined alternations within a client's request).
bool AppelDUnClient() {
  if (AppelDeclareImbrique()) return false;
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  return g && g->GetIdentConnexion() != 0;
}

// The origins a client may create: its own alternations and the weekly
// calendar's; the predefined ones (one per origin) are the server's.
void ControlerOrigine(TypeOrigineCreationAlternance AOrigine) {
  if (static_cast<size_t>(AOrigine) >= KNbOriginesCreationAlternance)
    throw EArgumentInvalide(Charger(RS_OrigineAlternanceInvalide));
  if (AOrigine != OCA_Utilisateur && AOrigine != OCA_Expl_Hebdo && AppelDUnClient())
    throw EArgumentInvalide(Charger(RS_OrigineAlternanceReservee));
}

void ControlerOrigineDuModele(TAppelDeclare& AAppel) {
  ControlerOrigine(static_cast<const TypeAlternance*>(AAppel.Enregistrement)->OrigineCreation);
}

void ControlerOrigineDemandee(TAppelDeclare& AAppel) {
  ControlerOrigine(
      *static_cast<const TypeOrigineCreationAlternance*>(AAppel.Parametre(u"AOrigineCreation")));
}

// A predefined alternation's numerator, frequencies and weeks are the
// server's to change.
void RefuserPredefinieAUnClient(TAppelDeclare& AAppel) {
  if (AppelDUnClient()) TServiceBase::ControlerArticleModifiable(AAppel.Table, AAppel.Numero);
}

TypeDomaine ToutesSemaines() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

// Nothing refers to the alternation.
bool EstInutilisee(TBaseXiSco* B, uint32_t AAlternance) {
  return B->XiCours()->ListerCoursDAlternance(AAlternance).empty() &&
         B->XiRelationCoursRessource()->ListerRelationsDAlternance(AAlternance).empty() &&
         B->XiSaisiePrecision()->ListerParAlternance(AAlternance).empty() &&
         B->XiRelationAlternancePeriodeCalendrierCalendrier()
             ->ListerRelationsDAlternance(AAlternance)
             .empty();
}

// Before a deletion: what refers to the alternation moves to the empty one,
// its calendar-period relations go.
void LibererAlternance(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  TXiAlternance* t = B->XiAlternance();
  const uint32_t LAlternance = AAppel.Numero;
  const std::vector<uint32_t> LCours = B->XiCours()->ListerCoursDAlternance(LAlternance);
  const std::vector<uint32_t> LRelations =
      B->XiRelationCoursRessource()->ListerRelationsDAlternance(LAlternance);
  const std::vector<uint32_t> LSaisies = B->XiSaisiePrecision()->ListerParAlternance(LAlternance);
  const uint32_t LVide = t->GetNumeroStd(OCA_Vide);
  if ((!LCours.empty() || !LRelations.empty() || !LSaisies.empty()) && !t->ArticleExiste(LVide))
    throw EOperationNonApplicable(Charger(RS_AlternanceVideAbsente));
  if (!LCours.empty()) {
    // A course left on the alternation would name a deleted article.
    const TypeRefusMultiple LRefus =
        ServiceRequis<IServiceCours>(B)->ModifierAlternance(LCours, ToutesSemaines(), LVide);
    if (!LRefus.empty()) throw EOperationNonApplicable(Charger(RS_CoursNonDeplaces));
  }
  // The facade may have moved relations with their course: only those
  // still on the alternation.
  for (uint32_t r : B->XiRelationCoursRessource()->ListerRelationsDAlternance(LAlternance))
    ServiceRequis<IServiceRessourceCoursDirect>(B)->ModifierPrecisionDeRelation(
        r, TypePrecisionsRelation{cccAlternanceRelation}, 0, LVide, 0, UString());
  if (!LSaisies.empty())
    ServiceRequis<IServiceSaisiePrecision>(B)->ModifierAlternanceTableau(LSaisies, LVide,
                                                                         OOT_AnnulerSiErreur);
  const std::vector<uint32_t> LPeriodes =
      B->XiRelationAlternancePeriodeCalendrierCalendrier()->ListerRelationsDAlternance(LAlternance);
  if (!LPeriodes.empty())
    ServiceRequis<IServiceRelationAlternancePeriodeCalendrierCalendrier>(B)->SupprimerTableau(
        LPeriodes, OOT_AnnulerSiErreur);
}

// The OCA_Expl_Hebdo alternations that nothing refers to.
void SupprimerHebdomadairesInutilisees(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  TXiAlternance* t = B->XiAlternance();
  TypeAlternance LCle;
  LCle.OrigineCreation = OCA_Expl_Hebdo;
  for (uint32_t n : t->IndexOrigineCreation()->ChercherNumeros(&LCle, 1))
    if (EstInutilisee(B, n) && t->PeutSupprimer(n)) t->Supprimer(n);
}

constexpr auto& Alternances = TableSco<&TBaseXiSco::XiAlternance>;

}  // namespace service_alternance

const TDeclarationService& DeclarationServiceAlternance() {
  using enum TypeOperationDeclaree;
  using namespace service_alternance;
  static const TDeclarationService d{
      .Nom = u"TServiceAlternance",
      .Interface = IServiceAlternance::IID,
      .Table = &Alternances,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &ControlerOrigineDuModele},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &ControlerOrigineDemandee},
                     {.Methode = u"ModifierCode", .Genre = Modification},
                     {.Methode = u"ModifierNumerateur",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Avant = &RefuserPredefinieAUnClient},
                     {.Methode = u"ModifierChoixFrequence",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Avant = &RefuserPredefinieAUnClient},
                     {.Methode = u"ModifierDomaineAlternance",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Avant = &RefuserPredefinieAUnClient},
                     {.Methode = u"SupprimerpourCalendrierhebdoInutilisees",
                      .Genre = SuppressionTotale,
                      .Remplacer = &SupprimerHebdomadairesInutilisees},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererAlternance},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &LibererAlternance}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAlternance);

}  // namespace tessaron

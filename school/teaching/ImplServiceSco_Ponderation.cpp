// The weightings (IServicePonderation). A record whose denominator is 0 is
// refused with "Modification impossible", at creation too: the courses
// divide by it. The default weighting refuses the changes of its terms,
// not its STSWEB mark. A deletion gives the weighting's users the default
// one through their services in the deletion's level; users whose service
// is not served stop it. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_StructurePRV.h"
#include "school/interfaces/structure/ServiceSco_Ponderation.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "service/base/ResultatBase.h"
#include "valeurs/Domaine.h"

namespace tessaron {

namespace service_ponderation {

using TArticles = std::vector<uint32_t>;

// The table whose operations the declaration below describes; the functions here reach the same
// table through AAppel.Base.
constexpr auto& Ponderations = TableSco<&TBaseXiSco::XiPonderation>;

// Shared by the denominator checks and by DonnerAuxCours. It does not return, so a caller needs no
// code after it for the refused case.
[[noreturn]] void LeverModificationImpossible() {
  throw EResultat(Nouveau<TResultatBaseModificationElementImpossible>());
}

// The record about to be written keeps a denominator.
void RefuserDenominateurNul(TAppelDeclare& AAppel) {
  // The test is an exact comparison with zero, so -0.0 is refused as well. It reads the whole
  // record, not the parameter: a change of the numerator is checked against the denominator stored
  // beside it.
  if (static_cast<const TypePonderation*>(AAppel.Enregistrement)->Denominateur == 0.0)
    LeverModificationImpossible();
}

// The courses take the default weighting over every week; one refused
// course refuses the deletion.
void DonnerAuxCours(TBaseXiSco* B, const TArticles& ACours, uint32_t ADefaut) {
  const TypeDomaineHebdomadaire LSemaines(TypeDomaine::DepuisValeur(TypeDomaine::Masque));
  // ModifierPonderation hands back a list, and an empty one means that every course took the
  // change. The exception leaves through the deletion's Avant step, before the weighting itself is
  // removed.
  if (!ServiceRequis<IServiceCoursDirect>(B)
           ->ModifierPonderation(ACours, LSemaines, ADefaut)
           .empty())
    LeverModificationImpossible();
}

// Unlike the array setters used through ParTableau, this service is called for one relation at a
// time. An exception on one relation ends the loop and goes up to the deletion.
void DonnerAuxRelationsDeCours(TBaseXiSco* B, const TArticles& ARelations, uint32_t ADefaut) {
  IPtr<IServiceRessourceCoursDirect> s = ServiceRequis<IServiceRessourceCoursDirect>(B);
  TypePrecisionsRelation LPonderation;
  // The set names the weighting alone, so ADefaut is the value this call is about; the zeros only
  // fill the other positions.
  LPonderation.Inclure(cccPonderationRelation);
  for (uint32_t r : ARelations) s->ModifierPrecisionDeRelation(r, LPonderation, 0, 0, ADefaut, u"");
}

// The users an owner's array setter moves to the default, all or none.
template <class I>
std::function<void(TBaseXiSco*, const TArticles&, uint32_t)> ParTableau() {
  return [](TBaseXiSco* B, const TArticles& v, uint32_t ADefaut) {
    ServiceRequis<I>(B)->ModifierPonderationTableau(v, ADefaut, OOT_AnnulerSiErreur);
  };
}

// One kind of user: its list, and what its service does.
struct TUtilisateurs {
  const char16_t* Proprietaire;
  // Gives the numbers of the articles that use the weighting passed as second argument.
  std::function<TArticles(TBaseXiSco*, uint32_t)> Articles;
  // Receives that list and the default weighting's number. It is called only with a list that is
  // not empty.
  std::function<void(TBaseXiSco*, const TArticles&, uint32_t)> DonnerLeDefaut;
};

// The kinds of user a deletion has to look after. A table that gains a reference to a weighting
// needs an entry here, otherwise its records keep the number of a weighting that is gone. The list
// is built at the first call and shared afterwards.
const std::vector<TUtilisateurs>& Utilisateurs() {
  static const std::vector<TUtilisateurs> r = {
      {u"IServiceCoursDirect",
       [](TBaseXiSco* B, uint32_t P) { return B->XiCours()->ListerCoursDePonderation(P); },
       &DonnerAuxCours},
      {u"IServiceRessourceCoursDirect",
       [](TBaseXiSco* B, uint32_t P) {
         return B->XiRelationCoursRessource()->ListerRelationsDePonderation(P);
       },
       &DonnerAuxRelationsDeCours},
      {u"IServiceRelationMatiereMEF",
       [](TBaseXiSco* B, uint32_t P) {
         // The field is named by a text, so renaming it in the record is not caught by the
         // compiler here; the same holds for the two similar entries below.
         return ArticlesDontChampVaut(B->XiRelationMatiereMEF(), u"NumeroPonderation", P);
       },
       ParTableau<IServiceRelationMatiereMEF>()},
      {u"IServiceServicePrevisionnel",
       [](TBaseXiSco* B, uint32_t P) {
         return ArticlesDontChampVaut(B->XiServicePrevisionnel(), u"NumeroPonderation", P);
       },
       ParTableau<IServiceServicePrevisionnel>()},
      {u"IServiceStructurePRV",
       [](TBaseXiSco* B, uint32_t P) {
         return ArticlesDontChampVaut(B->XiStructurePRV(), u"NumeroPonderation", P);
       },
       ParTableau<IServiceStructurePRV>()},
      {u"IServiceSaisiePrecision",
       [](TBaseXiSco* B, uint32_t P) { return B->XiSaisiePrecision()->ListerParPonderation(P); },
       ParTableau<IServiceSaisiePrecision>()},
  };
  return r;
}

// Runs before the record goes, so that no user is left pointing at a missing weighting in between.
// An exception from one kind of user stops the kinds after it and the deletion.
void DonnerLeDefautAuxUtilisateurs(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t LDefaut = B->XiPonderation()->NumeroPonderationParDefaut();
  for (const TUtilisateurs& u : Utilisateurs()) {
    // Held by value, since the step below changes the very field by which these articles were
    // found.
    const TArticles v = u.Articles(B, AAppel.Numero);
    // A kind without users is passed over before its service is asked for. A weighting used by two
    // courses and nothing else therefore needs only the courses' service.
    if (v.empty()) continue;
    u.DonnerLeDefaut(B, v, LDefaut);
  }
}

// Replaces the declared write to change both terms at once: going from 1/2 to 3/4 never stores 3/2
// or 1/4 on the way.
void ModifierTermes(TAppelDeclare& AAppel) {
  TXiPonderation* t = AAppel.Base->XiPonderation();
  // Starts from a copy of the stored record, so that the fields other than the two terms keep
  // their values.
  TypePonderation p = t->Article(AAppel.Numero);
  p.Numerateur = Parametre<double>(AAppel, u"ANumerateur");
  p.Denominateur = Parametre<double>(AAppel, u"ADenominateur");
  // This operation has no Avant check, so the rule is applied here, before Modifier: a refused
  // denominator leaves the table untouched.
  if (p.Denominateur == 0.0) LeverModificationImpossible();
  t->Modifier(AAppel.Numero, p);
}

}  // namespace service_ponderation

const TDeclarationService& DeclarationServicePonderation() {
  using namespace service_ponderation;
  using enum TypeOperationDeclaree;
  // The separate changes of the two terms are checked by an Avant step, while
  // ModifierNumerateurDenominateur checks inside its replacement. The step on Supprimer has to
  // stay an Avant: it looks for users by the number of a weighting that still exists.
  static const TDeclarationService d{
      .Nom = u"TServicePonderation",
      .Interface = IServicePonderation::IID,
      .Table = &Ponderations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &RefuserDenominateurNul},
                     {.Methode = u"ModifierNumerateur",
                      .Genre = Modification,
                      .Avant = &RefuserDenominateurNul},
                     {.Methode = u"ModifierDenominateur",
                      .Genre = Modification,
                      .Avant = &RefuserDenominateurNul},
                     {.Methode = u"ModifierDepuisSTSWEB",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierDepuisSTSWEBTableau",
                      .Genre = Modification,
                      .Champ = u"DepuisSTSWEB",
                      .Tableau = true,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierNumerateurDenominateur",
                      .Genre = Modification,
                      .Remplacer = &ModifierTermes},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &DonnerLeDefautAuxUtilisateurs}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePonderation);

}  // namespace tessaron

/*
 * Applies cancellations, substitutes, replacements and moves of courses, and answers questions
 * about existing substitutes. Most changes go to the direct substitute service with the base's API
 * events blocked by a scope guard; where the concrete class is behind the interface, some methods
 * cast to it for calls the interface lacks. Temporary local courses are created here, given
 * relations, evaluated or placed, then released by number, so whoever creates one must release it.
 * The queries read the course, relation and cancellation tables directly. Services and tables are
 * reached through the base pointer.
 */
#include "school/courses/APISubstitut.h"

#include <algorithm>
#include <bitset>
#include <exception>
#include <string>
#include <unordered_map>

#include "database/PublishSubscribeStd.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/courses/ImplServiceSco_SubstitutDirect.h"
#include "school/engine/CachesCalculSco.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/PorteursEvaluation.h"
#include "school/engine/TableauIndices.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/core/AssociationCardinalSet.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

namespace api_substitut {
namespace {

TS_RESOURCESTRING(RS_CoursInvalide, u"Le cours est invalide");
TS_RESOURCESTRING(RS_SansDomaine, u"Création cours sans domaine ");
TS_RESOURCESTRING(RS_LocalRefuse, u"Création cours local refusée");
TS_RESOURCESTRING(RS_CoursRefInexistant, u"Cours réf inexistant: %u");
TS_RESOURCESTRING(RS_PasSubstitutTmp,
                  u"SubstitutTmpEstPlacable appelé sur autre que substitut tmp");
TS_RESOURCESTRING(RS_PrecisionNonEcrite, u"Précision de droit du cours local %u non écrite : %s");
TS_RESOURCESTRING(RS_SansJeuSubstitut, u"Jeu de contraintes des substituts non construit");
TS_RESOURCESTRING(RS_PasMemeJour, u"Les cours ne sont pas tous du même jour initial");
TS_RESOURCESTRING(RS_ArgumentHorsLimites, u"Argument hors limites : %s");

// The lookup is repeated at each use instead of being cached, so the facade holds no service
// pointer between calls. The returned IPtr keeps the service for the length of the caller's
// statement or scope.
IPtr<IServiceSubstitutDirect> Direct(TBaseXiSco* ABase) {
  return ServiceRequis<IServiceSubstitutDirect>(ABase);
}

// The Boolean form: the outputs emptied, the call blocked; true when it
// reported no failure.
template <class F>
bool FormeBooleenne(TBaseXiSco* ABase, TypeCardinalDomaineDynArray* AResultat,
                    TypeCardinalDomaineDynArray& AEchecs, F&& AAppel) {
  // AResultat is null for operations that have no result list. AEchecs has to be emptied here
  // because it is read after the call: an entry left from an earlier call would turn a success
  // into false.
  if (AResultat) AResultat->clear();
  AEchecs.clear();
  TBlocageApi LBlocage(ABase);
  const IPtr<IResultat> r = AAppel();
  // Two signs of failure are combined: a result object returned by the call, or at least one pair
  // in AEchecs. A null result with one failed pair still gives false. The lambda must therefore
  // fill the same AEchecs object that was passed in.
  return !r && AEchecs.empty();
}

// Copies the association into the array form the direct service takes, in the order given by
// Elements(). A null association becomes an empty array, so callers need no test of their own.
TypeCardinalDomaineDynArray EnTableau(const TAssociationCardinalDomaine* AAssociation) {
  TypeCardinalDomaineDynArray r;
  if (!AAssociation) return r;
  for (const auto& [n, d] : AAssociation->Elements()) r.push_back(TypeCardinalDomaine{n, d});
  return r;
}

}  // namespace
}  // namespace api_substitut

TAPISubstitut::TAPISubstitut(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                             TBaseXiSco* ABase, int32_t AConnexion)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase), FConnexion(AConnexion) {}

void TAPISubstitut::DeclarerProxies() {
  RecenserProxy(CreerProxyServiceCours(IServiceSubstitut::IID));
}

// The guard b is declared before the call, so events stay blocked until the lambda has returned or
// raised. The plain auto return type gives results back by value. Because that type is deduced,
// this definition must stand above the methods that use it.
template <class F>
auto TAPISubstitut::Transmettre(F&& AAppel) {
  TBlocageApi b(FBase);
  return AAppel(*api_substitut::Direct(FBase));
}

// Raises for a number the table does not know and for a parent course (CoursPere). Methods that
// call it first can then read the record with Article without testing for null.
void TAPISubstitut::Valider(uint32_t ACours) const {
  const TypeCours* c = FBase->XiCours()->TrouverArticle(ACours);
  if (!c || c->Parente == TypeParenteCours::CoursPere)
    throw EArgumentInvalide(Charger(api_substitut::RS_CoursInvalide));
}

// Splits one room argument into a flag and a number. 0 gives (false, 0), rooms left as they are;
// KSansSalle gives (true, 0), rooms replaced by none; a room 12 gives (true, 12). The flag is what
// tells the first two apart, since both carry the number 0.
void TAPISubstitut::PaireSalle(uint32_t ASalle, bool& ARemplacerSalles, uint32_t& ASalleDirecte) {
  ARemplacerSalles = ASalle != 0;
  ASalleDirecte = ASalle == KSansSalle ? 0 : ASalle;
}

// --- Forwarded

void TAPISubstitut::MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) {
  Transmettre(
      [&](IServiceSubstitutDirect& d) { d.MettreAJourAnnulationsPourFairePlace(ADomaine); });
}

void TAPISubstitut::FairePlaceTousSubstituts(const TypeDomaine& ADomaine) {
  Transmettre([&](IServiceSubstitutDirect& d) { d.FairePlaceTousSubstituts(ADomaine); });
}

// Inside the server the lock counts for nobody.
void TAPISubstitut::VerrouillerMajAnnulationsPourFairePlace() {
  // The concrete class takes the change as a signed step, +1 here and -1 in
  // DeverrouillerMajAnnulationsPourFairePlace, so the two methods must be called in pairs. Another
  // implementation of the interface gets the plain call instead.
  IPtr<IServiceSubstitutDirect> d = api_substitut::Direct(FBase);
  if (auto* s = dynamic_cast<TServiceSubstitutDirect*>(d.get()))
    s->ChangerVerrouMajAnnulations(+1, 0);
  else
    d->VerrouillerMajAnnulationsPourFairePlace();
}

void TAPISubstitut::DeverrouillerMajAnnulationsPourFairePlace() {
  IPtr<IServiceSubstitutDirect> d = api_substitut::Direct(FBase);
  if (auto* s = dynamic_cast<TServiceSubstitutDirect*>(d.get()))
    s->ChangerVerrouMajAnnulations(-1, 0);
  else
    d->DeverrouillerMajAnnulationsPourFairePlace();
}

void TAPISubstitut::AnnulerCours(uint32_t ACoursInitial, const TypeDomaine& ADomaine,
                                 const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                                 uint32_t ANumeroCauseAnnulation,
                                 const TypeOptionsAnnulationCours& AOptions) {
  // The option skips Valider as a whole, the existence test included, so the number then reaches
  // the direct service as given. Without it, a parent or unknown course is refused before events
  // are blocked.
  if (!AOptions.Contient(cAutoriserAnnulerCoursPere)) Valider(ACoursInitial);
  TBlocageApi b(FBase);
  // The direct call requires these two output arguments. This form returns nothing, so both are
  // dropped when it ends.
  TypeDomaine LAnnule;
  std::vector<uint32_t> LCrees;
  api_substitut::Direct(FBase)->AnnulerCours(ACoursInitial, ADomaine, AGenreCauseAnnulation,
                                             ANumeroCauseAnnulation, AOptions, LAnnule, LCrees);
}

bool TAPISubstitut::DesannulerCours(uint32_t ACoursInitial, const TypeDomaine& ADomaine,
                                    const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                                    uint32_t ANumeroCauseAnnulation,
                                    bool ASupprimerSubstitutsStandardSiAbsence) {
  // No option lifts this check, unlike in AnnulerCours: a parent course is refused here in all
  // cases.
  Valider(ACoursInitial);
  return Transmettre([&](IServiceSubstitutDirect& d) {
    return d.DesannulerCours(ACoursInitial, ADomaine, AGenreCauseAnnulation, ANumeroCauseAnnulation,
                             ASupprimerSubstitutsStandardSiAbsence);
  });
}

IPtr<IResultat> TAPISubstitut::AnnulerOuSupprimer(
    std::span<const uint32_t> ANumerosCours, const TypeDomaine& ADomaine,
    const TypeCauseAnnulationCours& AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    const TypeOptionOperationTableau& AOption) {
  return Transmettre([&](IServiceSubstitutDirect& d) {
    return d.AnnulerOuSupprimer(ANumerosCours, ADomaine, AGenreCauseAnnulation,
                                ANumeroCauseAnnulation, AOption);
  });
}

IPtr<IResultat> TAPISubstitut::AnnulerOuSupprimerSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines,
    const TypeCauseAnnulationCours& AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
    const TypeOptionOperationTableau& AOption) {
  // Emptied before the service is looked up, so the list holds no pairs from an earlier call
  // whatever happens next. Unlike the Boolean forms, this method returns the result object itself
  // and leaves its reading to the caller.
  ACoursEtDomainesEnEchec.clear();
  return Transmettre([&](IServiceSubstitutDirect& d) {
    return d.AnnulerOuSupprimerSeances(ACoursEtDomaines, AGenreCauseAnnulation,
                                       ANumeroCauseAnnulation, ACoursEtDomainesEnEchec, AOption);
  });
}

IPtr<IResultat> TAPISubstitut::DesannulerListeCours(
    std::span<const uint32_t> ANumerosCours, const TypeDomaine& ADomaine,
    const TypeCauseAnnulationCours& AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    const TypeOptionOperationTableau& AOption) {
  return Transmettre([&](IServiceSubstitutDirect& d) {
    return d.DesannulerListeCours(ANumerosCours, ADomaine, AGenreCauseAnnulation,
                                  ANumeroCauseAnnulation, AOption);
  });
}

IPtr<IResultat> TAPISubstitut::DesannulerCoursSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines,
    const TypeCauseAnnulationCours& AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
    const TypeOptionOperationTableau& AOption) {
  // Same rule as in AnnulerOuSupprimerSeances: the failure list starts empty and the result object
  // goes back to the caller.
  ACoursEtDomainesEnEchec.clear();
  return Transmettre([&](IServiceSubstitutDirect& d) {
    return d.DesannulerCoursSeances(ACoursEtDomaines, AGenreCauseAnnulation, ANumeroCauseAnnulation,
                                    ACoursEtDomainesEnEchec, AOption);
  });
}

uint32_t TAPISubstitut::CreerSubstitutPlace(uint32_t ACoursNormal,
                                            const TypeDomaine& ADomaineAnnule,
                                            const TypeDomaine& ADomaineSubstitue, uint32_t APlace,
                                            uint32_t ADuree, const TypeForcageSubstitut& AForcer,
                                            const TypeRoleSubstitut& ARole,
                                            bool AEnleverRessourcesGenantes) {
  // The direct call takes one more domain between the forcing and the role. It has no counterpart
  // in this method's arguments and is passed empty.
  return Transmettre([&](IServiceSubstitutDirect& d) {
    return d.CreerSubstitutPlace(ACoursNormal, ADomaineAnnule, ADomaineSubstitue, APlace, ADuree,
                                 AForcer, TypeDomaine(), ARole, AEnleverRessourcesGenantes);
  });
}

uint32_t TAPISubstitut::PlacerSubstitut(uint32_t ACoursModele, const TypeDomaine& ADomaineRemplace,
                                        const TypeDomaine& ADomaineRemplacant, uint32_t APlace,
                                        uint32_t ADuree, const TypeForcageSubstitut& AForcer) {
  // A move is expressed as a resource change with no resource in it: the numbers replaced and
  // replacing are both 0, and the room 0 means "rooms unchanged" once PaireSalle has split it. The
  // course check and the event block are those of the method called.
  return ModifierRessourceSubstitut(ACoursModele, TypeGenreRessource::Groupe, 0, 0, 0,
                                    ADomaineRemplace, ADomaineRemplacant, APlace, ADuree, AForcer,
                                    {});
}

void TAPISubstitut::PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible,
                                       bool ASourceSansSalles, bool ACibleSansSalles,
                                       const TypeDomaine& ADomainePermutation,
                                       uint32_t& ARemplacantSource, uint32_t& ARemplacantCible) {
  Transmettre([&](IServiceSubstitutDirect& d) {
    d.PermuterSubstituts(ANumeroSource, ANumeroCible, ASourceSansSalles, ACibleSansSalles,
                         ADomainePermutation, ARemplacantSource, ARemplacantCible);
  });
}

uint32_t TAPISubstitut::ModifierRessourceSubstitut(
    uint32_t ACoursModele, const TypeGenreRessource& AGenreRessource,
    uint32_t ANumeroRessourceRemplacee, uint32_t ANumeroRessourceRemplacante,
    uint32_t ASalleRemplacante, const TypeDomaine& ADomaineRemplace,
    const TypeDomaine& ADomaineRemplacant, uint32_t APlace, uint32_t ADuree,
    const TypeForcageSubstitut& AForcer, const TypeOptionsModifRessourceSubstitut& AOptions) {
  // The check runs before the guard, so a refused course raises without the events having been
  // blocked at all.
  Valider(ACoursModele);
  TBlocageApi b(FBase);
  bool LRemplacer = false;
  uint32_t LSalle = 0;
  // The direct service takes the room as a flag and a number, so the single argument is split
  // here. The caller's 0 and KSansSalle must not be passed on unsplit, or "keep" and "remove"
  // could not be told apart.
  PaireSalle(ASalleRemplacante, LRemplacer, LSalle);
  return api_substitut::Direct(FBase)->ModifierRessourceSubstitut(
      ACoursModele, AGenreRessource, ANumeroRessourceRemplacee, ANumeroRessourceRemplacante,
      LRemplacer, LSalle, ADomaineRemplace, ADomaineRemplacant, APlace, ADuree, AForcer, AOptions);
}

bool TAPISubstitut::ModifierDureeSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                         uint32_t ADuree,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                         const TypeOptionOperationTableau& AOption) {
  // FormeBooleenne already holds the event guard, so the lambda calls Direct and not Transmettre,
  // which would block a second time. The two lists are captured by reference and are the same
  // objects the helper empties and tests.
  return api_substitut::FormeBooleenne(
      FBase, &ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, [&] {
        return api_substitut::Direct(FBase)->ModifierDureeSeances(
            ACoursEtDomaines, ADuree, ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, AOption);
      });
}

bool TAPISubstitut::SupprimerRessourceSubstitutSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines, const TypeGenreRessource& AGenreRessource,
    uint32_t ANumeroRessource, const TypeForcageSubstitut& AForcer,
    TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
    const TypeOptionOperationTableau& AOption) {
  return api_substitut::FormeBooleenne(
      FBase, &ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, [&] {
        return api_substitut::Direct(FBase)->SupprimerRessourceSubstitutSeances(
            ACoursEtDomaines, AGenreRessource, ANumeroRessource, AForcer, ACoursEtDomainesResultat,
            ACoursEtDomainesEnEchec, AOption);
      });
}

uint32_t TAPISubstitut::ModifierMatiere(uint32_t ACoursModele, uint32_t AMatiere,
                                        uint32_t APourProf, const TypeDomaine& ADomaine) {
  TBlocageApi b(FBase);
  // Starts at 0, so a direct call that leaves the output untouched makes this method return 0.
  uint32_t LResultat = 0;
  api_substitut::Direct(FBase)->ModifierMatiereSubstitut(ACoursModele, AMatiere, APourProf,
                                                         ADomaine, LResultat);
  return LResultat;
}

bool TAPISubstitut::ModifierMatiereSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                           uint32_t AMatiere, uint32_t APourProf,
                                           TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                           TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                           const TypeOptionOperationTableau& AOption) {
  return api_substitut::FormeBooleenne(
      FBase, &ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, [&] {
        return api_substitut::Direct(FBase)->ModifierMatiereSeances(
            ACoursEtDomaines, AMatiere, APourProf, ACoursEtDomainesResultat,
            ACoursEtDomainesEnEchec, AOption);
      });
}

void TAPISubstitut::FairePlaceRessource(const TypeGenreRessource& AGenre, uint32_t ANoRessource,
                                        const TypeDomaine& ADomaine, uint32_t APlace,
                                        uint32_t ADuree, uint32_t ANoCoursGenantNormal,
                                        const TypeForcageSubstitut& AForcer) {
  // An empty domain ends the method before the service lookup and the event block, so such a call
  // does nothing.
  if (ADomaine.EstVide()) return;
  Transmettre([&](IServiceSubstitutDirect& d) {
    d.FairePlaceRessource(AGenre, ANoRessource, ADomaine, APlace, ADuree, ANoCoursGenantNormal,
                          AForcer);
  });
}

void TAPISubstitut::EnleverDomaineSubstitutMemeVerrouille(uint32_t ASubstitut,
                                                          const TypeDomaine& ADomaine,
                                                          uint32_t ADeposePar) {
  Valider(ASubstitut);
  TBlocageApi b(FBase);
  // d must stay in scope while s is used: the cast gives a plain pointer into the object that d
  // holds.
  IPtr<IServiceSubstitutDirect> d = api_substitut::Direct(FBase);
  // The server's own forcing: no rights check of the argument.
  if (auto* s = dynamic_cast<TServiceSubstitutDirect*>(d.get()))
    s->EnleverDomaine(ASubstitut, ADomaine, ADeposePar, cForcerSemainesMemeVerrouillees);
  else
    d->EnleverDomaineSubstitut(ASubstitut, ADomaine, ADeposePar, cForcerSemainesMemeVerrouillees);
}

bool TAPISubstitut::MettreEnPermanenceSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                              TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                              TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                              const TypeOptionOperationTableau& AOption) {
  return api_substitut::FormeBooleenne(
      FBase, &ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, [&] {
        return api_substitut::Direct(FBase)->MettreEnPermanenceSeances(
            ACoursEtDomaines, ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, AOption);
      });
}

void TAPISubstitut::EnleverPermanence(uint32_t ASubstitut, const TypeDomaine& ADomaine) {
  // Removing and setting a permanence share one direct call; false removes it here, and
  // MettreSubstitutEnPermanence passes true.
  Transmettre(
      [&](IServiceSubstitutDirect& d) { d.PermanenceSubstitut(ASubstitut, ADomaine, false); });
}

bool TAPISubstitut::EnleverPermanenceSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                             TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                             const TypeOptionOperationTableau& AOption) {
  // The null argument says there is no result list to empty; only the failures are reported. The
  // false in the call is the removing direction.
  return api_substitut::FormeBooleenne(FBase, nullptr, ACoursEtDomainesEnEchec, [&] {
    return api_substitut::Direct(FBase)->PermanenceSubstitutSeances(
        ACoursEtDomaines, false, ACoursEtDomainesEnEchec, AOption);
  });
}

void TAPISubstitut::MettreSubstitutEnPermanence(uint32_t ASubstitut, const TypeDomaine& ADomaine) {
  Transmettre(
      [&](IServiceSubstitutDirect& d) { d.PermanenceSubstitut(ASubstitut, ADomaine, true); });
}

bool TAPISubstitut::MettreSubstitutEnPermanenceSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
    const TypeOptionOperationTableau& AOption) {
  // The same direct call as EnleverPermanenceSeances with the flag set to true.
  // MettreEnPermanenceSeances, in contrast, uses a direct method of its own that also fills a list
  // of resulting courses.
  return api_substitut::FormeBooleenne(FBase, nullptr, ACoursEtDomainesEnEchec, [&] {
    return api_substitut::Direct(FBase)->PermanenceSubstitutSeances(
        ACoursEtDomaines, true, ACoursEtDomainesEnEchec, AOption);
  });
}

void TAPISubstitut::ModifierPonderationSubstitut(uint32_t ANoSubstitut, uint32_t APonderation,
                                                 const TypeDomaine& ADomaine) {
  Transmettre([&](IServiceSubstitutDirect& d) {
    d.ModifierPonderationSubstitut(ANoSubstitut, APonderation, ADomaine);
  });
}

void TAPISubstitut::SupprimerAmenagementsALaSemaine(uint32_t ANumeroCours,
                                                    bool AConserverLesAnnulations,
                                                    bool AConserverLesMemos,
                                                    bool AConserverAnnulationsPourFairePlace,
                                                    bool AConserverSubstituts,
                                                    const TypeDomaine& ADomaineConcerne) {
  Transmettre([&](IServiceSubstitutDirect& d) {
    d.SupprimerAmenagementsALaSemaine(ANumeroCours, AConserverLesAnnulations, AConserverLesMemos,
                                      AConserverAnnulationsPourFairePlace, AConserverSubstituts,
                                      ADomaineConcerne);
  });
}

uint32_t TAPISubstitut::TransfererElevesVersCours(uint32_t ACoursSource, uint32_t ACoursCible,
                                                  const TypeDomaine& ADomaineSource,
                                                  const TypeDomaine& ADomaineCible,
                                                  uint32_t ASalleRemplacante,
                                                  const TypeForcageSubstitut& AForcer) {
  TBlocageApi b(FBase);
  bool LRemplacer = false;
  uint32_t LSalle = 0;
  // Same room code as in ModifierRessourceSubstitut: 0 leaves the rooms alone, KSansSalle replaces
  // them by none, another number is the new room.
  PaireSalle(ASalleRemplacante, LRemplacer, LSalle);
  return api_substitut::Direct(FBase)->TransfererElevesVersCours(
      ACoursSource, ACoursCible, ADomaineSource, ADomaineCible, LRemplacer, LSalle, AForcer);
}

std::vector<uint32_t> TAPISubstitut::DeplacerCoursSolidairement(
    std::span<const uint32_t> AListeCours, std::span<const uint32_t> ACoursPotentiellementAnnules,
    const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant, int32_t ADeltaPlace,
    bool AGarderPotentielsAnnules, const TypeForcageSubstitut& AForcer, bool ADupliquerCours) {
  return Transmettre([&](IServiceSubstitutDirect& d) {
    return d.DeplacerCoursSolidairement(AListeCours, ACoursPotentiellementAnnules, ADomaineRemplace,
                                        ADomaineRemplacant, ADeltaPlace, AGarderPotentielsAnnules,
                                        AForcer, ADupliquerCours);
  });
}

TypeRefus TAPISubstitut::ReporterDesCours(
    std::span<const uint32_t> ARessources, const TypeGenreRessource& AGenreRessource,
    std::span<const uint32_t> APlacesSelections, const TypeReportGAEV& ATypeReportGAEV,
    TDateTime ADateAnnulation, TDateTime ADateReport, int32_t ADeltaReport,
    bool AAnnulerCoursCibles, const TypeForcageSubstitut& AForcer, bool ADupliquerCours) {
  return Transmettre([&](IServiceSubstitutDirect& d) {
    return d.ReporterDesCours(ARessources, AGenreRessource, APlacesSelections, ATypeReportGAEV,
                              ADateAnnulation, ADateReport, ADeltaReport, AAnnulerCoursCibles,
                              AForcer, ADupliquerCours);
  });
}

TypeRefusMultiple TAPISubstitut::AnnulerReportEntreDeuxDates(
    std::span<const uint32_t> ARessources, const TypeGenreRessource& AGenreRessource,
    TDateTime ADateSourceReporte, TDateTime ADateCibleReport, bool AConserverLesAnnulations) {
  return Transmettre([&](IServiceSubstitutDirect& d) {
    return d.AnnulerReportEntreDeuxDates(ARessources, AGenreRessource, ADateSourceReporte,
                                         ADateCibleReport, AConserverLesAnnulations);
  });
}

std::vector<uint32_t> TAPISubstitut::DeplacerCoursSolidairementSurJourAHeure(
    std::span<const uint32_t> AListeCours, std::span<const uint32_t> ACoursPotentiellementAnnules,
    const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant, int32_t AJourCible,
    int32_t APartirDePlace, bool AGarderPotentielsAnnules, const TypeForcageSubstitut& AForcer,
    bool ADupliquerCours) {
  // Turns a target day into a shift in places, then leaves the move to DeplacerCoursSolidairement.
  // One shift serves the whole list, which is why the placed courses must share a day: a course
  // from another day would land on the wrong one.
  TXiCours* t = FBase->XiCours();
  const int64_t PPJ = FBase->ParametresGrille()->GetPlacesParJour();
  // -1 means that no day has been read yet; the first placed course sets it and later ones are
  // compared with it.
  int64_t r = -1;
  for (uint32_t c : AListeCours) {
    TCustomXi::VerifierArticleExiste(t, c, false);
    const TypeCours& x = t->Article(c);
    // Courses in these two states take no part in the same-day test. They remain in the list
    // passed on and are shifted or not as the called method decides.
    if (x.Etat == TypeEtatCours::EnEchec || x.Etat == TypeEtatCours::APoser) continue;
    // The day is the real place divided by the places per day: with 10 a day, place 23 is on day
    // 2. The test on PPJ avoids a division by zero; all courses then count as day 0 and the shift
    // below is reduced to APartirDePlace.
    const int64_t d = PPJ > 0 ? int64_t(t->PlaceReelle(x)) / PPJ : 0;
    if (r < 0)
      r = d;
    else if (d != r)
      throw EOperationNonApplicable(Charger(api_substitut::RS_PasMemeJour));
  }
  // On 64 bits; a shift that does not fit 32 bits fits no grid either.
  const int64_t LDelta = int64_t(APartirDePlace) + (int64_t(AJourCible) - r) * PPJ;
  // With 10 places a day, courses on day 2, target day 4 and APartirDePlace 3, the shift is 3 + (4
  // - 2) * 10 = 23, so place 21 goes to 44. APartirDePlace is thus added to the time of day the
  // course had. Values beyond 32 bits are clamped, because a plain narrowing could wrap round to a
  // small shift that looks valid.
  const int32_t LDelta32 = LDelta > INT32_MAX   ? INT32_MAX
                           : LDelta < INT32_MIN ? INT32_MIN
                                                : int32_t(LDelta);
  return DeplacerCoursSolidairement(AListeCours, ACoursPotentiellementAnnules, ADomaineRemplace,
                                    ADomaineRemplacant, LDelta32, AGarderPotentielsAnnules, AForcer,
                                    ADupliquerCours);
}

std::vector<uint32_t> TAPISubstitut::DeplacerCoursSolidairementSurJour(
    std::span<const uint32_t> AListeCours, std::span<const uint32_t> ACoursPotentiellementAnnules,
    const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant, int32_t AJourCible,
    bool AGarderPotentielsAnnules, const TypeForcageSubstitut& AForcer, bool ADupliquerCours) {
  // With the offset 0 the shift is a whole number of days, so the courses keep their time of day.
  return DeplacerCoursSolidairementSurJourAHeure(
      AListeCours, ACoursPotentiellementAnnules, ADomaineRemplace, ADomaineRemplacant, AJourCible,
      0, AGarderPotentielsAnnules, AForcer, ADupliquerCours);
}

void TAPISubstitut::SupprimerCoursDeSubstitutionEtAnnulations(
    const TAssociationCardinalDomaine*& ACoursEtDomaines,
    const TAssociationCardinalDomaine*& AAnnulationsEtDomaines) {
  TBlocageApi b(FBase);
  // The associations are only read. A null one is passed on as an empty array, so a caller may
  // supply just one of the two.
  const TypeCardinalDomaineDynArray LCours = api_substitut::EnTableau(ACoursEtDomaines);
  const TypeCardinalDomaineDynArray LAnnulations = api_substitut::EnTableau(AAnnulationsEtDomaines);
  api_substitut::Direct(FBase)->SupprimerCoursDeSubstitutionEtAnnulations(LCours, LAnnulations);
}

uint32_t TAPISubstitut::MettreEnPermanence(uint32_t ACours, const TypeDomaine& ADomaine,
                                           uint32_t APlace, uint32_t ADuree) {
  try {
    const TypeCours* c = FBase->XiCours()->TrouverArticle(ACours);
    // The range test relies on the order of the enumeration: the values from
    // EnseignementRemplacement to EnseignementPermanence are taken as substitutes. They get the
    // forcing that includes locked weeks. Other statuses, and a number that is not found, go on
    // with cForcerNon.
    const bool LSubstitut = c && c->StatutCours >= TypeStatutCours::EnseignementRemplacement &&
                            c->StatutCours <= TypeStatutCours::EnseignementPermanence;
    // The same domain is given twice: the weeks taken from the course are the weeks the permanence
    // covers.
    return CreerSubstitutPlace(ACours, ADomaine, ADomaine, APlace, ADuree,
                               LSubstitut ? cForcerSemainesMemeVerrouillees : cForcerNon,
                               cRolePourPermanence, false);
  } catch (const Exception&) {
    // A refusal gives no permanence; a program fault goes on.
    return 0;
  }
}

void TAPISubstitut::SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
    TDateTime ADateMin, TDateTime ADateMax, const TypeCausesAnnulationCours& AFiltreAnnulation) {
  TRequetesSubstituts* q = FBase->RequetesSubstituts();
  IPtr<TAssociationCardinalDomaine> A = Nouveau<TAssociationCardinalDomaine>();
  IPtr<TAssociationCardinalDomaine> C = Nouveau<TAssociationCardinalDomaine>();
  // The query fills two associations for the period. They are merged into A just below, so that
  // the service receives one list of courses with their weeks. LTotal is there because
  // AjouterDomaine needs an output; it is not read.
  q->CollecterSubstitutionsEtAnnulations(A.get(), C.get(), nullptr, {}, ADateMin, ADateMax);
  TypeDomaine LTotal;
  for (const auto& [n, d] : C->Elements()) A->AjouterDomaine(n, d, LTotal);
  // The cancellations by their own numbers (the query's association is by
  // course).
  TypeCardinalDomaineDynArray LAnnulations;
  TXiAnnulationCours* ta = FBase->XiAnnulationCours();
  TypeDomaine LSemaines;
  // Walks the causes by value, which relies on the enumeration being continuous between these two
  // bounds. A cause outside them would not be visited even if the filter contained it. The filter
  // bears on the cancellations alone: the courses collected above do not depend on it.
  for (int32_t g = cacAbsence; g <= cacMalveroSuperposition; ++g) {
    const auto LCause = static_cast<TypeCauseAnnulationCours>(g);
    if (!AFiltreAnnulation.Contient(LCause)) continue;
    for (uint32_t a : ta->ListerAnnulationsDeCause(LCause)) {
      q->SemainesAnnulationEntreDates(a, LSemaines, ADateMin, ADateMax);
      // A cancellation with no week between the two dates is left out. For one that crosses a
      // bound, only the weeks found by the query are listed, so the others are not submitted for
      // removal.
      if (!LSemaines.EstVide()) LAnnulations.push_back({a, LSemaines});
    }
  }
  // The guard is taken once the lists have been gathered, so events are blocked only around the
  // change itself.
  TBlocageApi b(FBase);
  const TypeCardinalDomaineDynArray LCours = api_substitut::EnTableau(A.get());
  api_substitut::Direct(FBase)->SupprimerCoursDeSubstitutionEtAnnulations(LCours, LAnnulations);
}

void TAPISubstitut::TransformerCoursDeSubstitutionEnExceptionnels(
    const TAssociationCardinalDomaine*& ACoursEtDomaines) {
  TBlocageApi b(FBase);
  // A null association gives an empty list here too.
  const TypeCardinalDomaineDynArray LCours = api_substitut::EnTableau(ACoursEtDomaines);
  api_substitut::Direct(FBase)->TransformerCoursDeSubstitutionEnExceptionnels(LCours);
}

uint32_t TAPISubstitut::RemplacerRessource(
    uint32_t ANoCours, const TypeGenreRessource& AGenreRessource, uint32_t ANoRemplace,
    const TypeGenreAnnulationRemplacementProfesseur& ATypeAnnulation, uint32_t ANoRemplacant,
    uint32_t ANoAbsence, const TypeDomaine& ADomaineInitial, const TypePlaceEtDuree& AZonePossible,
    const TypeOptionForcageRemplacement& AOptionForcage) {
  return Transmettre([&](IServiceSubstitutDirect& d) {
    return d.RemplacerRessource(ANoCours, AGenreRessource, ANoRemplace, ATypeAnnulation,
                                ANoRemplacant, ANoAbsence, ADomaineInitial, AZonePossible,
                                AOptionForcage);
  });
}

// --- Local courses

uint32_t TAPISubstitut::CreerSubstitutTmp(uint32_t ACoursModele, const TypeDomaine& ADomaineModele,
                                          const TypeDomaine& ADomainePotentiel, uint32_t ADuree) {
  using namespace api_substitut;
  // Tested before anything is created. An empty ADomaineModele, on the other hand, is accepted:
  // the local course is then made without any resource relation.
  if (ADomainePotentiel.EstVide()) throw EArgumentInvalide(Charger(RS_SansDomaine));
  TXiCours* t = FBase->XiCours();
  TypeCours m;
  // The status a substitute gets by default. A model that is neither normal nor historical passes
  // its own status on, so a copy of a permanence remains a permanence.
  TypeStatutCours LStatut = TypeStatutCours::EnseignementRemplacement;
  if (ACoursModele) {
    Valider(ACoursModele);
    // Copied by value, so the fields read below do not depend on the table's record while another
    // course is being created.
    m = t->Article(ACoursModele);
    if (m.StatutCours != TypeStatutCours::EnseignementNormal &&
        m.StatutCours != TypeStatutCours::EnseignementHistorique)
      LStatut = m.StatutCours;
  } else {
    // Without a model, the default values supply the fields copied from m further down, and the
    // relations are not transferred.
    t->ValeursParDefaut(m);
  }
  TypeCours n;
  t->ValeursParDefaut(n);
  n.StatutCours = LStatut;
  n.Duree = ADuree;
  // One past the last place of the week, so the course stands outside the grid until it is placed.
  // With 50 places a week the grid runs from 0 to 49 and this gives 50.
  n.Place = FBase->ParametresGrille()->GetPlacesParSemaine();
  // The course occupies no week yet; the weeks it could take are kept in DomainePotentiel.
  // SubstitutTmpEstPlacable reads them from there for its trial.
  n.DomaineCours = TypeDomaine();
  n.Periode = TypeGenrePeriode::SemaineAB;
  n.DomainePotentiel = ADomainePotentiel;
  n.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
  n.Etat = TypeEtatCours::APoser;
  n.NumeroMatiere = m.NumeroMatiere;
  n.NumeroSite = m.NumeroSite;
  n.NumeroPonderation = m.NumeroPonderation;
  // The product of two domains is their intersection: a model with {3, 4, 5} here and
  // ADomaineModele {4, 9} gives {4}. The new course so inherits these settings only for the weeks
  // it was modelled on.
  n.DomaineAppel = m.DomaineAppel * ADomaineModele;
  n.DomaineAppelSaisieProf = m.DomaineAppelSaisieProf * ADomaineModele;
  const uint32_t LLocal = ServiceRequis<IServiceCoursLocal>(FBase)->DoCreerCoursLocal(n);
  // The local course service reports a refusal as 0; it is turned into an exception so that
  // callers can use the returned number without a test.
  if (LLocal == 0) throw EErreurAnormale(Charger(RS_LocalRefuse));
  if (ACoursModele && !ADomaineModele.EstVide()) {
    // A failure during the transfer would leave a local course whose number the caller never
    // receives. It is therefore released before the same exception goes on. Once this method
    // returns normally, the release is up to the caller.
    try {
      TransfererRelationsCoursRessource(ACoursModele, LLocal, ADomaineModele, ADomainePotentiel,
                                        true);
    } catch (...) {
      LibererSubstitutTmp(LLocal);
      throw;
    }
  }
  return LLocal;
}

uint32_t TAPISubstitut::CreerSubstitutTmpAvecDroitSuppression(
    uint32_t ACoursModele, const TypeDomaine& ADomaineModele, const TypeDomaine& ADomainePotentiel,
    uint32_t ADuree, const TypePrecisionDroitPour& ADroitPour) {
  using namespace api_substitut;
  // Outside the try block below: if the course itself cannot be created, the exception reaches the
  // caller. Only a failure to write the right is absorbed.
  const uint32_t LLocal =
      CreerSubstitutTmp(ACoursModele, ADomaineModele, ADomainePotentiel, ADuree);
  TypePrecisionDroit p;
  FBase->XiPrecisionDroit()->ValeursParDefaut(p);
  p.Genre = GPD_SuppressionCours;
  p.Pour = ADroitPour;
  // The right is attached to this one course through its number, which is how LibererSubstitutTmp
  // finds it again by course.
  p.Sur.Genre = GPDS_Cours;
  p.Sur.NumeroSur = LLocal;
  try {
    FBase->XiPrecisionDroit()->CreerArticleLocal(&p);
  } catch (const std::exception& e) {
    // The local course goes on without its right; the failure is traced.
    const auto* x = dynamic_cast<const Exception*>(&e);
    // An Exception supplies its own message, other standard exceptions their what() text. A thrown
    // object that does not derive from std::exception is not caught and leaves the method.
    TTraceSimple::Tracer(
        u"Substituts",
        Format(RS_PrecisionNonEcrite, {int64_t(int32_t(LLocal)), x ? x->Message() : U(e.what())}),
        1);
  }
  return LLocal;
}

void TAPISubstitut::LibererSubstitutTmp(uint32_t ASubstitut) {
  TXiPrecisionDroit* p = FBase->XiPrecisionDroit();
  // The rights on the course are deleted before the course, so that none is left pointing to a
  // number that no longer exists. Local records and stored records have different deletion calls,
  // and the number itself tells which applies.
  for (uint32_t n : p->ListerParCours(ASubstitut)) {
    if (EstNumeroLocal(n))
      p->SupprimerLocal(n);
    else
      p->Supprimer(n);
  }
  ServiceRequis<IServiceCoursLocal>(FBase)->DoSupprimerCoursLocal(ASubstitut);
}

void TAPISubstitut::TransfererRelationsCoursRessource(uint32_t ANoSource, uint32_t ANoCible,
                                                      const TypeDomaine& ADomaineDepart,
                                                      const TypeDomaine& ADomaineCible,
                                                      bool ACibleEstLocalTmp) {
  // The value-initialised table has an empty exclusion list for each genre, so every relation
  // meeting ADomaineDepart is carried over.
  TransfererRelationsCoursRessourceSauf(ANoSource, ANoCible, ADomaineDepart, ADomaineCible,
                                        TypeTableauNumerosRessourcesParGenre{}, ACibleEstLocalTmp);
}

void TAPISubstitut::TransfererRelationsCoursRessourceSauf(
    uint32_t ANoSource, uint32_t ANoCible, const TypeDomaine& ADomaineDepart,
    const TypeDomaine& ADomaineCible, const TypeTableauNumerosRessourcesParGenre& ASaufRessources,
    bool ACibleEstLocalTmp) {
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  // Copied relations receive the standard alternation when there is one. If the lookup gives 0,
  // the number copied from the source relation stays.
  const uint32_t LAlternance = FBase->XiAlternance()->GetNumeroStd(OCA_Vide);
  // The new relations are gathered first and written after the loop, because creating them adds to
  // the table being read and could disturb the list being walked or the record behind x.
  std::vector<TypeRelationCoursRessource> LNouvelles;
  for (uint32_t r : t->ListerRelationsDuCours(ANoSource)) {
    const TypeRelationCoursRessource& x = t->Article(r);
    // One shared week is enough for a relation to be carried over; those without any are skipped.
    if (x.DomaineRelation.EstDisjoint(ADomaineDepart)) continue;
    const TCardinalDynArray& LSauf = ASaufRessources[x.GenreRessource];
    // Exclusions are looked up by genre and then by number, so the same number under another genre
    // is not affected.
    if (std::find(LSauf.begin(), LSauf.end(), x.NumeroRessource) != LSauf.end()) continue;
    TypeRelationCoursRessource n = x;
    n.NumeroCours = ANoCible;
    // The copy takes the whole target domain, not the part it shared with the source. A relation
    // over {1, 2, 3} with ADomaineDepart {3} and ADomaineCible {10, 11} becomes one over {10, 11}.
    n.DomaineRelation = ADomaineCible;
    if (LAlternance) n.NumeroAlternance = LAlternance;
    LNouvelles.push_back(n);
  }
  // With nothing to transfer, the correction service is not even looked up.
  if (LNouvelles.empty()) return;
  // Relations of a temporary local course are created as local records in the table. Those of a
  // stored course go through the correction service, so the flag has to match the kind of
  // ANoCible.
  if (ACibleEstLocalTmp) {
    for (TypeRelationCoursRessource& n : LNouvelles) t->CreerArticleLocal(&n);
    return;
  }
  IPtr<IServiceCorrectionCoursDirect> c = ServiceRequis<IServiceCorrectionCoursDirect>(FBase);
  for (TypeRelationCoursRessource& n : LNouvelles) c->DoCreerRelationCoursRessource_Corr(n);
}

// --- Queries

void TAPISubstitut::RemplacementCoursRefEnAnnulationCoursNormal(
    uint32_t ACoursRef, const TypeDomaine& ADomaineRemplacement, uint32_t& ACoursNormal,
    TypeDomaine& ADomaineAnnulation) {
  // Both outputs are set before any test, so course 0 returns the pair (0, empty) and a caller's
  // old values do not survive.
  ACoursNormal = 0;
  ADomaineAnnulation = TypeDomaine();
  if (ACoursRef == 0) return;
  const TypeCours* c = FBase->XiCours()->TrouverArticle(ACoursRef);
  if (!c)
    throw EErreurPoseSubstitut(Format(api_substitut::RS_CoursRefInexistant, {int64_t(ACoursRef)}));
  // Any status other than normal or historical is treated as a substitute, whose normal course has
  // to be found through its relations. A substitute with no relation leaves the outputs at 0 and
  // empty.
  if (c->StatutCours != TypeStatutCours::EnseignementNormal &&
      c->StatutCours != TypeStatutCours::EnseignementHistorique) {
    TXiRelationCoursSubstitut* t = FBase->XiRelationCoursSubstitut();
    for (uint32_t r : t->ListerRelationsDuCoursSubstitut(ACoursRef)) {
      const TypeRelationCoursSubstitut& x = t->Article(r);
      const TypeDomaine LCommun = x.Domaine * ADomaineRemplacement;
      // Restricts the cancellation to the weeks in common, or takes the whole relation when there
      // are none. A relation over {5, 6} with a replacement over {6, 7} gives {6}; with a
      // replacement over {9} it gives {5, 6}. Each pass overwrites both outputs, so with several
      // relations the last one listed stands.
      ADomaineAnnulation = LCommun.EstVide() ? x.Domaine : LCommun;
      ACoursNormal = x.NumeroCoursNormal;
    }
    return;
  }
  // A normal or historical course is its own answer, with the weeks unchanged.
  ACoursNormal = ACoursRef;
  ADomaineAnnulation = ADomaineRemplacement;
}

// --- Placing local substitutes

uint32_t TAPISubstitut::PoserSubstitutTmp(uint32_t ANumeroSubstitut, uint32_t& ANoCoursRef,
                                          const TypeDomaine& ADomaineRemplace, uint32_t APlace,
                                          bool AAutoriserEnleverDerniereRessource,
                                          const TypeForcageSubstitut& AForcer,
                                          const TypeDomaine& AReannulationImmediate) {
  const bool LTrace = TraceCalculActive(tcPoserCoursCourant, true);
  if (LTrace)
    TracesCalculateur().PushCoursEnTest(TypeTracesCalculateur{tcPoserCoursCourant},
                                        ANumeroSubstitut);
  // Removes the course from the trace stack on every way out, but only if it was pushed: the flag
  // is the value read at entry, so a change of the trace setting during the call cannot unbalance
  // the stack.
  struct TPopTrace {
    bool Actif;
    ~TPopTrace() {
      if (Actif) TracesCalculateur().PopCoursEnTest(TypeTracesCalculateur{tcPoserCoursCourant});
    }
  } LPop{LTrace};
  IPtr<IServiceSubstitutDirect> d = api_substitut::Direct(FBase);
  auto* s = dynamic_cast<TServiceSubstitutDirect*>(d.get());
  // Placing from a local course exists only on the concrete class, so there is no interface call
  // to fall back on and the operation is refused.
  if (!s) throw EOperationNonApplicable(u"PoserSubstitutTmp");
  TBlocageApi b(FBase);
  return s->PoserSubstitutTmpDepuisLocal(ANumeroSubstitut, ANoCoursRef, ADomaineRemplace, APlace,
                                         AAutoriserEnleverDerniereRessource, AForcer,
                                         AReannulationImmediate);
}

bool TAPISubstitut::SubstitutTmpEstPlacable(uint32_t ASubstitut, uint32_t APlace,
                                            uint32_t ACoursGenantAccepte,
                                            const TypeDomaine& ADomaineOuCoursGenantAccepte) {
  const TypeCours* c = FBase->XiCours()->TrouverArticle(ASubstitut);
  // Accepts a known course whose status lies between EnseignementRemplacement and
  // EnseignementPermanence and whose state is EnEchec or APoser. The range again relies on the
  // order of the enumeration. A course already placed is refused with an exception, not with
  // false.
  if (!c || c->StatutCours < TypeStatutCours::EnseignementRemplacement ||
      c->StatutCours > TypeStatutCours::EnseignementPermanence ||
      (c->Etat != TypeEtatCours::EnEchec && c->Etat != TypeEtatCours::APoser))
    throw EArgumentInvalide(Charger(api_substitut::RS_PasSubstitutTmp));
  // A copy, because the trial below changes tables and c may no longer point to a valid record
  // during it.
  const TypeCours LCours = *c;
  IPtr<IServiceSubstitutDirect> d = api_substitut::Direct(FBase);
  auto* s = dynamic_cast<TServiceSubstitutDirect*>(d.get());
  // The trial is always rolled back: the transaction is never ended.
  TTransactionService LEssai(*this, 1);
  try {
    // Tries to make room for the course over its potential weeks, at its own duration and without
    // forcing. ACoursGenantAccepte and its domain name an obstacle that the trial tolerates. Both
    // branches pass the same arguments.
    if (s)
      s->FairePlace(ASubstitut, LCours.DomainePotentiel, APlace, LCours.Duree, cForcerNon,
                    ACoursGenantAccepte, ADomaineOuCoursGenantAccepte, false, false);
    else
      d->FairePlaceSubstitut(ASubstitut, LCours.DomainePotentiel, APlace, LCours.Duree, cForcerNon,
                             ACoursGenantAccepte, ADomaineOuCoursGenantAccepte, false, false);
  } catch (const EErreurPoseSubstitut&) {
    // Only a placing error means "not placeable". Other exceptions are not answers to the question
    // and go on to the caller.
    return false;
  }
  return true;
}

TypeDomaine TAPISubstitut::DomaineNonVerrouille(const TypeDomaine& ADomaine) {
  return ADomaine - FBase->ParametresConfiguration()->GetDomaineVerrouSemaines();
}

bool TAPISubstitut::EnleverDomaineSubstitutSaufVerrouille(uint32_t ASubstitut,
                                                          const TypeDomaine& ADomaine,
                                                          uint32_t ADeposePar) {
  Valider(ASubstitut);
  // X is the part of the request that the substitute really holds and that is not locked. Asked
  // {3, 4, 5} for a course over {3, 4} with week 4 locked, X is {3}.
  const TypeDomaine X =
      DomaineNonVerrouille(ADomaine * FBase->XiCours()->Article(ASubstitut).DomaineCours);
  // True only if every requested week was held and unlocked; in the example above X is {3} and the
  // answer is false although week 3 is submitted for removal. An empty request gives true with
  // nothing done.
  const bool LResultat = X == ADomaine;
  // X only decides whether there is work to do. The call then receives the full ADomaine, with the
  // forcing value that sets locked weeks apart.
  if (!X.EstVide()) {
    TBlocageApi b(FBase);
    IPtr<IServiceSubstitutDirect> d = api_substitut::Direct(FBase);
    if (auto* s = dynamic_cast<TServiceSubstitutDirect*>(d.get()))
      s->EnleverDomaine(ASubstitut, ADomaine, ADeposePar, cForcerSemainesSaufVerrouillees);
    else
      d->EnleverDomaineSubstitut(ASubstitut, ADomaine, ADeposePar, cForcerSemainesSaufVerrouillees);
  }
  return LResultat;
}

// --- Complementary substitute, evaluation, lunch services

uint32_t TAPISubstitut::CreerSubstitutComplementaire(uint32_t ACoursInitial, int32_t ASemaine,
                                                     const TypeForcageSubstitut& AForcer) {
  // Checked first because the week becomes the single member of W, the domain used for both the
  // search and the creation.
  if (ASemaine < KPremiereSemaineDomaine || ASemaine > KDerniereSemaineDomaine)
    throw EArgumentInvalide(Format(api_substitut::RS_ArgumentHorsLimites, {UString(u"ASemaine")}));
  TXiCours* t = FBase->XiCours();
  TCustomXi::VerifierArticleExiste(t, ACoursInitial, false);
  // Copied by value since the record is still needed while other course records are being read.
  const TypeCours c = t->Article(ACoursInitial);
  TypeDomaine W;
  W.AjouterSemaine(ASemaine);
  // The places [P, P + D) its substitutes cover, the first 256 only.
  const uint64_t P = t->PlaceReelle(c);
  const uint64_t D = c.Duree;
  constexpr uint64_t KSuivies = 256;
  std::bitset<KSuivies> LMarques;
  for (uint32_t s :
       FBase->XiRelationCoursSubstitut()->SubstitutsDuCoursSurDomaine(ACoursInitial, W)) {
    const TypeCours* x = t->TrouverArticle(s);
    if (!x) continue;
    const uint64_t p = t->PlaceReelle(*x);
    // Clips each substitute to the course. With P = 20 and D = 6, a substitute over [18, 22) marks
    // offsets 0 and 1, and one over [23, 24) marks offset 3. Without overlap LFin does not exceed
    // LDebut and the loop does not run. The bound P + KSuivies keeps q - P inside the bitset, and
    // 64-bit sums keep the ends from wrapping.
    const uint64_t LDebut = std::max(p, P);
    const uint64_t LFin = std::min({p + x->Duree, P + D, P + KSuivies});
    for (uint64_t q = LDebut; q < LFin; ++q) LMarques.set(size_t(q - P));
  }
  // The first longest free run.
  const uint64_t LSuivies = std::min(D, KSuivies);
  uint64_t LDebutRun = 0, LLongueur = 0;
  for (uint64_t i = 0; i < LSuivies;) {
    if (LMarques.test(size_t(i))) {
      ++i;
      continue;
    }
    uint64_t j = i;
    while (j < LSuivies && !LMarques.test(size_t(j))) ++j;
    // The strict comparison keeps the earliest of equal runs. In the example above the free runs
    // are offset 2 with length 1 and offset 4 with length 2, so the new substitute starts at 20 +
    // 4 = 24 and lasts 2.
    if (j - i > LLongueur) {
      LDebutRun = i;
      LLongueur = j - i;
    }
    i = j;
  }
  uint64_t LPlace = P + LDebutRun;
  if (LLongueur == 0) {
    // Every place covered: the whole course, over weeks already covered.
    LPlace = P;
    LLongueur = D;
  }
  // The week cancelled and the week covered are the same. The last argument asks for resources
  // that stand in the way to be removed.
  return CreerSubstitutPlace(ACoursInitial, W, W, uint32_t(LPlace), uint32_t(LLongueur), AForcer,
                             cRolePourSubstitut, true);
}

void TAPISubstitut::EvaluerSubstitut(
    uint32_t ANumeroCours, const TypeModeEvaluationCours& AModeEvaluation,
    const TObjetInterfacable*& AValPlaces, const TObjetInterfacable*& AAvecDiagnostic,
    const TObjetInterfacable*& AAvecDiagAssoupli,
    const TypeDiagnosticsInactifs& ADiagnosticsInactifs, uint32_t ADureeEvaluee,
    const TypeDomaine& ADomaineSubstitution, const TypeDomaine& ADomaineEvaluation) {
  // An empty evaluation domain or an unknown course ends the method quietly, leaving the value and
  // diagnostic objects as the caller passed them.
  if (ADomaineEvaluation.EstVide()) return;
  TXiCours* t = FBase->XiCours();
  const TypeCours* c = t->TrouverArticle(ANumeroCours);
  if (!c) return;
  // The course to be named as related to the one evaluated: the original when it is normal or
  // historical, or when a local copy stands in for it. A substitute evaluated directly has none.
  // This is worked out before the copy is created, since c may not stay valid across that
  // creation.
  const uint32_t LReference =
      (c->StatutCours == TypeStatutCours::EnseignementNormal ||
       c->StatutCours == TypeStatutCours::EnseignementHistorique || ADureeEvaluee != 0)
          ? ANumeroCours
          : 0;
  uint32_t LEvalue = ANumeroCours;
  uint32_t LLocal = 0;
  // A duration other than 0 calls for a course of that length. A local copy is made for the
  // purpose, so the stored course keeps its own duration.
  if (ADureeEvaluee != 0) {
    LLocal =
        CreerSubstitutTmp(ANumeroCours, ADomaineSubstitution, ADomaineEvaluation, ADureeEvaluee);
    LEvalue = LLocal;
  }
  // Declared straight after the creation, so the local course is released on a return as well as
  // on an exception from the checks or the evaluation. Without a copy Local is 0 and nothing is
  // released.
  struct TLiberation {
    TAPISubstitut* Facade;
    uint32_t Local;
    ~TLiberation() {
      if (!Local) return;
      // An exception that escapes a destructor ends the program, so a failed release has to be
      // absorbed here.
      try {
        Facade->LibererSubstitutTmp(Local);
      } catch (...) {
        // The failure of the evaluation goes on.
      }
    }
  } LLiberation{this, LLocal};
  // These six diagnostics are switched off whatever the caller asks; the caller's set can only add
  // to them.
  TypeDiagnostics LInactifs{DiagRemplacementHorsTrou,
                            DiagRemplacementHorsJourneePresence,
                            DiagRemplacementHorsDemiJourneePresence,
                            DiagRemplacementHorsPriorite1,
                            DiagRemplacementHorsPriorite2,
                            DiagRemplacementHorsMemeSitePresence};
  // The two sets are of different types, so the caller's members are carried over one by one by
  // their number.
  for (int d = 0; d < KNombreDiagnostics; ++d)
    if (ADiagnosticsInactifs.Contient(uint8_t(d))) LInactifs.Inclure(TypeDiagnostic(d));
  TJeuDeContraintesCours* LJeu = JeuDeContraintesDeLaBase(*FBase, true);
  if (!LJeu) throw EErreurAnormale(Charger(api_substitut::RS_SansJeuSubstitut));
  // The evaluation writes its values into this object and takes it by reference, so an argument
  // that does not yield one is refused before the computation starts.
  TValeursPlaces* LValeurs = ValeursPlacesDe(AValPlaces);
  if (!LValeurs)
    throw EArgumentInvalide(
        Format(api_substitut::RS_ArgumentHorsLimites, {UString(u"AValPlaces")}));
  // The date of effect is derived from the weeks evaluated, not from those substituted.
  TypeDateEffet LDate;
  FBase->ParametresAnnee()->DateEffetDeDomaine(ADomaineEvaluation, LDate);
  const uint32_t LCousins[] = {LReference};
  // The span is one element long when there is a reference and empty otherwise, so a number 0 is
  // not presented as a related course. ADomaineEvaluation is where the course is tested;
  // ADomaineSubstitution says over which weeks it would replace the original.
  LJeu->AppliquerContraintesCoursNumero(LDate, LEvalue, ADomaineEvaluation, AModeEvaluation,
                                        DiagnosticsDe(AAvecDiagnostic),
                                        DiagnosticsDe(AAvecDiagAssoupli), LInactifs, *LValeurs,
                                        std::span<const uint32_t>(LCousins, LReference ? 1 : 0),
                                        ADomaineSubstitution, TypeModeAuto::cModeManuel, nullptr);
}

void TAPISubstitut::EvaluerSubstitut(uint32_t ANumeroCours,
                                     const TypeModeEvaluationCours& AModeEvaluation,
                                     const TObjetInterfacable*& AValPlaces,
                                     const TObjetInterfacable*& AAvecDiagnostic,
                                     const TObjetInterfacable*& AAvecDiagAssoupli,
                                     const TypeDiagnosticsInactifs& ADiagnosticsInactifs,
                                     uint32_t ADureeEvaluee, const TypeDomaine& ADomaine) {
  // The common case: the weeks substituted and the weeks evaluated are the same.
  EvaluerSubstitut(ANumeroCours, AModeEvaluation, AValPlaces, AAvecDiagnostic, AAvecDiagAssoupli,
                   ADiagnosticsInactifs, ADureeEvaluee, ADomaine, ADomaine);
}

namespace api_substitut {
namespace {

// The current records of the course and relation tables restored on every
// exit.
class TCourantsRemplissage {
 public:
  // Either manager may be null, in which case its table is neither saved nor restored.
  explicit TCourantsRemplissage(TBaseXiSco* ABase)
      : FCours(ABase->XiCours()->GestionCourant()),
        FRelations(ABase->XiRelationCoursRessource()->GestionCourant()) {
    if (FCours) FCours->Sauver();
    if (FRelations) FRelations->Sauver();
  }
  ~TCourantsRemplissage() {
    // Restored in the reverse order of the saving.
    if (FRelations) FRelations->Restaurer();
    if (FCours) FCours->Restaurer();
  }
  // A copy would restore the same saved state a second time.
  TCourantsRemplissage(const TCourantsRemplissage&) = delete;
  TCourantsRemplissage& operator=(const TCourantsRemplissage&) = delete;

 private:
  TGestionCourant_* FCours;
  TGestionCourant_* FRelations;
};

// What a course brings to the lunch services: whether it counts, its day
// and the services it occupies.
struct TCoursRemplissage {
  // Stays false for a course that is unknown, excluded or outside the lunch period. The other
  // members then keep their initial values and are not used.
  bool Compte = false;
  // The weeks of ADomaine it has lost (normal or historical course).
  TypeDomaine Perdues;
  uint32_t Jour = 0;
  // Indexes 0 to 3 of the active services that the course overlaps. It may be empty for a course
  // that touches the lunch period between services.
  std::vector<uint8_t> Services;
};

}  // namespace
}  // namespace api_substitut

// Long: one pass over the relations in course order, sharing the course read.
TypeTableauRemplissage TAPISubstitut::GetRemplissageServices(const TypeDomaine& ADomaine,
                                                             uint32_t AIgnorantCours) {
  using api_substitut::TCoursRemplissage;
  // Indexed by service, week minus one and day. It starts at zero, which is also the answer when
  // the settings below turn the computation off.
  TypeTableauRemplissage LResultat{};
  TParametresGrille* g = FBase->ParametresGrille();
  // Lunch must be active, and with it at least one of the two settings that spread pupils over
  // services. Otherwise no table is read.
  if (!g->GetActivationDemiPension() ||
      !(g->GetActivationRepartitionDemiPension() ||
        FBase->ParametresCalculateur()->GetRepartitionServicesDP()))
    return LResultat;
  const uint32_t PPJ = g->GetPlacesParJour();
  // The arrays hold seven days, so a longer configured week is cut to fit.
  const uint32_t LJours = std::min<uint32_t>(g->GetJoursParSemaine(), 7);
  // The places per day are a divisor further down.
  if (PPJ == 0) return LResultat;
  const uint32_t LDebutDP = g->GetDebutDemiPension();
  const uint32_t LFinDP = g->GetFinDemiPension();
  // The service bounds are read once, since the loop below may go over a large number of
  // relations.
  std::array<bool, 4> LActif{};
  std::array<uint32_t, 4> LDebut{}, LFin{};
  for (int32_t i = 0; i < 4; ++i) {
    LActif[size_t(i)] = g->GetServiceDemiPensionActif(i);
    LDebut[size_t(i)] = g->GetDebutServiceDemiPension(i);
    LFin[size_t(i)] = g->GetFinServiceDemiPension(i);
  }
  api_substitut::TCourantsRemplissage LCourants(FBase);
  TXiCours* t = FBase->XiCours();
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TXiPartieDeClasse* tp = FBase->XiPartieDeClasse();
  TRequetesSubstituts* qs = FBase->RequetesSubstituts();
  const TypeCausesAnnulationCours LToutes{cacAbsence,         cacManuelle,
                                          cacPourFairePlace,  cacTemporaire,
                                          cacSubstitut,       cacSessionConseil,
                                          cacConseilDeClasse, cacJourFerie,
                                          cacHistorique,      cacMalveroSuperposition};
  // One association class -> services per week and day, made when needed.
  std::array<std::array<IPtr<TAssociationCardinalSet>, 7>, KDerniereSemaineDomaine> LParSemaine;
  // The relations of one course come together in the course index.
  uint32_t LCoursPrecedent = 0;
  TCoursRemplissage LInfo;
  for (uint32_t r : tr->IndexCours()->ListeNumeros()) {
    const TypeRelationCoursRessource& x = tr->Article(r);
    // Only classes and class parts are counted for lunch; relations to teachers, rooms and the
    // like are passed over.
    if (x.GenreRessource != TypeGenreRessource::Classe &&
        x.GenreRessource != TypeGenreRessource::PartieDivision)
      continue;
    TypeDomaine W = x.DomaineRelation * ADomaine;
    if (W.EstVide()) continue;
    // The details of a course are worked out at its first relation and reused for the ones that
    // follow. 0 means that no course has been read yet.
    if (x.NumeroCours != LCoursPrecedent || LCoursPrecedent == 0) {
      LCoursPrecedent = x.NumeroCours;
      LInfo = TCoursRemplissage{};
      const TypeCours* c = t->TrouverArticle(x.NumeroCours);
      // Keeps normal courses and the statuses from EnseignementRemplacement to
      // EnseignementHistorique, by the order of the enumeration. Parent courses are left out, and
      // AIgnorantCours removes both that course and those that have it as parent.
      if (c &&
          (c->StatutCours == TypeStatutCours::EnseignementNormal ||
           (c->StatutCours >= TypeStatutCours::EnseignementRemplacement &&
            c->StatutCours <= TypeStatutCours::EnseignementHistorique)) &&
          c->Parente != TypeParenteCours::CoursPere && x.NumeroCours != AIgnorantCours &&
          c->NumeroCoursPere != AIgnorantCours) {
        const uint32_t P = t->PlaceReelle(*c);
        const uint32_t p = P % PPJ;
        // Two half-open intervals overlap when each starts before the other ends. With 10 places a
        // day, a course at place 34 lasting 2 is on day 3 over [4, 6): it meets a service over [5,
        // 6) but not one starting at 6. The same test is applied to each service below.
        if (p < LFinDP && LDebutDP < p + c->Duree) {
          LInfo.Compte = true;
          // The lost weeks, once for the course's relations.
          if (c->StatutCours == TypeStatutCours::EnseignementNormal ||
              c->StatutCours == TypeStatutCours::EnseignementHistorique)
            qs->DomaineAnnulationsCours(x.NumeroCours, ADomaine, LInfo.Perdues, LToutes);
          LInfo.Jour = P / PPJ;
          for (uint8_t i = 0; i < 4; ++i)
            if (LActif[i] && p < LFin[i] && LDebut[i] < p + c->Duree) LInfo.Services.push_back(i);
        }
      }
    }
    // The day is an index into arrays of seven, so a course beyond them is skipped.
    if (!LInfo.Compte || LInfo.Jour >= 7) continue;
    // Lost weeks are removed per relation, since each one has its own weeks. For a substitute,
    // Perdues has stayed empty and nothing is removed.
    W = W - LInfo.Perdues;
    if (W.EstVide()) continue;
    // A part is brought back to its class, so the courses of the parts and those of the whole
    // class add up under one key.
    const uint32_t LClasse = x.GenreRessource == TypeGenreRessource::Classe
                                 ? x.NumeroRessource
                                 : tp->GetNumeroClasse(x.NumeroRessource);
    TypeByteSet LValeur;
    for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w) {
      if (!W.Contient(w)) continue;
      // Taken by reference, so the association created on the next line is stored in the array.
      // Weeks count from 1 and the array from 0.
      IPtr<TAssociationCardinalSet>& a = LParSemaine[size_t(w - 1)][LInfo.Jour];
      if (!a) a = Nouveau<TAssociationCardinalSet>();
      a->AjouterElements(LClasse, LInfo.Services, LValeur);
    }
  }
  // A class with one service left free counts for that service.
  for (uint32_t j = 0; j < LJours; ++j)
    for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w) {
      if (!ADomaine.Contient(w)) continue;
      TAssociationCardinalSet* a = LParSemaine[size_t(w - 1)][j].get();
      if (!a) continue;
      uint32_t LClasse = 0;
      TypeByteSet s;
      // Only classes with a counted course on that day are in the association. A class without one
      // is not counted for any service.
      for (bool b = a->Premier(LClasse, s); b; b = a->Suivant(LClasse, s)) {
        int32_t LLibre = -1, LNombre = 0;
        // Bit i of the first byte says that service i is occupied, and inactive services are
        // passed over. With services 0, 1 and 2 active and 0 and 2 occupied, the byte is 5 and
        // only service 1 is free.
        for (int32_t i = 0; i < 4; ++i)
          if (LActif[size_t(i)] && !((s[0] >> i) & 1)) {
            LLibre = i;
            ++LNombre;
          }
        // Exactly one free service leaves the class no choice, so it adds one there. With two or
        // more the class is not assigned, and with none there is nowhere to count it.
        if (LNombre == 1) ++LResultat[size_t(LLibre)][size_t(w - 1)][j];
      }
    }
  return LResultat;
}

uint32_t TAPISubstitut::GetMatierePourSubstitut(uint32_t AProf, uint32_t ASubstitut) {
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  const uint32_t LPropre = FBase->XiCours()->GetNumeroMatiere(ASubstitut);
  const uint32_t r = t->ChercherRelation(ASubstitut, TypeGenreRessource::Professeur, AProf);
  // Without a relation between this teacher and the course, the course's own subject is the
  // answer.
  if (!r) return LPropre;
  const uint32_t m = t->Article(r).NumeroMatiere;
  // The subject set on the teacher's relation comes first. The number 0 and the table's empty
  // subject both mean that none is set, and the course's own is used.
  return m == 0 || m == FBase->XiMatiere()->NumeroMatiereVide() ? LPropre : m;
}

bool TAPISubstitut::EstSubstitutDeplace(uint32_t ASubstitut) const {
  return SubstitutDeplace(FBase, ASubstitut);
}

void TAPISubstitut::AjouterRemplacantsPourCours(
    uint32_t ACoursNormal, const TypeDomaine& ADomaine,
    const TypeDeterminationRemplacement& ADeterminationRemplacement,
    const TMultiAssociationCardinalCardinal*& ASubstitutsParRemplacant,
    const TObjetInterfacable*& AListeRemplacants, const TObjetInterfacable*& AListeMatieres) {
  Valider(ACoursNormal);
  // The outputs are only added to: they are the caller's objects.
  auto* LParRemplacant = const_cast<TMultiAssociationCardinalCardinal*>(ASubstitutsParRemplacant);
  auto* LRemplacants =
      dynamic_cast<TTableauIndices*>(const_cast<TObjetInterfacable*>(AListeRemplacants));
  auto* LMatieres = dynamic_cast<TTableauIndices*>(const_cast<TObjetInterfacable*>(AListeMatieres));
  // A null list means that the caller does not want it, while an object of another type is an
  // error. It is raised before the loop, so no output has been partly filled.
  if ((AListeRemplacants && !LRemplacants) || (AListeMatieres && !LMatieres))
    throw EArgumentInvalide();
  const bool LSimples = ADeterminationRemplacement == drRemplacantsSimplesSeulement;
  TXiCours* t = FBase->XiCours();
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TypeEnsemblesRessources N;
  // The resources of the normal course are read over the weeks asked about, those of a substitute
  // further down over its own weeks.
  tr->EnsemblesRessourcesDuCours(ACoursNormal, ADomaine, N, false, false);
  const TypeEnsembleCardinal& LProfsN = N[TypeGenreRessource::Professeur];
  const bool LAvecClasses = N[TypeGenreRessource::Classe].GetItems().size() +
                                N[TypeGenreRessource::PartieDivision].GetItems().size() >
                            0;
  for (uint32_t x :
       FBase->XiRelationCoursSubstitut()->SubstitutsDuCoursSurDomaine(ACoursNormal, ADomaine)) {
    const TypeCours* c = t->TrouverArticle(x);
    if (!c) continue;
    TypeEnsemblesRessources R;
    tr->EnsemblesRessourcesDuCours(x, c->DomaineCours, R, false, false);
    std::vector<uint32_t> LProfs = R[TypeGenreRessource::Professeur].GetItems();
    const bool LPermanence = c->StatutCours == TypeStatutCours::EnseignementPermanence;
    // A simple replacement has as many teachers as the normal course and exactly one who is new.
    // Against {7, 8}, a substitute with {7, 9} qualifies with 9, while {9, 10} has two new ones
    // and is skipped. A permanence qualifies only without any teacher.
    if (LSimples) {
      if (!LPermanence) {
        if (LProfs.size() != LProfsN.GetItems().size()) continue;
        // Also shortens the list used by the loop further down, which then sees only the new
        // teacher.
        std::erase_if(LProfs, [&](uint32_t p) { return LProfsN.Contains(p); });
        if (LProfs.size() != 1) continue;
      } else if (!LProfs.empty()) {
        continue;
      }
      if (c->Etat == TypeEtatCours::Impose) continue;
    }
    // When the normal course has classes or parts, a substitute must share at least one of them to
    // count. Classes are compared with classes and parts with parts, so a part does not match its
    // whole class. A normal course without either skips this test.
    if (LAvecClasses && !R[TypeGenreRessource::Classe].Intersects(N[TypeGenreRessource::Classe]) &&
        !R[TypeGenreRessource::PartieDivision].Intersects(N[TypeGenreRessource::PartieDivision]))
      continue;
    // Having no teacher, a permanence is filed under the key 0; the loop below adds nothing for it
    // in this mode.
    if (LSimples && LPermanence && LParRemplacant) LParRemplacant->SetAssocies(0, x, true);
    std::sort(LProfs.begin(), LProfs.end());
    for (uint32_t p : LProfs) {
      const bool LNouveau = !LProfsN.Contains(p);
      // A teacher already on the normal course counts as a replacement only in the mode that
      // includes moved courses, and only if this substitute has been moved.
      if (!LNouveau && !(ADeterminationRemplacement == drProfsNouveauxOuDeplacesSontRemplacants &&
                         EstSubstitutDeplace(x)))
        continue;
      if (LParRemplacant) LParRemplacant->SetAssocies(p, x, true);
      if (LRemplacants) LRemplacants->Inserer(p);
      // The subject is looked up for this teacher in this substitute, since a relation may carry a
      // subject other than the course's.
      if (LMatieres) LMatieres->Inserer(GetMatierePourSubstitut(p, x));
    }
  }
}

std::vector<uint32_t> TAPISubstitut::RemplacantsSurPlacePourCours(uint32_t ANoCoursInitial,
                                                                  const TypeDomaine& ADomaine) {
  IPtr<TMultiAssociationCardinalCardinal> LAssociation =
      Nouveau<TMultiAssociationCardinalCardinal>(0xFFFFFFFFu, false);
  const TMultiAssociationCardinalCardinal* a = LAssociation.get();
  const TObjetInterfacable* LAucune = nullptr;
  // Only the association is wanted, so the two lists are passed as null. The call also checks the
  // course number and raises on an unknown one, which is why Article can be used right after it.
  AjouterRemplacantsPourCours(ANoCoursInitial, ADomaine, drRemplacantsSimplesSeulement, a, LAucune,
                              LAucune);
  TXiCours* t = FBase->XiCours();
  const TypeCours& c = t->Article(ANoCoursInitial);
  const uint32_t p = t->PlaceReelle(c);
  std::vector<uint32_t> r;
  uint32_t k = 0, x = 0;
  for (bool b = LAssociation->PremiereAssociation(k, x); b;
       b = LAssociation->AssociationSuivante(k, x)) {
    const TypeCours* s = t->TrouverArticle(x);
    // Keeps the substitutes that lie wholly within the course's own places. For a course at 20
    // lasting 3, one at 21 lasting 2 ends at 23 and is kept; one at 22 lasting 2 ends at 24 and is
    // dropped.
    if (s && s->Place >= p && s->Place + s->Duree <= p + c.Duree) r.push_back(x);
  }
  // The sort is needed for the next line, since unique removes only neighbouring duplicates. It
  // also makes the result ascending by number.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

TS_INSCRIRE_SERVICE(TAPISubstitut);

}  // namespace tessaron

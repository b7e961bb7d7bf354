// The values that the course services exchange with their callers: the date
// of effect of a change in its stored form, the options, modes and refusals
// of the course, placement, resource, history and substitute operations, the
// records some of them take whole, and the failure of an operation that a
// service does not carry out yet (EOperationNonApplicable).
//
// Enumerations travel as 4-byte ordinals; sets keep the original width
// (TEnsemble over the ordinals of their enumeration); records go field by
// field in the order declared here.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/InfoType.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/structure/Type_GenreGenerationAutomatiquePartie.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// Only the description stands here; the type itself comes from an included header. This order is
// the order on the wire, so both sides must agree on it.
TS_DECRIRE_RECORD(TypeDateEffet,
                  (DebutDateEffet, FinDateEffet, AvecOubli, AdapterAmbiguites, PermetAction))

// A service method that is declared but not carried out here; the message
// names it ("IServiceCours.Placer"): raises EOperationNonApplicable.
[[noreturn]] void LeverOperationNonApplicable(const char16_t* AOperation);

// --- The course writer and the course service.

// What a change of a course's resources asks of the occupation caches.
using TypeGenresModificationRessource = TEnsemble<TypeGenreModificationRessource, 0, 1>;

// One mode is chosen per call and no set is declared over it, so a variant such as
// dupFractionnementAvecDepose needs a value of its own instead of a flag added to
// dupFractionnement.
enum TypeModeDuplicationCours : uint8_t {
  dupFractionnement,
  dupFractionnementAvecDepose,
  dupCreerSurModele,
  dupCreerSurModeleAccepterFils,
  dupCreerSurModeleSansLesSalles,
  dupDupliquerEnSimple,
  dupFractionnementHistorique
};
// A mode travels as its ordinal, dupCreerSurModele as 2. Inserting a mode before it would make it
// 3 and change what a peer reads, so a new mode belongs at the end, here and in the enumeration.
TS_DECRIRE_ENUM(TypeModeDuplicationCours, dupFractionnement, dupFractionnementAvecDepose,
                dupCreerSurModele, dupCreerSurModeleAccepterFils, dupCreerSurModeleSansLesSalles,
                dupDupliquerEnSimple, dupFractionnementHistorique)

enum TypeVerrou : uint8_t { NonVerrouille, VerrouilleMemePlace };
// One byte in memory but four on the wire, like the other enumerations here: VerrouilleMemePlace
// travels as ordinal 1.
TS_DECRIRE_ENUM(TypeVerrou, NonVerrouille, VerrouilleMemePlace)

enum TypeOptionSuppressionCours : uint8_t {
  cAutoriserSuppressionVerrouilles,
  cSupprimerAussiSurDomaineCloture,
  cPourCompactage,
  cConserverSubstituts,
  cRaiseSiErreur
};
// The set declared below stops at 4, the ordinal of cRaiseSiErreur. A sixth option would have
// ordinal 5 and needs that bound raised with it.
TS_DECRIRE_ENUM(TypeOptionSuppressionCours, cAutoriserSuppressionVerrouilles,
                cSupprimerAussiSurDomaineCloture, cPourCompactage, cConserverSubstituts,
                cRaiseSiErreur)
using TypeOptionsSuppressionCours = TEnsemble<TypeOptionSuppressionCours, 0, 4>;

// The manual mode has ordinal 0, so a value-initialised TypeModeAuto is manual.
enum TypeModeAuto : uint8_t { cModeManuel, cModeAutomatique };
TS_DECRIRE_ENUM(TypeModeAuto, cModeManuel, cModeAutomatique)

// --- Placement.

enum TypeOptionPlacementCours : uint8_t {
  cAutoriserFairePlaceVerrouilles,
  cReorganiserSiFilsVolatiles,
  cExtraireCoursPlace,
  cConserverTousAmenagements,
  cConserverAnnulationsPlace,
  cConserverVerrou,
  cEtudeAnnulationsGrossiere,
  cRespecterPropFixe,
  // Ordinal 8, the ninth option: the set no longer fits in eight bits, so its width on the wire
  // depends on this member being there.
  cAutoriserFairePlaceHistorique
};
TS_DECRIRE_ENUM(TypeOptionPlacementCours, cAutoriserFairePlaceVerrouilles,
                cReorganiserSiFilsVolatiles, cExtraireCoursPlace, cConserverTousAmenagements,
                cConserverAnnulationsPlace, cConserverVerrou, cEtudeAnnulationsGrossiere,
                cRespecterPropFixe, cAutoriserFairePlaceHistorique)
using TypeOptionsPlacementCours = TEnsemble<TypeOptionPlacementCours, 0, 8>;

// These enumerations are unscoped, so their members share the namespace and a name can be used
// only once. Hence cExtraireCoursDepose beside cExtraireCoursPlace: ordinal 1 here and 2 there, so
// the two sets cannot be exchanged.
enum TypeOptionDeposeCours : uint8_t {
  cAutoriserDeposeVerrouilles,
  cExtraireCoursDepose,
  cSubstitutsGarantisViables,
  cAutoriserDeposeCloture,
  cAutoriserDeposeFils,
  cEtendreDeposeQuinzaineNonPlacee,
  cConserverAnnulationsDepose,
  cConserverMemosDepose,
  // A member distinct from cSubstitutsGarantisViables: ordinal 8 against 2. Code that tests one
  // does not see the other.
  cSubstitutsGarantisViables_HACK
};
TS_DECRIRE_ENUM(TypeOptionDeposeCours, cAutoriserDeposeVerrouilles, cExtraireCoursDepose,
                cSubstitutsGarantisViables, cAutoriserDeposeCloture, cAutoriserDeposeFils,
                cEtendreDeposeQuinzaineNonPlacee, cConserverAnnulationsDepose,
                cConserverMemosDepose, cSubstitutsGarantisViables_HACK)
using TypeOptionsDeposeCours = TEnsemble<TypeOptionDeposeCours, 0, 8>;

// Exactly one mode applies. The one named for all the constraints has ordinal 0, so it is what a
// value-initialised mode gives; each relaxation must be asked for explicitly.
enum TypeModeModifDomaine : uint8_t {
  cModifDomaineToutesContraintes,
  cModifDomaineAutoriserReductionVerrouilles,
  cModifDomainePourRemplacementImport,
  cModifDomainePourFractionnementSansDepose
};
TS_DECRIRE_ENUM(TypeModeModifDomaine, cModifDomaineToutesContraintes,
                cModifDomaineAutoriserReductionVerrouilles, cModifDomainePourRemplacementImport,
                cModifDomainePourFractionnementSansDepose)

enum TypeOptionViolation : uint8_t {
  // Ordinal 0 is an action, not "leave as is": a value-initialised option asks for activation.
  cActiverViolations,
  cDesactiverViolations,
  cReconstruireViolations
};
TS_DECRIRE_ENUM(TypeOptionViolation, cActiverViolations, cDesactiverViolations,
                cReconstruireViolations)

// --- Resources of courses.

enum TypePrecisionRelation : uint8_t {
  cccMatiereRelation,
  cccAlternanceRelation,
  cccPonderationRelation,
  cccNomGroupeRelation
};
// The set below can hold several of these at once, up to ordinal 3; an empty set names no
// precision.
TS_DECRIRE_ENUM(TypePrecisionRelation, cccMatiereRelation, cccAlternanceRelation,
                cccPonderationRelation, cccNomGroupeRelation)
using TypePrecisionsRelation = TEnsemble<TypePrecisionRelation, 0, 3>;

// Fourteen options: two bytes on the wire.
enum TypeOptionModifRessource : uint8_t {
  cSansAjouterAuPere,
  cPartieFilsAjouteClassePere,
  cSupprimerDePereSiInutilisee,
  // The substitutes' counterpart is cSansGererComposantesSubstitut, with ordinal 1 instead of 3;
  // the two belong to different sets.
  cSansGererComposantes,
  cAussiDomaineCloture,
  // This and cInterdireDomainesConjoints are two members, not two values of one setting, so giving
  // neither is a third case that an operation has to handle.
  cCumulerDomainesConjoints,
  cInterdireDomainesConjoints,
  cModificationCollective,
  cAutoriserAjoutFeriePur,
  cSansSupprimerSubstitut,
  cForcerDomainePlein,
  cConserverPereSansProf,
  cRemplacantGaranti,
  // Ordinal 13, the upper bound of the set below. A further option must come after it and raise
  // the bound to 14, which still fits in sixteen bits.
  cAffecteCalendrierPreferentiel
};
TS_DECRIRE_ENUM(TypeOptionModifRessource, cSansAjouterAuPere, cPartieFilsAjouteClassePere,
                cSupprimerDePereSiInutilisee, cSansGererComposantes, cAussiDomaineCloture,
                cCumulerDomainesConjoints, cInterdireDomainesConjoints, cModificationCollective,
                cAutoriserAjoutFeriePur, cSansSupprimerSubstitut, cForcerDomainePlein,
                cConserverPereSansProf, cRemplacantGaranti, cAffecteCalendrierPreferentiel)
using TypeOptionsModifRessource = TEnsemble<TypeOptionModifRessource, 0, 13>;

// --- Meetings.

enum TypeOptionPoseRencontre : uint8_t { cRencontreDeposerVerrous, cRencontreDeplacerVerrous };
// The two options are separate members of a set, so a caller may give none, one or both.
TS_DECRIRE_ENUM(TypeOptionPoseRencontre, cRencontreDeposerVerrous, cRencontreDeplacerVerrous)
using TypeOptionsPoseRencontre = TEnsemble<TypeOptionPoseRencontre, 0, 1>;

// --- History and group naming.

enum TypeOptionHistorisation : uint8_t { cHistoMemeSiNonPlace, cHistoAvecOubli };
// Both options are additions to the default behaviour, which an empty set requests.
TS_DECRIRE_ENUM(TypeOptionHistorisation, cHistoMemeSiNonPlace, cHistoAvecOubli)
using TypeOptionsHistorisation = TEnsemble<TypeOptionHistorisation, 0, 1>;

// An empty set means success; crngc_OK and crngc_Autre are never set.
enum TypeCodeRefusNommageGroupeCours : uint8_t {
  // Although never set, it holds ordinal 0 and so keeps crngc_CoursInexistant at 1. Success has to
  // be tested by the set being empty, not by looking for this member.
  crngc_OK,
  crngc_CoursInexistant,
  crngc_CoursPere,
  crngc_CoursPasDeGroupe,
  crngc_CoursDejaGroupe,
  crngc_RessourcesDifferentes,
  crngc_RessourcesNonConstantes,
  crngc_GroupeIncompatible,
  crngc_Exception,
  crngc_Autre
};
// Being members of a set, several causes can come back in one answer, for example crngc_CoursPere
// with crngc_CoursPasDeGroupe; a caller should not stop at a single expected code.
TS_DECRIRE_ENUM(TypeCodeRefusNommageGroupeCours, crngc_OK, crngc_CoursInexistant, crngc_CoursPere,
                crngc_CoursPasDeGroupe, crngc_CoursDejaGroupe, crngc_RessourcesDifferentes,
                crngc_RessourcesNonConstantes, crngc_GroupeIncompatible, crngc_Exception,
                crngc_Autre)
using TypeRefusNommageGroupeCours = TEnsemble<TypeCodeRefusNommageGroupeCours, 0, 9>;

// --- Complex courses: what the generation of lessons creates.

struct TypeInfoPartition {
  uint32_t NoClasse = 0;
  // The braces set the kind to zero. Without them a default-created record would hold an
  // indeterminate value, which the comparison below would read.
  TypeGenreGenerationAutomatiquePartie Genre{};
  UString NomTmp;
  bool GAEV = false;
  friend bool operator==(const TypeInfoPartition&, const TypeInfoPartition&) = default;
};
// A field added to the structure has to be added here too: the comparison would take it into
// account at once, but it would not travel, and a record read back could differ from the one sent.
TS_DECRIRE_RECORD(TypeInfoPartition, (NoClasse, Genre, NomTmp, GAEV))

struct TypeInfoPartie {
  UString PrefixePartie;
  // Also settles what NoPartition 0 refers to: with NoClasseMere 5 and NoPartition 0, the part
  // belongs to the partition the same call creates for class 5.
  uint32_t NoClasseMere = 0;
  uint32_t NoPartition = 0;  // 0: the partition created for the class by the same call
  TypeGenreGenerationAutomatiquePartie GenreAuto{};
  uint32_t ValeurAuto = 0;
  friend bool operator==(const TypeInfoPartie&, const TypeInfoPartie&) = default;
};
// The two strings of digits-free origin aside, order alone identifies the fields on the wire:
// NoClasseMere and NoPartition are both 32-bit numbers, and swapping them would go unnoticed by
// the reader.
TS_DECRIRE_RECORD(TypeInfoPartie, (PrefixePartie, NoClasseMere, NoPartition, GenreAuto, ValeurAuto))

struct TypePrecisionProf {
  uint32_t NoProf = 0;
  uint32_t NoMatiere = 0;
  uint32_t NoAlternance = 0;
  uint32_t NoPonderation = 0;
  // The comparison below is sensitive to order: rooms {3, 7} and {7, 3} make two different
  // records.
  std::vector<uint32_t> Salles;
  friend bool operator==(const TypePrecisionProf&, const TypePrecisionProf&) = default;
};
// The first four fields are numbers of the same type, so exchanging two of them here would compile
// and silently mix up, say, subject and alternation.
TS_DECRIRE_RECORD(TypePrecisionProf, (NoProf, NoMatiere, NoAlternance, NoPonderation, Salles))

// Existe: Ref indexes the pupil resources given; otherwise the class parts
// created by the same call.
struct TypeEntiteEleves {
  // A default record is not an empty one: it denotes entry 0 of the class parts created by the
  // call, not of the resources given.
  bool Existe = false;
  int32_t Ref = 0;
  friend bool operator==(const TypeEntiteEleves&, const TypeEntiteEleves&) = default;
};
TS_DECRIRE_RECORD(TypeEntiteEleves, (Existe, Ref))

struct TypePrecisionGroupe {
  UString NomGroupePrecise;
  uint32_t GroupeReutilise = 0;  // 0: none
  // Existing resources and parts created by the call can be mixed in one list, since each entry
  // says through Existe which list its Ref indexes.
  std::vector<TypeEntiteEleves> LstEleves;
  friend bool operator==(const TypePrecisionGroupe&, const TypePrecisionGroupe&) = default;
};
TS_DECRIRE_RECORD(TypePrecisionGroupe, (NomGroupePrecise, GroupeReutilise, LstEleves))

// --- Substitutes.

enum TypeForcageSubstitut : uint8_t {
  // The values go from no forcing, through weeks that are not locked, to locked weeks as well. The
  // middle value leaves locked weeks alone.
  cForcerNon,
  cForcerSemainesSaufVerrouillees,
  cForcerSemainesMemeVerrouillees
};
TS_DECRIRE_ENUM(TypeForcageSubstitut, cForcerNon, cForcerSemainesSaufVerrouillees,
                cForcerSemainesMemeVerrouillees)

enum TypeRoleSubstitut : uint8_t { cRolePourSubstitut, cRolePourPermanence, cRolePourHistorique };
// A substitute has one role at a time; ordinal 0 is the ordinary substitute, so that is the role a
// value-initialised variable has.
TS_DECRIRE_ENUM(TypeRoleSubstitut, cRolePourSubstitut, cRolePourPermanence, cRolePourHistorique)

enum TypeOptionAnnulationCours : uint8_t {
  cCreerSubstitutsAutomatiquesSiAbsence,
  cInterdireAnnulationSousJoursFeries,
  cAutoriserAnnulerCoursPere,
  // An option of the cancellation set only; forcing locked weeks when placing a substitute goes
  // through TypeForcageSubstitut instead.
  cForcerSemainesVerrouillees
};
TS_DECRIRE_ENUM(TypeOptionAnnulationCours, cCreerSubstitutsAutomatiquesSiAbsence,
                cInterdireAnnulationSousJoursFeries, cAutoriserAnnulerCoursPere,
                cForcerSemainesVerrouillees)
using TypeOptionsAnnulationCours = TEnsemble<TypeOptionAnnulationCours, 0, 3>;

enum TypeOptionModifRessourceSubstitut : uint8_t {
  cConserverPrecisionDroit,
  // The suffix is needed: cSansGererComposantes is already taken in this namespace by
  // TypeOptionModifRessource.
  cSansGererComposantesSubstitut,
  cAutoriserEnleverDerniereRessource
};
TS_DECRIRE_ENUM(TypeOptionModifRessourceSubstitut, cConserverPrecisionDroit,
                cSansGererComposantesSubstitut, cAutoriserEnleverDerniereRessource)
using TypeOptionsModifRessourceSubstitut = TEnsemble<TypeOptionModifRessourceSubstitut, 0, 2>;

enum TypeGenreAnnulationRemplacementProfesseur : uint8_t {
  // "None" has ordinal 0, so a value-initialised variable asks for neither cancellation nor
  // replacement.
  GARPAucune,
  GARPAnnulerCours,
  GARPSubstitutAutomatique,
  GARPPermanence
};
TS_DECRIRE_ENUM(TypeGenreAnnulationRemplacementProfesseur, GARPAucune, GARPAnnulerCours,
                GARPSubstitutAutomatique, GARPPermanence)

enum TypeOptionForcageRemplacement : uint8_t {
  // A single choice, with no forcing at ordinal 0. The last two values both force and differ in
  // whether holes may be made.
  cRemplacerSansForcer,
  cRemplacerJusteForcerRemplacantsDeRemplacants,
  cRemplacerForcerSansTrouer,
  cRemplacerForcerEtTrouer
};
TS_DECRIRE_ENUM(TypeOptionForcageRemplacement, cRemplacerSansForcer,
                cRemplacerJusteForcerRemplacantsDeRemplacants, cRemplacerForcerSansTrouer,
                cRemplacerForcerEtTrouer)

enum TypeTransfertAmenagements : uint8_t {
  cTransfertFractionnementCompactage,
  cTransfertPereVers1erFils,
  cTransfertCopie1erFilsVersFreres,
  cTransfertHistorisation,
  cTransfertsFilsVersPere
};
// The direction matters: cTransfertPereVers1erFils is 1 and cTransfertsFilsVersPere, the opposite
// way, is 4.
TS_DECRIRE_ENUM(TypeTransfertAmenagements, cTransfertFractionnementCompactage,
                cTransfertPereVers1erFils, cTransfertCopie1erFilsVersFreres,
                cTransfertHistorisation, cTransfertsFilsVersPere)

enum TypeReportGAEV : uint8_t { cReportGAEVinconnu, cAnnulerGAEVaReporter, cReporterAussiGAEV };
// Three states, because "not known" must stay distinct from a decision to cancel: it is ordinal 0,
// cancelling 1 and carrying over 2. A boolean would merge the first two.
TS_DECRIRE_ENUM(TypeReportGAEV, cReportGAEVinconnu, cAnnulerGAEVaReporter, cReporterAussiGAEV)

enum TypeDeterminationRemplacement : uint8_t {
  drProfsNouveauxSontRemplacants,
  drProfsNouveauxOuDeplacesSontRemplacants,
  drRemplacantsSimplesSeulement
};
// The first two values differ only by the moved teachers, which the second counts as replacements
// too.
TS_DECRIRE_ENUM(TypeDeterminationRemplacement, drProfsNouveauxSontRemplacants,
                drProfsNouveauxOuDeplacesSontRemplacants, drRemplacantsSimplesSeulement)

// How the constraint engine evaluates a course.
enum TypeModeEvaluationCours : uint8_t {
  meEvaluerCoursMeilleurePlace,
  meEvaluerCoursPlacesPossibles,
  meEvaluerCoursSolutionEchec,
  meEvaluerCoursRessourcePossible,
  meEvaluerCoursPermutations,
  meEvaluerCoursPlaceUnique,
  // The one mode named for a substitute. It comes last, at ordinal 6, apart from the course modes
  // at 0 to 5.
  meEvaluerSubstitutPlacesPossibles
};
TS_DECRIRE_ENUM(TypeModeEvaluationCours, meEvaluerCoursMeilleurePlace,
                meEvaluerCoursPlacesPossibles, meEvaluerCoursSolutionEchec,
                meEvaluerCoursRessourcePossible, meEvaluerCoursPermutations,
                meEvaluerCoursPlaceUnique, meEvaluerSubstitutPlacesPossibles)

// The diagnostics of the constraint engine as their set of ordinals: the
// byte layout of TypeDiagnostics (ParametresCalculateur.h), whose
// enumeration has no description.
using TypeDiagnosticsInactifs = TEnsemble<uint8_t, 0, KNombreDiagnostics - 1>;

// The course fields a temporary substitute is made from (56 bytes in the
// original layout).
struct TypeModeleSubstitutTmp {
  // Named explicitly so that a default model is normal teaching, whatever ordinal that status has;
  // the numbers below start at 0.
  TypeStatutCours StatutCours = TypeStatutCours::EnseignementNormal;
  uint32_t Duree = 0;
  TypeDomaine Domaine;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSite = 0;
  uint32_t NumeroPonderation = 0;
  uint32_t NumeroModalite = 0;
  bool CoEnseignement = false;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
  uint32_t IdentifiantCours = 0;
  friend bool operator==(const TypeModeleSubstitutTmp&, const TypeModeleSubstitutTmp&) = default;
};
// Eleven fields, three of them domains of the same type: the course's own, then the two for the
// roll call. Exchanging two domains here would compile and give the reader the wrong weeks.
TS_DECRIRE_RECORD(TypeModeleSubstitutTmp, (StatutCours, Duree, Domaine, NumeroMatiere, NumeroSite,
                                           NumeroPonderation, NumeroModalite, CoEnseignement,
                                           DomaineAppel, DomaineAppelSaisieProf, IdentifiantCours))

// Per lunch service (0..3), week (1..52, at index week - 1) and day (0..6):
// a number of classes; 5,824 bytes.
using TypeTableauRemplissage = std::array<std::array<std::array<int32_t, 7>, 52>, 4>;

}  // namespace tessaron

/*
 * Turns one macro list of member, verifier class and rule names into both the member functions of
 * the list and the table that describes them, so the two can't drift apart. A generated member
 * goes through ExecuterReglePatcheur and ExecuterRegleVerification to Trouver, which looks the
 * rule up by name in a process-wide map at the moment it runs. The rules therefore have to be
 * registered before a member is called, usually by a live TInscriptionRegleVerification, but
 * nothing here links against the verifiers. The map is shared by threads and touched only under
 * its mutex, while the rules themselves run outside it. Rules run by one list write to the same
 * report root.
 */
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"

#include <map>
#include <mutex>
#include <utility>

#include "database/CustomNetDonnee.h"
#include "database/Ressources.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"

namespace tessaron {

// The two %s are filled by position, class first and then rule: for example
// "TVerificateurCours.VerifierSuperpositionCours".
TS_RESOURCESTRING(RS_RegleVerificationNonDisponible,
                  u"Règle %s.%s non disponible dans cette version");

namespace {

// The mutex and the map it guards are kept together; code that reads or writes Executions must
// hold Verrou.
struct TRegistreReglesEtat {
  std::mutex Verrou;
  // The key is the pair (class, rule), so one rule name can exist under two classes:
  // SupprimerArticlesFantomes is listed both for TVerificateurInternetRelationActualitePublic and
  // for TVerificateurInternetRelationEvenementPublic, as two separate entries.
  std::map<std::pair<UString, UString>, TypeExecutionRegleVerification, std::less<>> Executions;
};

// A function-local static is built on first use, and C++ makes that thread-safe. A registration
// object that is itself a global can therefore register from another source file whatever the
// initialization order. As the map is complete before that object's constructor ends, it is also
// destroyed after the object, whose destructor still needs it.
TRegistreReglesEtat& RegistreRegles() {
  static TRegistreReglesEtat LEtat;
  return LEtat;
}

// Runs the rule registered under (AClasse, ARegle) on the list's base, into
// its report root; catches nothing.
void ExecuterReglePatcheur(TCustomListePatcheursNetBaseNebrix& AListe, const char16_t* AClasse,
                           const char16_t* ARegle) {
  // Erreurs() is handed on by reference: a root created by the first rule that has something to
  // report stays in the list, and later rules add to it.
  ExecuterRegleVerification(AListe.BaseSco(), AClasse, ARegle, AListe.Erreurs());
}

}  // namespace

void ExecuterRegleVerification(TBaseXiSco* ABase, UStringView AClasse, UStringView ARegle,
                               IPtr<IErreur>& AErreurs) {
  // Trouver gives back a copy and has released the mutex by the time the rule starts. A rule can
  // thus take long, or call the registry itself, without blocking on the non-recursive lock. An
  // empty function stored under the key counts as not registered, since it tests false here.
  if (TypeExecutionRegleVerification LExecution =
          TRegistreReglesVerification::Trouver(AClasse, ARegle)) {
    LExecution(ABase, AErreurs);
    return;
  }
  // Reached only when no rule ran. ABase isn't touched, and the caller learns of the absence from
  // the report alone, as nothing is returned or thrown for it.
  AjouterErreur(Format(RS_RegleVerificationNonDisponible, {UString(AClasse), UString(ARegle)}),
                AErreurs, Charger(RS_VerifResumeCorrections));
}

void TRegistreReglesVerification::Enregistrer(UStringView AClasse, UStringView ARegle,
                                              TypeExecutionRegleVerification AExecution) {
  TRegistreReglesEtat& r = RegistreRegles();
  std::lock_guard LGarde(r.Verrou);
  // operator[] creates the entry or overwrites the present one. The key holds its own UString
  // copies, so the views passed in need to live only for the call.
  r.Executions[{UString(AClasse), UString(ARegle)}] = std::move(AExecution);
}

// Removing a key that isn't there does nothing. The call doesn't wait for a run that another
// thread has already copied out through Trouver, so whatever a run captures has to outlive that
// run, not just its registration.
void TRegistreReglesVerification::Retirer(UStringView AClasse, UStringView ARegle) {
  TRegistreReglesEtat& r = RegistreRegles();
  std::lock_guard LGarde(r.Verrou);
  r.Executions.erase({UString(AClasse), UString(ARegle)});
}

TypeExecutionRegleVerification TRegistreReglesVerification::Trouver(UStringView AClasse,
                                                                    UStringView ARegle) {
  TRegistreReglesEtat& r = RegistreRegles();
  std::lock_guard LGarde(r.Verrou);
  const auto it = r.Executions.find(std::pair{UString(AClasse), UString(ARegle)});
  // The copy is made while LGarde still holds the lock, because the return value is built before
  // locals are destroyed. Returning a reference or the iterator instead would let Enregistrer or
  // Retirer change the function under the caller.
  return it == r.Executions.end() ? TypeExecutionRegleVerification() : it->second;
}

TInscriptionRegleVerification::TInscriptionRegleVerification(
    UString AClasse, UString ARegle, TypeExecutionRegleVerification AExecution)
    : FClasse(std::move(AClasse)), FRegle(std::move(ARegle)) {
  // The members are used here, not the parameters, which the initializer list has already moved
  // from.
  TRegistreReglesVerification::Enregistrer(FClasse, FRegle, std::move(AExecution));
}

// Removal goes by key alone, without checking whose run is stored. Keep one live object per key:
// with two, the end of either one drops the entry for both.
TInscriptionRegleVerification::~TInscriptionRegleVerification() {
  TRegistreReglesVerification::Retirer(FClasse, FRegle);
}

// The members: (member, class, rule) or (member, class, rule, class, rule).
#define TS_REGLES_PATCHEURS_NEBRIX(X1, X2)                                                         \
  X1(VerifierPrecisionDeGroupeSiUnSeulProfesseur, TVerificateurCours,                              \
     VerifierPrecisionDeGroupeSiUnSeulProfesseur)                                                  \
  X1(VerifierPeriodeDomaineDeRelationCoursRessource, TVerificateurRelationCoursRessource,          \
     VerifierPeriodeDomaineDeRelationCoursRessource)                                               \
  X1(VerifierCoherenceRelationStructureMatiereMEF, TVerificateurRelationMatiereMEF,                \
     VerifierCoherenceRelationStructureMatiereMEF)                                                 \
  X1(VerifierAnnulationsSousFerie, TVerificateurJourFerie, VerifierAnnulationsSousFerie)           \
  X1(VerifierPlacesEtDoublonIndisponibiliteConseil, TVerificateurIndisponibiliteConseil,           \
     VerifierPlacesEtDoublonIndisponibiliteConseil)                                                \
  X1(VerifierNombreMaxEtablissementBase, TVerificateurEtablissementBase,                           \
     VerifierNombreMaxEtablissementBase)                                                           \
  X1(VerifierSemaineDeRelationCoursEtiquette, TVerificateurRelationCoursEtiquette,                 \
     VerifierSemaineDeRelationCoursEtiquette)                                                      \
  X1(VerifierSiAnnulationsInvalides, TVerificateurAnnulationCours, VerifierSiAnnulationsInvalides) \
  X1(VerifierComposantesGroupeDeRelation, TVerificateurRelationCoursRessource,                     \
     VerifierComposantesGroupeDeRelation)                                                          \
  X1(VerifierRelationPeriodeNotationClasse, TVerificateurClasse,                                   \
     VerifierRelationPeriodeNotationClasse)                                                        \
  X1(VerifierChoixSemaineNonVide, TVerificateurCours, VerifierChoixSemaineNonVide)                 \
  X1(VerifierDoublonsCorrespondanceProfesseurs, TVerificateurProfesseur,                           \
     VerifierDoublonsCorrespondanceProfesseurs)                                                    \
  X1(VerifierDoublonsCorrespondanceMatieres, TVerificateurMatiere,                                 \
     VerifierDoublonsCorrespondanceMatieres)                                                       \
  X1(CorrigerServicePrevisionnelDureeNegative, TVerificateurServicePrevisionnel,                   \
     CorrigerServicePrevisionnelDureeNegative)                                                     \
  X1(VerifierPeriodeNotationActive, TVerificateurService, VerifierPeriodeNotationActive)           \
  X1(VerifierLesReferencementsDesAuthentifiants, TVerificateurAuthentifiant,                       \
     VerifierLesReferencementsDesAuthentifiants)                                                   \
  X1(VerifierRelationDevoirServiceDeDevoir, TVerificateurDevoir,                                   \
     VerifierRelationDevoirServiceDeDevoir)                                                        \
  X1(VerifierPartiesGenereesPourMv, TVerificateurPartieDeClasse, VerifierPartiesGenereesPourMv)    \
  X1(VerifierGenreNotationCalculee, TVerificateurGroupe, VerifierGenreNotationCalculee)            \
  X1(VerifierGroupeCreeDansKIV, TVerificateurGroupe, VerifierGroupeCreeDansKIV)                    \
  X1(VerifierPresenceJournaliereEleveDansPlusieursClasses, TVerificateurEleve,                     \
     VerifierPresenceJournaliereEleveDansPlusieursClasses)                                         \
  X1(VerifierRelationPeriodeNotationService, TVerificateurService,                                 \
     VerifierRelationPeriodeNotationService)                                                       \
  X1(VerifierServicesPartiesDeServiceEnGroupe, TVerificateurService,                               \
     VerifierServicesPartiesDeServiceEnGroupe)                                                     \
  X1(VerifierServicePereDeService, TVerificateurService, VerifierServicePereDeService)             \
  X1(VerifierSousMatiereDeSousService, TVerificateurService, VerifierSousMatiereDeSousService)     \
  X1(VerifierClasseDeServicePartie, TVerificateurService, VerifierClasseDeServicePartie)           \
  X1(VerifierProfesseurDeService, TVerificateurService, VerifierProfesseurDeService)               \
  X1(VerifierRelationProfMetaMatiere, TVerificateurService, VerifierRelationProfMetaMatiere)       \
  X1(VerifierServiceDeDevoir, TVerificateurDevoir, VerifierServiceDeDevoir)                        \
  X1(VerifierCoeherenceServiceDeRelation, TVerificateurRelationDevoirService,                      \
     VerifierCoeherenceServiceDeRelation)                                                          \
  X1(VerifierRelationRessourceEleveDansAnneeScolaire, TVerificateurRelationRessourceEleve,         \
     VerifierRelationRessourceEleveDansAnneeScolaire)                                              \
  X1(VerifierBornesDeRelationRessourceEleve, TVerificateurRelationRessourceEleve,                  \
     VerifierBornesDeRelationRessourceEleve)                                                       \
  X1(VerifierBornesDeRelationRessourceElevePresenceEtab, TVerificateurRelationRessourceEleve,      \
     VerifierBornesDeRelationRessourceElevePresenceEtab)                                           \
  X1(VerifierAucuneRelationRessourceAvecRessourceBidon, TVerificateurRelationRessourceEleve,       \
     VerifierAucuneRelationRessourceAvecRessourceBidon)                                            \
  X1(VerifierAuthentifiantsDesResponsables, TVerificateurResponsable,                              \
     VerifierAuthentifiantsDesResponsables)                                                        \
  X1(VerifierAuthentifiantCASDesResponsablesNonUtilises, TVerificateurResponsable,                 \
     VerifierAuthentifiantCASDesResponsablesNonUtilises)                                           \
  X1(VerifierTravauxAFaireHorsAnnee, TVerificateurTravailAFaire, VerifierTravauxAFaireHorsAnnee)   \
  X1(VerifierChevauchementAbsence, TVerificateurAbsenceEleve, VerifierChevauchementAbsence)        \
  X2(SupprimerArticlesFantomesInternetPublic, TVerificateurInternetRelationActualitePublic,        \
     SupprimerArticlesFantomes, TVerificateurInternetRelationEvenementPublic,                      \
     SupprimerArticlesFantomes)                                                                    \
  X1(VerifierSuperpositionsAbsencesRessource, TVerificateurAbsenceRessource,                       \
     VerifierSuperpositionsAbsencesRessource)                                                      \
  X1(VerifierSuperpositionCours, TVerificateurCours, VerifierSuperpositionCours)                   \
  X2(VerifierDomainesHorsPotentiel, TVerificateurCours, VerifierDomainesCoursHorsPotentiel,        \
     TVerificateurRelationCoursRessource, VerifierDomaineRelationHorsPotentiel)                    \
  X1(VerifierSaisiesSansProfPrimaire, TVerificateurSaisiePrecision,                                \
     VerifierSaisiesSansProfPrimaire)                                                              \
  X1(VerifierDossierProgressionRacineOrdreNonAssigne, TVerificateurDossierProgression,             \
     VerifierDossierProgressionRacineOrdreNonAssigne)                                              \
  X1(VerifierValeurDeCoefficientGeneral, TVerificateurCoefficientGeneral,                          \
     VerifierValeurDeCoefficientGeneral)                                                           \
  X1(VerifierGenreFichierExterneAssocieAuDocumentJoint, TVerificateurDocumentJoint,                \
     VerifierGenreFichierExterneAssocieAuDocumentJoint)

// u## #Classe makes a UTF-16 literal of the name, so TVerificateurCours becomes
// u"TVerificateurCours". These literals must match the registered names exactly. The compiler
// checks Membre against the class declaration, but a misspelt class or rule shows up only at run
// time, as the "non disponible" line.
#define TS_MEMBRE_UNE_REGLE(Membre, Classe, Regle)         \
  void TCustomListePatcheursNetBaseNebrix::Membre() {      \
    ExecuterReglePatcheur(*this, u## #Classe, u## #Regle); \
  }
// The rules run in the order written. VerifierDomainesHorsPotentiel runs
// VerifierDomainesCoursHorsPotentiel on TVerificateurCours, then
// VerifierDomaineRelationHorsPotentiel on TVerificateurRelationCoursRessource. If the first isn't
// registered, its line is written and the second still runs; if the first throws, the second is
// skipped.
#define TS_MEMBRE_DEUX_REGLES(Membre, Classe1, Regle1, Classe2, Regle2) \
  void TCustomListePatcheursNetBaseNebrix::Membre() {                   \
    ExecuterReglePatcheur(*this, u## #Classe1, u## #Regle1);            \
    ExecuterReglePatcheur(*this, u## #Classe2, u## #Regle2);            \
  }
// Defines the members, one per entry. A new entry also needs its declaration in
// TCustomListePatcheursNetBaseNebrix, or this expansion doesn't compile.
TS_REGLES_PATCHEURS_NEBRIX(TS_MEMBRE_UNE_REGLE, TS_MEMBRE_DEUX_REGLES)
#undef TS_MEMBRE_UNE_REGLE
#undef TS_MEMBRE_DEUX_REGLES

std::span<const TypeReglesPatcheur> ReglesDesPatcheursNebrix() {
  using L = TCustomListePatcheursNetBaseNebrix;
// The comma at the end separates the array elements. Classe2 and Regle2 are left out and keep
// their nullptr defaults, which is how a reader of the table recognizes a member with one rule.
#define TS_LIGNE_UNE_REGLE(Membre, Classe, Regle) \
  TypeReglesPatcheur{ProcedurePatch<L>(&L::Membre), u## #Membre, u## #Classe, u## #Regle},
#define TS_LIGNE_DEUX_REGLES(Membre, Classe1, Regle1, Classe2, Regle2) \
  TypeReglesPatcheur{ProcedurePatch<L>(&L::Membre),                    \
                     u## #Membre,                                      \
                     u## #Classe1,                                     \
                     u## #Regle1,                                      \
                     u## #Classe2,                                     \
                     u## #Regle2},
  // The array is static because the returned span doesn't own its elements; they stay valid for
  // callers until the program ends. Rows follow the order of the macro list, so moving an entry
  // there also moves it here.
  static const TypeReglesPatcheur LRegles[] = {
      TS_REGLES_PATCHEURS_NEBRIX(TS_LIGNE_UNE_REGLE, TS_LIGNE_DEUX_REGLES)};
#undef TS_LIGNE_UNE_REGLE
#undef TS_LIGNE_DEUX_REGLES
  // The span takes its length from the array type, so there is no count to update when an entry is
  // added.
  return LRegles;
}

#undef TS_REGLES_PATCHEURS_NEBRIX

}  // namespace tessaron

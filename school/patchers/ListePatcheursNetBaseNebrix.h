// The patcher list of the school base: the routines that repair a school
// base written by an older version, registered with their products,
// version windows and options in one ordered table (RemplirListe). A file
// of the shared product line (PCV_NEBRIX) counts as the timetable product
// from version 22.0 and as the school-life product from version 23.0.
//
// Routines still waiting for their repair write one report line that names
// them as not yet available (ListePatcheursNetBaseNebrixAttente.cpp).
#pragma once

#include "school/patchers/ListePatcheursNetBase.h"

namespace tessaron {

// A declaration is enough because this header handles the base by pointer. Code that casts to the
// school base or calls its methods has to include its full definition.
class TBaseXiSco;

// The product a list takes for a base of AProduit and AVersion.
TypeProduitCorvalis ProduitPatcheursNebrix(TypeProduitCorvalis AProduit,
                                           const TypeVersion& AVersion);
// The running program's version (the application information), the bound
// of the entries that run before every program version; empty without one.
TypeVersion VersionProgrammePatcheurs();

// Holds the routines without choosing among them: the choice, with products and versions, is made
// by the descendant that overrides RemplirListe. The routines are public, so a descendant or an
// outside helper can take their address or call the list's reporting methods.
class TCustomListePatcheursNetBaseNebrix : public TListePatcheursNetBase {
 public:
  TS_CLASSE(TCustomListePatcheursNetBaseNebrix, TListePatcheursNetBase)
  // ABase must be a TBaseXiSco (EInvalidCast otherwise, once built).
  TCustomListePatcheursNetBaseNebrix(TBaseXi* ABase, TypeProduitCorvalis AProduit,
                                     TypeVersion AVersion);

  // Null until SetBase has succeeded. The routines use it without a test, so they must not be run
  // before that. The pointer is lent: this class does not free the base.
  TBaseXiSco* BaseSco() const { return FBaseSco; }

  // --- The routines.
  void SupprimerDoublonsServicesPrevisionnels();
  // The routines share one signature, with no argument and no result, so that the table can hold
  // them all in the same form. What they did is reported through the list's counters and
  // summaries, not by a return value.
  void ViderDomaineAlternanceVide();
  void SupprimerCoursFantomes();
  void CorrigerSallesPreciseesPourGroupe();
  void RenumeroterIdentsSiSaturation();
  void CorrigerModeRepartitionCoursSimples();
  void VerifierPrecisionDeGroupeSiUnSeulProfesseur();
  void VerifierPeriodeDomaineDeRelationCoursRessource();
  void VerifierCoherenceRelationStructureMatiereMEF();
  void CorrigerEntetesBulletins();
  void SupprimerCoursSubstitutsSansRessource();
  void ActualiserGenreNotationGroupes();
  void VerifierAnnulationsSousFerie();
  void FairePlaceTousSubstitutsSansVerrou();
  void CreerAnnulationsCoursManquantesDues();
  void VerifierPlacesEtDoublonIndisponibiliteConseil();
  void VerifierNombreMaxEtablissementBase();
  void MettreAJourAnnulationsPourFairePlace();
  void VerifierSemaineDeRelationCoursEtiquette();
  // Reports nothing: neither a reduced logo nor a failure reaches the counters or a summary.
  void ReduireLogosSignatures();
  void CorrigerDomainesRelationsCoursSubstitut();
  void FairePlaceTousSubstituts();
  void CorrigerPeriodesNotationPredefinies();
  void VerifierSiAnnulationsInvalides();
  void VerifierComposantesGroupeDeRelation();
  void CreerEvenementsConseilsDeClasse();
  void VerifierRelationPeriodeNotationClasse();
  void CorrigerLibelleAnneeScolaire();
  void VerifierChoixSemaineNonVide();
  void VerifierDoublonsCorrespondanceProfesseurs();
  void VerifierDoublonsCorrespondanceMatieres();
  void SupprimerHistorisations();
  void NormaliserPoidsRelationsClasseMatiere();
  void SupprimerServicesNotation();
  void CorrigerServicePrevisionnelDureeNegative();
  void CreerCoursPrevisionnelsManquants();
  void AffecterMetaMatieresParDefaut();
  void SupprimerEtablissementsInutilises();
  void NettoyageRelationsElevePilierObsoletes();
  // Returns without a summary when no text book qualifies. The three relation clean-ups that
  // follow behave in the same way.
  void SupprimerCahiersDeTexteSansCours();
  void NettoyerLesRelationsOrientationEtablissement();
  void NettoyerLesRelationsMatiereEleve();
  void NettoyerLesRelationsEtablissementLV1();
  void VerifierPeriodeNotationActive();
  void VerifierLesReferencementsDesAuthentifiants();
  void VerifierRelationDevoirServiceDeDevoir();
  void RenumeroterOrdreMetaMatieres();
  void SupprimerProfsPrincipauxVides();
  void AffecterMaquettesRelevesManquantes();
  void SupprimerBlancsNomsEleves();
  void AffecterInfosBrevet();
  void SupprimerRelationsClasseIncoherentes();
  void CorrigerRelationsPartiesEleves();
  void CorrigerRelationsGroupesEleves();
  void VerifierPartiesGenereesPourMv();
  void VerifierGenreNotationCalculee();
  void VerifierGroupeCreeDansKIV();
  void VerifierPresenceJournaliereEleveDansPlusieursClasses();
  void VerifierRelationPeriodeNotationService();
  void VerifierServicesPartiesDeServiceEnGroupe();
  void VerifierServicePereDeService();
  void VerifierSousMatiereDeSousService();
  void VerifierClasseDeServicePartie();
  void VerifierProfesseurDeService();
  void VerifierRelationProfMetaMatiere();
  void VerifierServiceDeDevoir();
  void CorrigerPonderationsSansValeur();
  void CompleterMaillagePeriodesClasses();
  void VerifierCoeherenceServiceDeRelation();
  void DeclorePeriodeAnnuelleSiCloturee();
  void RectifierLesDatesDeClotureDesClasses();
  void RectifierLesDatesDePublicationDesClasses();
  void VerifierRelationRessourceEleveDansAnneeScolaire();
  void VerifierBornesDeRelationRessourceEleve();
  void VerifierBornesDeRelationRessourceElevePresenceEtab();
  void VerifierAucuneRelationRessourceAvecRessourceBidon();
  void VerifierAuthentifiantsDesResponsables();
  void VerifierAuthentifiantCASDesResponsablesNonUtilises();
  void VerifierTravauxAFaireHorsAnnee();
  void VerifierChevauchementAbsence();
  void ReinitialiserDJBulletinsMotifDispense();
  // Calls for its summary even when no relation qualifies, unlike the array deletions above.
  void SupprimerRelationsSpecialiteOptionIncoherentes();
  void SupprimerSuivisAbsencesRetardIncoherents();
  // Adds to the counters once for each creation tried, successful or not.
  void CreerProgrammationsPunitionsManquantes();
  void VerifierExistenceRelationElevePilierDesElevesDesClasses();
  void VerifierExistenceDuServicePourLePilierLVE();
  void SupprimerArticlesFantomesInternetPublic();
  void VerifierExistenceItemCompetence7Domaine1();
  void AutoriserEmailEleves();
  void EtendreAutorisationsInternetProfils();
  void CorrectionSmsEtEMailAutorise();
  void MajDomainesFrequences();
  void VerifierSuperpositionsAbsencesRessource();
  void CorrigerGenresAuthentifiants();
  void CorrigerIdentifiantsLPCCompetences();
  void InitialiserNombreOccurencesSalles();
  void VerifierSuperpositionCours();
  void NormaliserTelephonesPortables();
  void CorrigerEtiquetteChangementDeSalle();
  // Works without counters or summary, although it can change a duration and delete schedulings.
  void CorrigerRetenuesMultiples();
  void ReinitialiserLibellesFilieres();
  // Deletes in one call and reports neither the number deleted nor a failure.
  void SupprimerAbsencesRepasHorsJoursTravailles();
  void SupprimerAffectationsClasseBidon();
  // Deletes the relations between internships and grading periods; the internships themselves stay
  // in the base. Nothing is counted.
  void SupprimerPeriodesStagesHistoriques();
  void CorrigerLibelleSousItemBO2011();
  void ActiverValidationDomainePaliers();
  void InitialiserTailleMaxDocJointProfils();
  // Writes two summaries, and the counters are not reset by the routine between them.
  void CorrigerPunitionsDeGenreExclusion();
  void CreerCorrespondancesLivretScolaire();
  void SupprimerCorrespondancesServicesAvecSousServices();
  void LimiterAppreciationsGeneralesBulletins();
  void InitialiserTailleMaxDocJointEtablissement();
  void RetirerGestionNonGAEVProfils();
  void InitialiserNumeroInseeProfesseurs();
  // Sets the flag without counting or reporting.
  void MarquerFichiersLettresTypesPresents();
  void RestreindreAccesKIVProfils();
  void VerifierDomainesHorsPotentiel();
  void VerifierSaisiesSansProfPrimaire();
  void VerifierDossierProgressionRacineOrdreNonAssigne();
  void InitialiserDureeSequence();
  // Counts and reports the motives it has changed; a refused change shows nowhere.
  void ReinitialiserMotifsNonEncoreConnus();
  void ReinitialiserPlaceDemiJourneeAbsence();
  void ReaffecterOriginesFilieres();
  void CorrigerAvecSousItemsINFCOM();
  void VerifierValeurDeCoefficientGeneral();
  void DeplacerHistoireGeographieLivretScolaire();
  void SupprimerExamensMetaMatiereVieScolaire();
  void VerifierGenreFichierExterneAssocieAuDocumentJoint();

 protected:
  // Narrows what the parent accepts: the base has to be of the school type. An override in a
  // descendant should call this one, or BaseSco() stays null.
  void SetBase(TBaseXi* ABase) override;
  // The report line of a routine whose repair is not available yet.
  void SignalerNonDisponible(const char16_t* ANom);

 private:
  // A second view of the base already given to the parent, kept so that the routines need no cast
  // of their own. It is written in SetBase, and the two must go on naming the same object.
  TBaseXiSco* FBaseSco = nullptr;
};

// Adds the table and no data of its own. Because the selection is kept apart from the routines,
// another descendant could register a different set of them.
class TListePatcheursNetBaseNebrix : public TCustomListePatcheursNetBaseNebrix {
 public:
  // The inherited constructor brings the product translation with it, so this class needs no
  // constructor of its own.
  TS_CLASSE(TListePatcheursNetBaseNebrix, TCustomListePatcheursNetBaseNebrix)
  using TCustomListePatcheursNetBaseNebrix::TCustomListePatcheursNetBaseNebrix;

 protected:
  // A call made from a parent's constructor would not reach this override, so the table has to be
  // filled once the object is fully built.
  void RemplirListe() override;
};

}  // namespace tessaron

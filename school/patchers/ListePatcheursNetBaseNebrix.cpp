/*
 * Settles which product a base counts as, ties the list to that base, and fills the table of
 * repair routines. The constructor translates the product before the parent list receives it, so
 * the table is matched against the translated product and not the one stored in the file. SetBase
 * must have run before a routine works, since it sets the school-typed pointer returned by
 * BaseSco(). RemplirListe then registers member functions of the parent class, with a product set,
 * an optional version window and a set of options for each. A routine's place in the table and its
 * version window are independent of one another.
 */
#include "school/patchers/ListePatcheursNetBaseNebrix.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "school/base/BaseXiSco.h"

namespace tessaron {

TypeProduitCorvalis ProduitPatcheursNebrix(TypeProduitCorvalis AProduit,
                                           const TypeVersion& AVersion) {
  // Any other product passes through whatever its version, so a base already marked PCV_KIV stays
  // PCV_KIV even at 23.0.
  if (AProduit != PCV_NEBRIX) return AProduit;
  // Shortened to two components so that the build numbers behind them play no part in the two
  // comparisons.
  const TypeVersion LDebut(AVersion, 2);
  if (LDebut == TypeVersion{22, 0}) return PCV_KIV;
  if (LDebut == TypeVersion{23, 0}) return PCV_MALVERO;
  return AProduit;
}

TypeVersion VersionProgrammePatcheurs() {
  // The interface pointer keeps its reference until the version has been read and returned.
  IPtr<IInformationApplication> LInfo = GetInformationApplication();
  return LInfo ? LInfo->GetVersion() : TypeVersion();
}

// The product has to be translated here, in the initialiser, because the parent takes it at
// construction. FBaseSco is not set by this constructor: while the parent is being built, a
// virtual call cannot reach this class's SetBase, so the pointer stays null until SetBase runs on
// the finished object.
TCustomListePatcheursNetBaseNebrix::TCustomListePatcheursNetBaseNebrix(TBaseXi* ABase,
                                                                       TypeProduitCorvalis AProduit,
                                                                       TypeVersion AVersion)
    : TListePatcheursNetBase(ABase, ProduitPatcheursNebrix(AProduit, AVersion), AVersion) {}

void TCustomListePatcheursNetBaseNebrix::SetBase(TBaseXi* ABase) {
  // A null ABase gives a null result as well and ends in the same exception, so this method cannot
  // be used to detach the list from its base.
  auto* LBase = dynamic_cast<TBaseXiSco*>(ABase);
  if (!LBase) throw EInvalidCast(u"Invalid class typecast");
  // The type is checked before anything is stored, so a refused base leaves the previous one in
  // place. The parent goes first: if it raises, FBaseSco keeps its former value. Both then refer
  // to the same object, FBaseSco being its school-typed view.
  TListePatcheursNetBase::SetBase(ABase);
  FBaseSco = LBase;
}

// The order of the calls is the order of the table, so moving a line can change what a later
// routine finds in the base. Ajouter gives no version limit, AjouterAvant gives an upper bound,
// and AjouterEntre gives a lower and an upper one. The braces before the routine hold the options,
// and empty braces mean none.
void TListePatcheursNetBaseNebrix::RemplirListe() {
  using L = TCustomListePatcheursNetBaseNebrix;
  // The routines are declared in the parent class, so pointers to them have that class's member
  // type. L is therefore the type that ProcedurePatch is instantiated with.
  constexpr auto P = ProcedurePatch<L>;
  // The bound is read from the running program when the table is filled, not written as a literal,
  // so it moves with each release without an edit here. If there is no application information,
  // the bound is a default TypeVersion.
  AjouterAvant({PCV_NEBRIX, PCV_KIV}, VersionProgrammePatcheurs(), {},
               P(&L::SupprimerDoublonsServicesPrevisionnels));
  AjouterAvant({PCV_NEBRIX, PCV_KIV}, VersionProgrammePatcheurs(), {},
               P(&L::ViderDomaineAlternanceVide));
  // With no version window, the entry can meet a base that it has already repaired. A routine
  // registered this way has to cope with being run again on its own result.
  Ajouter({PCV_NEBRIX, PCV_KIV}, {}, P(&L::SupprimerCoursFantomes));
  Ajouter({PCV_NEBRIX, PCV_KIV}, {}, P(&L::CorrigerSallesPreciseesPourGroupe));
  Ajouter({PCV_NEBRIX, PCV_KIV}, {}, P(&L::RenumeroterIdentsSiSaturation));
  Ajouter({PCV_NEBRIX, PCV_KIV}, {}, P(&L::CorrigerModeRepartitionCoursSimples));
  // Bounds are written with one, two or four components. Both {24} and {24, 0, 0, 0} occur below,
  // and how they compare is settled by TypeVersion, so do not swap one form for the other as mere
  // tidying.
  AjouterAvant({PCV_KIV}, {20, 0, 1, 2}, {}, P(&L::VerifierPrecisionDeGroupeSiUnSeulProfesseur));
  AjouterAvant({PCV_KIV}, {20, 0, 1, 3}, {}, P(&L::VerifierPeriodeDomaineDeRelationCoursRessource));
  AjouterAvant({PCV_KIV}, {20, 0, 1, 9}, {}, P(&L::VerifierCoherenceRelationStructureMatiereMEF));
  // The lower bound matters here: a PCV_KIV base of version 19 lies below the window and does not
  // get this correction, although it does get the neighbouring entries that have just an upper
  // bound.
  AjouterEntre({PCV_KIV}, {20}, {22}, {}, P(&L::CorrigerEntetesBulletins));
  Ajouter({PCV_NEBRIX, PCV_KIV}, {}, P(&L::SupprimerCoursSubstitutsSansRessource));
  AjouterAvant({PCV_KIV}, {22}, {}, P(&L::ActualiserGenreNotationGroupes));
  AjouterAvant({PCV_KIV}, {22}, {}, P(&L::VerifierAnnulationsSousFerie));
  AjouterAvant({PCV_KIV}, {22, 0, 1, 7}, {}, P(&L::FairePlaceTousSubstitutsSansVerrou));
  AjouterAvant({PCV_KIV}, {22, 0, 1, 5}, {}, P(&L::CreerAnnulationsCoursManquantesDues));
  AjouterAvant({PCV_KIV}, {22, 0, 1, 6}, {}, P(&L::VerifierPlacesEtDoublonIndisponibiliteConseil));
  AjouterAvant({PCV_KIV}, {22, 0, 1, 8}, {}, P(&L::VerifierNombreMaxEtablissementBase));
  AjouterAvant({PCV_KIV}, {22, 0, 1, 8}, {}, P(&L::MettreAJourAnnulationsPourFairePlace));
  AjouterAvant({PCV_KIV}, {22, 0, 1, 9}, {}, P(&L::VerifierSemaineDeRelationCoursEtiquette));
  AjouterAvant({PCV_KIV}, {24}, {}, P(&L::ReduireLogosSignatures));
  AjouterAvant({PCV_KIV}, {22, 0, 1, 9}, {}, P(&L::CorrigerDomainesRelationsCoursSubstitut));
  AjouterAvant({PCV_KIV}, {22, 0, 1, 9}, {}, P(&L::FairePlaceTousSubstituts));
  AjouterAvant({PCV_KIV}, {24, 0, 0, 0}, {}, P(&L::CorrigerPeriodesNotationPredefinies));
  AjouterAvant({PCV_KIV}, {22, 0, 1, 10}, {}, P(&L::VerifierSiAnnulationsInvalides));
  AjouterAvant({PCV_KIV}, {22, 0, 1, 12}, {}, P(&L::VerifierComposantesGroupeDeRelation));
  AjouterAvant({PCV_KIV}, {24, 0, 1, 1}, {}, P(&L::CreerEvenementsConseilsDeClasse));
  AjouterAvant({PCV_KIV}, {24, 0, 0, 0}, {}, P(&L::VerifierRelationPeriodeNotationClasse));
  // A shared base of 22.0 arrives here as PCV_KIV and is matched under that product. A shared base
  // of 23.0 has become PCV_MALVERO and is left out by its product before its version counts.
  AjouterAvant({PCV_NEBRIX, PCV_KIV}, {23, 0, 0, 0}, {}, P(&L::CorrigerLibelleAnneeScolaire));
  AjouterEntre({PCV_NEBRIX, PCV_KIV}, {24}, {24, 0, 1, 2}, {},
               P(&L::FairePlaceTousSubstitutsSansVerrou));
  // PCV_NEBRIX alone is enough for shared bases of 24.0, because the translation leaves them under
  // that product.
  AjouterEntre({PCV_NEBRIX}, {24}, {24, 0, 1, 2}, {}, P(&L::VerifierChoixSemaineNonVide));
  AjouterAvant({PCV_NEBRIX, PCV_KIV}, {24, 0, 1, 3}, {},
               P(&L::VerifierDoublonsCorrespondanceProfesseurs));
  AjouterAvant({PCV_NEBRIX, PCV_KIV}, {24, 0, 5, 10}, {},
               P(&L::VerifierDoublonsCorrespondanceMatieres));
  AjouterEntre({PCV_NEBRIX, PCV_KIV}, {24}, {24, 0, 1, 3}, {}, P(&L::SupprimerHistorisations));
  AjouterEntre({PCV_NEBRIX, PCV_KIV}, {24}, {24, 0, 1, 3}, {},
               P(&L::NormaliserPoidsRelationsClasseMatiere));
  AjouterEntre({PCV_NEBRIX, PCV_KIV}, {24}, {24, 0, 1, 4}, {}, P(&L::SupprimerServicesNotation));
  AjouterAvant({PCV_NEBRIX, PCV_KIV}, {24, 0, 5, 6}, {},
               P(&L::CorrigerServicePrevisionnelDureeNegative));
  AjouterAvant({PCV_NEBRIX, PCV_KIV}, {24, 0, 5, 14}, {}, P(&L::CreerCoursPrevisionnelsManquants));
  // First entry to name all three products and first to carry an option. Options form a set, so an
  // entry may hold none, one or several.
  AjouterAvant({PCV_NEBRIX, PCV_KIV, PCV_MALVERO}, {24, 0, 5, 3}, {OAP_SurConversionBase},
               P(&L::AffecterMetaMatieresParDefaut));
  // From here most entries are for PCV_NEBRIX and PCV_MALVERO. A shared base of 22.0, translated
  // to PCV_KIV, therefore gets none of those, even where the entry has no version limit.
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::SupprimerEtablissementsInutilises));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::NettoyageRelationsElevePilierObsoletes));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::SupprimerCahiersDeTexteSansCours));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::NettoyerLesRelationsOrientationEtablissement));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::NettoyerLesRelationsMatiereEleve));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::NettoyerLesRelationsEtablissementLV1));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase}, P(&L::VerifierPeriodeNotationActive));
  // No option here, unlike the entries around it. The difference is part of the registration, so
  // keep it when copying or regrouping lines.
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {}, P(&L::VerifierLesReferencementsDesAuthentifiants));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::VerifierRelationDevoirServiceDeDevoir));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase}, P(&L::RenumeroterOrdreMetaMatieres));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase}, P(&L::SupprimerProfsPrincipauxVides));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::AffecterMaquettesRelevesManquantes));
  // Carries both options at once, whereas VerifierProfesseurDeService below has OAP_DebugSeulement
  // alone.
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase, OAP_DebugSeulement},
          P(&L::SupprimerBlancsNomsEleves));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase}, P(&L::AffecterInfosBrevet));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::SupprimerRelationsClasseIncoherentes));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::CorrigerRelationsPartiesEleves));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::CorrigerRelationsGroupesEleves));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase}, P(&L::VerifierPartiesGenereesPourMv));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase}, P(&L::VerifierGenreNotationCalculee));
  AjouterAvant({PCV_NEBRIX, PCV_MALVERO}, {24, 0, 5, 4}, {OAP_SurConversionBase},
               P(&L::VerifierGroupeCreeDansKIV));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::VerifierPresenceJournaliereEleveDansPlusieursClasses));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::VerifierRelationPeriodeNotationService));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::VerifierServicesPartiesDeServiceEnGroupe));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase}, P(&L::VerifierServicePereDeService));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::VerifierSousMatiereDeSousService));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase}, P(&L::VerifierClasseDeServicePartie));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_DebugSeulement}, P(&L::VerifierProfesseurDeService));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::VerifierRelationProfMetaMatiere));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase}, P(&L::VerifierServiceDeDevoir));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::CorrigerPonderationsSansValeur));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::CompleterMaillagePeriodesClasses));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::VerifierCoeherenceServiceDeRelation));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::DeclorePeriodeAnnuelleSiCloturee));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::RectifierLesDatesDeClotureDesClasses));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::RectifierLesDatesDePublicationDesClasses));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::VerifierRelationRessourceEleveDansAnneeScolaire));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::VerifierBornesDeRelationRessourceEleve));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::VerifierBornesDeRelationRessourceElevePresenceEtab));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::VerifierAucuneRelationRessourceAvecRessourceBidon));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {}, P(&L::VerifierAuthentifiantsDesResponsables));
  AjouterAvant({PCV_MALVERO}, {23, 0, 0, 7}, {OAP_SurConversionBase},
               P(&L::VerifierAuthentifiantCASDesResponsablesNonUtilises));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::VerifierTravauxAFaireHorsAnnee));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase, OAP_DebugSeulement},
          P(&L::VerifierChevauchementAbsence));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::ReinitialiserDJBulletinsMotifDispense));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::SupprimerRelationsSpecialiteOptionIncoherentes));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::SupprimerSuivisAbsencesRetardIncoherents));
  // Placed before CorrigerPunitionsDeGenreExclusion. On a PCV_MALVERO base below 24 both apply,
  // and this one may create a scheduling for an exclusion whose kind is marked programmable; the
  // later one then deletes it. In the opposite order that scheduling would remain.
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::CreerProgrammationsPunitionsManquantes));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::VerifierExistenceRelationElevePilierDesElevesDesClasses));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::VerifierExistenceDuServicePourLePilierLVE));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::SupprimerArticlesFantomesInternetPublic));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {}, P(&L::VerifierExistenceItemCompetence7Domaine1));
  AjouterAvant({PCV_MALVERO}, {21, 0, 0, 2}, {}, P(&L::AutoriserEmailEleves));
  AjouterAvant({PCV_MALVERO}, {21, 0, 0, 4}, {}, P(&L::EtendreAutorisationsInternetProfils));
  AjouterAvant({PCV_MALVERO}, {22, 0, 0, 0}, {}, P(&L::CorrectionSmsEtEMailAutorise));
  AjouterAvant({PCV_MALVERO}, {22, 0, 0, 0}, {}, P(&L::MajDomainesFrequences));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase},
          P(&L::VerifierSuperpositionsAbsencesRessource));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {}, P(&L::CorrigerGenresAuthentifiants));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {}, P(&L::CorrigerIdentifiantsLPCCompetences));
  AjouterAvant({PCV_MALVERO}, {23, 0, 0, 0}, {OAP_SurConversionBase},
               P(&L::InitialiserNombreOccurencesSalles));
  AjouterAvant({PCV_MALVERO}, {24}, {OAP_SurConversionBase}, P(&L::VerifierSuperpositionCours));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {}, P(&L::NormaliserTelephonesPortables));
  AjouterAvant({PCV_MALVERO}, {21, 0, 0, 13}, {}, P(&L::CorrigerEtiquetteChangementDeSalle));
  // Does not conflict with the creation of missing schedulings above: that routine adds one
  // scheduling to a punishment that has none, and this one acts on punishments with at least two.
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase}, P(&L::CorrigerRetenuesMultiples));
  AjouterAvant({PCV_MALVERO}, {23, 0, 0, 0}, {}, P(&L::ReinitialiserLibellesFilieres));
  AjouterAvant({PCV_MALVERO}, {23, 0, 0, 0}, {}, P(&L::SupprimerAbsencesRepasHorsJoursTravailles));
  AjouterAvant({PCV_MALVERO}, {23, 0, 0, 5}, {OAP_SurConversionBase},
               P(&L::SupprimerAffectationsClasseBidon));
  AjouterAvant({PCV_MALVERO}, {23, 0, 0, 9}, {}, P(&L::SupprimerPeriodesStagesHistoriques));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {}, P(&L::CorrigerLibelleSousItemBO2011));
  AjouterAvant({PCV_MALVERO}, {23, 0, 0, 9}, {}, P(&L::ActiverValidationDomainePaliers));
  AjouterAvant({PCV_NEBRIX, PCV_MALVERO}, {24, 0, 5, 0}, {OAP_SurConversionBase},
               P(&L::InitialiserTailleMaxDocJointProfils));
  // The same routine is registered above for PCV_KIV with another bound. The product sets are
  // disjoint, so a list matches one of the two entries at most.
  AjouterAvant({PCV_MALVERO}, {23, 0, 0, 10}, {}, P(&L::ReduireLogosSignatures));
  AjouterAvant({PCV_MALVERO}, {24, 0, 0, 0}, {}, P(&L::CorrigerPunitionsDeGenreExclusion));
  AjouterAvant({PCV_MALVERO}, {23, 0, 0, 12}, {}, P(&L::CreerCorrespondancesLivretScolaire));
  AjouterAvant({PCV_MALVERO}, {24, 0, 0, 0}, {},
               P(&L::SupprimerCorrespondancesServicesAvecSousServices));
  AjouterAvant({PCV_MALVERO}, {23, 0, 0, 13}, {}, P(&L::LimiterAppreciationsGeneralesBulletins));
  AjouterAvant({PCV_NEBRIX, PCV_MALVERO}, {24, 0, 5, 0}, {},
               P(&L::InitialiserTailleMaxDocJointEtablissement));
  AjouterAvant({PCV_NEBRIX}, {24, 0, 5, 0}, {OAP_SurConversionBase},
               P(&L::RetirerGestionNonGAEVProfils));
  AjouterAvant({PCV_NEBRIX, PCV_MALVERO}, {24, 0, 5, 0}, {OAP_SurConversionBase},
               P(&L::InitialiserNumeroInseeProfesseurs));
  AjouterAvant({PCV_NEBRIX, PCV_KIV, PCV_MALVERO}, {24, 0, 5, 4}, {},
               P(&L::MarquerFichiersLettresTypesPresents));
  AjouterAvant({PCV_NEBRIX, PCV_KIV, PCV_MALVERO}, {24, 0, 5, 6}, {},
               P(&L::RestreindreAccesKIVProfils));
  // Unlike its neighbours this entry has a lower bound, so a PCV_KIV base of 22 skips it and still
  // gets the entries around it.
  AjouterEntre({PCV_NEBRIX, PCV_KIV, PCV_MALVERO}, {24}, {24, 0, 5, 5}, {},
               P(&L::VerifierDomainesHorsPotentiel));
  AjouterAvant({PCV_NEBRIX, PCV_KIV, PCV_MALVERO}, {24, 0, 5, 6}, {},
               P(&L::VerifierSaisiesSansProfPrimaire));
  AjouterAvant({PCV_NEBRIX, PCV_KIV, PCV_MALVERO}, {24, 0, 5, 6}, {},
               P(&L::VerifierDossierProgressionRacineOrdreNonAssigne));
  Ajouter({PCV_NEBRIX, PCV_MALVERO}, {OAP_SurConversionBase}, P(&L::InitialiserDureeSequence));
  // The version limit protects later choices: the routine writes standard settings over those the
  // motive holds, so without a limit it would undo a user's change whenever it ran again.
  AjouterAvant({PCV_NEBRIX, PCV_KIV, PCV_MALVERO}, {24, 0, 5, 8}, {},
               P(&L::ReinitialiserMotifsNonEncoreConnus));
  AjouterAvant({PCV_NEBRIX, PCV_KIV, PCV_MALVERO}, {24, 0, 5, 9}, {},
               P(&L::ReinitialiserPlaceDemiJourneeAbsence));
  AjouterAvant({PCV_NEBRIX, PCV_MALVERO}, {24, 0, 5, 14}, {}, P(&L::ReaffecterOriginesFilieres));
  AjouterAvant({PCV_NEBRIX, PCV_MALVERO}, {24, 0, 5, 14}, {}, P(&L::CorrigerAvecSousItemsINFCOM));
  AjouterAvant({PCV_NEBRIX, PCV_KIV, PCV_MALVERO}, {24, 0, 5, 14}, {},
               P(&L::VerifierValeurDeCoefficientGeneral));
  AjouterAvant({PCV_NEBRIX, PCV_MALVERO}, {24, 0, 5, 15}, {},
               P(&L::DeplacerHistoireGeographieLivretScolaire));
  AjouterAvant({PCV_NEBRIX}, {24, 0, 5, 16}, {OAP_SurConversionBase},
               P(&L::SupprimerExamensMetaMatiereVieScolaire));
  AjouterAvant({PCV_NEBRIX}, {24, 0, 5, 17}, {OAP_SurConversionBase},
               P(&L::VerifierGenreFichierExterneAssocieAuDocumentJoint));
}

}  // namespace tessaron

// The school patcher list: its 130 entries in order, the product remap,
// the routines still waiting for their repair, and the base it needs.
#include <gtest/gtest.h>

#include "database/BaseXi.h"
#include "essais/NetBaseEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/grading/ServiceSco_EnseignementLivretScolaire.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"

namespace tessaron {
namespace liste_patcheurs_nebrix_essai {

// Checks the school patcher list at two levels: its rows are compared field by field with an
// expected table, and the list is then built and run against a school base. The fixture owns that
// base and registers the application information for as long as a test lasts, so a list built
// through Liste finds both. Running rows that call services also needs proxies, which the test
// concerned hands to the base before the run and withdraws before it returns. Reports come back as
// result trees, flattened to text by ArbreDe so that a test can search or compare them whole.
const TypeVersion KVersionProgrammeEssai{24, 0, 5, 21};

// Gives the list a fixed program version. Rows 1 and 2 of the table carry this version as their
// upper bound, so without it the expected values would follow the version of the program that runs
// the tests.
class TInformationApplicationPatcheurs : public TObjetInterfacable,
                                         public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationApplicationPatcheurs, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationApplicationPatcheurs() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"Produit"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  TypeVersion GetVersion() override { return KVersionProgrammeEssai; }
};

class ListePatcheursNebrix : public ::testing::Test {
 protected:
  // Builds a fresh list on the fixture's base. &*FBase turns the holder into the plain base
  // pointer that the constructor takes. AProduit is the product asked for, which is not always the
  // one the list ends up with: Produit() gives the product after the remap.
  IPtr<TListePatcheursNetBaseNebrix> Liste(TypeProduitCorvalis AProduit, TypeVersion AVersion) {
    return Nouveau<TListePatcheursNetBaseNebrix>(&*FBase, AProduit, std::move(AVersion));
  }
  // Declared before FInformation, so it is constructed first and destroyed last; the registration
  // below begins and ends while the base exists.
  TBaseScoEssai FBase;
  // The registration lasts as long as this member, hence for the whole test body. It is made under
  // the interface's IID, the key by which the version of the program is looked up.
  TInscriptionExtensions FInformation{IInformationApplication::IID,
                                      Nouveau<TInformationApplicationPatcheurs>()};
};

// The configuration service that the settings routines of the school-life
// rows call; the substitute and year services of the timetable rows, the
// substitutes refused.
class TConfigurationPatcheursEssai : public TObjetInterfacable,
                                     public virtual TNonApplicable_IServiceParametresConfiguration,
                                     public TNonApplicable_IServiceSubstitut,
                                     public virtual TNonApplicable_IServiceParametresAnnee {
 public:
  // One object answers for three services, so the test can set the same instance in three proxies.
  // The bodies that do nothing let their rows finish without touching the base; the one that
  // throws gives the test a failure it can recognise in the report.
  TS_CLASSE(TConfigurationPatcheursEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceParametresConfiguration, IServiceSubstitut, IServiceParametresAnnee)
  TConfigurationPatcheursEssai() : TObjetInterfacable(true) {}
  void ModifierMiseAJourBrevet(bool) override {}
  void ModifierDomaineVerrouillageSemaines(const TypeDomaineHebdomadaire&) override {}
  void ModifierTailleMaxDocJointEtablissement(int32_t) override {}
  void ModifierGestionECTS(bool) override {}
  // The only override here that fails. The exception does not end the run: the report gets a line
  // starting with "Echec sur correction pour FairePlaceTousSubstituts", which
  // BasePartageeCommeProduitDeSaVersion uses as proof that a timetable row was run.
  void FairePlaceTousSubstituts(const TypeDomaine&) override { throw Exception(u"refusé"); }
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void ModifierAnneeScolaire(const UString&) override {}
};
// The report book's teachings service of the grading rows.
class TEnseignementLivretPatcheursEssai : public TObjetInterfacable,
                                          public virtual IServiceEnseignementLivretScolaire {
 public:
  // Row 128 calls this service when the list runs for a school-life base below 24.0.5.15. The
  // empty bodies accept the calls and leave the teachings in the base as the test created them.
  TS_CLASSE(TEnseignementLivretPatcheursEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceEnseignementLivretScolaire)
  TEnseignementLivretPatcheursEssai() : TObjetInterfacable(true) {}
  void Supprimer(uint32_t) override {}
  void DeplacerVersGenreEnseignementEtRangAffichage(uint32_t, const TypeGenreEnseignement&,
                                                    int32_t) override {}
  // The last parameter is an output that this body leaves as the caller set it, so no number of a
  // new teaching is ever returned.
  void Creer(uint32_t, uint32_t, const TypeGenreEnseignement&, int32_t, uint32_t&) override {}
};
// Carries a service under the GUID given to the constructor, so one class serves for all the
// interfaces that the test registers. The service itself is attached afterwards with SetService; a
// proxy must have received it before the list runs.
class TProxyPatcheursEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyPatcheursEssai, TProxyServiceInvocable)
  explicit TProxyPatcheursEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  // Agrees with Invoquer below, which leaves its output bytes untouched.
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Writes a result's message followed by each child's own tree in braces, in the order of
// GetResultats: a root "a" with children "b" and "c", where "c" holds "d", becomes "a{b}{c{d}}".
// AResultat is dereferenced at once, so a caller must test for an absent report first.
std::string ArbreDe(IResultat* AResultat) {
  std::string s = VersUtf8(AResultat->GetMessage());
  for (const auto& r : AResultat->GetResultats()) s += "{" + ArbreDe(r.get()) + "}";
  return s;
}

// Pins the content and the order of the whole list. A row added, removed or moved in the list has
// to be changed at the same position here, and the numbers of the rows after it shift as well.
TEST_F(ListePatcheursNebrix, TableDesEntrees) {
  using L = TCustomListePatcheursNetBaseNebrix;
  // Names the instantiation of ProcedurePatch for the list class once, so that each row below only
  // gives the member function. The results are compared with the routines stored in the list,
  // which must have been converted from the same members.
  constexpr auto P = ProcedurePatch<L>;
  // One expected row. Numero is not compared with anything; it only labels failures, and equals
  // the row's index plus one.
  struct TLigne {
    int Numero;
    TypeProcedurePatch Fct;
    TypeProduitsCorvalis Produits;
    TypeVersion Min, Max;
    // An empty set leaves the window alone to decide. With OAP_SurConversionBase a row also runs
    // when the base is being converted, whatever its window; OAP_DebugSeulement further limits a
    // row to runs with the debug flag.
    TypeOptionsApplicationPatch Options;
  };
  // A routine may stand in two rows with different products or windows, as
  // FairePlaceTousSubstitutsSansVerrou does in 14 and 29, and ReduireLogosSignatures in 20 and
  // 109. The length of a bound matters too: a version that extends another is above it, so 24.0 is
  // outside row 20, whose Max is {24}, but inside row 23, whose Max is {24, 0, 0, 0}. Do not
  // shorten or pad a bound as if the two forms were equal.
  const TLigne LAttendu[] = {
      {1,
       P(&L::SupprimerDoublonsServicesPrevisionnels),
       {PCV_NEBRIX, PCV_KIV},
       {},
       KVersionProgrammeEssai,
       {}},
      {2, P(&L::ViderDomaineAlternanceVide), {PCV_NEBRIX, PCV_KIV}, {}, KVersionProgrammeEssai, {}},
      {3, P(&L::SupprimerCoursFantomes), {PCV_NEBRIX, PCV_KIV}, {}, {}, {}},
      {4, P(&L::CorrigerSallesPreciseesPourGroupe), {PCV_NEBRIX, PCV_KIV}, {}, {}, {}},
      {5, P(&L::RenumeroterIdentsSiSaturation), {PCV_NEBRIX, PCV_KIV}, {}, {}, {}},
      {6, P(&L::CorrigerModeRepartitionCoursSimples), {PCV_NEBRIX, PCV_KIV}, {}, {}, {}},
      {7, P(&L::VerifierPrecisionDeGroupeSiUnSeulProfesseur), {PCV_KIV}, {}, {20, 0, 1, 2}, {}},
      {8, P(&L::VerifierPeriodeDomaineDeRelationCoursRessource), {PCV_KIV}, {}, {20, 0, 1, 3}, {}},
      {9, P(&L::VerifierCoherenceRelationStructureMatiereMEF), {PCV_KIV}, {}, {20, 0, 1, 9}, {}},
      {10, P(&L::CorrigerEntetesBulletins), {PCV_KIV}, {20}, {22}, {}},
      {11, P(&L::SupprimerCoursSubstitutsSansRessource), {PCV_NEBRIX, PCV_KIV}, {}, {}, {}},
      {12, P(&L::ActualiserGenreNotationGroupes), {PCV_KIV}, {}, {22}, {}},
      {13, P(&L::VerifierAnnulationsSousFerie), {PCV_KIV}, {}, {22}, {}},
      {14, P(&L::FairePlaceTousSubstitutsSansVerrou), {PCV_KIV}, {}, {22, 0, 1, 7}, {}},
      {15, P(&L::CreerAnnulationsCoursManquantesDues), {PCV_KIV}, {}, {22, 0, 1, 5}, {}},
      {16, P(&L::VerifierPlacesEtDoublonIndisponibiliteConseil), {PCV_KIV}, {}, {22, 0, 1, 6}, {}},
      {17, P(&L::VerifierNombreMaxEtablissementBase), {PCV_KIV}, {}, {22, 0, 1, 8}, {}},
      {18, P(&L::MettreAJourAnnulationsPourFairePlace), {PCV_KIV}, {}, {22, 0, 1, 8}, {}},
      {19, P(&L::VerifierSemaineDeRelationCoursEtiquette), {PCV_KIV}, {}, {22, 0, 1, 9}, {}},
      {20, P(&L::ReduireLogosSignatures), {PCV_KIV}, {}, {24}, {}},
      {21, P(&L::CorrigerDomainesRelationsCoursSubstitut), {PCV_KIV}, {}, {22, 0, 1, 9}, {}},
      {22, P(&L::FairePlaceTousSubstituts), {PCV_KIV}, {}, {22, 0, 1, 9}, {}},
      {23, P(&L::CorrigerPeriodesNotationPredefinies), {PCV_KIV}, {}, {24, 0, 0, 0}, {}},
      {24, P(&L::VerifierSiAnnulationsInvalides), {PCV_KIV}, {}, {22, 0, 1, 10}, {}},
      {25, P(&L::VerifierComposantesGroupeDeRelation), {PCV_KIV}, {}, {22, 0, 1, 12}, {}},
      {26, P(&L::CreerEvenementsConseilsDeClasse), {PCV_KIV}, {}, {24, 0, 1, 1}, {}},
      {27, P(&L::VerifierRelationPeriodeNotationClasse), {PCV_KIV}, {}, {24, 0, 0, 0}, {}},
      {28, P(&L::CorrigerLibelleAnneeScolaire), {PCV_NEBRIX, PCV_KIV}, {}, {23, 0, 0, 0}, {}},
      {29,
       P(&L::FairePlaceTousSubstitutsSansVerrou),
       {PCV_NEBRIX, PCV_KIV},
       {24},
       {24, 0, 1, 2},
       {}},
      {30, P(&L::VerifierChoixSemaineNonVide), {PCV_NEBRIX}, {24}, {24, 0, 1, 2}, {}},
      {31,
       P(&L::VerifierDoublonsCorrespondanceProfesseurs),
       {PCV_NEBRIX, PCV_KIV},
       {},
       {24, 0, 1, 3},
       {}},
      {32,
       P(&L::VerifierDoublonsCorrespondanceMatieres),
       {PCV_NEBRIX, PCV_KIV},
       {},
       {24, 0, 5, 10},
       {}},
      {33, P(&L::SupprimerHistorisations), {PCV_NEBRIX, PCV_KIV}, {24}, {24, 0, 1, 3}, {}},
      {34,
       P(&L::NormaliserPoidsRelationsClasseMatiere),
       {PCV_NEBRIX, PCV_KIV},
       {24},
       {24, 0, 1, 3},
       {}},
      {35, P(&L::SupprimerServicesNotation), {PCV_NEBRIX, PCV_KIV}, {24}, {24, 0, 1, 4}, {}},
      {36,
       P(&L::CorrigerServicePrevisionnelDureeNegative),
       {PCV_NEBRIX, PCV_KIV},
       {},
       {24, 0, 5, 6},
       {}},
      {37, P(&L::CreerCoursPrevisionnelsManquants), {PCV_NEBRIX, PCV_KIV}, {}, {24, 0, 5, 14}, {}},
      {38,
       P(&L::AffecterMetaMatieresParDefaut),
       {PCV_NEBRIX, PCV_KIV, PCV_MALVERO},
       {},
       {24, 0, 5, 3},
       {OAP_SurConversionBase}},
      {39,
       P(&L::SupprimerEtablissementsInutilises),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {40,
       P(&L::NettoyageRelationsElevePilierObsoletes),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {41,
       P(&L::SupprimerCahiersDeTexteSansCours),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {42,
       P(&L::NettoyerLesRelationsOrientationEtablissement),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {43,
       P(&L::NettoyerLesRelationsMatiereEleve),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {44,
       P(&L::NettoyerLesRelationsEtablissementLV1),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {45,
       P(&L::VerifierPeriodeNotationActive),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {46,
       P(&L::VerifierLesReferencementsDesAuthentifiants),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {}},
      {47,
       P(&L::VerifierRelationDevoirServiceDeDevoir),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {48,
       P(&L::RenumeroterOrdreMetaMatieres),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {49,
       P(&L::SupprimerProfsPrincipauxVides),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {50,
       P(&L::AffecterMaquettesRelevesManquantes),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {51,
       P(&L::SupprimerBlancsNomsEleves),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase, OAP_DebugSeulement}},
      {52, P(&L::AffecterInfosBrevet), {PCV_NEBRIX, PCV_MALVERO}, {}, {}, {OAP_SurConversionBase}},
      {53,
       P(&L::SupprimerRelationsClasseIncoherentes),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {54,
       P(&L::CorrigerRelationsPartiesEleves),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {55,
       P(&L::CorrigerRelationsGroupesEleves),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {56,
       P(&L::VerifierPartiesGenereesPourMv),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {57,
       P(&L::VerifierGenreNotationCalculee),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {58,
       P(&L::VerifierGroupeCreeDansKIV),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {24, 0, 5, 4},
       {OAP_SurConversionBase}},
      {59,
       P(&L::VerifierPresenceJournaliereEleveDansPlusieursClasses),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {60,
       P(&L::VerifierRelationPeriodeNotationService),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {61,
       P(&L::VerifierServicesPartiesDeServiceEnGroupe),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {62,
       P(&L::VerifierServicePereDeService),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {63,
       P(&L::VerifierSousMatiereDeSousService),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {64,
       P(&L::VerifierClasseDeServicePartie),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {65,
       P(&L::VerifierProfesseurDeService),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_DebugSeulement}},
      {66,
       P(&L::VerifierRelationProfMetaMatiere),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {67,
       P(&L::VerifierServiceDeDevoir),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {68,
       P(&L::CorrigerPonderationsSansValeur),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {69,
       P(&L::CompleterMaillagePeriodesClasses),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {70,
       P(&L::VerifierCoeherenceServiceDeRelation),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {71,
       P(&L::DeclorePeriodeAnnuelleSiCloturee),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {72,
       P(&L::RectifierLesDatesDeClotureDesClasses),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {73,
       P(&L::RectifierLesDatesDePublicationDesClasses),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {74,
       P(&L::VerifierRelationRessourceEleveDansAnneeScolaire),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {75,
       P(&L::VerifierBornesDeRelationRessourceEleve),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {76,
       P(&L::VerifierBornesDeRelationRessourceElevePresenceEtab),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {77,
       P(&L::VerifierAucuneRelationRessourceAvecRessourceBidon),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {78, P(&L::VerifierAuthentifiantsDesResponsables), {PCV_NEBRIX, PCV_MALVERO}, {}, {}, {}},
      {79,
       P(&L::VerifierAuthentifiantCASDesResponsablesNonUtilises),
       {PCV_MALVERO},
       {},
       {23, 0, 0, 7},
       {OAP_SurConversionBase}},
      {80,
       P(&L::VerifierTravauxAFaireHorsAnnee),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {81,
       P(&L::VerifierChevauchementAbsence),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase, OAP_DebugSeulement}},
      {82,
       P(&L::ReinitialiserDJBulletinsMotifDispense),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {83,
       P(&L::SupprimerRelationsSpecialiteOptionIncoherentes),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {84,
       P(&L::SupprimerSuivisAbsencesRetardIncoherents),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {85,
       P(&L::CreerProgrammationsPunitionsManquantes),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {86,
       P(&L::VerifierExistenceRelationElevePilierDesElevesDesClasses),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {87,
       P(&L::VerifierExistenceDuServicePourLePilierLVE),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {88,
       P(&L::SupprimerArticlesFantomesInternetPublic),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {89, P(&L::VerifierExistenceItemCompetence7Domaine1), {PCV_NEBRIX, PCV_MALVERO}, {}, {}, {}},
      {90, P(&L::AutoriserEmailEleves), {PCV_MALVERO}, {}, {21, 0, 0, 2}, {}},
      {91, P(&L::EtendreAutorisationsInternetProfils), {PCV_MALVERO}, {}, {21, 0, 0, 4}, {}},
      {92, P(&L::CorrectionSmsEtEMailAutorise), {PCV_MALVERO}, {}, {22, 0, 0, 0}, {}},
      {93, P(&L::MajDomainesFrequences), {PCV_MALVERO}, {}, {22, 0, 0, 0}, {}},
      {94,
       P(&L::VerifierSuperpositionsAbsencesRessource),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {95, P(&L::CorrigerGenresAuthentifiants), {PCV_NEBRIX, PCV_MALVERO}, {}, {}, {}},
      {96, P(&L::CorrigerIdentifiantsLPCCompetences), {PCV_NEBRIX, PCV_MALVERO}, {}, {}, {}},
      {97,
       P(&L::InitialiserNombreOccurencesSalles),
       {PCV_MALVERO},
       {},
       {23, 0, 0, 0},
       {OAP_SurConversionBase}},
      {98, P(&L::VerifierSuperpositionCours), {PCV_MALVERO}, {}, {24}, {OAP_SurConversionBase}},
      {99, P(&L::NormaliserTelephonesPortables), {PCV_NEBRIX, PCV_MALVERO}, {}, {}, {}},
      {100, P(&L::CorrigerEtiquetteChangementDeSalle), {PCV_MALVERO}, {}, {21, 0, 0, 13}, {}},
      {101,
       P(&L::CorrigerRetenuesMultiples),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {102, P(&L::ReinitialiserLibellesFilieres), {PCV_MALVERO}, {}, {23, 0, 0, 0}, {}},
      {103, P(&L::SupprimerAbsencesRepasHorsJoursTravailles), {PCV_MALVERO}, {}, {23, 0, 0, 0}, {}},
      {104,
       P(&L::SupprimerAffectationsClasseBidon),
       {PCV_MALVERO},
       {},
       {23, 0, 0, 5},
       {OAP_SurConversionBase}},
      {105, P(&L::SupprimerPeriodesStagesHistoriques), {PCV_MALVERO}, {}, {23, 0, 0, 9}, {}},
      {106, P(&L::CorrigerLibelleSousItemBO2011), {PCV_NEBRIX, PCV_MALVERO}, {}, {}, {}},
      {107, P(&L::ActiverValidationDomainePaliers), {PCV_MALVERO}, {}, {23, 0, 0, 9}, {}},
      {108,
       P(&L::InitialiserTailleMaxDocJointProfils),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {24, 0, 5, 0},
       {OAP_SurConversionBase}},
      {109, P(&L::ReduireLogosSignatures), {PCV_MALVERO}, {}, {23, 0, 0, 10}, {}},
      {110, P(&L::CorrigerPunitionsDeGenreExclusion), {PCV_MALVERO}, {}, {24, 0, 0, 0}, {}},
      {111, P(&L::CreerCorrespondancesLivretScolaire), {PCV_MALVERO}, {}, {23, 0, 0, 12}, {}},
      {112,
       P(&L::SupprimerCorrespondancesServicesAvecSousServices),
       {PCV_MALVERO},
       {},
       {24, 0, 0, 0},
       {}},
      {113, P(&L::LimiterAppreciationsGeneralesBulletins), {PCV_MALVERO}, {}, {23, 0, 0, 13}, {}},
      {114,
       P(&L::InitialiserTailleMaxDocJointEtablissement),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {24, 0, 5, 0},
       {}},
      {115,
       P(&L::RetirerGestionNonGAEVProfils),
       {PCV_NEBRIX},
       {},
       {24, 0, 5, 0},
       {OAP_SurConversionBase}},
      {116,
       P(&L::InitialiserNumeroInseeProfesseurs),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {24, 0, 5, 0},
       {OAP_SurConversionBase}},
      {117,
       P(&L::MarquerFichiersLettresTypesPresents),
       {PCV_NEBRIX, PCV_KIV, PCV_MALVERO},
       {},
       {24, 0, 5, 4},
       {}},
      {118,
       P(&L::RestreindreAccesKIVProfils),
       {PCV_NEBRIX, PCV_KIV, PCV_MALVERO},
       {},
       {24, 0, 5, 6},
       {}},
      {119,
       P(&L::VerifierDomainesHorsPotentiel),
       {PCV_NEBRIX, PCV_KIV, PCV_MALVERO},
       {24},
       {24, 0, 5, 5},
       {}},
      {120,
       P(&L::VerifierSaisiesSansProfPrimaire),
       {PCV_NEBRIX, PCV_KIV, PCV_MALVERO},
       {},
       {24, 0, 5, 6},
       {}},
      {121,
       P(&L::VerifierDossierProgressionRacineOrdreNonAssigne),
       {PCV_NEBRIX, PCV_KIV, PCV_MALVERO},
       {},
       {24, 0, 5, 6},
       {}},
      {122,
       P(&L::InitialiserDureeSequence),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {},
       {OAP_SurConversionBase}},
      {123,
       P(&L::ReinitialiserMotifsNonEncoreConnus),
       {PCV_NEBRIX, PCV_KIV, PCV_MALVERO},
       {},
       {24, 0, 5, 8},
       {}},
      {124,
       P(&L::ReinitialiserPlaceDemiJourneeAbsence),
       {PCV_NEBRIX, PCV_KIV, PCV_MALVERO},
       {},
       {24, 0, 5, 9},
       {}},
      {125, P(&L::ReaffecterOriginesFilieres), {PCV_NEBRIX, PCV_MALVERO}, {}, {24, 0, 5, 14}, {}},
      {126, P(&L::CorrigerAvecSousItemsINFCOM), {PCV_NEBRIX, PCV_MALVERO}, {}, {24, 0, 5, 14}, {}},
      {127,
       P(&L::VerifierValeurDeCoefficientGeneral),
       {PCV_NEBRIX, PCV_KIV, PCV_MALVERO},
       {},
       {24, 0, 5, 14},
       {}},
      {128,
       P(&L::DeplacerHistoireGeographieLivretScolaire),
       {PCV_NEBRIX, PCV_MALVERO},
       {},
       {24, 0, 5, 15},
       {}},
      {129,
       P(&L::SupprimerExamensMetaMatiereVieScolaire),
       {PCV_NEBRIX},
       {},
       {24, 0, 5, 16},
       {OAP_SurConversionBase}},
      {130,
       P(&L::VerifierGenreFichierExterneAssocieAuDocumentJoint),
       {PCV_NEBRIX},
       {},
       {24, 0, 5, 17},
       {OAP_SurConversionBase}},
  };
  // The list is built for one product, yet all 130 rows are expected, those for other products
  // included. The choice by product and version is made when the list runs, not when it is filled.
  auto l = Liste(PCV_KIV, {});
  // A reference into the list, valid only while l holds it.
  const auto& LPatcheurs = l->Patcheurs();
  // Must stop the test on a difference: the loop is bounded by the list's size and indexes the
  // expected table with the same counter, so a longer list would read past the table's end.
  ASSERT_EQ(LPatcheurs.size(), std::size(LAttendu));
  for (size_t i = 0; i < LPatcheurs.size(); ++i) {
    const TLigne& a = LAttendu[i];
    const TypePatcheur& p = LPatcheurs[i];
    SCOPED_TRACE(a.Numero);
    // Comparing the routine itself catches a swap that no other field would show: rows 41 and 42,
    // for instance, have the same products, bounds and options.
    EXPECT_TRUE(p.FctPatch == a.Fct);
    EXPECT_EQ(p.Produits, a.Produits);
    EXPECT_EQ(p.VersionMin, a.Min);
    EXPECT_EQ(p.VersionMax, a.Max);
    EXPECT_EQ(p.Options, a.Options);
  }
}

TEST_F(ListePatcheursNebrix, ProduitDesBasesPartagees) {
  // Produit and Version go to the constructor; Attendu is what Produit() must give back.
  struct TCas {
    TypeProduitCorvalis Produit;
    TypeVersion Version;
    TypeProduitCorvalis Attendu;
  };
  const TCas LCas[] = {
      {PCV_NEBRIX, {22, 0, 1, 7}, PCV_KIV}, {PCV_NEBRIX, {22}, PCV_KIV},
      {PCV_NEBRIX, {23, 0}, PCV_MALVERO},   {PCV_NEBRIX, {22, 1}, PCV_NEBRIX},
      {PCV_NEBRIX, {24, 0, 5}, PCV_NEBRIX}, {PCV_NEBRIX, {}, PCV_NEBRIX},
      {PCV_KIV, {23, 0}, PCV_KIV},          {PCV_MALVERO, {22, 0}, PCV_MALVERO},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Version.EnChaine()) + " " + std::to_string(c.Produit));
    // Read straight after construction, without running the list, so the remap must already be
    // done by then.
    EXPECT_EQ(Liste(c.Produit, c.Version)->Produit(), c.Attendu);
  }
}

TEST_F(ListePatcheursNebrix, BasePartageeCommeProduitDeSaVersion) {
  // A shared base of 22.0 runs the timetable rows below 22.0.1.7 (row 14);
  // one of 23.0 the school-life rows below 24.0 (row 110) and not row 14.
  TListeProxiesServicesInvocables LProxies;
  // Held as the root interface because SetService takes the service without its precise type. The
  // three proxies share this one object.
  IPtr<IInterface> LServices = Nouveau<TConfigurationPatcheursEssai>();
  // One proxy for each interface, since a service is looked up by GUID; an interface left out here
  // would make the rows that need it report a missing service instead of reaching the object.
  for (const TGUID& g : {IServiceParametresConfiguration::IID, IServiceSubstitut::IID,
                         IServiceParametresAnnee::IID}) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyPatcheursEssai>(g);
    p->SetService(LServices);
    LProxies.AjouterProxy(p);
  }
  // A school-life base below 24.0.5.15 holds the history-geography teaching
  // of the three streams whose report book row 128 moves (it raises without).
  IPtr<IProxyServiceInvocable> LLivret =
      Nouveau<TProxyPatcheursEssai>(IServiceEnseignementLivretScolaire::IID);
  // The explicit conversion to IPtr<IInterface> gives SetService the same argument type as
  // LServices above.
  LLivret->SetService(IPtr<IInterface>(Nouveau<TEnseignementLivretPatcheursEssai>()));
  LProxies.AjouterProxy(LLivret);
  TypeMetaMatiere LHistoireGeographie;
  LHistoireGeographie.OrigineCreation = OCMM_Pre_HistoireGeographie;
  // The number returned here links the three teachings created below to one and the same
  // meta-subject.
  const uint32_t LMeta = FBase->XiMetaMatiere()->CreerArticle(LHistoireGeographie);
  // The three labels have different lengths, but pair deduction turns each into a plain pointer;
  // all three pairs thus have one type, which a braced list in a range loop requires.
  for (auto [o, l] :
       {std::pair{OCF_Pre_Lycee_1ereS, u"1ère S"}, std::pair{OCF_Pre_Lycee_1ereL, u"1ère L"},
        std::pair{OCF_Pre_Lycee_1ereES, u"1ère ES"}}) {
    TypeFiliere f;
    f.OrigineCreation = o;
    f.Genre = Lycee;
    f.LibelleCourt = l;
    TypeEnseignementLivretScolaire e;
    // The stream has to be created first, as the teaching refers to it by the number that
    // CreerArticle returns.
    e.NumeroFiliere = FBase->XiFiliere()->CreerArticle(f);
    e.NumeroMetaMatiere = LMeta;
    FBase->XiEnseignementLivretScolaire()->CreerArticle(e);
  }
  // Row 110 counts a punishment kind of exclusion under another label.
  TypeNaturePunition LExclusion;
  // The label is deliberately unlike the kind set on the next line: it is this mismatch that makes
  // row 110 write its line in the second report.
  LExclusion.Libelle = u"Exclu";
  LExclusion.GenrePunition = GP_ExclusionCours;
  FBase->XiNaturePunition()->CreerArticle(LExclusion);
  // The base receives the address of a local variable. It has to be set before the first report is
  // made and taken back before LProxies goes out of scope, because the base belongs to the fixture
  // and outlives this function.
  TSetupBaseXi::SetListeProxies(&*FBase, &LProxies);
  // Runs a new list on the same base for each version and returns its report as text, empty when
  // nothing was written. Whatever the first run changes in the base is still there for the second.
  auto Rapport = [&](TypeVersion AVersion) {
    auto l = Liste(PCV_NEBRIX, std::move(AVersion));
    IPtr<IErreur> e;
    // The false argument says that the base is not being converted, so rows that have no window
    // and carry OAP_SurConversionBase are left out of both reports.
    l->Executer(nullptr, false, e);
    return e ? ArbreDe(e.get()) : std::string();
  };
  const std::string LKiv = Rapport({22, 0, 1, 6});
  EXPECT_NE(LKiv.find("Echec sur correction pour FairePlaceTousSubstituts"), std::string::npos);
  EXPECT_EQ(LKiv.find("PunitionsDeGenreExclusion"), std::string::npos);
  const std::string LMalvero = Rapport({23, 0, 0, 4});
  EXPECT_NE(LMalvero.find("PunitionsDeGenreExclusion incohérentes"), std::string::npos);
  // Rows 14 and 22 list PCV_KIV alone, and row 29 names neither PCV_MALVERO nor a window that
  // reaches below 24, so the refusing service is not called this time.
  EXPECT_EQ(LMalvero.find("Echec sur correction pour FairePlaceTousSubstituts"), std::string::npos);
  // Detaches the base from the local list before that list is destroyed. The checks above are
  // EXPECT ones, which carry on after a failure, so this line is still reached when one of them
  // fails.
  TSetupBaseXi::SetListeProxies(&*FBase, nullptr);
}

TEST_F(ListePatcheursNebrix, ConversionDUneBaseVide) {
  // A timetable base of 24.0.5.20 being converted runs the rows without a
  // window or with OAP_SurConversionBase for that product: on an empty base
  // only the predefined empty alternation is missing, and no row reports
  // itself as not available.
  auto l = Liste(PCV_KIV, {24, 0, 5, 20});
  IPtr<IErreur> e;
  // The true argument announces a conversion; with false, row 38 would be skipped.
  l->Executer(nullptr, true, e);
  // Stops here when there is no report, because ArbreDe dereferences its argument.
  ASSERT_TRUE(e);
  // The default root message is 36 dashes, with one child named after the list's class. The
  // opening brace left here is closed by the last brace of the expected text.
  const std::string KRacine = std::string(36, '-') + "{TListePatcheursNetBaseNebrix";
  // Compares the whole tree rather than searching it, so one additional line from any row makes
  // the test fail.
  EXPECT_EQ(ArbreDe(e.get()), KRacine + "{AlternanceVide inexistante}}");
}

// The list accepts only a school base and must refuse another kind in its constructor, before a
// routine could use it.
TEST_F(ListePatcheursNebrix, BaseScolaireExigee) {
  // Created outside reference counting, so no smart pointer frees it and the test has to call
  // Detruire itself.
  TBaseXi* LBase = CreerNonCompte<essai::TBaseNBXi>();
  // A list that was built in spite of the check would be a temporary, released at the end of this
  // statement and so before its base is destroyed.
  EXPECT_THROW(Nouveau<TListePatcheursNetBaseNebrix>(LBase, PCV_KIV, TypeVersion{}), EInvalidCast);
  LBase->Detruire();
}

}  // namespace liste_patcheurs_nebrix_essai
}  // namespace tessaron

// The contract of the course services' declarations: each interface under
// its GUID, its methods in slot order with their names, the right each
// remote method declares (administer exactly where listed, modify
// elsewhere), the server-internal facades refused remotely, and the
// placeholder base that names the method it does not carry out.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/services/InterfaceInvocable.h"
#include "school/interfaces/life/ServiceSco_Rencontre.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursComplexe.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_GestionImportation.h"
#include "school/interfaces/timetable/ServiceSco_HabillageCours.h"
#include "school/interfaces/timetable/ServiceSco_ParenteCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"

namespace tessaron {
namespace contrat_cours {
namespace {

template <class I>
const TInterfaceInvocable* De() {
  // The null pointer only carries the type that selects the right InterfaceInvocableDe; no object
  // of the service is needed.
  return &InterfaceInvocableDe(static_cast<I*>(nullptr));
}

// The two rights a remote method may declare here. They are compared as text with what the
// interface declares, so their spelling must match it exactly.
const char* const KAdministrer = "AdministrateurOuSuperviseur";
const char* const KModifier = "Base.Modifier";

// What one interface promises its callers. The tests below walk the same table, so a change to an
// interface is entered once, in Contrats(), and is then checked for names, rights and remote
// access together.
struct TContrat {
  // Not owned: points at the description that InterfaceInvocableDe refers to.
  const TInterfaceInvocable* Interface;
  // Written with braces and capitals, as VersTexte gives it, because the comparison is made on the
  // text.
  const char* Guid;
  // True for a facade kept inside the server: its methods declare no right, and its proxy refuses
  // a remote call. It must agree with ServiceCoursLocal, whatever the interface's name suggests:
  // IServiceCoursLocal is a remote service and has false here.
  bool Local;
  // In slot order, which is part of the contract since a call designates its method by slot
  // number. An overloaded method appears once per overload, as HistoriserStd and EvaluerSubstitut
  // do, each taking a slot of its own.
  std::vector<std::string> Methodes;
  // Remote methods that need an administrator; every other remote method
  // needs the right to modify. "*": all of them.
  std::set<std::string> Administrer;
};

// From the Parts: GUIDs, slot order, and the administrator's methods.
std::vector<TContrat> Contrats() {
  // Nineteen entries, six of them local. Among the remote ones, three ask for the administrator
  // throughout with "*", five name some methods, and five leave the set empty, which means the
  // right to modify everywhere. A local entry leaves the set empty as well, but there it means
  // that no right is declared at all.
  return {
      {De<IServiceCoursBasNiveau>(),
       "{9D19CE53-4446-41BE-96F0-017846A56FA3}",
       false,
       {"DoCreerCours", "DoModifierCours", "DoSupprimerCours", "DoModifierRelationCoursRessource",
        "DoCreerRelationCoursRessource", "DoSupprimerRelationCoursRessource",
        "DoSupprimerRelationsCoursRessources", "MajCours", "HistoriserStd", "HistoriserStd"},
       {"*"}},
      {De<IServiceCoursLocal>(),
       "{6D74E0B2-0CC5-4118-ADED-D6856E2377A2}",
       false,
       {"DoCreerCoursLocal", "DoModifierCoursLocal", "DoSupprimerCoursLocal"},
       {"*"}},
      {De<IServiceCoursDirect>(),
       "{6EFF0677-BF92-4B9E-A677-7C0F86F7F00C}",
       false,
       {
           "CreerCoursSimples",
           "CreerCoursSimplesAvecPPs",
           "Supprimer",
           "SupprimerSurDomaine",
           "Dupliquer",
           "CreerFils",
           "CreerCoursImportCoenseignement",
           "CreerCoursImportNonCoenseignement",
           "ModifierCoEnseignement",
           "ModifierAvecInterClasse",
           "ModifierSite",
           "ModifierPonderation",
           "ModifierAlternance",
           "ModifierModalite",
           "ModifierLibelle",
           "ModifierStatutExportationSTS",
           "ModifierChoixSemaine",
           "ModifierModeRepartitionReel",
           "ModifierStatutExportationMalVero",
           "ModifierImpressionMonoBloc",
           "ModifierImpressionSeancesProfs",
           "ModifierCalendrier",
           "ModifierMatiere",
           "ModifierSemaineDansDomaineAppel",
           "AjouterAppel",
           "ModifierVerrou",
           "ModifierVerrouSurDomaine",
           "SetVerrouJaune",
           "ModifierRaisonEchec",
           "ModifierFractionnabilite",
           "MajDomainesTousCoursSurModificationPeriode",
           "RemplacerCalendrier",
           "CoursFilsEnSimples",
           "DupliquerPermuter",
           "Fractionner",
           "FractionnerPlusieursCours",
           "VerrouillerCompactage",
           "DesactiverRecompactageCoursNumero",
           "ForcerCompactageCours",
           "ModifierCoEnseignementAvecHistorisation",
       },
       {"MajDomainesTousCoursSurModificationPeriode", "RemplacerCalendrier"}},
      {De<IServiceCorrectionCoursDirect>(),
       "{66B868E9-6D00-44B4-8516-45E2E79E735E}",
       false,
       {"DoCreerCours_Corr", "DoModifierCours_Corr", "DoSupprimerCours_Corr",
        "DoCreerRelationCoursRessource_Corr", "DoModifierRelationCoursRessource_Corr",
        "DoSupprimerRelationCoursRessource_Corr"},
       {"*"}},
      {De<IServiceCours>(),
       "{CAB25FC5-075B-4D99-B885-4C9F9277C09A}",
       true,
       {
           "CreerCoursSimples",
           "CreerCoursSimplesParRessource",
           "CreerCoursSimplesAvecPPs",
           "CreerCoursSimple",
           "Supprimer",
           "SupprimerCours",
           "SupprimerSurDomaine",
           "DupliquerUnique",
           "Dupliquer",
           "DupliquerCoursEnSimple",
           "CreerFils",
           "DupliquerFils",
           "CreerCoursImportCoenseignement",
           "CreerCoursImportNonCoenseignement",
           "ModifierLibelle",
           "ModifierSite",
           "ModifierPonderation",
           "ModifierAlternance",
           "ModifierModalite",
           "ModifierCoEnseignement",
           "ModifierCoEnseignementAvecHistorisation",
           "ModifierAvecInterClasse",
           "ModifierModeRepartitionReel",
           "ModifierCalendrier",
           "ModifierStatutExportationMalVero",
           "ModifierStatutExportationSTS",
           "ModifierImpressionMonoBloc",
           "ModifierImpressionSeancesProfs",
           "ModifierRaisonEchec",
           "ModifierFractionnabilite",
           "ModifierMatiere",
           "ModifierVerrou",
           "ModifierVerrouSurDomaine",
           "SetVerrouJaune",
           "ModifierChoixSemaineCours",
           "AncrerSeancesPere",
           "ModifierPonderationCours",
           "ModifierAlternanceCours",
           "ModifierCoEnseignementCours",
           "ModifierCoEnseignementAvecHistorisationCours",
           "ModifierModeRepartitionReelCours",
           "ModifierMatiereCours",
           "ModifierVerrouCours",
           "ModifierVerrouSurDomaineCours",
           "SetVerrouJauneCours",
           "ModifierRaisonEchecCours",
           "ModifierFractionnabiliteCours",
           "MajDomainesTousCoursSurModificationPeriode",
           "MajAlternancesAutomatiquesCalendrier",
           "RemplacerCalendrier",
           "CoursFilsEnSimples",
           "CoursPeresEnSimples",
           "CoursPereEnSimples",
           "DupliquerPermuter",
           "FractionnementNecessaire",
           "Fractionner",
           "FractionnerSurPeriode",
           "SuspendreCompactage",
           "ReprendreCompactageCours",
           "ReprendreCompactage",
           "DemanderCompactage",
           "CompacterTout",
           "DesactiverRecompactageCoursNumero",
           "ForcerCompactageCours",
           "Placer",
           "PlacerSurPlace",
           "PoserFils",
           "Deposer",
           "DeposerCours",
           "ModifierDomaine",
           "ModifierDomaineCours",
           "ActiverViolations",
           "MettreAJourViolations",
           "ModifierRessources",
           "ModifierRessourceCours",
           "AppliquerSubstitutionRessources",
           "SetDomaineRelationCoursRessource",
           "ModifierMatiereProfDansCours",
           "ModifierSemaineDansDomaineAppel",
           "AjouterAppel",
           "DifferencierGaev",
           "AjouterProfsPrincipaux",
           "AnalyserAjoutRessource",
           "DomaineAnnulationSurPlace",
       },
       {}},
      {De<IServiceCoursComplexe>(),
       "{3FA386B1-B71A-4EF5-B719-CE96DAF60D63}",
       false,
       {"CreerSeancesCours", "ChercherGroupeFinalCours", "CreerPartitionAutomatique"},
       {}},
      {De<IServiceCoursHistorique>(),
       "{559FD3AD-BB7A-43AB-B5A9-93ED78FE10A4}",
       true,
       {"Historiser", "Supprimer", "AnnulerPourHistorique", "SupprimerLesHistorisations"},
       {}},
      {De<IServiceGestionImportation>(),
       "{F764C7A0-82EE-4289-987B-AED3574039E4}",
       false,
       {"VerouillerLeVerificateur", "DeverouillerLeVerificateur", "SupprimerLesArticlesOrphelins"},
       {"SupprimerLesArticlesOrphelins"}},
      {De<IServiceHabillageCours>(),
       "{328CB2CD-119E-45C4-A0B2-27199E9F47D7}",
       true,
       {"NommerGroupe", "TesterNommerGroupe"},
       {}},
      {De<IServicePlacementCoursDirect>(),
       "{040F665B-B507-45C3-B8F7-9FA748FEA9C5}",
       false,
       {"Placer", "PoserFils", "Deposer", "ModifierDomaine", "ActiverViolations",
        "MettreAJourViolations"},
       {"ActiverViolations"}},
      {De<IServiceParenteCoursDirect>(),
       "{BB5EC181-3A4C-44A4-BAF3-921D7072111F}",
       false,
       {"DupliquerFils", "AncrerSeancesPere", "CoursPeresEnSimples"},
       {}},
      {De<IServiceRessourceCoursDirect>(),
       "{C8F359AE-B6D9-4C17-90A2-D5CD00978D2F}",
       false,
       {"ModifierPrecisionDeRelation", "ModifierRessources", "AppliquerSubstitutionRessources",
        "DifferencierGaev", "AjouterProfsPrincipaux", "SetDomaineRelationCoursRessource",
        "ModifierMatiereProfDansCours"},
       {}},
      {De<IServiceRencontre>(),
       "{6677FE23-85AD-4129-883F-41752E39E74A}",
       true,
       {"Verrouiller", "Deverrouiller", "ModifierDurees", "Placer", "FairePlace", "Deposer"},
       {}},
      {De<IServiceAlternance>(),
       "{92D53126-5302-44C8-81D9-A0B8C8449B85}",
       false,
       {"CreerSurModele", "Creer", "ModifierCode", "ModifierNumerateur", "ModifierChoixFrequence",
        "ModifierDomaineAlternance", "SupprimerpourCalendrierhebdoInutilisees", "Supprimer",
        "SupprimerTableau"},
       {}},
      {De<IServiceAnnulationCoursDirect>(),
       "{8DBCE69F-9B29-428D-AA9A-D10B2D5534CC}",
       false,
       {"Creer", "ModifierDomaine", "ModifierDomaineTableau", "Supprimer", "SupprimerTableau"},
       {}},
      {De<IServiceAnnulationCours>(),
       "{3AA0176C-AF13-4F17-B446-F5B20F1A6D2D}",
       true,
       {"AjouterPourLeCours", "EnleverPourLeCours", "SupprimerToutesSurDomaine",
        "DeclarerPreventive", "SupprimerPreventives", "TransformerEnManuelLesDuesAuxAbsences"},
       {}},
      {De<IServiceContrainteMatiereClasse>(),
       "{D1879DE9-3582-40E9-9D2B-819A26591A69}",
       false,
       {"CreerSurModele", "Creer", "ModifierMaxHeures", "ModifierGenreSuccessionImposee",
        "Initialiser", "Reinitialiser", "InitialiserDeLaClasse", "Supprimer", "SupprimerTableau",
        "SupprimerToutes"},
       {"Initialiser", "Reinitialiser", "SupprimerToutes"}},
      {De<IServiceSubstitutDirect>(),
       "{489A7991-1228-4542-A0DE-0C84046A8E97}",
       false,
       {
           "CreerSubstitutPlace",
           "FairePlaceSubstitut",
           "FairePlaceRessource",
           "AnnulerCours",
           "ModifierMatiereSubstitut",
           "ModifierMatiereSeances",
           "ModifierDomaineSubstitut",
           "MettreEnPermanenceSeances",
           "PermanenceSubstitut",
           "PermanenceSubstitutSeances",
           "ModifierPonderationSubstitut",
           "DeplacerCoursSolidairement",
           "ReporterDesCours",
           "AnnulerReportEntreDeuxDates",
           "TransfererAmenagementsCours",
           "VerrouillerMajAnnulationsPourFairePlace",
           "DeverrouillerMajAnnulationsPourFairePlace",
           "MettreAJourAnnulationsPourFairePlace",
           "AnnulerOuSupprimer",
           "AnnulerOuSupprimerSeances",
           "DesannulerListeCours",
           "DesannulerCoursSeances",
           "PoserModeleSubstitutTmp",
           "CompacterTousSubstituts",
           "CompacterSubstitut",
           "DesannulerCours",
           "ModifierRessourceSubstitut",
           "ModifierDureeSeances",
           "SupprimerRessourceSubstitutSeances",
           "TransfererElevesVersCours",
           "EnleverDomaineSubstitut",
           "FairePlaceTousSubstituts",
           "SupprimerCoursDeSubstitutionEtAnnulations",
           "TransformerCoursDeSubstitutionEnExceptionnels",
           "RemplacerRessource",
           "SupprimerAmenagementsALaSemaine",
           "PermuterSubstituts",
           "CreerMaintienDeCoursAnnuleParConseil",
           "FractionnerSubstitutNumero",
       },
       {"CompacterTousSubstituts", "FairePlaceTousSubstituts",
        "SupprimerCoursDeSubstitutionEtAnnulations",
        "TransformerCoursDeSubstitutionEnExceptionnels"}},
      {De<IServiceSubstitut>(),
       "{08AD1C55-5D97-4757-8F5C-C6963A5D0C78}",
       true,
       {
           "MettreAJourAnnulationsPourFairePlace",
           "FairePlaceTousSubstituts",
           "VerrouillerMajAnnulationsPourFairePlace",
           "DeverrouillerMajAnnulationsPourFairePlace",
           "AnnulerCours",
           "DesannulerCours",
           "AnnulerOuSupprimer",
           "AnnulerOuSupprimerSeances",
           "DesannulerListeCours",
           "DesannulerCoursSeances",
           "CreerSubstitutPlace",
           "CreerSubstitutTmp",
           "CreerSubstitutTmpAvecDroitSuppression",
           "LibererSubstitutTmp",
           "PlacerSubstitut",
           "PermuterSubstituts",
           "ModifierRessourceSubstitut",
           "ModifierDureeSeances",
           "SupprimerRessourceSubstitutSeances",
           "ModifierMatiere",
           "ModifierMatiereSeances",
           "FairePlaceRessource",
           "SubstitutTmpEstPlacable",
           "CreerSubstitutComplementaire",
           "PoserSubstitutTmp",
           "EnleverDomaineSubstitutSaufVerrouille",
           "EnleverDomaineSubstitutMemeVerrouille",
           "EvaluerSubstitut",
           "EvaluerSubstitut",
           "RemplacantsSurPlacePourCours",
           "AjouterRemplacantsPourCours",
           "GetMatierePourSubstitut",
           "MettreEnPermanence",
           "MettreEnPermanenceSeances",
           "EnleverPermanence",
           "EnleverPermanenceSeances",
           "MettreSubstitutEnPermanence",
           "MettreSubstitutEnPermanenceSeances",
           "ModifierPonderationSubstitut",
           "SupprimerAmenagementsALaSemaine",
           "TransfererElevesVersCours",
           "GetRemplissageServices",
           "TransfererRelationsCoursRessource",
           "TransfererRelationsCoursRessourceSauf",
           "DeplacerCoursSolidairement",
           "DeplacerCoursSolidairementSurJour",
           "DeplacerCoursSolidairementSurJourAHeure",
           "ReporterDesCours",
           "AnnulerReportEntreDeuxDates",
           "SupprimerCoursDeSubstitutionEtAnnulations",
           "SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates",
           "TransformerCoursDeSubstitutionEnExceptionnels",
           "RemplacementCoursRefEnAnnulationCoursNormal",
           "DomaineNonVerrouille",
           "RemplacerRessource",
       },
       {}},
  };
}

// Compares identity and shape: the GUID, the lookup by that GUID, then the names in slot order.
// Inserting a method in the middle of an interface moves the slots after it and fails here, even
// if no name has changed.
TEST(ContratServicesCours,
     DixNeufInterfacesSousLeGuidDeLeurPartieMethodesDansLOrdreDesEmplacements) {
  const std::vector<TContrat> LContrats = Contrats();
  // Catches an entry dropped from the table, which the loop alone would not notice. A new
  // interface changes this number, and the test's name says it too.
  ASSERT_EQ(LContrats.size(), 19u);
  for (const TContrat& c : LContrats) {
    // Names the interface in any failure below, since the same checks run for all nineteen.
    SCOPED_TRACE(VersUtf8(c.Interface->Nom));
    // Done on text rather than on the 128-bit value, so a failure prints both GUIDs in readable
    // form.
    EXPECT_EQ(VersUtf8(c.Interface->Guid.VersTexte()), c.Guid);
    // The lookup must return the very same description. If two interfaces shared a GUID, it could
    // return only one of them, and the other would fail here.
    EXPECT_EQ(InterfaceInvocable(c.Interface->Guid), c.Interface);
    // The declared methods only; the three leading slots counted in NombreMethodes are not among
    // them.
    const auto& LMethodes = c.Interface->Methodes();
    std::vector<std::string> LNoms;
    for (const TInfoMethodeType& m : LMethodes) LNoms.push_back(VersUtf8(m.Nom));
    // Whole lists are compared, so a method that is missing, added, renamed or moved fails, and
    // both sequences are printed.
    EXPECT_EQ(LNoms, c.Methodes);
    // Three slots come before the first declared method, so IServiceCoursHistorique with its 4
    // methods must count 7. The cast keeps both sides signed.
    EXPECT_EQ(c.Interface->NombreMethodes, 3 + int32_t(c.Methodes.size()));
  }
}

// Derives the expected right of each method from the table and compares it with the declared one.
// A method that asks for more than the table says fails just as one that asks for less.
TEST(ContratServicesCours, ChaqueMethodeDistanteDeclareSonDroitAdministrerExactementOuListe) {
  for (const TContrat& c : Contrats()) {
    SCOPED_TRACE(VersUtf8(c.Interface->Nom));
    for (const TInfoMethodeType& m : c.Interface->Methodes()) {
      // Both are turned into UTF-8 strings, the form in which the table holds its names and
      // rights.
      const std::string LNom = VersUtf8(m.Nom), LDroit = VersUtf8(m.Droit);
      // Must be decided before the right is worked out: a facade's set is empty, and the rule for
      // remote methods would then wrongly expect the right to modify.
      if (c.Local) {
        // Nothing declared: the dispatch refuses the method remotely.
        EXPECT_EQ(LDroit, "") << LNom;
        // Goes on to the next method, so each method of the facade is checked for an empty right,
        // not just the first.
        continue;
      }
      // For IServicePlacementCoursDirect the set holds ActiverViolations alone: that method must
      // ask for the administrator, while Placer must ask for the right to modify. The match is by
      // name, so overloads of one method share the same expected right.
      const bool LAdministrer = c.Administrer.contains("*") || c.Administrer.contains(LNom);
      EXPECT_EQ(LDroit, LAdministrer ? KAdministrer : KModifier) << LNom;
    }
    // Checks the table against itself. A misspelt name in the set would match no method, and the
    // method it was meant for would be quietly held to the right to modify.
    for (const std::string& a : c.Administrer) {
      // The star stands for the whole interface and is no method name, so it is not looked up.
      if (a != "*") {
        EXPECT_NE(std::find(c.Methodes.begin(), c.Methodes.end(), a), c.Methodes.end()) << a;
      }
    }
  }
}

// Covers both kinds of proxy in one pass: what they have in common is checked first, then the
// client types for a remote service or the refusal for a facade.
TEST(ContratServicesCours, LesFacadesRefusentLAppelADistanceLesAutresOntLeProxyGenerique) {
  for (const TContrat& c : Contrats()) {
    SCOPED_TRACE(VersUtf8(c.Interface->Nom));
    // The production code has its own answer to which services are local; this keeps it in step
    // with the Local column for all nineteen.
    EXPECT_EQ(ServiceCoursLocal(c.Interface->Guid), c.Local);
    // A proxy is expected for the facades as well: a remote call to one has to end in a clear
    // refusal, not in an unknown service.
    IPtr<TProxyServiceInvocable> p = CreerProxyServiceCours(c.Interface->Guid);
    // Fatal on purpose, because the lines below go through the pointer.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetGuidService(), c.Interface->Guid);
    // Holds for facades and remote services alike: no course service may be called asynchronously.
    EXPECT_FALSE(p->GetAsynchronePossible());
    if (!c.Local) {
      // The remote services all admit the same client types, taken from one shared constant. They
      // are not invoked here, since this test only looks at what their proxies declare.
      EXPECT_EQ(p->GetTypesDeClient(), KTypesDeClientServicesCours);
      continue;
    }
    TypeOctets LReponse;
    try {
      // Slot 3 is the first declared method, just after the three leading slots, so the number is
      // valid for any of the facades and the refusal cannot be put down to a bad slot. The empty
      // request is never meant to be decoded.
      p->Invoquer(3, nullptr, LReponse, TypeOctets{});
      // Reached only when the call came back without raising. It does not stop the test, so the
      // remaining facades are still tried.
      ADD_FAILURE() << "appel distant accepté";
    } catch (const Exception& e) {
      // The full message is compared, which tells this refusal from any other Exception the call
      // might raise; rewording it in the proxy means changing it here.
      EXPECT_EQ(e.Message(),
                u"L'invocation à distance n'est pas autorisée pour ce type de service");
    }
  }
}

// InterfaceInvocable gives null for a GUID that no interface carries. Registering an interface
// again under one of these two fails the test, even if the nineteen of the table are intact.
TEST(ContratServicesCours, SeulsLesGuidsDesPartiesRestent) {
  // The slices that had GUIDs of their own: the creation of simple courses
  // and the substitutes' make-room operations.
  for (const char* g :
       {"{14B82498-04A5-4E67-A958-3B0D2D8AA1C2}", "{2F546513-417C-4C40-8B27-CAC46154F941}"})
    EXPECT_EQ(InterfaceInvocable(TGUID::Depuis(g)), nullptr) << g;
}

// The placeholder base of a service whose methods come one by one.
class TCoursPartielEssai : public TObjetInterfacable, public TNonApplicable_IServiceCours {
 public:
  // Stands for a service under construction: TNonApplicable_IServiceCours supplies the methods of
  // IServiceCours, and the class overrides only the one it carries out. That lets it be created
  // although most of the interface is left to the base.
  TS_CLASSE(TCoursPartielEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceCours)
  TCoursPartielEssai() : TObjetInterfacable(true) {}
  // Hides the placeholder of the base, so calling it through the interface must count and not
  // raise.
  void SuspendreCompactage() override { ++Suspensions; }
  // The only trace of a call that returns nothing; the test reads it to see that the override ran.
  int Suspensions = 0;
};

// Checks both sides of a partial service: the overridden method runs normally, and one left to the
// base raises an error that names it.
TEST(ContratServicesCours, UneMethodeLaisseePourPlusTardLeveOperationNonApplicableEnSeNommant) {
  // Held through the interface, as a caller would hold it, so both calls below go through virtual
  // dispatch.
  IPtr<IServiceCours> s = Nouveau<TCoursPartielEssai>();
  s->SuspendreCompactage();
  // The counter belongs to the test class and not to the interface, hence the cast back. Exactly 1
  // shows that the single call reached the override once.
  EXPECT_EQ(dynamic_cast<TCoursPartielEssai*>(s.get())->Suspensions, 1);
  try {
    // The argument values are of no importance: they only have to match the signature, since the
    // placeholder is expected to raise whatever it is given.
    s->Placer(TypeDateEffet{}, 1, 2, TypeGenrePeriode::SemaineAB, 1, TypeDomaine(), {});
    // Without this line a placeholder that returned quietly would let the test pass, as the check
    // in the catch would never run.
    ADD_FAILURE() << "Placer a répondu";
  } catch (const EOperationNonApplicable& e) {
    // Looks for the interface and method name inside the message, leaving the words around it free
    // to change. The message is added to the output so that a failure shows what was actually
    // said.
    EXPECT_NE(e.Message().find(u"IServiceCours.Placer"), UString::npos) << VersUtf8(e.Message());
  }
}

}  // namespace
}  // namespace contrat_cours
}  // namespace tessaron

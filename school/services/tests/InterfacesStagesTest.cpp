// The wire contract of the internship interfaces: methods in slot order
// from slot 3, their parameter names (misspellings included) and modes,
// and the right each asks of a remote caller, against tables of the
// contract the clients were built on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/services/InterfaceInvocable.h"
#include "school/interfaces/life/ServiceSco_SecteurDActivite.h"
#include "school/interfaces/life/ServiceSco_SessionDeStage.h"
#include "school/interfaces/life/ServiceSco_SessionDeStageHistorique.h"
#include "school/interfaces/life/ServiceSco_SiegeSocial.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/life/ServiceSco_StructureAccueil.h"
#include "school/interfaces/life/ServiceSco_SuiviStage.h"
#include "school/interfaces/life/ServiceSco_SujetDeStage.h"
#include "school/interfaces/life/ServiceSco_TypeDeStage.h"

namespace tessaron {
namespace essai_interfaces_stages {
namespace {

// "Method(param, var param, out param)", then " !" when the method asks
// for AdministrateurOuSuperviseur instead of Base.Modifier.
std::vector<std::string> Signatures(const TGUID& AGuid) {
  std::vector<std::string> r;
  const TInterfaceInvocable* i = InterfaceInvocable(AGuid);
  // A null descriptor gives an empty list instead of a dereferenced null pointer. Each row of the
  // table below expects at least one method, so the empty list then fails the comparison under the
  // name of that interface.
  if (!i) return r;
  // The texts keep the order in which the descriptor holds the methods. Two methods that trade
  // places fail the comparison even when both texts are right, which is what pins the slots.
  for (const TInfoMethodeType& m : i->Methodes()) {
    // Names are converted to UTF-8 so that they compare with the narrow literals of the table and
    // print legibly in a failure message.
    std::string s = VersUtf8(m.Nom) + "(";
    for (size_t p = 0; p < m.Parametres.size(); ++p) {
      const auto& a = m.Parametres[p];
      // The separator comes before each parameter but the first, so a method without parameters
      // would read "Nom()".
      if (p) s += ", ";
      // The two flags are tested one by one: a parameter with neither is written as its bare name,
      // and one with both would read "var out X". No other flag and no parameter type enters the
      // text, so the table does not pin those.
      if (a.Drapeaux & pfVar) s += "var ";
      if (a.Drapeaux & pfOut) s += "out ";
      s += VersUtf8(a.Nom);
    }
    s += ")";
    // There are three outcomes. The administrators' right adds " !", Base.Modifier adds nothing,
    // and a different right is spelled out after " ?". No row of the table contains " ?", so an
    // unforeseen right fails and the message names it; even an empty right leaves the bare " ?"
    // and fails.
    if (m.Droit == u"AdministrateurOuSuperviseur")
      s += " !";
    else if (m.Droit != u"Base.Modifier")
      s += " ?" + VersUtf8(m.Droit);
    r.push_back(s);
  }
  return r;
}

// One interface and its expected texts. Guid finds the descriptor, Signatures holds one text for
// each method in slot order, and Nom serves only to label a failure.
struct Cas {
  const char* Nom;
  TGUID Guid;
  std::vector<std::string> Signatures;
};

// The whole list of an interface is compared at once, so a method added, dropped, renamed or moved
// fails, and so does a change in a parameter's name or mode or in the right asked. A deliberate
// change to one of these interfaces has to be made in its row here too.
TEST(InterfacesStages, MethodesParametresEtDroitsDansLOrdreDesSlots) {
  // Two rows show how the right is read. "Supprimer(ANumeroSessionDeStage) !" has one parameter
  // without a mode and asks for the administrators' right. "Supprimer(ANumeroStage)" has the same
  // shape but no mark, so it has to carry Base.Modifier exactly. "CreerSurModele(var AStage, out
  // ANumeroCree)" shows both modes: the record is marked var, and the number comes back through
  // the out parameter.
  const Cas LCas[] = {
      {"IServiceStage",
       IServiceStage::IID,
       {"CreerSurModele(var AStage, out ANumeroCree)",
        "Creer(ANumeroSessionDeStage, ANumeroEleve, ANumeroEntreprise, ANumeroSujetDeStage, out "
        "ANumeroCree)",
        "ModifierNumeroSessionDeStage(ANumeroStage, ANumeroSessionDeStage, "
        "AAvecGestionRelationsRessources)",
        "ModifierNumerosSessionDeStageTableau(ATableauStage, ANumeroSessionDeStage, "
        "AAvecGestionRelationsRessources, AOption)",
        "ModifierDates(ANumeroStage, ADates, ADateReferente)",
        "ModifierSujetDetaille(ANumeroStage, ASujetDetaille)",
        "ModifierModalitesConcertation(ANumeroStage, AModalitesConcertation)",
        "ModifierObjectifs(ANumeroStage, AObjectifs)",
        "ModifierActivitesPrevues(ANumeroStage, AActivitesPrevues)",
        "ModifierCompetencesVisees(ANumeroStage, ACompetencesVisees)",
        "ModifierModalitesEvaluation(ANumeroStage, AModalitesEvaluation)",
        "ModifierCommentaire(ANumeroStage, ACommentaire)",
        "ModifierSignatureConvention(ANumeroStage, ASignatureConvention)",
        "ModifierOffreDeStage(ANumeroStage, ANumeroOffreDeStage)",
        "ModifierSujetDeStage(ANumeroStage, ANumeroSujetDeStage)",
        "ModifierEntreprise(ANumeroStage, ANumeroEntreprise)",
        "ModifierDateInterruption(ANumeroStage, ADateInterruption)",
        "ModifierSujetDeStageTableau(ATableauStages, ANumeroSujetDeStage, AOption)",
        "ModifierNumeroSessionStageHistorique(ANumeroStage, ANumeroSessionStageHistorique)",
        "ModifierNumeroSessionStageHistoriqueTableau(ATableauStages, "
        "ANumeroSessionStageHistorique, AOption)",
        "EnleverEntrepriseDeStage(ANumeroStage)",
        "EnleverSujetDeStage(ANumeroStage)",
        "EnleverSessionDeStage(ANumeroStage)",
        "EnleverSessionDeTableauStages(ATableauStages, AOption)",
        "EnleverSessionDeStageHistorique(ANumeroStage)",
        "EnleverSessionHistoriqueDeTableauStages(ATableauStages, AOption)",
        "Supprimer(ANumeroStage)",
        "SupprimerTableau(ATableauStages, AOption)"}},
      {"IServiceSessionDeStage",
       IServiceSessionDeStage::IID,
       {"CreerSurModele(var ASessionDeStage, out ANumeroCree)", "Creer(ALibelle, out ANumeroCree)",
        "ModifierLibelle(ANumeroSessionDeStage, ALibelle)",
        "ModifierTypeDeStage(ANumeroSessionDeStage, ANumeroTypeDeStage)",
        "ModifierDates(ANumeroSessionDeStage, ADates)", "Supprimer(ANumeroSessionDeStage) !",
        "SupprimerTableau(ATableauSessionsDeStage, AOption) !"}},
      {"IServiceSessionDeStageHistorique",
       IServiceSessionDeStageHistorique::IID,
       {"CreerSurModele(var ASessionDeStageHistorique, out ANumeroCree)",
        "Creer(ALibelle, ANumeroTypeDeStage, AAnnee, out ANumeroCree)",
        "Supprimer(ANumeroSessionDeStageHistorique) !",
        "SupprimerTableau(ATableauSessionsDeStageHistorique, AOption) !"}},
      {"IServiceSujetDeStage",
       IServiceSujetDeStage::IID,
       {"CreerSurModele(var ASujetDeStage, out ANumeroCree)", "Creer(ALibelle, out ANumeroCree)",
        "ModifierLibelle(ANumeroSujetDeStage, ALibelle)", "Supprimer(ANumeroSujetDeStage) !",
        "SupprimerTableau(ATableauSujetsDeStage, AOption) !"}},
      {"IServiceTypeDeStage",
       IServiceTypeDeStage::IID,
       {"CreerSurModele(var ATypeDeStage, out ANumeroCree)", "Creer(ALibelle, out ANumeroCree)",
        "ModifierLibelle(ANumeroTypeDeStage, ALibelle)", "Supprimer(ANumeroTypeDeStage) !",
        "SupprimerTableau(ATableauTypesDeStage, AOption) !"}},
      {"IServiceSuiviStage",
       IServiceSuiviStage::IID,
       {"CreerSurModele(var ASuiviStage, out ANumeroCree)",
        "Creer(ANumeroStage, ANumeroObjetDossier, ADate, AGenreIndividu, ANumeroIndividu, out "
        "ANumeroCree)",
        "ModifierDate(ANumeroSuiviStage, ADate)",
        "ModifierObjetDossier(ANumeroSuiviStage, ANumeroObjetDossier)",
        "ModifierLieuDossier(ANumeroSuiviStage, ANumeroLieuDossier)",
        "ModifierCommentaire(ANumeroSuiviStage, ACommentaire)",
        "ModifierLettreType(ANumeroSuiviStage, ANumeroLettreType)",
        "ModifierLettreTypeTableau(ATableauSuivisStage, ANumeroLettreType, AOption)",
        "ModifierSMSType(ANumeroSuiviStage, ANumeroSMSType)",
        "ModifierSMSTypeTableau(ATableauSuivisStage, ANumeroSMSType, AOption)",
        "ModifierMaitreDeStage(ANumeroSuiviStage, ANumeroMaitreDeStage)",
        "ModifierIndividu(ANumeroSuiviStage, AGenreIndividu, ANumeroIndividu)",
        "ModifierPublicationWeb(ANumeroSuiviStage, APublicationWeb)",
        "Supprimer(ANumeroSuiviStage)", "SupprimerTableau(ATableauSuiviStage, AOption)"}},
      {"IServiceStructureAccueil",
       IServiceStructureAccueil::IID,
       {"CreerSurModele(var AStructureAccueil, out ANumeroCree)", "Creer(ANom, out ANumeroCree)",
        "ModifierSurModele(ANumeroStructureAccueil, var AStructureAccueil)",
        "ModiferNom(ANumeroStructureAccueil, ANom)",
        "ModiferCoordonnees(ANumeroStructureAccueil, ANumeroCoordonnes)",
        "Supprimer(ANumeroStructureAccueil)",
        "SupprimerTableau(ATableauStructureAccueil, AOption)"}},
      {"IServiceSiegeSocial",
       IServiceSiegeSocial::IID,
       {"CreerSurModele(var ASiegeSocial, out ANumeroCree)",
        "ModifierSurModele(ANumeroSiegeSocial, ASiegeSocial)",
        "Creer(ANom, out ANumeroCree)",
        "ModifierNom(ANumeroSiegeSocial, ANom)",
        "ModifierAdresse1(ANumeroSiegeSocial, AAdresse1)",
        "ModifierAdresse2(ANumeroSiegeSocial, AAdresse2)",
        "ModifierAdresse3(ANumeroSiegeSocial, AAdresse3)",
        "ModifierAdresse4(ANumeroSiegeSocial, AAdresse4)",
        "ModifierCodePostal(ANumeroSiegeSocial, ACodePostal)",
        "ModifierVille(ANumeroSiegeSocial, ANumeroVille)",
        "ModifierPays(ANumeroSiegeSocial, ANumeroPays)",
        "ModifierTelFixe(ANumeroSiegeSocial, ATelFixe)",
        "ModifierTelMobile(ANumeroSiegeSocial, ATelMobile)",
        "ModifierFax(ANumeroSiegeSocial, AFax)",
        "ModifierEMail(ANumeroSiegeSocial, AEMail)",
        "ModifierNoSIRET(ANumeroSiegeSocial, ANoSIRET)",
        "ModifierNoURSSAF(ANumeroSiegeSocial, ANoURSSAF)",
        "ModifierNumeroCompagnieAssurance(ANumeroSiegeSocial, ANumeroAssurance)",
        "ModifierPoliceAssurance(ANumeroSiegeSocial, ANumeroAssurance)",
        "ModifierCoordonnees(ANumeroSiegeSocial, ACoordonnee)",
        "Supprimer(ANumeroSiegeSocial)",
        "SupprimerTableau(ATableauSiegeSocial, AOption)"}},
      {"IServiceSecteurDActivite",
       IServiceSecteurDActivite::IID,
       {"CreerSurModele(var ASecteurDActivite, out ANumeroCree)",
        "Creer(ALibelle, out ANumeroCree)",
        "Modifier(ANumeroSecteurDActivite, var ASecteurDActivite)",
        "Supprimer(ANumeroSecteurDActivite)"}},
  };
  for (const Cas& c : LCas) {
    // The rows share one assertion line, so the trace is what tells which interface failed.
    SCOPED_TRACE(c.Nom);
    // A non-fatal check lets the remaining interfaces be compared after a mismatch. Comparing
    // vectors also covers their length, so an extra method at the end of an interface does not go
    // unnoticed.
    EXPECT_EQ(Signatures(c.Guid), c.Signatures);
  }
}

}  // namespace
}  // namespace essai_interfaces_stages
}  // namespace tessaron
